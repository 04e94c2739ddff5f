// The rows of a mode without load as a designer meets them: the units' rating there shows, and
// counts in a design's totals, only where a heat pump can have it. The catalogue is edited in
// the test's program folder so that every NW model rates, in the mode without load, at a power
// below 0 (cooling) or at a COP below 1 (heating).
#include <QComboBox>
#include <functional>

#include "design/borehole/tests/BoreholeWindowFixture.h"
#include "design/tests/OfficeZoneLoads.h"
#include "heatpumps/PumpSeriesFile.h"
#include "loads/frmZoneManage.h"
#include "platform/testing/ExampleCatalogue.h"
#include "runtime/TextFile.h"

namespace borehole_tests {
namespace {

using Driving = design_tests::DesignWindowDriving;

// Every model of the installed series `file` draws `factor` times its power in `mode`.
void ScalePowerOfEveryModel(const char* file, int mode, double factor) {
    const std::filesystem::path path = heatpumps::PumpSeriesPath(file);
    runtime::TextFileReader reader(path);
    heatpumps::PumpSeriesContents series = heatpumps::ParsePumpSeries(reader);
    for (heatpumps::pump& p : series.pumps) {
        for (int k = 0; k <= 2; ++k) p.coefficients.watts(k, mode) *= factor;
    }
    heatpumps::WritePumpSeries(path, series.mfgInfo, series.seriesInfo, series.pumps,
                               static_cast<int16_t>(series.pumps.size()));
}

class ModeWithoutLoadRowsTest : public design_tests::LoopTemperatureTest<BoreholeWindowTest> {
protected:
    // The average block loads window, or the zone manager, with one zone of the first-block
    // loads `gains` (cooling, heating) on one unit of `model`.
    LoadsWindowBase& zoneOn(bool zoneManager, const std::array<const char*, 2>& gains,
                            const char* model) {
        LoadsWindowBase& loads =
            zoneManager ? static_cast<LoadsWindowBase&>(zoneManagerWindow()) : *loads_;
        clear(loads);
        Driving::clickOn(loads, QStringLiteral("LONewCommand"));
        typeLoads(loads, gains);
        select(loads, model);
        return loads;
    }
    void typeLoads(QWidget& loads, const std::array<const char*, 2>& gains) {
        for (const auto& [box, value] : {std::pair{"LOGainsText(0)", gains[0]},
                                         {"LOGainsText(4)", gains[1]},
                                         {"LOHoursText(0)", "1000"},
                                         {"LOHoursText(1)", "1500"}}) {
            Driving::enter(loads, QString::fromLatin1(box), QString::fromLatin1(value));
        }
    }
    static void select(QWidget& loads, const char* model, const char* units = "1") {
        Driving::clickOn(loads, QStringLiteral("LOSelectCommand"));
        auto& models = Driving::control<QComboBox>(loads, QStringLiteral("LOPumpNameCombo"));
        const int index = models.findText(QString::fromLatin1(model));
        ASSERT_GE(index, 0) << model;
        models.setCurrentIndex(index);
        if (loads.findChild<QLineEdit*>(QStringLiteral("LONumberOfUnitsText(1)")) != nullptr) {
            Driving::enter(loads, QStringLiteral("LONumberOfUnitsText(1)"),
                           QString::fromLatin1(units));
        }
        Driving::clickOn(loads, QStringLiteral("LOSelectPumpCommand"));
    }
    static void choose(QWidget& window, const char* name, const char* entry) {
        auto& list = Driving::control<QComboBox>(window, QString::fromLatin1(name));
        const int index = list.findText(QString::fromLatin1(entry));
        ASSERT_GE(index, 0) << entry;
        list.setCurrentIndex(index);
        emit list.activated(index);
    }
    // The zone manager, the average block loads window closed first.
    frmZoneManage& zoneManagerWindow() {
        if (zoneManager_ == nullptr) {
            EXPECT_TRUE(closeAnswering(*loads_, {platform::Answer::No, platform::Answer::No}));
            settle();
            loads_ = nullptr;
            click("mnuZoneManage");
            zoneManager_ = main().NewFrmZoneManage();
        }
        return *zoneManager_;
    }
    void clear(QWidget& loads) {
        dialogs.answers = {platform::Answer::No, platform::Answer::No};
        Driving::clickOn(loads, QStringLiteral("LOClearCommand"));
    }
    // A new design of `kind` linked to the loads, calculated.
    DesignWindow& calculatedDesign(const char* kind, bool fixedLength) {
        click(kind);
        auto* design = qobject_cast<DesignWindow*>(main().ActiveForm());
        if (design == nullptr) throw std::runtime_error("no design window");
        click("mnuLink");
        if (fixedLength) {
            Driving::clickOn(*design, QStringLiteral("PAFixedLengthModeCheck"));
            Driving::enter(*design, QStringLiteral("PASeparationText(3)"), QStringLiteral("150"));
        }
        calculate(*design);
        return *design;
    }
    static QString row(const QWidget& w, const char* name, int mode) {
        return text(w, QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(mode));
    }

