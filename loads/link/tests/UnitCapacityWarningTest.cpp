// The shipped example zones in the zone manager, linked to a new design of each kind: a
// Calculate names the zones whose heat pumps cannot carry their load at the peak, whose system
// COP and EER would otherwise read as the building's.
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <filesystem>

#include "design/tests/DesignWindowDriving.h"
#include "loads/link/tests/LinkFixture.h"
#include "loads/link/tests/ThreeShortZones.h"
#include "shell/modResource.h"

namespace link_tests {
namespace {

struct CapacityCase {
    const char* newItem;
    const char* zoneFile;
    bool metric;
    std::vector<const char*> named;  // the zones' lines, in order; none: no warning
    // Entered so that the design sizes: the default loop cannot take the office's heating.
    std::vector<std::pair<const char*, const char*>> entered{};
};

// The shipped example zones opened in the zone manager, and a design's Calculate.
class ExampleZonesTest : public LinkTest {
protected:
    void openExample(const char* file) {
        frmZoneManage& loads = openZoneManager();
        const auto copy = platform::ProgramFolder() / "zones" / file;
        std::filesystem::copy_file(
            std::filesystem::path(KORVANE_SOURCE_DIR) / "data" / "zones" / file, copy,
            std::filesystem::copy_options::overwrite_existing);
        dialogs.fileAnswers.push_back(QString::fromStdString(copy.string()));
        loads.findChild<QPushButton*>(QStringLiteral("LOOpenCommand"))->click();
    }
    static void calculate(DesignWindow& design) {
        design.findChild<QPushButton*>(QStringLiteral("CACalculateCommand(1)"))->click();
        QApplication::processEvents();
    }
};

class UnitCapacityWarning : public ExampleZonesTest,
                            public ::testing::WithParamInterface<CapacityCase> {};

TEST_P(UnitCapacityWarning, NamesTheZonesOnceAfterCalculate) {
    const CapacityCase& c = GetParam();
    if (c.metric) click("Metric");
    openExample(c.zoneFile);
    DesignWindow& design = newDesign(c.newItem);
    click("mnuLink");
    ASSERT_EQ(design.linkType(), "frmZoneManage");
    for (const auto& [box, value] : c.entered) {
        design_tests::DesignWindowDriving::enter(design, QString::fromLatin1(box),
                                                 QString::fromLatin1(value));
    }
    dialogs.messages.clear();
    calculate(design);

    if (c.named.empty()) {
        for (const auto& shown : dialogs.messages) ADD_FAILURE() << shown.text.toStdString();
        return;
    }
    ASSERT_EQ(dialogs.messages.size(), 1u);
    const QStringList lines = dialogs.messages[0].text.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), static_cast<qsizetype>(c.named.size()) + 1);
    EXPECT_TRUE(lines[0].contains("system COP and EER")) << lines[0].toStdString();
    for (size_t i = 0; i < c.named.size(); ++i) EXPECT_EQ(lines[i + 1], c.named[i]);
    EXPECT_EQ(dialogs.messages[0].icon, platform::Icon::Warning);

