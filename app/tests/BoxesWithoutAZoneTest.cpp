// A loads window's box takes a key only where its value has a home: the zone's boxes and unit
// rows while the set shown holds a selected zone, the set's own conditions (inlets, flow, the
// catalogue page's entering load temperatures) wherever a set is shown. Driven as the user
// drives the windows: files opened, designs linked, Clear and New clicked, keys typed.
#include <filesystem>
#include <string>
#include <vector>

#include "app/tests/ZonesHeldByTheirDesignFixture.h"

namespace app_tests {
namespace {

namespace fs = std::filesystem;
using platform::Answer;

struct WithoutAZone {
    const char* loads;
    const char* other;                // the other loads window
    std::vector<const char*> boxes;   // the zone's and the unit's
    std::vector<const char*> inputs;  // lists and buttons of the zone's unit
    std::vector<const char*> conditions;
};

const std::vector<const char*> kBoxesOfAZone = {
    "LOGainsText(0)", "LOGainsText(4)",    "LOHoursText(0)",
    "LOHoursText(1)", "LOCapacityText(0)", "LOCapacityText(1)",
    "LOPowerText(0)", "LOPowerText(1)",    "LOInletLoadsTempText(2)"};
const std::vector<const char*> kInputsOfAZoneUnit = {"LOPumpNameCombo", "LOMfgCombo",
                                                     "LOSeriesCombo", "LOSelectCommand"};
const std::vector<const char*> kConditionsOfASet = {"LOInletTempText(0)", "LOInletTempText(1)",
                                                    "FLFlowRateText"};

std::vector<const char*> JoinedNames(std::vector<const char*> first,
                                     const std::vector<const char*>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

const WithoutAZone kAvgBlockWithoutAZone{"frmAvgBlock", "frmZoneManage", kBoxesOfAZone,
                                         kInputsOfAZoneUnit, kConditionsOfASet};
const WithoutAZone kZoneManagerWithoutAZone{
    "frmZoneManage", "frmAvgBlock",
    JoinedNames(kBoxesOfAZone, {"LONumberOfUnitsText(0)", "LOInletLoadsTempText(3)",
                                "LOInletLoadsFlowText(2)", "LOInletLoadsFlowText(3)"}),
    kInputsOfAZoneUnit,
    JoinedNames(kConditionsOfASet, {"HPLoadInletText(0)", "HPLoadInletText(2)"})};

class BoxesWithoutAZoneTest : public ZonesHeldByTheirDesignTest,
                              public ::testing::WithParamInterface<WithoutAZone> {
protected:
    // Every box of the zone and its unit is empty, disabled and deaf to keys; the set's own
    // conditions take them.
    void expectNoZoneBoxTakesKeys(QWidget& loads) {
        const WithoutAZone& given = GetParam();
        activate(loads);
        for (const char* name : given.boxes) {
            SCOPED_TRACE(name);
            const QString box = QString::fromLatin1(name);
            EXPECT_FALSE(enabled(loads, box));
            EXPECT_EQ(text(loads, box), QString());
            typeKeys(loads, box, QStringLiteral("55"));
            EXPECT_EQ(text(loads, box), QString());
        }
        for (const char* name : given.inputs) {
            EXPECT_FALSE(enabled(loads, QString::fromLatin1(name))) << name;
        }
        for (const char* name : given.conditions) {
            EXPECT_TRUE(enabled(loads, QString::fromLatin1(name))) << name;
        }
    }
    void expectEveryBoxTakesKeys(QWidget& loads) {
        const WithoutAZone& given = GetParam();
        for (const auto& names : {given.boxes, given.inputs, given.conditions}) {
            for (const char* name : names) {
                EXPECT_TRUE(enabled(loads, QString::fromLatin1(name))) << name;
            }
        }
    }
};

// Clear empties the design's set: its zone's boxes take no keys until New starts a zone.
TEST_P(BoxesWithoutAZoneTest, AfterClear) {
    const fs::path z1 = layOut("z1.zon");
    QWidget& loads = loadsWithOpened(GetParam().loads, z1);
    newLinkedDesign(DesignKind::Borehole);
    activate(loads);
    clickOn(loads, QStringLiteral("LOClearCommand"));
    expectNoZoneBoxTakesKeys(loads);
    dialogs.messages.clear();
    clickOn(loads, QStringLiteral("LONewCommand"));
    EXPECT_EQ(zoneQuestions(), std::vector<std::string>{});
    expectEveryBoxTakesKeys(loads);
    typeAndTab(loads, QStringLiteral("LOGainsText(0)"), "55");
    EXPECT_EQ(text(loads, QStringLiteral("LOGainsText(0)")).toStdString(), "55");
}

// A loads window opened from the menu beside another that holds a file: no zone yet.
TEST_P(BoxesWithoutAZoneTest, InAFreshWindow) {
    loadsWithOpened(GetParam().other, layOut("z1.zon"));
    QWidget& loads = loadsWindow(GetParam().loads);
    expectNoZoneBoxTakesKeys(loads);
    clickOn(loads, QStringLiteral("LONewCommand"));
    expectEveryBoxTakesKeys(loads);
}

// A design of its own set, with no zone, linked to a window its designs left: the set's
// conditions take keys and keep them, the zone's boxes none.
TEST_P(BoxesWithoutAZoneTest, WithADesignWhoseSetHoldsNoZone) {
    QWidget& loads = loadsWithOpened(GetParam().loads, layOut("z1.zon"));
    answerZoneQuestions(Answer::No);
    ASSERT_TRUE(close(newLinkedDesign(DesignKind::Borehole)));
    answerFromQueues();
    DesignWindow& borehole = newLinkedDesign(DesignKind::Borehole);
    EXPECT_EQ(borehole.linkType().toStdString(), GetParam().loads);
    expectNoZoneBoxTakesKeys(loads);
    const QString catalogueAir = QStringLiteral("HPLoadInletText(0)");
    if (loads.findChild<QLineEdit*>(catalogueAir) != nullptr) {
        typeAndTab(loads, catalogueAir, "72");
        // Shown again from the set, as a switch of units shows it.
        activate(borehole);
        activate(loads);
        click("Metric");
        click("English");
        EXPECT_EQ(text(loads, catalogueAir).toStdString(), "72.0");
    }
}

INSTANTIATE_TEST_SUITE_P(BothLoadsWindows, BoxesWithoutAZoneTest,
                         ::testing::Values(kAvgBlockWithoutAZone, kZoneManagerWithoutAZone));

// The zone manager's catalogue page names the set's series wherever it shows the set's
// conditions: a window its design left shows z2.zon's, and so does its New.
TEST_F(ZonesHeldByTheirDesignTest, AnEmptiedZoneManagerShowsItsSeries) {
    QWidget& manager = loadsWithOpened("frmZoneManage", layOut("z2.zon"));
    const QString maker = text(manager, QStringLiteral("HPManufacturerCombo"));
    const QString series = text(manager, QStringLiteral("HPSeriesCombo"));
    EXPECT_TRUE(maker.contains(QStringLiteral("Northfield Thermal"))) << maker.toStdString();
    EXPECT_TRUE(series.contains(QStringLiteral("NW Series"))) << series.toStdString();
    answerZoneQuestions(Answer::No);
    ASSERT_TRUE(close(newLinkedDesign(DesignKind::Borehole)));
    answerFromQueues();
    activate(manager);
    EXPECT_EQ(text(manager, QStringLiteral("HPManufacturerCombo")), maker);
    EXPECT_EQ(text(manager, QStringLiteral("HPSeriesCombo")), series);
    EXPECT_FALSE(enabled(manager, QStringLiteral("HPSeriesCombo")));
    clickOn(manager, QStringLiteral("LONewCommand"));
    EXPECT_EQ(text(manager, QStringLiteral("HPManufacturerCombo")), maker);
    EXPECT_EQ(text(manager, QStringLiteral("HPSeriesCombo")), series);
    EXPECT_TRUE(enabled(manager, QStringLiteral("HPSeriesCombo")));
}

}  // namespace
}  // namespace app_tests