    frmZoneManage* zoneManager_ = nullptr;
};

// A heating-only design whose units draw less than no power in cooling, and a cooling-only one
// whose units heat at a COP below 1: the mode without load shows no unit capacity, COP or
// demand in either loads window and in every design kind.
TEST_F(ModeWithoutLoadRowsTest, ARatingTheUnitsCannotHaveShowsAsNone) {
    struct Edit {
        int unloaded;
        double powerFactor;
        std::array<const char*, 2> gains;
        const char* model;
    };
    const Edit edits[] = {{0, -0.1, {"0", "30"}, "NW036"}, {1, 8, {"36", "0"}, "NW036"}};
    struct Kind {
        const char* command;
        bool fixedLength;
    };
    const Kind kinds[] = {{"NewBorehole", false},
                          {"NewBorehole", true},
                          {"NewHorizontal", false},
                          {"NewSurfaceWater", false}};
    for (const bool zoneManager : {false, true}) {
        for (const Edit& edit : edits) {
            platform::testing::InstallExampleCatalogue();
            ScalePowerOfEveryModel("NorthfieldNW", edit.unloaded, edit.powerFactor);
            for (const Kind& kind : kinds) {
                SCOPED_TRACE(std::string(zoneManager ? "zone manager, " : "average block, ") +
                             (edit.unloaded == 0 ? "heating only, " : "cooling only, ") +
                             kind.command + (kind.fixedLength ? " fixed length" : ""));
                LoadsWindowBase& loads = zoneOn(zoneManager, edit.gains, edit.model);
                DesignWindow& design = calculatedDesign(kind.command, kind.fixedLength);
                const int m = edit.unloaded;
                EXPECT_EQ(row(design, "CATotalCapacityLabel", m), "0.0");
                EXPECT_EQ(row(design, "CAPumpCOPLabel", m), "0.0");
                EXPECT_EQ(row(design, "CAPeakDemandLabel", m), "0.0");
                // A loaded mode refused (the pond's heating at an inlet not below its
                // water) shows no capacity; one sized shows its units'.
                if (design.ModeNotSized(1 - m)) {
                    EXPECT_EQ(row(design, "CATotalCapacityLabel", 1 - m), "");
                } else {
                    EXPECT_GT(row(design, "CATotalCapacityLabel", 1 - m).toDouble(), 0);
                }
                EXPECT_EQ(row(loads, "LOCapacityText", m), "0.0");
                EXPECT_EQ(row(loads, "LOCOPText", m), "0.0");
                EXPECT_EQ(row(loads, "LOPowerText", m), "0.00");
                EXPECT_TRUE(closeAnswering(design, {platform::Answer::No, platform::Answer::No}));
                settle();
            }
        }
    }
}

// Two zones of the Aldergrove series at a heating inlet of 13.05 F, where AG024 heats at a COP
// of 0.996: the cooling-only zone's two AG024 units show no heating rating, and the design's
// heating total is the loaded zone's units alone.
TEST_F(ModeWithoutLoadRowsTest, AZoneWithoutLoadCountsNothingInTheDesignsTotal) {
    frmZoneManage& zones = zoneManagerWindow();
    choose(zones, "HPManufacturerCombo", " Aldergrove Climate");
    Driving::enter(zones, QStringLiteral("LOInletTempText(1)"), QStringLiteral("13.05"));
    Driving::clickOn(zones, QStringLiteral("LONewCommand"));
    typeLoads(zones, {"24", "20"});
    select(zones, "AG048");
    Driving::clickOn(zones, QStringLiteral("LONewCommand"));
    typeLoads(zones, {"20", "0"});
    select(zones, "AG024", "2");
    ASSERT_EQ(zones.ZoneList(1).pump()->number(), 2);
    EXPECT_EQ(row(zones, "LOCapacityText", 1), "0.0");
    EXPECT_EQ(row(zones, "LOCOPText", 1), "0.0");
    EXPECT_GT(row(zones, "LOCapacityText", 0).toDouble(), 0);

    DesignWindow& design = calculatedDesign("NewBorehole", false);
    EXPECT_EQ(row(design, "CATotalCapacityLabel", 1), "9.5");  // AG048 at 13.05 F alone
    EXPECT_EQ(row(design, "CATotalCapacityLabel", 0), "95.8");
}

}  // namespace
}  // namespace borehole_tests
