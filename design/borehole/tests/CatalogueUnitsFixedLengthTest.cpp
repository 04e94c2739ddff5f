// The fixed-length mode with catalogue heat pumps, as a designer meets it: a zone typed into the
// average block loads window, a Northfield NW model selected and linked to a new design, Fixed
// Length Mode, and Calculate pressed again and again with nothing changed. The units' rating
// follows the inlet, so each press must solve rating and inlet together and show the same.
#include "design/borehole/tests/BoreholeWindowFixture.h"
#include "design/tests/OfficeZoneLoads.h"
#include "loads/LoadsPanel.h"
#include "loads/frmZoneManage.h"

#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRegularExpression>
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
    // The average block loads window closed, and a zone manager with one zone of the loads
    // `gains` (cooling, heating, first block) and `hours`, on `units` units of `model`.
    frmZoneManage& zoneManagerZone(const std::array<const char*, 2>& gains,
                                   const std::array<const char*, 2>& hours, const char* model,
                                   const char* units) {
        EXPECT_TRUE(closeAnswering(*loads_, {platform::Answer::No, platform::Answer::No}));
        settle();
        loads_ = nullptr;
        click("mnuZoneManage");
        frmZoneManage& zones = *main().NewFrmZoneManage();
        Driving::clickOn(zones, QStringLiteral("LONewCommand"));
        for (const auto& [box, value] : {std::pair{"LOGainsText(0)", gains[0]},
                                         {"LOGainsText(4)", gains[1]},
                                         {"LOHoursText(0)", hours[0]},
                                         {"LOHoursText(1)", hours[1]}}) {
            Driving::enter(zones, QString::fromLatin1(box), QString::fromLatin1(value));
        }
        Driving::clickOn(zones, QStringLiteral("LOSelectCommand"));
        auto* models = zones.findChild<QComboBox*>(QStringLiteral("LOPumpNameCombo"));
        EXPECT_NE(models, nullptr);
        if (models != nullptr) {
            models->setCurrentIndex(models->findText(QString::fromLatin1(model)));
        }
        Driving::enter(zones, QStringLiteral("LONumberOfUnitsText(1)"), QString::fromLatin1(units));
        Driving::clickOn(zones, QStringLiteral("LOSelectPumpCommand"));
        EXPECT_EQ(zones.ZoneList(0).pump()->name(), model);
        return zones;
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
    // The inlets the design found are its results: the loads window keeps the zone's own,
    // 85 / 50 F, with its units rated there; rated there again, they stay as they are.
    void expectRatedAtTheZonesInlets() {
        EXPECT_EQ(loads_->loadsPanel().conditions().inletTemp, (std::array<double, 2>{85, 50}));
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
// first press alone says; the loads window's units stand rated at the zone's inlets.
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
        expectRatedAtTheZonesInlets();
        for (int mode = 0; mode <= 1; ++mode) {
            if (first.inlet[mode].isEmpty()) continue;
            EXPECT_GT(QString(first.demand[mode]).remove(QLatin1Char(',')).toDouble(), 0) << mode;
            EXPECT_GT(first.efficiency[mode].toDouble(), 0) << mode;
        }
    }
}

// The units rated at the inlets a Calculate found are the design's results: the zones keep them
// rated at their own inlets, so a switch to another design and back changes no rating and leaves
// the results current.
TEST_F(CatalogueUnitsTest, ASwitchAwayAndBackKeepsTheRatingsAndTheResultsCurrent) {
    typeZone({"144", "0", "0", "0", "110", "0", "0", "0"}, {"1200", "800"}, "7", "NW048");
    const MiniPump atZoneInlets = *loads_->ZoneList(0).pump();
    frmBHDesign& w = newFixedLengthDesign(Field("5", "2", "3", {}), true, "290.7");
    const Press found = press(w);
    ASSERT_NE(found.inlet[0], "85.0");
    newWindow();
    click("mnuLink");
    for (QWidget* window : {static_cast<QWidget*>(&w), static_cast<QWidget*>(loads_),
                            static_cast<QWidget*>(&w)}) {
        main().mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window->parentWidget()));
        settle();
    }
    ASSERT_EQ(loads_->designLinkID(), w.myID());
    EXPECT_FALSE(w.ResultsMarkedStale());
    for (int mode = 0; mode <= 1; ++mode) {
        EXPECT_DOUBLE_EQ(loads_->ZoneList(0).pump()->watts(mode), atZoneInlets.watts(mode));
        EXPECT_DOUBLE_EQ(loads_->ZoneList(0).pump()->capacity(mode), atZoneInlets.capacity(mode));
    }
    expectRatedAtTheZonesInlets();
    EXPECT_EQ(shown(w), found);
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
    expectRatedAtTheZonesInlets();
}

