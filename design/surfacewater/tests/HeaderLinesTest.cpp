// Ponds whose header lines do much of the circuits' work, as a designer meets them: the built-in
// pond with one zone of units drawing 2.5 kW at 36 kBtu/h, and a design whose headers bring the
// fluid to their surroundings. Each loaded mode is sized with a return between the
// water and the units' outlet, needs no circuit length where the headers alone serve its inlet,
// or is refused naming the headers.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <vector>

#include "design/surfacewater/SurfaceWaterSizing.h"
#include "design/surfacewater/tests/SurfaceWaterWindowFixture.h"
#include "shell/modResource.h"

namespace surfacewater {
namespace {

class PondWindowTest : public SurfaceWaterWindowFixture {
protected:
    // A new design of one zone with `load` kBtu/h in the first block in both modes, met by units
    // of `capacity` kBtu/h drawing `power` kW, and these inlets typed on the Fluid page.
    frmSWDesign& newPond(std::array<double, 2> load, std::array<double, 2> capacity,
                         std::array<double, 2> power, std::array<const char*, 2> inlet) {
        frmSWDesign& w = newSurfaceWater();
        giveZone(w, 0, 0);
        Zone& zone = w.zoneAt(0);
        for (int mode = 0; mode <= 1; ++mode) {
            zone.setGains(1, mode, 0);
            zone.setGains(0, mode, load[mode]);
            zone.pump()->setCapacity(mode, capacity[mode]);
            zone.pump()->setWatts(mode, power[mode]);
            enter(w, QStringLiteral("FLInletTempText(%1)").arg(mode), QLatin1String(inlet[mode]));
        }
        return w;
    }

    void calculate(frmSWDesign& w) {
        dialogs.messages.clear();
        clickOn(w, "CACalculateCommand(0)");
    }
};

using HeaderLinesTest = PondWindowTest;

// What a mode shows: its total length and approach, and, where the headers alone serve it, the
// temperature at which they bring the fluid to the heat pumps.
struct ModeShown {
    const char* length;
    const char* approach;
    const char* headersAlone = nullptr;
};

QString Fahrenheit(const char* shown) {
    return QLatin1String(shown) + QLatin1Char(' ') + modResource::ResourceQText(2206);
}

// The message of a mode whose headers alone serve it.
QString HeadersAloneText(int mode, const QString& delivered, const QString& inlet) {
    return modResource::ResourceQText(11749).arg(modResource::ResourceQText(2839 + mode),
                                                 delivered, inlet);
}

// One zone of L kBtu/h in both modes on the built-in pond (one primary header line, 50 ft in
// water and 50 ft in soil, 3 gpm per ton), heating inlet 36 F, cooling the linked 85 F: the
// units send out 94.9 F in cooling and 29.9 F in heating, the water at circuit depth is 46.0 F
// and 39.2 F. Less load means less flow through the same header, which then does more of the
// circuits' work; near 2.2 kBtu/h the run in water takes all but 1e-16 of its difference.
TEST_F(HeaderLinesTest, EachModeIsSizedInsideTheRangeOrNeedsNoCircuitLength) {
    struct Row {
        double load;
        ModeShown cooling, heating;
    };
    const Row rows[] = {
        {1.5, {"0.0", "48.9", "71.1"}, {"0.0", "-9.3", "38.4"}},
        {2, {"0.0", "48.9", "70.8"}, {"0.0", "-9.3", "37.5"}},
        {2.2, {"0.0", "48.9", "70.8"}, {"0.0", "-9.3", "37.3"}},
        {2.3, {"0.0", "48.9", "71.6"}, {"0.0", "-9.3", "37.0"}},
        {3, {"0.0", "48.9", "76.4"}, {"69.0", "-7.1"}},
        {4, {"0.0", "48.9", "80.7"}, {"123.9", "-4.7"}},
        {6, {"57.7", "48.0"}, {"213.3", "-3.8"}},
        {12, {"136.3", "42.6"}, {"455.7", "-3.5"}},
    };
    constexpr double kWater[2] = {46.0, 39.2};
    constexpr double kOutlet[2] = {94.9, 29.9};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.load);
        frmSWDesign& w = newPond({row.load, row.load}, {36, 36}, {2.5, 2.5}, {"85", "36"});
        calculate(w);
        std::vector<QString> expected;
        QStringList alone;
        const ModeShown* shown[2] = {&row.cooling, &row.heating};
        for (int mode = 0; mode <= 1; ++mode) {
            const ModeShown& m = *shown[mode];
            EXPECT_EQ(text(w, QStringLiteral("CATotalLengthLabel(%1)").arg(mode)), m.length);
            const QString approach = text(w, QStringLiteral("CAApproachTempLabel(%1)").arg(mode));
            EXPECT_EQ(approach, m.approach) << mode;
            // Between the water and the units' outlet.
            const double returned = kWater[mode] + approach.toDouble();
            EXPECT_GE(returned, std::min(kWater[mode], kOutlet[mode]) - 0.05) << mode;
            EXPECT_LE(returned, std::max(kWater[mode], kOutlet[mode]) + 0.05) << mode;
            if (m.headersAlone == nullptr) continue;
            alone << HeadersAloneText(mode, Fahrenheit(m.headersAlone),
                                      Fahrenheit(mode == 0 ? "85.0" : "36.0"));
        }
        if (!alone.isEmpty()) expected.push_back(alone.join(QStringLiteral("\r\r")));
        EXPECT_EQ(messageTexts(), expected);
        EXPECT_FALSE(w.ResultsMarkedStale());
    }
}

