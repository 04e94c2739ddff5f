// A borehole design saved and opened again keeps what it had: a design saved refused opens
// with no inlet or length it never had, whatever its check finds, and says what changed; a
// design saved in fixed-length mode keeps the inlets it was sized at, so that Fixed Length off
// gives them back as it does before the save.
#include <QComboBox>
#include <QMdiArea>

#include <array>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "design/borehole/tests/BoreholeWindowFixture.h"
#include "loads/LoadsPanel.h"
#include "shell/LoadsWindow.h"

namespace borehole_tests {
namespace {

using design_tests::Lines;
using design_tests::WriteLines;

class SavedDesignKeepsTest : public BoreholeWindowTest {
protected:
    void SetUp() override {
        BoreholeWindowTest::SetUp();
        LayOutExampleHouse();
    }

    // A new zone of the loads window `loads` with `cooling` and `heating` kBtu/h in the first
    // block, 1,000 and 1,500 full-load hours, 7 days, on the model `model` of the series
    // `series` of `maker` (the window's own where none is named).
    void typeZone(QWidget& loads, const char* cooling, const char* heating, const char* model,
                  const char* maker = nullptr, const char* series = nullptr) {
        clickOn(loads, QStringLiteral("LONewCommand"));
        for (const auto& [box, value] : {std::pair{"LOGainsText(0)", cooling},
                                         {"LOGainsText(4)", heating},
                                         {"LOHoursText(0)", "1000"},
                                         {"LOHoursText(1)", "1500"},
                                         {"LODaysperWeekText", "7"}}) {
            enter(loads, QString::fromLatin1(box), QString::fromLatin1(value));
        }
        clickOn(loads, QStringLiteral("LOSelectCommand"));
        for (const auto& [list, entry] :
             {std::pair{"LOMfgCombo", maker}, std::pair{"LOSeriesCombo", series}}) {
            if (entry == nullptr) continue;
            // The lists show their entries after a blank.
            auto& choices = control<QComboBox>(loads, QString::fromLatin1(list));
            const int row = choices.findText(QStringLiteral(" ") + QString::fromLatin1(entry));
            ASSERT_GE(row, 0) << list << " lists no " << entry;
            choices.setCurrentIndex(row);
            emit choices.activated(row);
        }
        auto& models = control<QComboBox>(loads, QStringLiteral("LOPumpNameCombo"));
        models.setCurrentIndex(models.findText(QString::fromLatin1(model)));
        clickOn(loads, QStringLiteral("LOSelectPumpCommand"));
    }

    // New Borehole linked to the loads window, the field typed: `across` x `down` bores
    // `separation` ft apart.
    frmBHDesign& linkedField(const char* across, const char* down, const char* separation) {
        frmBHDesign& w = newWindow();
        click("mnuLink");
        for (const auto& [box, value] : Field(across, down, separation, {})) {
            enter(w, QString::fromLatin1(box), QString::fromLatin1(value));
        }
        return w;
    }

    void fixedLength(frmBHDesign& w, const char* lengthABore) {
        clickOn(w, QStringLiteral("PAFixedLengthModeCheck"));
        enter(w, QStringLiteral("PASeparationText(3)"), QString::fromLatin1(lengthABore));
    }

    void calculate(frmBHDesign& w) {
        dialogs.messages.clear();
        clickOn(w, QStringLiteral("CACalculateCommand(0)"));
    }

    // Save As `name`, saving the zones as `zones` first; every window closed.
    std::filesystem::path saveAndClose(const char* name, const char* zones) {
        dialogs.answers = {Answer::Yes};
        dialogs.fileAnswers.push_back(QString::fromStdString(here(zones).string()));
        const std::filesystem::path path = here(name);
        dialogs.fileAnswers.push_back(QString::fromStdString(path.string()));
        click("mnuFileSaveAs");
        closeAll();
        return path;
    }

    frmBHDesign& reopen(const std::filesystem::path& path) {
        dialogs.messages.clear();
        frmBHDesign& w = openWindow(path);
        settle();
        return w;
    }