    calculate(design);  // the same zones: named once
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

// Cooling peaks at noon, heating in the evening; the server room's units carry its load.
const std::vector<const char*> kOffice = {
    "Zone 2 (Open office, south), Cooling: a load of 52.5 kBtu/hr on units of 50.3 kBtu/hr",
    "Zone 1 (Reception and lobby), Heating: a load of 26.0 kBtu/hr on units of 18.7 kBtu/hr",
    "Zone 2 (Open office, south), Heating: a load of 44.0 kBtu/hr on units of 36.2 kBtu/hr",
};
const std::vector<const char*> kOfficeMetric = {
    "Zone 2 (Open office, south), Cooling: a load of 15.4 kW on units of 14.7 kW",
    "Zone 1 (Reception and lobby), Heating: a load of 7.6 kW on units of 5.5 kW",
    "Zone 2 (Open office, south), Heating: a load of 12.9 kW on units of 10.6 kW",
};

// Bores and surface-water circuits as the defaults lay them out cannot take the office's
// heating: wider bores and warmer winter water let the designs size.
const std::vector<std::pair<const char*, const char*>> kWideBores = {{"PASeparationText(0)", "50"}};
const std::vector<std::pair<const char*, const char*>> kWideBoresMetric = {
    {"PASeparationText(0)", "15"}};
const std::vector<std::pair<const char*, const char*>> kWarmWinterWater = {
    {"WALoopTempText(1)", "60"}};

INSTANTIATE_TEST_SUITE_P(
    ExampleZones, UnitCapacityWarning,
    ::testing::Values(
        CapacityCase{"NewBorehole", "Example Office.zon", false, kOffice, kWideBores},
        CapacityCase{"NewHorizontal", "Example Office.zon", false, kOffice},
        CapacityCase{"NewSurfaceWater", "Example Office.zon", false, kOffice, kWarmWinterWater},
        CapacityCase{"NewBorehole", "Example Office.zon", true, kOfficeMetric, kWideBoresMetric},
        CapacityCase{"NewBorehole",
                     "Example House.zon",
                     false,
                     {"Zone 1 (Two-storey house), Heating: a load of 38.0 kBtu/hr on units of "
                      "28.2 kBtu/hr"}}));

// The office on a borehole field of a fixed length: each step of the cooling tower's load
// balance rates the units again at the inlets the length gives, which moves the numbers of the
// zones short but not the list. The warning of the first Calculate is the only one, at each
// step of the slider pressed with the arrow key.
TEST_F(ExampleZonesTest, AFixedLengthsBalanceStepsSayTheShortZonesOnce) {
    openExample("Example Office.zon");
    for (const bool gFunction : {false, true}) {
        SCOPED_TRACE(gFunction ? "g-function" : "line source");
        DesignWindow& design = newDesign("NewBorehole");
        click("mnuLink");
        ASSERT_EQ(design.linkType(), "frmZoneManage");
        using Driving = design_tests::DesignWindowDriving;
        for (const auto& [box, value] : {std::pair{"PAPatternRowsText(0)", "4"},
                                         {"PAPatternRowsText(1)", "3"},
                                         {"PASeparationText(0)", "20"}}) {
            Driving::enter(design, QString::fromLatin1(box), QString::fromLatin1(value));
        }
        if (gFunction) Driving::clickOn(design, QStringLiteral("CAGFunctionCheck"));
        Driving::clickOn(design, QStringLiteral("PAFixedLengthModeCheck"));
        Driving::enter(design, QStringLiteral("PASeparationText(3)"), QStringLiteral("300"));
        dialogs.messages.clear();
        calculate(design);
        const auto inlet = [&](int mode) {
            return Driving::text(design, QStringLiteral("CAUnitInletLabel(%1)").arg(mode))
                .toStdString();
        };
        SCOPED_TRACE("first press at " + inlet(0) + " / " + inlet(1));
        auto& slider = Driving::control<QSlider>(design, QStringLiteral("CAHybridSlider(0)"));
        slider.setFocus();
        const int steps = gFunction ? 20 : 10;
        for (int step = 0; step < steps; ++step) QTest::keyClick(&slider, Qt::Key_Right);
        EXPECT_EQ(slider.value(), steps);
        // The short zones are named once, at the first press or at the step that finds them.
        int named = 0;
        std::string all;
        for (const auto& said : dialogs.messages) {
            if (said.text.startsWith(modResource::ResourceQText(11720))) ++named;
            all += " | " + said.text.section(QLatin1Char('\n'), 1).toStdString();
        }
        EXPECT_LE(named, 1) << all;
        // With the g-function the units fall short on the way.
        if (gFunction) {
            EXPECT_EQ(named, 1) << all;
        }
    }
}

// The office in the zone manager, linked to a new horizontal design, which sizes it as the
// defaults lay it out; zone 1 edited there as a user edits it.
class UnitCapacityChange : public ExampleZonesTest {
protected:
    DesignWindow& linkedOffice() {
        openExample("Example Office.zon");
        DesignWindow& design = newDesign("NewHorizontal");
        click("mnuLink");
        return design;
    }
    // Zone 1 selected in the zone manager, `value` typed into its box `box`; then the design
    // calculates again.
    QStringList changeZoneOneAndCalculate(DesignWindow& design, const char* box,
                                          const char* value) {
        frmZoneManage& loads = *main().NewFrmZoneManage();
        activate(loads);
        loads.findChild<QListWidget*>(QStringLiteral("LOZoneList"))
            ->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
        design_tests::DesignWindowDriving::enter(loads, QString::fromLatin1(box),
                                                 QString::fromLatin1(value));
        activate(design);
        dialogs.messages.clear();
        calculate(design);
        if (dialogs.messages.size() != 1) return {};
        return dialogs.messages[0].text.split(QLatin1Char('\n')).mid(1);
    }
};

// A change of the zones names the zones still short, even where the same zones are short.
TEST_F(UnitCapacityChange, AChangeOfTheZonesNamesThoseStillShort) {
    DesignWindow& design = linkedOffice();
    calculate(design);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    // A second unit typed in: the zone's pump keeps the capacity it shows until it is rated
    // again, and is still short.
    EXPECT_EQ(changeZoneOneAndCalculate(design, "LONumberOfUnitsText(0)", "2"),
              QStringList(kOffice.begin(), kOffice.end()));
    // A capacity that carries the heating takes zone 1 off the list; zone 2 is still short.
    const QStringList stillShort = {kOffice[0], kOffice[2]};
    EXPECT_EQ(changeZoneOneAndCalculate(design, "LOCapacityText(1)", "30"), stillShort);
    dialogs.messages.clear();
    calculate(design);  // nothing changed: nothing more to say
    EXPECT_TRUE(dialogs.messages.empty());
}

// A zone with load and no unit capacity counts no power, not full power: it is named as such.
TEST_F(UnitCapacityChange, AZoneWithoutUnitsIsNamedAsHavingNone) {
    DesignWindow& design = linkedOffice();
    const QStringList named = changeZoneOneAndCalculate(design, "LOCapacityText(1)", "0");
    ASSERT_EQ(named.size(), 3);
    EXPECT_EQ(named[1], modResource::ResourceQText(11722).arg(
                            "Zone 1 (Reception and lobby)", "Heating", "26.0 kBtu/hr"));
    EXPECT_EQ(named[0], kOffice[0]);
}

// Three zones in the zone manager, two on units picked by Auto Select that fall short, on a
// borehole field of a fixed length: the press names zones 1 and 3. The balance's steps then
// shrink the list to zone 1 alone, which was named already: no step says it again, and the
// slider runs on to its end.
TEST_F(ExampleZonesTest, ABalanceThatShrinksTheShortZonesSaysNothingMore) {
    using Driving = design_tests::DesignWindowDriving;
    frmZoneManage& loads = openZoneManager();
    TypeThreeShortZones(loads);
    ASSERT_EQ(loads.ZoneList(0).pump()->name(), "NW030");
    ASSERT_EQ(loads.ZoneList(0).pump()->number(), 2);
    ASSERT_EQ(loads.ZoneList(1).pump()->name(), "NH060");
    ASSERT_EQ(loads.ZoneList(2).pump()->name(), "NW036");

    DesignWindow& design = newDesign("NewBorehole");
    click("mnuLink");
    TypeFixedLengthField(design);
    dialogs.messages.clear();
    calculate(design);
    const auto named = [&] {
        std::vector<QStringList> all;
        for (const auto& said : dialogs.messages) {
            if (!said.text.startsWith(modResource::ResourceQText(11720))) continue;
            QStringList zonesNamed;
            for (const QString& line : said.text.split(QLatin1Char('\n')).mid(1)) {
                zonesNamed << line.section(QLatin1Char(':'), 0, 0);
            }
            all.push_back(zonesNamed);
        }
        return all;
    };
    ASSERT_EQ(named(), (std::vector<QStringList>{{"Zone 1, Cooling", "Zone 3, Cooling"}}));

    dialogs.messages.clear();
    auto& slider = Driving::control<QSlider>(design, QStringLiteral("CAHybridSlider(0)"));
    slider.setFocus();
    for (int step = 0; step < 20; ++step) QTest::keyClick(&slider, Qt::Key_Right);
    EXPECT_EQ(slider.value(), 20);
    EXPECT_TRUE(named().empty()) << dialogs.messages.front().text.toStdString();
}

}  // namespace
}  // namespace link_tests
