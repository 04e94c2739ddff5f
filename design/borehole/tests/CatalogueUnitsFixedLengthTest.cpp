// The fixed-length mode with catalogue heat pumps, as a designer meets it: a zone typed into the
// average block loads window, a Northfield NW model selected and linked to a new design, Fixed
// Length Mode, and Calculate pressed again and again with nothing changed. The units' rating
// follows the inlet, so each press must solve rating and inlet together and show the same.
#include "design/borehole/tests/BoreholeWindowFixture.h"
#include "design/tests/OfficeZoneLoads.h"
#include "loads/LoadsPanel.h"

#include <QComboBox>
#include <QSlider>

#include <algorithm>
#include <cmath>
#include <ostream>

namespace borehole_tests {
namespace {

using design_tests::Typed;
using Driving = design_tests::DesignWindowDriving;

// The results a press shows, as text.
struct Press {
    std::vector<QString> messages;
    std::array<QString, 2> inlet, change, demand, efficiency;

    bool operator==(const Press&) const = default;
    friend void PrintTo(const Press& press, std::ostream* out) {
        for (int mode = 0; mode <= 1; ++mode) {
            *out << (mode == 0 ? "cooling " : "; heating ") << press.inlet[mode].toStdString()
                 << ", change " << press.change[mode].toStdString() << ", demand "
                 << press.demand[mode].toStdString() << ", efficiency "
                 << press.efficiency[mode].toStdString();
        }
        for (const QString& message : press.messages) {
            *out << "; \"" << message.toStdString() << '"';
        }
    }
};

class CatalogueUnitsTest : public design_tests::LoopTemperatureTest<BoreholeWindowTest> {
protected:
    // The zone's loads by block (cooling, then heating), its full-load hours and days, and
    // the model selected for it.
    void typeZone(const std::array<const char*, 8>& gains, const std::array<const char*, 2>& hours,
                  const char* days, const char* model) {
        for (int block = 0; block < 8; ++block) {
            Driving::enter(*loads_, QStringLiteral("LOGainsText(%1)").arg(block),
                           QString::fromLatin1(gains[block]));
        }
        Driving::enter(*loads_, QStringLiteral("LOHoursText(0)"), QString::fromLatin1(hours[0]));
        Driving::enter(*loads_, QStringLiteral("LOHoursText(1)"), QString::fromLatin1(hours[1]));
        Driving::enter(*loads_, QStringLiteral("LODaysperWeekText"), QString::fromLatin1(days));
        select(model);
    }
    void select(const char* model) {
        Driving::clickOn(*loads_, QStringLiteral("LOSelectCommand"));
        auto* models = loads_->findChild<QComboBox*>(QStringLiteral("LOPumpNameCombo"));
        ASSERT_NE(models, nullptr);
        const int index = models->findText(QString::fromLatin1(model));
        ASSERT_GE(index, 0) << model;
        models->setCurrentIndex(index);
        Driving::clickOn(*loads_, QStringLiteral("LOSelectPumpCommand"));
        ASSERT_EQ(loads_->ZoneList(0).pump()->name(), model);
    }
    // A new design linked to the zone, its boxes typed, G Function as asked and Fixed Length
    // Mode at `lengthABore`.
    frmBHDesign& newFixedLengthDesign(const Typed& typed, bool gFunction, const char* lengthABore) {
        frmBHDesign& w = newWindow();
        click("mnuLink");
        for (const auto& [box, value] : typed) {
            Driving::enter(w, QString::fromLatin1(box), QString::fromLatin1(value));
        }
        if (gFunction) Driving::clickOn(w, QStringLiteral("CAGFunctionCheck"));
        Driving::clickOn(w, QStringLiteral("PAFixedLengthModeCheck"));
        Driving::enter(w, QStringLiteral("PASeparationText(3)"), QString::fromLatin1(lengthABore));
        return w;
    }
    Press press(frmBHDesign& w) {
        calculate(w);
        return shown(w);
    }
    // What the design shows now, with the messages since the last press.
    Press shown(const frmBHDesign& w) {
        Press shown;
        shown.messages = messageTexts();
        for (int mode = 0; mode <= 1; ++mode) {
            const auto label = [&](const char* name) {
                return text(w, QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(mode));
            };
            shown.inlet[mode] = label("CAUnitInletLabel");
            shown.change[mode] = label("CASoilTempChangeLabel");
            shown.demand[mode] = label("CAPeakDemandLabel");
            shown.efficiency[mode] = label("CAPumpCOPLabel");
        }
        return shown;
    }
    // The loads window rates its units at the inlets the design shows: rated there again,
    // they stay as they are.
    void expectRatedAtTheInletsShown(const Press& shown) {
        for (int mode = 0; mode <= 1; ++mode) {
            if (shown.inlet[mode].isEmpty()) continue;
            EXPECT_NEAR(loads_->loadsPanel().conditions.inletTemp[mode],
                        shown.inlet[mode].toDouble(), 0.05);
        }
        const MiniPump rated = *loads_->ZoneList(0).pump();
        loads_->LOUpdatePumpsCommand_Click();
        for (int mode = 0; mode <= 1; ++mode) {
            EXPECT_DOUBLE_EQ(loads_->ZoneList(0).pump()->watts(mode), rated.watts(mode));
            EXPECT_DOUBLE_EQ(loads_->ZoneList(0).pump()->capacity(mode), rated.capacity(mode));
        }
    }
};

struct RepeatedCase {
    const char* what;
    std::array<const char*, 8> gains;
    std::array<const char*, 2> hours;
    const char* model;
    Typed field;
    bool gFunction;
    const char* lengthABore;
};

// Three presses with nothing changed show the same inlets, changes, demands and efficiencies,
// with the same messages but the one that the inlet lies beyond the rating data, which the
// first press alone says; the loads window's units stand rated at the inlets shown.
TEST_F(CatalogueUnitsTest, ThreePressesShowTheSame) {
    const Typed tight = Field("5", "2", "3", {});
    const RepeatedCase cases[] = {
        {"144 / 110 on NW048, 5 x 2 at 3 ft, g-function",
         {"144", "0", "0", "0", "110", "0", "0", "0"},
         {"1200", "800"},
         "NW048",
         tight,
         true,
         "290.7"},
        {"the same, line source",
         {"144", "0", "0", "0", "110", "0", "0", "0"},
         {"1200", "800"},
         "NW048",
         tight,
         false,
         "290.7"},
        {"40 / 30 on NW036, default field, line source",
         {"40", "0", "0", "0", "30", "0", "0", "0"},
         {"1000", "1500"},
         "NW036",
         {},
         false,
         "150"},
        {"the same, g-function at 60 ft",
         {"40", "0", "0", "0", "30", "0", "0", "0"},
         {"1000", "1500"},
         "NW036",
         {},
         true,
         "60"},
    };
    for (const RepeatedCase& c : cases) {
        SCOPED_TRACE(c.what);
        typeZone(c.gains, c.hours, "7", c.model);
        frmBHDesign& w = newFixedLengthDesign(c.field, c.gFunction, c.lengthABore);
        const Press first = press(w);
        Press again = first;
        std::erase_if(again.messages, [](const QString& message) {
            return message.contains(QStringLiteral("rating data"));
        });
        EXPECT_EQ(press(w), again);
        EXPECT_EQ(press(w), again);
        expectRatedAtTheInletsShown(first);
        for (int mode = 0; mode <= 1; ++mode) {
            if (first.inlet[mode].isEmpty()) continue;
            EXPECT_GT(QString(first.demand[mode]).remove(QLatin1Char(',')).toDouble(), 0) << mode;
            EXPECT_GT(first.efficiency[mode].toDouble(), 0) << mode;
        }
    }
}

// With a fifth of the cooling load moved to a tower, the slider's recalculations solve the same
// way: back at 20 % after 21 % the design shows what it showed at 20 %.
TEST_F(CatalogueUnitsTest, AHybridShareRecalculatedShowsTheSame) {
    typeZone({"144", "0", "0", "0", "110", "0", "0", "0"}, {"1200", "800"}, "7", "NW048");
    frmBHDesign& w = newFixedLengthDesign(Field("5", "2", "3", {}), true, "290.7");
    press(w);
    auto& share = Driving::control<QSlider>(w, QStringLiteral("CAHybridSlider(0)"));
    const auto at = [&](int percent) {
        dialogs.messages.clear();
        share.setValue(percent);
        return shown(w);
    };
    const Press first = at(20);
    EXPECT_FALSE(first.inlet[0].isEmpty());
    at(21);
    EXPECT_EQ(at(20), first);
    expectRatedAtTheInletsShown(first);
}

// On the line source the tight field's change is so large that the NW048 units, rated at any
// inlet that would carry it, draw more than the loop sheds until their curves give no rating:
// each press says so once and shows no inlet and no change in either mode.
TEST_F(CatalogueUnitsTest, NoInletWhereTheRatedUnitsAndTheGroundDisagree) {
    typeZone({"144", "0", "0", "0", "110", "0", "0", "0"}, {"1200", "800"}, "7", "NW048");
    frmBHDesign& w = newFixedLengthDesign(Field("5", "2", "3", {}), false, "290.7");
    const Press first = press(w);
    EXPECT_EQ(first.messages, std::vector<QString>{modResource::ResourceQText(11768).arg(
                                  modResource::ResourceQText(2839),
                                  modResource::ResourceQText(11770).arg(
                                      QStringLiteral("212.0 °F")))});
    for (int mode = 0; mode <= 1; ++mode) {
        EXPECT_EQ(first.inlet[mode], "");
        EXPECT_EQ(first.change[mode], "");
    }
    EXPECT_EQ(press(w), first);
}

// An office zone on NW048 and a tight field: its cooling inlet lies beyond the entering
// temperatures of the model's cooling rows (75 to 95 F in the example catalogue). The first
// press says so, naming the inlet shown and the rows' range, and the next, finding the same,
// does not say it again; none shows a power, capacity, EER or COP at or below 0.
TEST_F(CatalogueUnitsTest, AnInletBeyondTheRatingDataIsNamedAndNoRatingIsAtOrBelowZero) {
    typeZone({"120", "144", "100", "20", "100", "60", "80", "110"}, {"1200", "800"}, "5", "NW048");
    frmBHDesign& w = newFixedLengthDesign(Field("5", "2", "3", {}), true, "290.7");
    const Press first = press(w);
    const QString beyondData = modResource::ResourceQText(11766).arg(
        modResource::ResourceQText(2839), first.inlet[0] + QStringLiteral(" °F"),
        QStringLiteral("75.0 °F"), QStringLiteral("95.0 °F"));
    EXPECT_EQ(std::count(first.messages.begin(), first.messages.end(), beyondData), 1);
    const Press second = press(w);
    EXPECT_EQ(second.inlet, first.inlet);
    EXPECT_EQ(std::count(second.messages.begin(), second.messages.end(), beyondData), 0);
    for (int mode = 0; mode <= 1; ++mode) {
        ASSERT_FALSE(first.inlet[mode].isEmpty());
        EXPECT_GT(QString(first.demand[mode]).remove(QLatin1Char(',')).toDouble(), 0) << mode;
        EXPECT_GT(first.efficiency[mode].toDouble(), 0) << mode;
        const MiniPump& unit = *loads_->ZoneList(0).pump();
        EXPECT_GT(unit.capacity(mode), 0) << mode;
        EXPECT_GT(unit.watts(mode), 0) << mode;
        EXPECT_GT(unit.efficiency(mode), 0) << mode;
    }
}

// Selected while the loads window holds a cooling inlet of 212 F, far beyond its data, NW048
// cannot be rated there (its curves give no capacity): the window says so, naming the model and
// the inlet, and the zone keeps the unit and rating it had.
TEST_F(CatalogueUnitsTest, AModelSelectedWhereItCannotBeRatedIsRefused) {
    typeZone({"144", "0", "0", "0", "110", "0", "0", "0"}, {"1200", "800"}, "7", "NW036");
    const MiniPump before = *loads_->ZoneList(0).pump();
    Driving::enter(*loads_, QStringLiteral("LOInletTempText(0)"), QStringLiteral("212"));
    dialogs.messages.clear();
    Driving::clickOn(*loads_, QStringLiteral("LOSelectCommand"));
    auto* models = loads_->findChild<QComboBox*>(QStringLiteral("LOPumpNameCombo"));
    ASSERT_NE(models, nullptr);
    models->setCurrentIndex(models->findText(QStringLiteral("NW048")));
    Driving::clickOn(*loads_, QStringLiteral("LOSelectPumpCommand"));
    EXPECT_EQ(messageTexts(), std::vector<QString>{modResource::ResourceQText(11767).arg(
                                  QStringLiteral("NW048"), QStringLiteral("212.0 °F"))});
    const MiniPump& unit = *loads_->ZoneList(0).pump();
    for (int mode = 0; mode <= 1; ++mode) {
        EXPECT_GT(unit.capacity(mode), 0) << mode;
        EXPECT_GT(unit.watts(mode), 0) << mode;
        EXPECT_GT(unit.efficiency(mode), 0) << mode;
    }
    EXPECT_EQ(unit.name(), before.name());
    EXPECT_EQ(unit.watts(0), before.watts(0));
}

}  // namespace
}  // namespace borehole_tests