// On the line source the tight field's change is so large that the NW048 units, rated at any
// inlet that would carry it, draw more than the loop sheds until their curves give no rating:
// each press says so once, with what a longer field would do and why heating shows nothing
// either, and shows no inlet and no change in either mode.
TEST_F(CatalogueUnitsTest, NoInletWhereTheRatedUnitsAndTheGroundDisagree) {
    typeZone({"144", "0", "0", "0", "110", "0", "0", "0"}, {"1200", "800"}, "7", "NW048");
    frmBHDesign& w = newFixedLengthDesign(Field("5", "2", "3", {}), false, "290.7");
    const Press first = press(w);
    ASSERT_EQ(first.messages.size(), 1u);
    const QString& said = first.messages[0];
    EXPECT_TRUE(said.startsWith(modResource::ResourceQText(11773).arg(
        modResource::ResourceQText(2839),
        modResource::ResourceQText(11770).arg(QStringLiteral("212.0 °F")))))
        << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("carries the loads")) ||
                said.contains(QStringLiteral("No length a bore up to the longest")))
        << said.toStdString();
    EXPECT_TRUE(
        said.endsWith(modResource::ResourceQText(11777).arg(modResource::ResourceQText(2840))))
        << said.toStdString();
    for (int mode = 0; mode <= 1; ++mode) {
        EXPECT_EQ(first.inlet[mode], "");
        EXPECT_EQ(first.change[mode], "");
    }
    EXPECT_EQ(press(w), first);
}

// An office zone on NW048 and a tight field: its cooling inlet lies beyond the entering
// temperatures of the model's cooling rows (75 to 95 F in the example catalogue). The first
// press says so, naming the inlet shown and the rows' range, and the next, finding the same,
// does not say it again; none shows a power, capacity, EER or COP at or below 0. A far longer
// field takes the inlet below the rows, which is said too, once; each side of the rows is said
// again, once, after a field that brings the inlet back within them.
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

    // Then lengths that take the inlet below the rows, above them and within: each side is
    // said once, until a run comes back within the rows.
    struct Run {
        const char* lengthABore;
        int side;  // -1 below the rows, 0 within, 1 above
        bool said;
    };
    const Run runs[] = {
        {"1200", -1, true}, {"1200", -1, false}, {"290.7", 1, false}, {"500", 0, false},
        {"290.7", 1, true}, {"290.7", 1, false}, {"1200", -1, true},
    };
    for (const Run& run : runs) {
        SCOPED_TRACE(run.lengthABore);
        Driving::enter(w, QStringLiteral("PASeparationText(3)"),
                       QString::fromLatin1(run.lengthABore));
        const Press pressed = press(w);
        const double inlet = pressed.inlet[0].toDouble();
        EXPECT_EQ(run.side, inlet < 75.0 ? -1 : inlet > 95.0 ? 1 : 0) << inlet;
        std::vector<QString> said;
        std::ranges::copy_if(pressed.messages, std::back_inserter(said), [](const QString& m) {
            return m.contains(QStringLiteral("rating data"));
        });
        const QString beyond = modResource::ResourceQText(11766).arg(
            modResource::ResourceQText(2839), pressed.inlet[0] + QStringLiteral(" °F"),
            QStringLiteral("75.0 °F"), QStringLiteral("95.0 °F"));
        EXPECT_EQ(said, run.said ? std::vector<QString>{beyond} : std::vector<QString>{});
    }
}

