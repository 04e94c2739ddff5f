// A set emptied of its zones keeps its design loop conditions, and a loads window left by its
// last design takes no key. Driven as the user drives the windows: boxes found by name, typed
// key by key and left with Tab, buttons and menus clicked, every message answered, the design
// and zone files opened again and read back by their lines.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

#include <filesystem>
#include <utility>
#include <string>
#include <vector>

#include "app/tests/ZonesHeldByTheirDesignFixture.h"

namespace app_tests {
namespace {

namespace fs = std::filesystem;
using platform::Answer;

// The line of a one-zone file beyond the fixture's: the zones' cooling entering load
// temperature (air, wet bulb).
constexpr std::size_t kZonesEnteringLoadLine = 39;

const QString kEmptiedCoolingGain = QStringLiteral("LOGainsText(0)");
const QString kEmptiedHeatingGain = QStringLiteral("LOGainsText(4)");

class EmptiedZoneSetTest : public ZonesHeldByTheirDesignTest {
protected:
    // z2.zon of the fixtures (inlets 90 / 40 F, flow 2.5 gpm/ton) in the program's zones folder.
    static fs::path layOutZ2() {
        const fs::path source =
            fs::path(KORVANE_SOURCE_DIR) / "app/tests/data/zones-held-by-their-design/z2.zon";
        fs::copy_file(source, zoneFile("z2.zon"), fs::copy_options::overwrite_existing);
        return zoneFile("z2.zon");
    }

    // The inlets and the flow the design's Fluid page shows.
    static std::vector<QString> designConditions(const QWidget& design) {
        return {text(design, QStringLiteral("FLInletTempText(0)")),
                text(design, QStringLiteral("FLInletTempText(1)")),
                text(design, QStringLiteral("FLFlowRateText"))};
    }
    static std::vector<QString> loadsConditions(const QWidget& loads) {
        return {text(loads, QStringLiteral("LOInletTempText(0)")),
                text(loads, QStringLiteral("LOInletTempText(1)")),
                text(loads, QStringLiteral("FLFlowRateText"))};
    }

    // The messages shown since the last clear that say a value of a file was replaced.
    std::vector<std::string> keptMessages() const {
        std::vector<std::string> kept;
        for (const auto& message : dialogs.messages) {
            const std::string shown = message.text.toStdString();
            if (shown.find("is kept as") != std::string::npos) kept.push_back(shown);
        }
        return kept;
    }

    // Save As `name`, close with No to every question, and File > Open of the file again.
    DesignWindow& saveCloseAndOpen(DesignWindow& design, const char* name) {
        const fs::path path = saveAs(design, name);
        answerZoneQuestions(Answer::No);
        EXPECT_TRUE(close(design));
        dialogs.answerBy = nullptr;
        dialogs.fileAnswerBy = nullptr;
        dialogs.messages.clear();
        DesignWindow& opened = open(path);
        settle();
        return opened;
    }

