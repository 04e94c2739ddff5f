// A linked surface-water design whose loads window's inlets were typed after its Calculate and
// that was saved so, without calculating again, opens saying its results were saved not current,
// whether its zone's unit follows the inlets (a catalogue model) or was typed in.
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <filesystem>
#include <string>
#include <vector>

#include "design/surfacewater/tests/SurfaceWaterWindowFixture.h"
#include "shell/MainWindow.h"
#include "shell/modResource.h"

namespace surfacewater {
namespace {

namespace fs = std::filesystem;
using platform::Answer;

class SavedNotCurrentTest : public SurfaceWaterWindowFixture {
protected:
    void SetUp() override {
        SurfaceWaterWindowFixture::SetUp();
        LayOutExampleHouse();
    }

    void activate(QWidget& window) {
        main().mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window.parentWidget()));
        settle();
    }

    // The average block loads window with one zone of 40 / 30 kBtu/h on NW036, or on a unit typed
    // in (40 / 30 kBtu/h at 3.0 / 2.6 kW).
    QWidget& loadsWithZone(bool typedUnit) {
        click("mnuAvgBlock");
        QWidget* loads = main().NewFrmAvgBlock();
        if (loads == nullptr) throw std::runtime_error("no loads window");
        clickOn(*loads, QStringLiteral("LONewCommand"));
        for (const auto& [box, value] : {std::pair{"LOGainsText(0)", "40"},
                                         {"LOGainsText(4)", "30"},
                                         {"LOHoursText(0)", "1000"},
                                         {"LOHoursText(1)", "1500"},
                                         {"LODaysperWeekText", "7"}}) {
            enter(*loads, QString::fromLatin1(box), QString::fromLatin1(value));
        }
        if (typedUnit) {
            for (const auto& [box, value] : {std::pair{"LOCapacityText(0)", "40"},
                                             {"LOPowerText(0)", "3.0"},
                                             {"LOCapacityText(1)", "30"},
                                             {"LOPowerText(1)", "2.6"}}) {
                enter(*loads, QString::fromLatin1(box), QString::fromLatin1(value));
            }
            return *loads;
        }
        clickOn(*loads, QStringLiteral("LOSelectCommand"));
        auto& models = control<QComboBox>(*loads, QStringLiteral("LOPumpNameCombo"));
        models.setCurrentIndex(models.findText(QStringLiteral("NW036")));
        clickOn(*loads, QStringLiteral("LOSelectPumpCommand"));
        return *loads;
    }
};

TEST_F(SavedNotCurrentTest, InletsTypedInTheLoadsWindowAfterTheCalculateAreSavedNotCurrent) {
    for (const bool typedUnit : {true, false}) {
        SCOPED_TRACE(typedUnit ? "unit typed in" : "catalogue unit");
        const fs::path zones = platform::ProgramFolder() / "zones" / "z.zon";
        fs::remove(zones);
        QWidget& loads = loadsWithZone(typedUnit);
        frmSWDesign& pond = newSurfaceWater();
        click("mnuLink");
        clickOn(pond, QStringLiteral("CACalculateCommand(0)"));
        settle();
        activate(loads);
        enter(loads, QStringLiteral("LOInletTempText(0)"), QStringLiteral("90"));
        enter(loads, QStringLiteral("LOInletTempText(1)"), QStringLiteral("34"));
        activate(pond);
        EXPECT_TRUE(pond.ResultsMarkedStale());
        // File Save As, the zones saved first.
        const fs::path path = here("pond.zav");
        dialogs.answers.assign({Answer::Yes});
        dialogs.fileAnswers.push_back(QString::fromStdString(zones.string()));
        dialogs.fileAnswers.push_back(QString::fromStdString(path.string()));
        click("mnuFileSaveAs");
        dialogs.fileAnswers.clear();
        closeAll();

        dialogs.messages.clear();
        frmSWDesign& opened = openSurfaceWater(path);
        settle();
        EXPECT_TRUE(opened.ResultsMarkedStale());
        EXPECT_EQ(messageTexts(), std::vector<QString>{modResource::ResourceQText(11832)});
        closeAll();
    }
}

}  // namespace
}  // namespace surfacewater