// Headers that do little of the circuits' work keep the passes' sizing.
TEST_F(HeaderLinesTest, TheDefaultPondKeepsItsSizing) {
    frmSWDesign& w = newPond({36, 30}, {36, 30}, {2.5, 2.2}, {"55", "36"});
    calculate(w);
    EXPECT_TRUE(messageTexts().empty());
    expectTexts(w, {{"CATotalLengthLabel(0)", "1099.6"},
                    {"CATotalLengthLabel(1)", "1176.2"},
                    {"CAApproachTempLabel(0)", "7.8"},
                    {"CAApproachTempLabel(1)", "-3.3"}});
}

// At 5.9 kBtu/h the headers bring cooling's fluid a hundredth below the 85 F inlet: the message
// shows the places that tell the two apart, in both unit systems; in Celsius, where 29.44 reads
// as both, the inlet takes them too.
TEST_F(HeaderLinesTest, TheTemperatureTheHeadersDeliverShowsOnItsSideOfTheInlet) {
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "English");
        frmSWDesign& w = newPond({5.9, 5.9}, {36, 36}, {2.5, 2.5}, {"85", "36"});
        clickOn(w, "MetricCheck");
        if (!metric) clickOn(w, "MetricCheck");
        calculate(w);
        const QString unit = modResource::ResourceQText(metric ? 2205 : 2206);
        const auto shown = [&](const char* t) { return QLatin1String(t) + QLatin1Char(' ') + unit; };
        EXPECT_EQ(messageTexts(),
                  std::vector<QString>{HeadersAloneText(0, shown(metric ? "29.437" : "84.99"),
                                                        shown(metric ? "29.444" : "85.0"))});
        EXPECT_EQ(text(w, "CATotalLengthLabel(0)"), "0.0");
        closeAnswering(w, {platform::Answer::No});
    }
}

// A fluid typed as carrying no heat (no density, or no specific heat): cooling's circuits fall
// back to 1 ft with the warning; heating, without load, shows no length of its own.
TEST_F(HeaderLinesTest, AFluidCarryingNoHeatGivesAModeWithoutLoadNoFallbackLength) {
    for (const char* box : {"FLFluidDensityText", "FLSpecificHeatText"}) {
        SCOPED_TRACE(box);
        frmSWDesign& w = newPond({36, 0}, {36, 30}, {2.5, 2.2}, {"55", "36"});
        type(w, QLatin1String(box), QStringLiteral("0"));
        calculate(w);
        EXPECT_EQ(messageTexts().size(), 1u);
        EXPECT_EQ(text(w, "CATotalLengthLabel(0)"), "1.0");
        EXPECT_EQ(text(w, "CATotalLengthLabel(1)"), "0.0");
        EXPECT_EQ(w.design().results.totalLength, (PerMode{1, 0}));
        EXPECT_TRUE(w.ResultsMarkedStale());
        closeAnswering(w, {platform::Answer::No});
    }
}