// Selected while the loads window holds a cooling inlet of 212 F, far beyond its data, NW048
// cannot be rated there (its curves give no capacity): the window says so, naming the model, the
// inlet and the cause, and the zone keeps the unit and rating it had.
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
    EXPECT_EQ(messageTexts(),
              std::vector<QString>{modResource::ResourceQText(11767).arg(
                  QStringLiteral("NW048"), QStringLiteral("212.0 °F"),
                  modResource::ResourceQText(11841), modResource::ResourceQText(11844))});
    const MiniPump& unit = *loads_->ZoneList(0).pump();
    for (int mode = 0; mode <= 1; ++mode) {
        EXPECT_GT(unit.capacity(mode), 0) << mode;
        EXPECT_GT(unit.watts(mode), 0) << mode;
        EXPECT_GT(unit.efficiency(mode), 0) << mode;
    }
    EXPECT_EQ(unit.name(), before.name());
    EXPECT_EQ(unit.watts(0), before.watts(0));
}

// A zone manager zone on NW036 carrying a heating load alone, on a field far too short for
// it: rated at the inlets such a field needs, the units' heating COP falls to 1 and below,
// where they would put heat into the loop. The design shows no such rating at either length:
// refused, or rated above 1.
TEST_F(CatalogueUnitsTest, NoHeatingCopAtOrBelowOneIsShown) {
    frmZoneManage* zones = &zoneManagerZone({"0", "40"}, {"500", "2500"}, "NW036", "1");
    ASSERT_EQ(zones->ZoneList(0).pump()->name(), "NW036");
    frmBHDesign& w = newWindow();
    click("mnuLink");
    ASSERT_EQ(w.linkType(), "frmZoneManage");
    for (const auto& [box, value] : Field("2", "1", "15", {})) {
        Driving::enter(w, QString::fromLatin1(box), QString::fromLatin1(value));
    }
    Driving::clickOn(w, QStringLiteral("PAFixedLengthModeCheck"));
    for (const char* lengthABore : {"30", "5"}) {
        SCOPED_TRACE(lengthABore);
        Driving::enter(w, QStringLiteral("PASeparationText(3)"), QString::fromLatin1(lengthABore));
        dialogs.messages.clear();
        const Press shown = press(w);
        const QString cop = shown.efficiency[1];
        EXPECT_TRUE(cop.isEmpty() || cop.toDouble() > 1) << testing::PrintToString(shown);
        const MiniPump& unit = *zones->ZoneList(0).pump();
        EXPECT_TRUE(unit.efficiency(1) > 1) << unit.efficiency(1);
    }
}