    // What the results show a bore: the inlets and bore lengths, cooling then heating.
    struct Rows {
        std::array<QString, 2> inlet, length;
        bool operator==(const Rows&) const = default;
        friend void PrintTo(const Rows& rows, std::ostream* out) {
            *out << rows.inlet[0].toStdString() << " / " << rows.inlet[1].toStdString() << " F, "
                 << rows.length[0].toStdString() << " / " << rows.length[1].toStdString() << " ft";
        }
    };
    static Rows rows(const frmBHDesign& w) {
        Rows shown;
        for (int mode = 0; mode <= 1; ++mode) {
            shown.inlet[mode] = text(w, QStringLiteral("CAUnitInletLabel(%1)").arg(mode));
            shown.length[mode] = text(w, QStringLiteral("CABoreholeLengthLabel(%1)").arg(mode));
        }
        return shown;
    }
};

// A zone of 40 / 30 kBtu/h on AG060 and two bores 15 ft apart, sized with the g-function at
// 150 ft a bore: Calculate refuses it, with no inlet or length. Opened again it shows none
// either, not current: the check's Calculate runs without the g-function, which the file does
// not keep among the inputs. With the zones as saved the message names the g-function method,
// not the zone file; with the zone file edited it names the zone file; in the other view the
// zones are as saved too, and it names the view the results were found in as well.
TEST_F(SavedDesignKeepsTest, ARefusedDesignOpensWithNoInletOrLength) {
    click("mnuZoneManage");
    QWidget* zones = main().NewFrmZoneManage();
    ASSERT_NE(zones, nullptr);
    typeZone(*zones, "40", "30", "AG060", "Aldergrove Climate", "AG Series");
    frmBHDesign& sized = linkedField("2", "1", "15");
    clickOn(sized, QStringLiteral("CAGFunctionCheck"));
    fixedLength(sized, "150");
    calculate(sized);
    const Rows none;
    ASSERT_EQ(rows(sized), none);
    ASSERT_TRUE(sized.RefusalStands());
    const std::filesystem::path saved = saveAndClose("Refused.zav", "Refused.zon");

    const std::vector<std::string> zoneLines = Lines(here("Refused.zon"));
    ASSERT_EQ(zoneLines[2], "40");
    const auto text = [](int32_t id) { return modResource::ResourceQText(id); };
    const QString gFunction = text(11834).arg(text(11835));
    const QString gFunctionAndView = text(11834).arg(text(11839).arg(text(11835), text(11837)));
    const QString zonesChanged = text(11830).arg("Refused.zon");
    struct Case {
        const char* what;
        std::vector<std::string> zoneFile;
        bool residential;
        QString told;
    };
    std::vector<std::string> edited = zoneLines;
    edited[2] = "41";
    for (const Case& c : {Case{"as saved", zoneLines, false, gFunction},
                          Case{"zone file edited", edited, false, zonesChanged},
                          Case{"residential view", zoneLines, true, gFunctionAndView}}) {
        SCOPED_TRACE(c.what);
        WriteLines(here("Refused.zon"), c.zoneFile);
        if (c.residential) click("mnuResidential");
        frmBHDesign& w = reopen(saved);
        std::string told = w.RefusalStands() ? "refused" : "not refused";
        for (const QString& message : messageTexts()) told += " | " + message.toStdString();
        SCOPED_TRACE(told);
        EXPECT_EQ(rows(w), none);
        EXPECT_TRUE(w.ResultsMarkedStale());
        // Refused as saved by the check, it says nothing; not current, it says why.
        EXPECT_EQ(messageTexts(),
                  w.RefusalStands() ? std::vector<QString>{} : std::vector<QString>{c.told});
        closeAll();
        if (c.residential) click("mnuResidential");
    }
}

// The zone on NW036, 40 / 30 kBtu/h, six by four bores 20 ft apart, sized at 85.0 / 50.0 F,
// then calculated at a fixed 150 ft a bore and saved: opened again, Fixed Length off and
// Calculate give back the inlets and lengths of before the save. A file written before the
// inlets were kept opens with the inlets of its zone file: Fixed Length off gives those.
TEST_F(SavedDesignKeepsTest, AFixedLengthDesignKeepsItsSizingInlets) {
    click("mnuAvgBlock");
    QWidget* loads = main().NewFrmAvgBlock();
    ASSERT_NE(loads, nullptr);
    typeZone(*loads, "40", "30", "NW036");
    frmBHDesign& sized = linkedField("6", "4", "20");
    calculate(sized);
    const Rows sizing{{"85.0", "50.0"}, {"32.3", "21.4"}};
    ASSERT_EQ(rows(sized), sizing);
    fixedLength(sized, "150");
    calculate(sized);
    const Rows fixed = rows(sized);
    ASSERT_NE(fixed.inlet, sizing.inlet);
    const std::filesystem::path saved = saveAndClose("Fixed.zav", "Fixed.zon");

    const auto lengthOff = [&](frmBHDesign& w) {
        EXPECT_EQ(rows(w).inlet, fixed.inlet);
        clickOn(w, QStringLiteral("PAFixedLengthModeCheck"));
        calculate(w);
        return rows(w);
    };
    EXPECT_EQ(lengthOff(reopen(saved)), sizing);
    closeAll();

    // The same file as the layout of before ends it: at the soil type.
    std::vector<std::string> lines = Lines(saved);
    lines.resize(lines.size() - 18);
    ASSERT_EQ(lines.back(), "3");
    const std::filesystem::path before = here("Before.zav");
    WriteLines(before, lines);
    // Its zone file keeps the zones' own inlets, which the found ones never replace.
    const Rows opened = lengthOff(reopen(before));
    EXPECT_EQ(opened.inlet, sizing.inlet);
    closeAll();
}

// The zone on NW036, 40 / 30 kBtu/h, six by four bores 20 ft apart, calculated at a fixed
// 150 ft a bore and saved with its zone file: the units' load-side flows are rated with, so
// the zone file's flows edited from 1200 to 600 are zones changed since the save, and the
// message names the zone file. The rows show the results as saved.
TEST_F(SavedDesignKeepsTest, ALoadSideFlowEditedIsAChangeOfTheZones) {
    click("mnuAvgBlock");
    QWidget* loads = main().NewFrmAvgBlock();
    ASSERT_NE(loads, nullptr);
    typeZone(*loads, "40", "30", "NW036");
    frmBHDesign& sized = linkedField("6", "4", "20");
    fixedLength(sized, "150");
    calculate(sized);
    ASSERT_FALSE(sized.ResultsMarkedStale());
    const QString eer = text(sized, QStringLiteral("CAPumpCOPLabel(0)"));
    const Rows fixed = rows(sized);
    const std::filesystem::path saved = saveAndClose("Flow.zav", "Flow.zon");

    std::vector<std::string> zoneLines = Lines(here("Flow.zon"));
    ASSERT_EQ(zoneLines[33], "1200");
    ASSERT_EQ(zoneLines[34], "1200");
    zoneLines[33] = zoneLines[34] = "600";
    WriteLines(here("Flow.zon"), zoneLines);
    frmBHDesign& w = reopen(saved);
    EXPECT_TRUE(w.ResultsMarkedStale());
    EXPECT_EQ(messageTexts(),
              std::vector<QString>{modResource::ResourceQText(11830).arg("Flow.zon")});
    EXPECT_EQ(rows(w), fixed);
    EXPECT_EQ(text(w, QStringLiteral("CAPumpCOPLabel(0)")), eer);
    calculate(w);
    EXPECT_NE(text(w, QStringLiteral("CAPumpCOPLabel(0)")), eer);
    closeAll();
}

// A unit selected while its zone has no load is rated for the loads when they come. The open
// check puts the loads window's zones back as copies of their own; the note goes with them, so
// the unit is still rated when the loads are typed after it.
TEST_F(SavedDesignKeepsTest, TheOpenCheckPutsBackTheUnitsAwaitingTheirLoads) {
    click("mnuAvgBlock");
    QWidget* form = main().NewFrmAvgBlock();
    ASSERT_NE(form, nullptr);
    typeZone(*form, "0", "0", "NW036");
    LoadsWindow& loads = *main().NewFrmAvgBlock();
    ASSERT_EQ(loads.ZoneList(0).pump()->capacity(0), 0);
    const std::function<void()> putBack = loads.KeepUnitNotes();
    std::vector<Zone>& zones = loads.loadsPanel().zones().ZoneList;
    for (Zone& zone : zones) zone.setPump(std::make_shared<MiniPump>(*zone.pump()));
    putBack();
    enter(*form, QStringLiteral("LOGainsText(0)"), QStringLiteral("40"));
    enter(*form, QStringLiteral("LOGainsText(4)"), QStringLiteral("30"));
    EXPECT_GT(loads.ZoneList(0).pump()->capacity(0), 0);
}

}  // namespace
}  // namespace borehole_tests