// The pond design whose approach passes once ran away, as it was seen (metric): six primary lines,
// each with six branch lines, carry so little flow for their length that the runs in water
// bring the fluid to the water around them, in both modes.
class RunawayPondTest : public PondWindowTest {
protected:
    frmSWDesign& openRunawayPond() {
        QFile file(QStringLiteral(KORVANE_TEST_DATA_DIR "/pond-runaway.json"));
        if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("no pond-runaway.json");
        json_ = QJsonDocument::fromJson(file.readAll()).object();
        click("Metric");
        frmSWDesign& w = newSurfaceWater();
        SurfaceWaterDesign& d = w.design();
        // The values the file names by the design record's own names.
        using Number = double SurfaceWaterDesign::*;
        using Pair = std::array<double, 2> SurfaceWaterDesign::*;
        using Four = std::array<double, 4> SurfaceWaterDesign::*;
        for (const auto& [member, key] : {std::pair<Number, const char*>{
                                              &SurfaceWaterDesign::flowRate, "flowRate"},
                                          {&SurfaceWaterDesign::specificHeat, "specificHeat"},
                                          {&SurfaceWaterDesign::fluidDensity, "fluidDensity"},
                                          {&SurfaceWaterDesign::groundTemp, "groundTemp"},
                                          {&SurfaceWaterDesign::headerDepth, "headerDepth"},
                                          {&SurfaceWaterDesign::airTempSwing, "airTempSwing"},
                                          {&SurfaceWaterDesign::soilDiffusivity, "soilDiffusivity"},
                                          {&SurfaceWaterDesign::loopPipeDiameter,
                                           "loopPipeDiameter"}}) {
            d.*member = number(key);
        }
        for (const auto& [member, key] :
             {std::pair<Pair, const char*>{&SurfaceWaterDesign::inletTemp, "inletTemp"},
              {&SurfaceWaterDesign::minflowRate, "minflowRate"},
              {&SurfaceWaterDesign::correctedGroundTemp, "correctedGroundTemp"},
              {&SurfaceWaterDesign::headerLines, "headerLines"},
              {&SurfaceWaterDesign::headerWaterCoefficient, "headerWaterCoefficient"},
              {&SurfaceWaterDesign::headerSoilCoefficient, "headerSoilCoefficient"},
              {&SurfaceWaterDesign::waterLoopTemp, "waterLoopTemp"}}) {
            d.*member = pair(key);
        }
        for (const auto& [member, key] :
             {std::pair<Four, const char*>{&SurfaceWaterDesign::headerHeadLossPer100,
                                           "headerHeadLossPer100"},
              {&SurfaceWaterDesign::headerLength, "headerLength"},
              {&SurfaceWaterDesign::waterHeaderTemp, "waterHeaderTemp"}}) {
            d.*member = four(key);
        }
        const auto whole = [](double value) { return static_cast<int16_t>(value); };
        d.soilType = whole(number("soilType"));
        d.loopStyle = whole(number("loopStyle"));
        d.loopPipeSize = whole(number("loopPipeSize"));
        for (int mode = 0; mode <= 1; ++mode) {
            d.parallelLoops[mode] = whole(pair("parallelLoops")[mode]);
            d.headerPipeSize[mode] = whole(pair("headerPipeSize")[mode]);
        }
        const std::vector<double> extra = numbers("extraKW");
        std::copy(extra.begin(), extra.end(), d.extraKW.begin());
        // The zone: its blocks' gains, hours, days and units.
        const QJsonObject zoneJson = json_[QLatin1String("zones")].toArray()[0].toObject();
        giveZone(w, 0, 0);
        Zone& zone = w.zoneAt(0);
        const QJsonArray gains = zoneJson[QLatin1String("gains")].toArray();
        for (int block = 0; block < 4; ++block) {
            for (int mode = 0; mode <= 1; ++mode) {
                zone.setGains(block, mode, gains[block].toArray()[mode].toDouble());
            }
        }
        const QJsonArray hours = zoneJson[QLatin1String("hours")].toArray();
        const QJsonArray watts = zoneJson[QLatin1String("watts")].toArray();
        for (int mode = 0; mode <= 1; ++mode) {
            zone.setHours(mode, hours[mode].toDouble());
            zone.pump()->setCapacity(mode, 0);
            zone.pump()->setWatts(mode, watts[mode].toDouble());
        }
        return w;
    }

