// A results page shows what one Calculate found for each mode, or nothing: never a default, an
// input typed since, nor a value derived from one. Driven through the windows: loads typed in
// the average block loads window, designs linked, Calculate clicked, Fixed Length ticked, files
// saved and opened, and every results label of a mode read against what was found.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/tests/ZoneQuestionFixture.h"
#include "calc/testing/FakeCalculationWindow.h"
#include "design/borehole/frmBHDesign.h"
#include "design/horizontal/frmHZDesign.h"
#include "design/surfacewater/frmSWDesign.h"

namespace {

namespace fs = std::filesystem;
using app_tests::ZoneQuestionTest;

// The rows of a mode's column a sizing finds, per kind, each with its copies' offsets.
struct Row {
    const char* name;
    std::vector<int> offsets;
};
const std::vector<Row> kFoundRows[3] = {
    // Borehole.
    {{"CATotalLengthLabel", {0, 4}}, {"CABoreholeLengthLabel", {0, 4}},
     {"CASoilTempChangeLabel", {0}}, {"CAUnitInletLabel", {0, 6}}, {"CAUnitOutletLabel", {0, 6}},
     {"CATotalCapacityLabel", {0}}, {"CAPeakDemandLabel", {0}}, {"CAPumpCOPLabel", {0}},
     {"CASystemCOPLabel", {0}}},
    // Horizontal.
    {{"CATotalLengthLabel", {0, 4}}, {"CATrenchLengthLabel", {0, 4}},
     {"CATotalPipeLengthLabel", {0}}, {"CAPipeLengthPerTrenchLabel", {0}},
     {"CASoilTempChangeLabel", {0}}, {"CAUnitInletLabel", {0, 6}}, {"CAUnitOutletLabel", {0, 6}},
     {"CATotalCapacityLabel", {0}}, {"CAPeakDemandLabel", {0}}, {"CAPumpCOPLabel", {0}},
     {"CASystemCOPLabel", {0}}},
    // Surface water.
    {{"CATotalLengthLabel", {0, 4}}, {"CALoopLengthLabel", {0, 4}},
     {"CAApproachTempLabel", {0}}, {"CAUnitInletLabel", {0, 6}}, {"CAUnitOutletLabel", {0, 6}},
     {"CATotalCapacityLabel", {0}}, {"CAPeakDemandLabel", {0}}, {"CAPumpCOPLabel", {0}},
     {"CASystemCOPLabel", {0}}},
};

int KindIndex(const DesignWindow& design) {
    switch (design.designKind()) {
        case DesignKind::Borehole:
            return 0;
        case DesignKind::Horizontal:
            return 1;
        default:
            return 2;
    }
}

QString Indexed(const char* row, int index) {
    return QString::fromLatin1(row) + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

// A horizontal design as the fixtures of a refusal hold it, in the names of the design record.
void TakeFixture(frmHZDesign& w, const fs::path& path) {
    QFile file(QString::fromStdString(path.string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    const QJsonObject o = QJsonDocument::fromJson(file.readAll()).object();
    const auto pair = [&o](const char* key) {
        const QJsonArray a = o.value(QLatin1String(key)).toArray();
        return std::array<double, 2>{a[0].toDouble(), a[1].toDouble()};
    };
    const auto number = [&o](const char* key) { return o.value(QLatin1String(key)).toDouble(); };
    const auto whole = [&o](const char* key) {
        return static_cast<int16_t>(o.value(QLatin1String(key)).toInt());
    };
    horizontal::HorizontalDesign& d = w.design();
    d.flowRate = number("flowRate");
    d.inletTemp = pair("inletTemp");
    d.unitOutletTemp = pair("unitOutletTemp");
    d.fluidDensity = number("fluidDensity");
    d.specificHeat = number("specificHeat");
    const QJsonArray extra = o.value(QLatin1String("extraKW")).toArray();
    for (int k = 0; k < 7; ++k) d.extraKW[k] = extra[k].toDouble();
    d.groundTemp = number("groundTemp");
    d.thermalConductivity = number("thermalConductivity");
    d.thermalDiffusivity = number("thermalDiffusivity");
    d.airTempSwing = number("airTempSwing");
    d.extremeDay = pair("extremeDay");
    d.pipeDiameter = pair("pipeDiameter");
    d.pipeArrangement = whole("pipeArrangement");
    d.pipeTypeIndex = whole("pipeTypeIndex");
    d.flowType = whole("flowType");
    d.pipeResistance = number("pipeResistance");
    d.pipeSizeIndex = whole("pipeSizeIndex");
    d.trenchCount = whole("trenchCount");
    const QJsonArray layout = o.value(QLatin1String("trenchLayout")).toArray();
    for (int k = 0; k < 3; ++k) d.trenchLayout[k] = layout[k].toDouble();
    d.configurationOption = whole("pipeConfiguration");
    d.pipesPerTrench = whole("pipesPerTrench");
    d.pipeSeparation = pair("pipeSeparation");
    d.pipeOffset = whole("offsetPipes");
    d.slinkyLoop = pair("slinkyLoop");
    d.numberOfYears = number("numberOfYears");
    d.results.hybridPercent = pair("hybridPercent");
    const std::array<double, 2> peakOnly = pair("peakOnly");
    d.results.peakOnly = {static_cast<int16_t>(peakOnly[0]), static_cast<int16_t>(peakOnly[1])};
    d.results.condenserCapacity = number("condenserCapacity");
    d.results.coolingTowerFlowRate = number("coolingTowerFlowRate");
    d.results.coolingRange = number("coolingRange");
    d.results.boilerCapacity = number("boilerCapacity");
    const QJsonArray zones = o.value(QLatin1String("zones")).toArray();
    w.ReDimZoneList(static_cast<int16_t>(zones.size()));
    for (int z = 0; z < zones.size(); ++z) {
        const QJsonObject zone = zones[z].toObject();
        calc_test::ZoneLoads loads;
        const QJsonArray gains = zone.value(QLatin1String("gains")).toArray();
        for (int block = 0; block < 4; ++block) {
            for (int mode = 0; mode < 2; ++mode) {
                loads.gains[block][mode] = gains[block].toArray()[mode].toDouble();
            }
        }
        const auto zonePair = [&zone](const char* key) {
            const QJsonArray a = zone.value(QLatin1String(key)).toArray();
            return std::array<double, 2>{a[0].toDouble(), a[1].toDouble()};
        };
        loads.hours = zonePair("hours");
        loads.days = zone.value(QLatin1String("days")).toDouble();
        loads.capacity = zonePair("capacity");
        loads.watts = zonePair("watts");
        w.zoneAt(z) = calc_test::MakeZone(loads);
    }
    w.setZoneNumber(static_cast<int16_t>(zones.size()));
}

fs::path Fixture(const char* name) {
    return fs::path(KORVANE_SOURCE_DIR) / "app" / "tests" / "data" /
           "results-page-after-a-refusal" / name;
}

class ResultsPageTest : public ZoneQuestionTest {
protected:
    // Every label of the mode's found rows, by name.
    static std::map<QString, QString> foundRows(const DesignWindow& design, int mode) {
        std::map<QString, QString> shown;
        for (const Row& row : kFoundRows[KindIndex(design)]) {
            for (int offset : row.offsets) {
                const QString name = Indexed(row.name, mode + offset);
                shown[name] = text(design, name);
            }
        }
        return shown;
    }
    // The mode shows none of what a sizing finds.
    static void expectNothingFound(const DesignWindow& design, int mode) {
        for (const auto& [name, shown] : foundRows(design, mode)) {
            EXPECT_EQ(shown, QString()) << name.toStdString();
        }
    }
    // The texts of every results label of both modes' columns.
    static std::map<QString, QString> columns(const DesignWindow& design) {
        std::map<QString, QString> shown;
        for (const QLabel* label : design.findChildren<QLabel*>()) {
            const QString name = label->objectName();
            if (!name.startsWith(QLatin1String("CA"))) continue;
            shown[name] = label->text();
        }
        return shown;
    }
};

// A refused mode shows nothing found beside the sized mode, which shows the inlet it was found
// at: the pond's heating at 50 F against winter water at 39.2 F, and the horizontal fixtures in
// both unit systems.
TEST_F(ResultsPageTest, ARefusedModeShowsNothingFoundBesideTheSizedOne) {
    customHouse(zoneFile("h.zon"));
    DesignWindow& pond = newLinkedDesign(DesignKind::SurfaceWater);
    dialogs.messages.clear();
    calculate(pond);
    EXPECT_TRUE(std::ranges::any_of(dialogs.messages, [](const auto& message) {
        return message.text.contains(QLatin1String("39.2"));
    }));
    EXPECT_EQ(text(pond, QStringLiteral("CATotalLengthLabel(0)")), "487.7");
    EXPECT_EQ(text(pond, QStringLiteral("CAUnitInletLabel(0)")), "85.0");
    EXPECT_EQ(text(pond, QStringLiteral("CATotalCapacityLabel(0)")), "40.0");
    expectNothingFound(pond, 1);
    // Metric: the same results, converted; nothing found stays nothing.
    main().Metric()->trigger();
    EXPECT_EQ(text(pond, QStringLiteral("CAUnitInletLabel(0)")), "29.4");
    expectNothingFound(pond, 1);
    main().English()->trigger();
}

struct HorizontalRefusal {
    const char* fixture;
    bool metric;
    std::array<const char*, 2> inlet;  // the sized modes' inlet shown; null: refused
};

TEST_F(ResultsPageTest, AHorizontalRefusalShowsTheTypedInletsOrNothing) {
    const HorizontalRefusal cases[] = {
        // Heating refused at 50 F against ground at 41 F; cooling sized at 85 F typed.
        {"horizontal-heating-refused-metric.json", true, {"29.4", nullptr}},
        {"horizontal-heating-refused-metric.json", false, {"85.0", nullptr}},
        // The top pipe at the surface: nothing sized.
        {"horizontal-no-cover-metric.json", true, {nullptr, nullptr}},
        {"horizontal-no-cover-metric.json", false, {nullptr, nullptr}},
    };
    for (const HorizontalRefusal& c : cases) {
        SCOPED_TRACE(std::string(c.fixture) + (c.metric ? " metric" : " English"));
        main().English()->trigger();
        if (c.metric) main().Metric()->trigger();
        auto& w = newDesign<frmHZDesign>("NewHorizontal");
        TakeFixture(w, Fixture(c.fixture));
        w.MetricCheck_Click();
        dialogs.messages.clear();
        calculate(w);
        ASSERT_EQ(dialogs.messages.size(), 1u);
        for (int mode = 0; mode <= 1; ++mode) {
            if (c.inlet[mode] == nullptr) {
                expectNothingFound(w, mode);
                continue;
            }
            EXPECT_EQ(text(w, Indexed("CAUnitInletLabel", mode)), c.inlet[mode]);
            EXPECT_EQ(text(w, Indexed("CAUnitInletLabel", mode + 6)), c.inlet[mode]);
        }
        closeAll();
    }
    main().English()->trigger();
}

// A new window has found nothing: the inlets of the zones it links to are none of its results.
TEST_F(ResultsPageTest, ANewWindowShowsNoResults) {
    customHouse(zoneFile("h.zon"));
    for (DesignKind kind : {DesignKind::Borehole, DesignKind::Horizontal, DesignKind::SurfaceWater}) {
        DesignWindow& design = newLinkedDesign(kind);
        for (int mode = 0; mode <= 1; ++mode) expectNothingFound(design, mode);
        main().Metric()->trigger();
        for (int mode = 0; mode <= 1; ++mode) expectNothingFound(design, mode);
        main().English()->trigger();
    }
}

// A fixed-length borehole saved, opened and switched to sizing: the page keeps the results the
// fixed length found, nothing of the zones' inlets, until a Calculate.
TEST_F(ResultsPageTest, TheFixedLengthSwitchRedrawsNoneOfTheResults) {
    customHouse(zoneFile("h.zon"));
    DesignWindow& borehole = newLinkedDesign(DesignKind::Borehole);
    enter(borehole, "PAPatternRowsText(0)", "6");
    enter(borehole, "PAPatternRowsText(1)", "4");
    enter(borehole, "PASeparationText(0)", "20");
    clickOn(borehole, QStringLiteral("PAFixedLengthModeCheck"));
    enter(borehole, "PASeparationText(3)", "150");
    calculate(borehole);
    EXPECT_EQ(text(borehole, QStringLiteral("CAUnitInletLabel(0)")), "63.4");
    EXPECT_EQ(text(borehole, QStringLiteral("CAUnitInletLabel(1)")), "62.0");
    EXPECT_EQ(text(borehole, QStringLiteral("CAUnitOutletLabel(0)")), "73.3");
    EXPECT_EQ(text(borehole, QStringLiteral("CAUnitOutletLabel(1)")), "56.2");
    EXPECT_EQ(text(borehole, QStringLiteral("CATotalLengthLabel(0)")), "3600.0");
    const fs::path path = saveAs(borehole, "b.zav");
    ASSERT_TRUE(closeAnswering(borehole, {platform::Answer::No}));
    settle();

    DesignWindow& opened = open(path);
    const std::map<QString, QString> found = columns(opened);
    EXPECT_EQ(found.at(QStringLiteral("CAUnitInletLabel(1)")), "62.0");
    clickOn(opened, QStringLiteral("PAFixedLengthModeCheck"));
    EXPECT_TRUE(opened.ResultsMarkedStale());
    EXPECT_EQ(columns(opened), found);
    EXPECT_EQ(text(opened, QStringLiteral("FLInletTempText(1)")), "50.0");
    main().Metric()->trigger();
    EXPECT_EQ(text(opened, QStringLiteral("CAUnitOutletLabel(1)")), "13.4");  // 56.2 F
    main().English()->trigger();
}

// A Peak box runs the load balance's Calculate: a refusal there shows nothing found too.
TEST_F(ResultsPageTest, APeakBoxCalculateThatIsRefusedShowsNothingFound) {
    main().Metric()->trigger();
    auto& w = newDesign<frmHZDesign>("NewHorizontal");
    TakeFixture(w, Fixture("horizontal-heating-refused-metric.json"));
    w.MetricCheck_Click();
    calculate(w);
    dialogs.messages.clear();
    clickOn(w, QStringLiteral("CAPeakOnlyCheck(1)"));
    settle();
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(text(w, QStringLiteral("CAUnitInletLabel(0)")), "29.4");
    expectNothingFound(w, 1);
    main().English()->trigger();
}

// A fixed-length borehole's Save writes no found inlet into the defaults file: a new borehole
// shows no results and starts from the inlets of its zones.
TEST_F(ResultsPageTest, FoundInletsAreNoNewDesignsInputs) {
    newZone(loadsWindow("frmZoneManage"), "36", "30");
    DesignWindow& borehole = newLinkedDesign(DesignKind::Borehole);
    clickOn(borehole, QStringLiteral("PAFixedLengthModeCheck"));
    enter(borehole, "PASeparationText(3)", "93.3");
    calculate(borehole);
    const QString found = text(borehole, QStringLiteral("CAUnitInletLabel(0)"));
    ASSERT_NE(found, "85.0");  // the short bores warm the loop: an inlet of its own found
    saveAs(borehole, "f.zav");

    click(app_tests::NewCommand(DesignKind::Borehole));
    auto* next = dynamic_cast<DesignWindow*>(main().ActiveForm());
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next, &borehole);
    for (int mode = 0; mode <= 1; ++mode) expectNothingFound(*next, mode);
    clickOn(*next, QStringLiteral("PAFixedLengthModeCheck"));
    EXPECT_EQ(text(*next, QStringLiteral("FLInletTempText(0)")), "85.0");
    EXPECT_EQ(text(*next, QStringLiteral("FLInletTempText(1)")), "50.0");
    EXPECT_NE(text(*next, QStringLiteral("FLInletTempText(0)")), found);
}

}  // namespace