    // The File > New of `kind`, linked to the loads window: Loads > Link with it active.
    DesignWindow& linkedTo(QWidget& loads, DesignKind kind) {
        activate(loads);
        return newLinkedDesign(kind);
    }
};

const std::vector<QString> kZ2Conditions = {QStringLiteral("90.0"), QStringLiteral("40.0"),
                                            QStringLiteral("2.5")};

struct EmptiedSet {
    const char* loads;
    DesignKind kind;
};

class ClearedSetTest : public EmptiedZoneSetTest,
                       public ::testing::WithParamInterface<EmptiedSet> {};

// The loads window's Clear empties the design's zones and keeps its loop conditions: the design
// saved and opened again, twice, shows them, and no message says a value was replaced.
TEST_P(ClearedSetTest, KeepsTheDesignConditionsThroughSaveAndOpen) {
    const EmptiedSet given = GetParam();
    const fs::path z2 = layOutZ2();
    QWidget& loads = loadsWindow(given.loads);
    openZones(loads, z2);
    DesignWindow& design = linkedTo(loads, given.kind);
    EXPECT_EQ(designConditions(design), kZ2Conditions);
    activate(loads);
    clickOn(loads, QStringLiteral("LOClearCommand"));
    EXPECT_EQ(designConditions(design), kZ2Conditions);
    EXPECT_EQ(loadsConditions(loads), kZ2Conditions);

    DesignWindow* current = &design;
    for (const char* name : {"A.zav", "A2.zav"}) {
        SCOPED_TRACE(name);
        current = &saveCloseAndOpen(*current, name);
        EXPECT_EQ(designConditions(*current), kZ2Conditions);
        EXPECT_EQ(keptMessages(), std::vector<std::string>{});
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryLoadsWindowAndKind, ClearedSetTest,
    ::testing::Values(EmptiedSet{"frmZoneManage", DesignKind::SurfaceWater},
                      EmptiedSet{"frmZoneManage", DesignKind::Borehole},
                      EmptiedSet{"frmZoneManage", DesignKind::Horizontal},
                      EmptiedSet{"frmAvgBlock", DesignKind::SurfaceWater},
                      EmptiedSet{"frmAvgBlock", DesignKind::Borehole},
                      EmptiedSet{"frmAvgBlock", DesignKind::Horizontal}));

// A borehole opened again after the Clear: the zone manager's New and gains reach a design with
// the conditions kept, which Calculate sizes at, a borehole linked next takes, and the zone
// manager's Save writes, with the entering load temperature.
TEST_F(EmptiedZoneSetTest, ABoreholeOpenedAgainKeepsTheConditionsForNewZones) {
    const fs::path z2 = layOutZ2();
    QWidget& loads = loadsWindow("frmZoneManage");
    openZones(loads, z2);
    DesignWindow& cleared = linkedTo(loads, DesignKind::Borehole);
    activate(loads);
    clickOn(loads, QStringLiteral("LOClearCommand"));
    DesignWindow& opened = saveCloseAndOpen(cleared, "A.zav");
    EXPECT_EQ(designConditions(opened), kZ2Conditions);
    activate(loads);
    EXPECT_EQ(loadsConditions(loads), kZ2Conditions);
    clickOn(loads, QStringLiteral("LONewCommand"));
    for (const auto& [box, gain] : {std::pair{kEmptiedCoolingGain, "36"}, {kEmptiedHeatingGain, "30"}}) {
        typeKeys(loads, box, QString::fromLatin1(gain));
        tabOut(loads, box);
    }
    dialogs.messages.clear();
    calculate(opened);
    for (const QString& shown : messageTexts()) {
        EXPECT_FALSE(shown.contains(QStringLiteral("cannot be sized"))) << shown.toStdString();
    }
    DesignWindow& next = linkedTo(loads, DesignKind::Borehole);
    EXPECT_EQ(designConditions(next), kZ2Conditions);
    const fs::path written = zoneFile("z4.zon");
    saveZones(loads, written);
    EXPECT_EQ(line(written, kFlowLine), "2.5");
    EXPECT_EQ(line(written, kCoolingInletLine), "90");
    EXPECT_EQ(line(written, kHeatingInletLine), "40");
    EXPECT_EQ(line(written, kZonesEnteringLoadLine), "67");
}

// ---------------------------------------------------------------------------------------------
// A loads window whose last design closed shows no design's set: the zone's boxes are empty, the
// conditions it keeps (those of the set's file) are shown, and no box takes a key, until New
// starts a set there, which then starts from the conditions kept and is asked about like any
// other.

struct EmptiedWindow {
    const char* loads;
    std::vector<const char*> boxes;  // beside those of both windows
    std::vector<const char*> conditions;
    std::vector<const char*> lists;
};

class EmptiedWindowTest : public EmptiedZoneSetTest,
                          public ::testing::WithParamInterface<EmptiedWindow> {};

TEST_P(EmptiedWindowTest, TakesNoKeyInAnyBoxUntilNew) {
    const EmptiedWindow given = GetParam();
    QWidget& loads = loadsWindow(given.loads);
    newZone(loads, "36", "30");
    saveZones(loads, zoneFile("h.zon"));
    DesignWindow& borehole = linkedTo(loads, DesignKind::Borehole);
    answerZoneQuestions(Answer::No);
    ASSERT_TRUE(close(borehole));

    std::vector<const char*> boxes = {
        "LOGainsText(0)",    "LOGainsText(4)", "LOHoursText(0)", "LOCapacityText(0)",
        "LOCapacityText(1)", "LOPowerText(0)", "LOPowerText(1)", "LOInletLoadsTempText(2)"};
    boxes.insert(boxes.end(), given.boxes.begin(), given.boxes.end());
    std::vector<const char*> conditions = {"LOInletTempText(0)", "LOInletTempText(1)",
                                           "FLFlowRateText"};
    conditions.insert(conditions.end(), given.conditions.begin(), given.conditions.end());
    activate(loads);
    std::vector<QString> kept;
    for (const char* name : conditions) kept.push_back(text(loads, QString::fromLatin1(name)));
    EXPECT_EQ(std::vector<QString>(kept.begin(), kept.begin() + 3),
              (std::vector<QString>{QStringLiteral("85.0"), QStringLiteral("50.0"),
                                    QStringLiteral("3.0")}));
    for (const auto& [names, shown] : {std::pair{boxes, false}, {conditions, true}}) {
        for (const char* name : names) {
            SCOPED_TRACE(name);
            const QString box = QString::fromLatin1(name);
            const QString before = text(loads, box);
            EXPECT_FALSE(enabled(loads, box));
            EXPECT_EQ(before.isEmpty(), !shown);
            typeKeys(loads, box, QStringLiteral("55"));
            EXPECT_EQ(text(loads, box), before);
        }
    }
    for (const char* name : given.lists) {
        EXPECT_FALSE(enabled(loads, QString::fromLatin1(name))) << name;
    }
    // A switch of units shows the conditions kept in metric, and they take no key there.
    click("Metric");
    const std::vector<QString> metric = loadsConditions(loads);
    EXPECT_EQ(metric[0], QStringLiteral("29.4"));
    typeKeys(loads, QStringLiteral("LOInletTempText(0)"), QStringLiteral("33"));
    typeKeys(loads, QStringLiteral("FLFlowRateText"), QStringLiteral("4"));
    EXPECT_EQ(loadsConditions(loads), metric);
    click("English");
    EXPECT_FALSE(saveLit(loads));
    // A borehole linked next keeps its own set, and the window shows it.
    DesignWindow& next = linkedTo(loads, DesignKind::Borehole);
    EXPECT_EQ(loadsConditions(loads), designConditions(next));
    EXPECT_TRUE(enabled(loads, QStringLiteral("FLFlowRateText")));
    answerZoneQuestions(Answer::No);
    ASSERT_TRUE(close(next));
    EXPECT_FALSE(enabled(loads, QStringLiteral("FLFlowRateText")));

    // New starts a set there: the boxes take keys and show the conditions the window kept.
    clickOn(loads, QStringLiteral("LONewCommand"));
    for (const auto& names : {boxes, conditions}) {
        for (const char* name : names) {
            EXPECT_TRUE(enabled(loads, QString::fromLatin1(name))) << name;
        }
    }
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        EXPECT_EQ(text(loads, QString::fromLatin1(conditions[i])), kept[i]) << conditions[i];
    }
    typeKeys(loads, kEmptiedCoolingGain, QStringLiteral("39.6"));
    tabOut(loads, kEmptiedCoolingGain);
    EXPECT_TRUE(saveLit(loads));
    answerZoneQuestions(Answer::No);
    ASSERT_TRUE(close(loads));
    EXPECT_EQ(zoneQuestions().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    BothLoadsWindows, EmptiedWindowTest,
    ::testing::Values(
        EmptiedWindow{"frmAvgBlock", {}, {}, {"LOPumpNameCombo", "LOMfgCombo", "LOSeriesCombo"}},
        EmptiedWindow{"frmZoneManage",
                      {"LOInletLoadsFlowText(2)", "LONumberOfUnitsText(0)"},
                      {"HPLoadInletText(0)", "HPLoadInletText(1)", "HPLoadInletText(2)",
                       "HPLoadInletText(3)"},
                      {"LOPumpNameCombo", "LOMfgCombo", "LOSeriesCombo", "HPManufacturerCombo",
                       "HPSeriesCombo", "HPPumpList"}}));

}  // namespace
}  // namespace app_tests