    // Calculate; the messages beside the one naming undersized units.
    std::vector<QString> calculated(frmSWDesign& w) {
        dialogs.messages.clear();
        clickOn(w, "CACalculateCommand(0)");
        return messageTextsBesideUnitCapacity();
    }

    static QString Celsius(const char* shown) {
        return QLatin1String(shown) + QLatin1Char(' ') + modResource::ResourceQText(2205);
    }
    // The refusal of a mode whose `runs` bring the fluid to the heat pumps at `reached`.
    static QString Settled(int mode, const QString& runs, const char* reached, const char* inlet) {
        return modResource::ResourceQText(11744).arg(modResource::ResourceQText(2839 + mode), runs,
                                                     Celsius(reached), Celsius(inlet));
    }
    // The runs in water, branch and primary lines, at the temperatures around them.
    static QString InWater(const char* branch, const char* primary) {
        return modResource::ResourceQText(11745).arg(Celsius(branch)) + ", " +
               modResource::ResourceQText(11746).arg(Celsius(primary));
    }

    // Heating's runs in water, branch and primary lines, lengthened or shortened to take
    // `exchange` of their difference.
    static void setHeatingExchangeInWater(SurfaceWaterDesign& d, double exchange) {
        for (const int run : {0, 1}) {
            double& length = d.headerLength[run == 0 ? 2 : 0];
            length *= exchange / HeaderRuns(d, 1)[run].exchange;
            // The last bit: the exchange as near `exchange` as a length gives it.
            for (int step = 0; step < 8 && HeaderRuns(d, 1)[run].exchange != exchange; ++step) {
                length = std::nextafter(length, HeaderRuns(d, 1)[run].exchange < exchange
                                                    ? INFINITY
                                                    : 0.0);
            }
        }
    }

private:
    double number(const char* key) const { return json_[QLatin1String(key)].toDouble(); }
    std::vector<double> numbers(const char* key) const {
        std::vector<double> values;
        for (const QJsonValue& value : json_[QLatin1String(key)].toArray()) {
            values.push_back(value.toDouble());
        }
        return values;
    }
    std::array<double, 2> pair(const char* key) const {
        const std::vector<double> v = numbers(key);
        return {v[0], v[1]};
    }
    std::array<double, 4> four(const char* key) const {
        const std::vector<double> v = numbers(key);
        return {v[0], v[1], v[2], v[3]};
    }

    QJsonObject json_;
};

