// The zone file's question driven as a user meets it: loads windows with zones typed, saved and
// opened, designs linked to them, calculated, saved and opened again, and the zone questions
// among the messages shown.
#pragma once

#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "design/tests/DesignWindowFixture.h"
#include "loads/frmAvgBlock.h"
#include "loads/frmZoneManage.h"
#include "shell/DesignKind.h"

namespace app_tests {

inline const char* NewCommand(DesignKind kind) {
    switch (kind) {
        case DesignKind::Borehole:
            return "NewBorehole";
        case DesignKind::Horizontal:
            return "NewHorizontal";
        case DesignKind::SurfaceWater:
            return "NewSurfaceWater";
    }
    return "";
}

class ZoneQuestionTest : public design_tests::DesignWindowTest {
protected:
    void SetUp() override {
        DesignWindowTest::SetUp();
        LayOutExampleHouse();
    }

    static std::filesystem::path zoneFile(const char* name = "h.zon") {
        return platform::ProgramFolder() / "zones" / name;
    }

    static std::string bytes(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    // The loads window of the menu item, open.
    QWidget& loadsWindow(const char* loads) {
        QWidget* window = std::string_view(loads) == "frmZoneManage"
                              ? static_cast<QWidget*>(main().NewFrmZoneManage())
                              : static_cast<QWidget*>(main().NewFrmAvgBlock());
        if (window == nullptr) {
            click(std::string_view(loads) == "frmZoneManage" ? "mnuZoneManage" : "mnuAvgBlock");
            window = std::string_view(loads) == "frmZoneManage"
                         ? static_cast<QWidget*>(main().NewFrmZoneManage())
                         : static_cast<QWidget*>(main().NewFrmAvgBlock());
        }
        if (window == nullptr) throw std::runtime_error("no loads window");
        return *window;
    }

    void activate(QWidget& window) {
        main().mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window.parentWidget()));
        settle();
    }

    // A new zone of the block loads `cooling` / `heating` kBtu/h, 1,000 / 1,500 hours, 7 days,
    // on one `model`.
    void newZone(QWidget& loads, const char* cooling, const char* heating,
                 const char* model = "NW036") {
        activate(loads);
        clickOn(loads, QStringLiteral("LONewCommand"));
        for (const auto& [box, value] : {std::pair{"LOGainsText(0)", cooling},
                                         {"LOGainsText(4)", heating},
                                         {"LOHoursText(0)", "1000"},
                                         {"LOHoursText(1)", "1500"},
                                         {"LODaysperWeekText", "7"}}) {
            enter(loads, QString::fromLatin1(box), QString::fromLatin1(value));
        }
        clickOn(loads, QStringLiteral("LOSelectCommand"));
        auto& models = control<QComboBox>(loads, QStringLiteral("LOPumpNameCombo"));
        const int index = models.findText(QString::fromLatin1(model));
        ASSERT_GE(index, 0) << model;
        models.setCurrentIndex(index);
        clickOn(loads, QStringLiteral("LOSelectPumpCommand"));
    }

    // The average block loads window with one zone of custom units: 40 / 30 kBtu/h in the
    // 8 a.m. block, 1,000 / 1,500 h, 7 days, units of 40 / 30 kBtu/h and 2.8 / 2.4 kW; inlets
    // 85 / 50 F as a new zone has them. Saved as `file`.
    QWidget& customHouse(const std::filesystem::path& file) {
        QWidget& block = loadsWindow("frmAvgBlock");
        clickOn(block, QStringLiteral("LONewCommand"));
        for (const auto& [box, value] : {std::pair{"LOGainsText(0)", "40"},
                                         {"LOGainsText(4)", "30"},
                                         {"LOHoursText(0)", "1000"},
                                         {"LOHoursText(1)", "1500"},
                                         {"LODaysperWeekText", "7"},
                                         {"LOCapacityText(0)", "40"},
                                         {"LOPowerText(0)", "2.8"},
                                         {"LOCapacityText(1)", "30"},
                                         {"LOPowerText(1)", "2.4"}}) {
            enter(block, QString::fromLatin1(box), QString::fromLatin1(value));
        }
        saveZones(block, file);
        return block;
    }

    // The loads window's Save, writing `path`.
    void saveZones(QWidget& loads, const std::filesystem::path& path) {
        activate(loads);
        dialogs.fileAnswers.push_back(QString::fromStdString(path.string()));
        clickOn(loads, QStringLiteral("LOSaveCommand"));
        dialogs.fileAnswers.clear();
    }

    void openZones(QWidget& loads, const std::filesystem::path& path) {
        activate(loads);
        dialogs.fileAnswers.push_back(QString::fromStdString(path.string()));
        clickOn(loads, QStringLiteral("LOOpenCommand"));
        dialogs.fileAnswers.clear();
    }

    DesignWindow& newLinkedDesign(DesignKind kind) {
        click(NewCommand(kind));
        auto* design = dynamic_cast<DesignWindow*>(main().ActiveForm());
        if (design == nullptr) throw std::runtime_error("no design window");
        click("mnuLink");
        return *design;
    }

    void calculate(DesignWindow& design) {
        activate(design);
        clickOn(design, QStringLiteral("CACalculateCommand(0)"));
        settle();
    }

    // File Save As of the active design as `name` in the test's folder; a question about its
    // zone file, which the messages keep, answered No.
    std::filesystem::path saveAs(DesignWindow& design, const std::string& name) {
        activate(design);
        const std::filesystem::path path = here(name.c_str());
        dialogs.answers.assign({platform::Answer::No});
        dialogs.fileAnswers.push_back(QString::fromStdString(path.string()));
        click("mnuFileSaveAs");
        dialogs.fileAnswers.clear();
        dialogs.answers.clear();
        return path;
    }

    DesignWindow& open(const std::filesystem::path& path) {
        openFile(QString::fromStdString(path.string()));
        auto* design = dynamic_cast<DesignWindow*>(main().ActiveForm());
        if (design == nullptr) throw std::runtime_error("no design window opened");
        return *design;
    }

    // A borehole of two bores of 200 ft at a fixed length.
    void fixLength(DesignWindow& design) {
        activate(design);
        enter(design, "PAPatternRowsText(0)", "2");
        enter(design, "PAPatternRowsText(1)", "1");
        clickOn(design, QStringLiteral("PAFixedLengthModeCheck"));
        enter(design, "PASeparationText(3)", "200");
    }

    // Two zones, 36 / 30 kBtu/h on NW036 and 24 / 20 on NW024, saved by the zone manager as
    // `path`, which is closed again.
    void twoZoneFile(const std::filesystem::path& path) {
        QWidget& manager = loadsWindow("frmZoneManage");
        newZone(manager, "36", "30", "NW036");
        newZone(manager, "24", "20", "NW024");
        saveZones(manager, path);
        ASSERT_TRUE(closeAnswering(*qobject_cast<ChildWindow*>(&manager), {platform::Answer::No}));
        settle();
    }

    // The zone questions among the messages so far, beside the one that says a file of
    // several zones gives its first.
    std::vector<std::string> zoneQuestions() const {
        std::vector<std::string> asked;
        for (const auto& message : dialogs.messages) {
            const std::string text = message.text.toStdString();
            if ((text.find(".zon") != std::string::npos ||
                 text.find("zone file") != std::string::npos) &&
                text.find("only the first of the") == std::string::npos) {
                asked.push_back(text);
            }
        }
        return asked;
    }

    std::vector<QPointer<DesignWindow>> designs_;
    std::vector<std::filesystem::path> paths_;
};

}  // namespace app_tests