// The designs a designer meets, each given one answer whatever the loads window held (its
// inlets at 85 / 50 F or 90 / 30 F): a heating inlet below the band where the units cannot be
// rated near 0 F, found by a scan that passes no root; two modes that need each other's rating,
// found together at 130 ft; at 120 ft, where the cooling inlet the heating one allows
// cannot be rated, refused from both starts alike; and a mode without load, whose rows are its
// units' rating at the ground.
TEST_F(CatalogueUnitsTest, EachDesignHasOneAnswerFromEveryStart) {
    struct Case {
        const char* what;
        std::array<const char*, 8> gains;
        std::array<const char*, 2> hours;
        Typed field;
        bool gFunction;
        const char* lengthABore;
        std::array<double, 2> inletNear;  // deg F, within 1.5; 0 where refused, -1 any
    };
    const Case cases[] = {
        {"12 / 36 on NW036, 3 x 1 at 15 ft, line source, 100 ft",
         {"12", "0", "0", "0", "36", "0", "0", "0"},
         {"500", "2500"},
         Field("3", "1", "15", {}),
         false,
         "100",
         {-1, 28.3}},
        {"60 / 60 on NW036, 2 x 2 at 15 ft, g-function, 130 ft",
         {"60", "0", "0", "0", "60", "0", "0", "0"},
         {"500", "2000"},
         Field("2", "2", "15", {}),
         true,
         "130",
         {119.8, 30.3}},
        {"the same at 120 ft",
         {"60", "0", "0", "0", "60", "0", "0", "0"},
         {"500", "2000"},
         Field("2", "2", "15", {}),
         true,
         "120",
         {0, 0}},
        // The cooling mode has no load: its units stand rated at the ground, whatever inlet
        // the loads window held.
        {"0 / 30 on NW036, 6 x 4 at 20 ft, line source, 150 ft",
         {"0", "0", "0", "0", "30", "0", "0", "0"},
         {"1000", "1500"},
         Field("6", "4", "20", {}),
         false,
         "150",
         {-1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        typeZone(c.gains, c.hours, "7", "NW036");
        std::optional<Press> first;
        for (const std::array<const char*, 2> start : {std::array{"85", "50"}, {"90", "30"}}) {
            Driving::enter(*loads_, QStringLiteral("LOInletTempText(0)"), start[0]);
            Driving::enter(*loads_, QStringLiteral("LOInletTempText(1)"), start[1]);
            frmBHDesign& w = newFixedLengthDesign(c.field, c.gFunction, c.lengthABore);
            Press shown = press(w);
            // Only a new design's first press may tell of the rating data.
            std::erase_if(shown.messages, [](const QString& message) {
                return message.contains(QStringLiteral("rating data"));
            });
            const bool refused = c.inletNear[0] == 0;
            EXPECT_EQ(shown.messages.size(), refused ? 1u : 0u);
            for (int mode = 0; mode <= 1; ++mode) {
                EXPECT_EQ(shown.inlet[mode].isEmpty(), refused) << mode;
                if (c.inletNear[mode] > 0) {
                    EXPECT_NEAR(shown.inlet[mode].toDouble(), c.inletNear[mode], 1.5) << mode;
                }
            }
            if (first) {
                EXPECT_EQ(shown, *first);
            }
            first = shown;
            closeAnswering(w, {platform::Answer::No});
        }
    }
}

// A design refused in one mode shows no inlet, length, change or rating in either: the same
// after a load-balance run as after the length mode switched off and on.
TEST_F(CatalogueUnitsTest, ARefusedDesignShowsNoModeAndTheSameRowsWhateverRanBefore) {
    typeZone({"28", "36", "32", "18", "30", "24", "28", "36"}, {"1000", "1800"}, "7", "NW036");
    frmBHDesign& w = newFixedLengthDesign(Field("3", "1", "20", {}), true, "50");
    const Press first = press(w);
    ASSERT_FALSE(first.messages.empty());
    for (int mode = 0; mode <= 1; ++mode) {
        EXPECT_EQ(first.inlet[mode], "") << mode;
        EXPECT_EQ(first.change[mode], "") << mode;
        EXPECT_EQ(text(w, QStringLiteral("CATotalLengthLabel(%1)").arg(mode)), "") << mode;
    }
    Driving::control<QSlider>(w, QStringLiteral("CAHybridSlider(0)")).setValue(20);
    const Press afterHybrid = press(w);
    Driving::clickOn(w, QStringLiteral("PAFixedLengthModeCheck"));
    Driving::clickOn(w, QStringLiteral("PAFixedLengthModeCheck"));
    const Press afterSwitch = press(w);
    EXPECT_EQ(afterHybrid, first);
    EXPECT_EQ(afterSwitch, first);
}

// A house of four blocks on NW036, 2 x 1 bores, at a fixed 40 ft a bore far short of its
// need: refused, naming the length that carries the loads. Neither mode shows an
// inlet, an outlet or its units' capacity, demand or efficiency, which would be theirs at some
// other inlet (the undisturbed ground's, better than at any length that carries the loads), not
// the design's; one shown place short of the length named is refused the same way. Typed back,
// the length named shows the units rated at the inlets it finds.
TEST_F(CatalogueUnitsTest, ARefusedDesignShowsNoUnitPerformance) {
    typeZone({"30", "36", "34", "20", "28", "24", "28", "36"}, {"1000", "1500"}, "7", "NW036");
    frmBHDesign& w = newFixedLengthDesign(Field("2", "1", "20", {}), false, "40");
    static const QRegularExpression carries(
        QStringLiteral("A length a bore of ([0-9.]+) ft carries the loads"));
    // The length the refusal names, after a Calculate at `lengthABore`.
    const auto refusedNaming = [&](const QString& lengthABore) -> QString {
        Driving::enter(w, QStringLiteral("PASeparationText(3)"), lengthABore);
        dialogs.messages.clear();
        calculate(w);
        const std::vector<QString> said = messageTextsBesideUnitCapacity();
        if (said.size() != 1) return {};
        return carries.match(said[0]).captured(1);
    };
    const auto row = [&](const char* name, int mode) {
        return text(w, QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(mode));
    };
    const char* performance[] = {"CAUnitInletLabel",  "CAUnitOutletLabel", "CATotalCapacityLabel",
                                 "CAPeakDemandLabel", "CAPumpCOPLabel",    "CASystemCOPLabel"};
    const auto expectNoPerformance = [&] {
        for (int mode = 0; mode <= 1; ++mode) {
            for (const char* name : performance) {
                EXPECT_EQ(row(name, mode), "") << name << " " << mode;
            }
        }
    };
    const QString named = refusedNaming(QStringLiteral("40"));
    ASSERT_FALSE(named.isEmpty());
    expectNoPerformance();
    EXPECT_EQ(refusedNaming(QString::number(named.toDouble() - 0.1, 'f', 1)), named);
    expectNoPerformance();

    Driving::enter(w, QStringLiteral("PASeparationText(3)"), named);
    dialogs.messages.clear();
    calculate(w);
    // Only that the inlet found lies beyond the units' rating data may be said.
    for (const QString& message : messageTextsBesideUnitCapacity()) {
        EXPECT_TRUE(message.contains(QStringLiteral("rating data"))) << message.toStdString();
    }
    for (int mode = 0; mode <= 1; ++mode) {
        for (const char* name : performance) {
            EXPECT_NE(row(name, mode), "") << name << " " << mode;
        }
        EXPECT_GT(row("CAPumpCOPLabel", mode).toDouble(), 1) << mode;
    }
}

// Units typed in are never rated: a fixed length that cannot carry their loads at any inlet
// the boxes take says so in one message, without blaming a rating, and names the length that
// carries them.
TEST_F(CatalogueUnitsTest, TypedInUnitsPastTheBoxesAreTheLengthsFault) {
    typeOneZone({{"144", "30"}, {"2500", "500"}, {"144", "30"}, {"10", "2.5"}});
    frmBHDesign& w = newFixedLengthDesign(Field("2", "1", "10", {}), false, "10");
    const Press shown = press(w);
    ASSERT_EQ(shown.messages.size(), 1u);
    EXPECT_TRUE(shown.messages[0].startsWith(modResource::ResourceQText(11774).arg(
        modResource::ResourceQText(2839), QStringLiteral("0.0 °F"), QStringLiteral("212.0 °F"))))
        << shown.messages[0].toStdString();
    EXPECT_TRUE(shown.messages[0].contains(QStringLiteral("carries the loads")))
        << shown.messages[0].toStdString();
    EXPECT_EQ(shown.inlet, (std::array<QString, 2>{}));
}

// A unit selected before its zone has loads is rated for them when they come: the design
// sizes as it does with the loads typed first.
TEST_F(CatalogueUnitsTest, AUnitTakenBeforeItsLoadsIsRatedForThem) {
    const auto sized = [&](bool unitFirst) {
        if (unitFirst) {
            typeZone({"0", "0", "0", "0", "0", "0", "0", "0"}, {"1000", "1500"}, "7", "NW036");
            EXPECT_EQ(loads_->ZoneList(0).pump()->capacity(0), 0);
            for (const auto& [box, value] :
                 {std::pair{"LOGainsText(0)", "40"}, {"LOGainsText(4)", "30"}}) {
                Driving::enter(*loads_, QString::fromLatin1(box), QString::fromLatin1(value));
            }
        } else {
            typeZone({"40", "0", "0", "0", "30", "0", "0", "0"}, {"1000", "1500"}, "7", "NW036");
        }
        frmBHDesign& w = newWindow();
        click("mnuLink");
        for (const auto& [box, value] : Field("6", "4", "20", {})) {
            Driving::enter(w, QString::fromLatin1(box), QString::fromLatin1(value));
        }
        calculate(w);
        std::vector<QString> rows;
        for (const char* row : {"CAPeakDemandLabel", "CAPumpCOPLabel", "CABoreholeLengthLabel"}) {
            for (int mode = 0; mode <= 1; ++mode) {
                rows.push_back(text(w, QStringLiteral("%1(%2)").arg(QLatin1String(row)).arg(mode)));
            }
        }
        closeAnswering(w, {platform::Answer::No});
        return rows;
    };
    const std::vector<QString> loadsFirst = sized(false);
    EXPECT_NE(loadsFirst[0], "0.0");
    EXPECT_EQ(sized(true), loadsFirst);
}

// In metric the message that the inlet lies beyond the rating data names it as the label
// shows it, converted once.
TEST_F(CatalogueUnitsTest, TheBeyondDataMessageNamesTheInletAsShownInMetric) {
    typeZone({"40", "0", "0", "0", "30", "0", "0", "0"}, {"1000", "1500"}, "7", "NW036");
    frmBHDesign& w = newFixedLengthDesign(Field("6", "4", "20", {}), true, "150");
    Driving::clickOn(w, QStringLiteral("MetricCheck"));
    const Press shown = press(w);
    bool named = false;
    for (int mode = 0; mode <= 1; ++mode) {
        for (const QString& message : shown.messages) {
            if (!message.contains(QStringLiteral("rating data"))) continue;
            named = named || message.contains(QStringLiteral("inlet temperature of ") +
                                              shown.inlet[mode] + QStringLiteral(" °C"));
        }
    }
    EXPECT_TRUE(named);
}

// Through the zone manager the solve rates each zone's own unit as that window rates it: it
// chooses no other model or count and says nothing at its trials. The zone keeps its unit,
// the design shows at most one message a mode and no inlet past what the boxes take.
TEST_F(CatalogueUnitsTest, TheZoneManagersUnitsAreRatedNotChosen) {
    frmZoneManage* zones = &zoneManagerZone({"40", "30"}, {"1000", "1500"}, "NW036", "1");
    ASSERT_EQ(zones->ZoneList(0).pump()->name(), "NW036");
    for (const bool gFunction : {false, true}) {
        SCOPED_TRACE(gFunction ? "g-function" : "line source");
        frmBHDesign& w = newWindow();
        click("mnuLink");
        ASSERT_EQ(w.linkType(), "frmZoneManage");
        for (const auto& [box, value] : Field("2", "1", "15", {})) {
            Driving::enter(w, QString::fromLatin1(box), QString::fromLatin1(value));
        }
        if (gFunction) Driving::clickOn(w, QStringLiteral("CAGFunctionCheck"));
        Driving::clickOn(w, QStringLiteral("PAFixedLengthModeCheck"));
        Driving::enter(w, QStringLiteral("PASeparationText(3)"), QStringLiteral("150"));
        // Switching to the fixed length gives the zone manager the design's inlets, at which
        // it chooses its units again, as when they are typed there.
        const MiniPump chosen = *zones->ZoneList(0).pump();
        dialogs.messages.clear();
        calculate(w);
        const Press shown = this->shown(w);
        EXPECT_LE(shown.messages.size(), 2u);
        for (const QString& message : shown.messages) {
            EXPECT_FALSE(message.contains(QStringLiteral("not found"))) << message.toStdString();
        }
        for (int mode = 0; mode <= 1; ++mode) {
            if (!shown.inlet[mode].isEmpty()) {
                EXPECT_LE(shown.inlet[mode].toDouble(), 212) << mode;
            }
        }
        EXPECT_EQ(zones->ZoneList(0).pump()->name(), chosen.name());
        EXPECT_EQ(zones->ZoneList(0).pump()->number(), chosen.number());
        closeAnswering(w, {platform::Answer::No});
    }
}

// The length the change-limit message names is the least that holds the change, with the units
// rated afresh at the inlets that length gives: typed back it holds (no change message, an
// inlet in each loaded mode), one shown place shorter it does not. Heating and cooling, both
// methods, feet and metres.
TEST_F(CatalogueUnitsTest, TheLengthNamedIsTheLeastThatHoldsWithTheUnitsRatedThere) {
    struct Case {
        const char* what;
        std::array<const char*, 8> gains;
        std::array<const char*, 2> hours;
        const char* days;
        const char* model;
        Typed field;
        bool gFunction;
        bool metric;
        const char* lengthABore;
    };
    const std::array<const char*, 8> heating{"12", "0", "0", "0", "36", "0", "0", "0"};
    const Case cases[] = {
        {"144 / 110 on NW048",
         {"144", "0", "0", "0", "110", "0", "0", "0"},
         {"1200", "800"},
         "5",
         "NW048",
         Field("5", "2", "3", {}),
         true,
         false,
         "290.7"},
        {"office zone on NW048",
         {"120", "144", "100", "20", "100", "60", "80", "110"},
         {"1200", "800"},
         "5",
         "NW048",
         Field("5", "2", "3", {}),
         true,
         false,
         "290.7"},
        {"heating on NW024, 3 x 3 at 5 ft, line source, 80 ft",
         heating,
         {"500", "2500"},
         "7",
         "NW024",
         Field("3", "3", "5", {}),
         false,
         false,
         "80"},
        {"the same at 40 ft",
         heating,
         {"500", "2500"},
         "7",
         "NW024",
         Field("3", "3", "5", {}),
         false,
         false,
         "40"},
        // Before the metric case: the design's Metric switch turns the linked loads window to
        // metric too, and gains typed after it are kW.
        {"cooling on NW036, 4 x 4 at 5 ft, g-function, 80 ft",
         {"36", "0", "0", "0", "12", "0", "0", "0"},
         {"2500", "500"},
         "7",
         "NW036",
         Field("4", "4", "5", {}),
         true,
         false,
         "80"},
        {"the same in metres, 24.4 m",
         heating,
         {"500", "2500"},
         "7",
         "NW024",
         Field("3", "3", "5", {}),
         false,
         true,
         "24.4"},
    };
    const auto named = [](const Press& shown) -> std::optional<QString> {
        static const QRegularExpression length(
            QStringLiteral("a length a bore of ([0-9.]+) (ft|m) holds"));
        for (const QString& message : shown.messages) {
            const QRegularExpressionMatch found = length.match(message);
            if (found.hasMatch()) return found.captured(1);
        }
        return std::nullopt;
    };
    const auto holds = [](const Press& shown) {
        for (const QString& message : shown.messages) {
            if (message.contains(QStringLiteral("the ground's change"))) return false;
        }
        return !shown.inlet[0].isEmpty() || !shown.inlet[1].isEmpty();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        typeZone(c.gains, c.hours, c.days, c.model);
        frmBHDesign& w = newFixedLengthDesign(c.field, c.gFunction, "80");
        if (c.metric) Driving::clickOn(w, QStringLiteral("MetricCheck"));
        Driving::enter(w, QStringLiteral("PASeparationText(3)"),
                       QString::fromLatin1(c.lengthABore));
        const Press first = press(w);
        const std::optional<QString> held = named(first);
        ASSERT_TRUE(held) << ::testing::PrintToString(first);
        Driving::enter(w, QStringLiteral("PASeparationText(3)"), *held);
        const Press typedBack = press(w);
        EXPECT_TRUE(holds(typedBack)) << held->toStdString();
        for (int mode = 0; mode <= 1; ++mode) {
            if (typedBack.change[mode].isEmpty()) continue;
            EXPECT_LE(std::abs(typedBack.change[mode].toDouble()), c.metric ? 20.0 * 5 / 9 : 20.0)
                << mode;
        }
        const QString shorter = QString::number(held->toDouble() - 0.1, 'f', 1);
        Driving::enter(w, QStringLiteral("PASeparationText(3)"), shorter);
        EXPECT_FALSE(holds(press(w))) << shorter.toStdString();
        closeAnswering(w, {platform::Answer::No});
    }
}

// Two NW030 units on 0 / 17.7 kBtu/h, a 2 x 1 field at 4.3 ft in 61.1 F ground: the heating
// difference changes sign near 1.3 F, beside the band near 0 F where the units cannot be rated,
// which the scan's step lands in. The units would be rated there at a COP below 1, putting heat
// into the loop, so the root lies inside the band: the mode is refused as one whose units agree
// with the ground at no inlet where they can be rated, and no inlet is shown.
TEST_F(CatalogueUnitsTest, ARootBesideABandWhereTheUnitsHeatTheLoopIsNoInlet) {
    zoneManagerZone({"0", "17.7"}, {"296", "829"}, "NW030", "2");
    frmBHDesign& w = newWindow();
    click("mnuLink");
    ASSERT_EQ(w.linkType(), "frmZoneManage");
    for (const auto& [box, value] : Field("2", "1", "6.5", {{"SOGroundTempText", "61.1"}})) {
        Driving::enter(w, QString::fromLatin1(box), QString::fromLatin1(value));
    }
    Driving::clickOn(w, QStringLiteral("CAGFunctionCheck"));
    Driving::clickOn(w, QStringLiteral("PAFixedLengthModeCheck"));
    Driving::enter(w, QStringLiteral("PASeparationText(3)"), QStringLiteral("4.3"));
    const Press shown = press(w);
    EXPECT_TRUE(shown.inlet[1].isEmpty()) << shown.inlet[1].toStdString();
    ASSERT_EQ(shown.messages.size(), 1u);
    EXPECT_TRUE(shown.messages[0].contains(QStringLiteral("cannot be rated at some inlet")))
        << shown.messages[0].toStdString();
}

// A mode without load stands rated at the ground whatever inlet the zone manager held: from a
// cooling inlet of 0 F, where the curves give a capacity and COP below 0, as from 85 F, the
// cooling rows and the zone's cooling rating are above 0.
TEST_F(CatalogueUnitsTest, AModeWithoutLoadIsRatedAtTheGroundWhateverTheZoneManagerHeld) {
    frmZoneManage& zones = zoneManagerZone({"0", "30"}, {"1000", "1500"}, "NW036", "1");
    for (const char* start : {"0", "85"}) {
        SCOPED_TRACE(start);
        Driving::enter(zones, QStringLiteral("LOInletTempText(0)"), QString::fromLatin1(start));
        frmBHDesign& w = newWindow();
        click("mnuLink");
        for (const auto& [box, value] : Field("6", "4", "20", {})) {
            Driving::enter(w, QString::fromLatin1(box), QString::fromLatin1(value));
        }
        Driving::clickOn(w, QStringLiteral("PAFixedLengthModeCheck"));
        Driving::enter(w, QStringLiteral("PASeparationText(3)"), QStringLiteral("150"));
        const Press shown = press(w);
        EXPECT_EQ(shown.inlet[0], "62.0");
        EXPECT_GT(shown.efficiency[0].toDouble(), 0);
        EXPECT_GT(zones.ZoneList(0).pump()->capacity(0), 0);
        EXPECT_GT(zones.ZoneList(0).pump()->efficiency(0), 0);
        closeAnswering(w, {platform::Answer::No});
    }
}

}  // namespace
}  // namespace borehole_tests