// Whatever the circuits return, cooling's fluid reaches the heat pumps warmer than the cooling
// inlet: refused naming those headers, with no length and no approach. Heating's reaches them
// warmer than the heating inlet: the headers alone serve it, with no circuit length.
TEST_F(RunawayPondTest, CoolingIsRefusedAndHeatingNeedsNoCircuitLength) {
    frmSWDesign& w = openRunawayPond();
    const QString heatingAlone = HeadersAloneText(1, Celsius("10.0"), Celsius("2.2"));
    EXPECT_EQ(calculated(w),
              (std::vector<QString>{Settled(0, InWater("21.1", "21.1"), "21.3", "12.8"),
                                    heatingAlone}));
    EXPECT_TRUE(w.ResultsMarkedStale());
    // The heating approach is that of the units' outlet against the water.
    expectTexts(w, {{"CATotalLengthLabel(0)", ""},
                    {"CAApproachTempLabel(0)", ""},
                    {"CAUnitInletLabel(0)", ""},
                    {"CATotalLengthLabel(1)", "0.0"},
                    {"CAApproachTempLabel(1)", "-7.5"}});
    EXPECT_EQ(w.design().results.totalLength, (PerMode{0, 0}));

    // One primary line: cooling's flow no longer settles in its headers and is sized; heating's
    // still does, and its headers alone still serve it.
    const SurfaceWaterDesign asRead = w.design();
    enter(w, "PIHeaderNumberText(1)", "0");
    enter(w, "PIHeaderNumberText(0)", "1");
    EXPECT_EQ(calculated(w),
              std::vector<QString>{HeadersAloneText(1, Celsius("8.3"), Celsius("2.2"))});
    const SizingResults& r = w.design().results;
    EXPECT_TRUE(ApproachInRange(w.design(), 0, r.approachTemp[0]));
    EXPECT_GT(r.totalLength[0], 0);
    EXPECT_FALSE(w.ResultsMarkedStale());
    EXPECT_EQ(text(w, "CATotalLengthLabel(1)"), "0.0");
}

// A fluid of no density or no specific heat carries no heat: the units send out what they take
// in. Cooling is still refused and heating still served by its headers alone; neither mode has
// a length to fall back from, so no 1 ft circuits and no fallback warning show beside them.
TEST_F(RunawayPondTest, AFluidCarryingNoHeatShowsNoFallbackBesideTheRefusal) {
    for (const bool density : {true, false}) {
        SCOPED_TRACE(density ? "density" : "specific heat");
        frmSWDesign& w = openRunawayPond();
        (density ? w.design().fluidDensity : w.design().specificHeat) = 0;
        EXPECT_EQ(calculated(w),
                  (std::vector<QString>{Settled(0, InWater("21.1", "21.1"), "21.3", "12.8"),
                                        HeadersAloneText(1, Celsius("10.0"), Celsius("2.2"))}));
        expectTexts(w, {{"CATotalLengthLabel(0)", ""},
                        {"CATotalLengthLabel(4)", ""},
                        {"CATotalLengthLabel(1)", "0.0"},
                        {"CATotalLengthLabel(5)", "0.0"},
                        {"CAUnitOutletLabel(1)", "2.2"}});
        EXPECT_EQ(w.design().results.totalLength, (PerMode{0, 0}));
        closeAnswering(w, {platform::Answer::No});
    }
}

// Heating's runs in water at an exchange of exactly 1, and a hair below it: the same outcome,
// and no run-time error. Shortened so, the runs leave cooling's larger flow enough of its
// difference that cooling is sized.
TEST_F(RunawayPondTest, AnExchangeAtOrJustBelowOneServesAlike) {
    frmSWDesign& w = openRunawayPond();
    calculated(w);
    SurfaceWaterDesign& d = w.design();
    for (const double exchange : {1.0, 1 - 1e-15}) {
        SCOPED_TRACE(exchange);
        setHeatingExchangeInWater(d, exchange);
        ASSERT_EQ(HeaderRuns(d, 1)[0].exchange, exchange);
        ASSERT_EQ(HeaderRuns(d, 1)[1].exchange, exchange);
        EXPECT_EQ(calculated(w),
                  std::vector<QString>{HeadersAloneText(1, Celsius("10.0"), Celsius("2.2"))});
        expectTexts(w, {{"CATotalLengthLabel(0)", "452.8"},
                        {"CAApproachTempLabel(0)", "3.4"},
                        {"CATotalLengthLabel(1)", "0.0"},
                        {"CAApproachTempLabel(1)", "-7.5"}});
        EXPECT_FALSE(w.ResultsMarkedStale());
    }
}

}  // namespace
}  // namespace surfacewater
