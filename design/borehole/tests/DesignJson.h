// Borehole designs kept as JSON in the tests' data folder, written with the names of the design
// record: the inputs of a Calculate, the zones' loads and units, and where a zone's units are
// rated again, their catalogue model with the conditions its rating takes.
#pragma once

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <array>
#include <string>

#include <gtest/gtest.h>

#include "calc/testing/FakeCalculationWindow.h"
#include "design/borehole/BoreholeSizing.h"
#include "heatpumps/PumpRecords.h"

namespace borehole_tests {

// Reads a whole JSON file from the test data folder; `name` carries no extension. A file that does
// not open fails the test through a non-fatal EXPECT, so the caller still runs on, with a null
// document. Text that does not parse also gives a null document, without a failure here.
inline QJsonDocument ReadJsonDocument(const std::string& name) {
    QFile file(QString::fromStdString(std::string(KORVANE_TEST_DATA_DIR) + "/" + name + ".json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return QJsonDocument::fromJson(file.readAll());
}

// A null document, or one whose top level is an array, comes back as an empty object, so each key
// then looked up reads as undefined and converts to 0, false or an empty array.
inline QJsonObject ReadDesignJson(const std::string& name) {
    return ReadJsonDocument(name).object();
}

// Takes the first N elements of a JSON array. Missing or non-numeric elements become 0 and extra
// ones are ignored: with N = 2, [36] gives {36, 0} and [36, 30, 5] gives {36, 30}. A value that is
// no array gives all zeros.
template <size_t N>
std::array<double, N> JsonNumbers(const QJsonValue& value) {
    const QJsonArray array = value.toArray();
    std::array<double, N> numbers{};
    for (size_t k = 0; k < N; ++k) numbers[k] = array.at(static_cast<qsizetype>(k)).toDouble();
    return numbers;
}

// Builds one zone's loads from its JSON object. Keys left out read as zeros, not as an error.
inline calc_test::ZoneLoads JsonZoneLoads(const QJsonObject& zone) {
    calc_test::ZoneLoads loads;
    // `gains` is an array of four pairs, one a block; a block left out of the file gives a pair of
    // zeros.
    for (int block = 0; block < 4; ++block) {
        loads.gains[block] = JsonNumbers<2>(zone["gains"].toArray().at(block));
    }
    loads.hours = JsonNumbers<2>(zone["hours"]);
    loads.days = zone["days"].toDouble();
    loads.capacity = JsonNumbers<2>(zone["capacity"]);
    loads.watts = JsonNumbers<2>(zone["watts"]);
    return loads;
}

// The inputs of a Calculate beyond the zones and the grid file.
inline void ReadJsonInputs(const QJsonObject& in, borehole::BoreholeDesign& design,
                           borehole::SizingState& state) {
    // Apart from the fixed length and the hybrid values, each assignment here runs whether or not
    // its key is present, so a missing key overwrites the design's default with 0 or false.
    state.useGFunction = in["useGFunction"].toBool();
    design.fixedLengthMode = in["fixedLengthMode"].toBool();
    // The fixed length alone is tested for its key: without it the design keeps the length it came
    // with.
    if (in.contains("fixedLength")) design.fixedLength = in["fixedLength"].toDouble();
    design.flowRate = in["flowRate"].toDouble();
    design.inletTemp = JsonNumbers<2>(in["inletTemp"]);
    design.extraKW = JsonNumbers<7>(in["extraKW"]);
    design.numberOfYears = in["numberOfYears"].toDouble();
    design.groundTemp = in["groundTemp"].toDouble();
    design.thermalConductivity = in["soilConductivity"].toDouble();
    design.thermalDiffusivity = in["soilDiffusivity"].toDouble();
    design.boreholeResistance = in["boreholeResistance"].toDouble();
    design.boreholeDiameter = in["boreholeDiameter"].toDouble();
    design.fluidDensity = in["fluidDensity"].toDouble();
    design.specificHeat = in["specificHeat"].toDouble();
    design.boresPerParallelLoop = static_cast<int16_t>(in["boresPerCircuit"].toInt());
    design.boreSeparation = in["boreSeparation"].toDouble();
    design.diffusionLimit = in["radiationLimit"].toDouble();
    design.patternRows = JsonNumbers<2>(in["patternRows"]);
    // Without `hybrid` neither the flag nor the three results are touched, so a state or design
    // used before keeps its earlier hybrid values; nothing here clears them.
    if (in["hybrid"].toBool()) {
        state.hybridRecalculation = true;
        design.results.hybridPercent = JsonNumbers<2>(in["hybridPercent"]);
        design.results.peakOnly = JsonNumbers<2>(in["peakOnly"]);
        design.results.coolingRange = in["coolingRange"].toDouble();
    }
}

// A pair of values, one a mode, as [cooling, heating].
template <typename Member>
void ReadModes(const QJsonValue& value, Member& member) {
    const std::array<double, 2> modes = JsonNumbers<2>(value);
    for (int mode = 0; mode < 2; ++mode) member(mode) = modes[mode];
}

// Curves as [power][mode].
template <typename Member>
void ReadCurve(const QJsonValue& value, Member& member) {
    // A curve's outer index is the power, from 0 to 3, and the inner one the mode: [[10, 12],
    // [0.5, 0.4]] sets member(1, 0) to 0.5 and leaves powers 2 and 3 at 0.
    for (int power = 0; power < 4; ++power) {
        const std::array<double, 2> modes = JsonNumbers<2>(value.toArray().at(power));
        for (int mode = 0; mode < 2; ++mode) member(power, mode) = modes[mode];
    }
}

// Fills a pump record from its JSON object, through ReadCurve for the coefficients and ReadModes
// for the correction points.
inline heatpumps::pump JsonPump(const QJsonObject& in) {
    heatpumps::pump p;
    p.nominalFlow = in["nominalFlow"].toDouble();
    p.pumpType = static_cast<int16_t>(in["pumpType"].toInt());
    p.name = in["name"].toString().toStdString();
    const QJsonObject curves = in["coefficients"].toObject();
    ReadCurve(curves["wattsCorrection"], p.coefficients.wattsCorrection);
    ReadCurve(curves["capacityCorrection"], p.coefficients.capacityCorrection);
    ReadCurve(curves["wattsFlowCorrection"], p.coefficients.wattsFlowCorrection);
    ReadCurve(curves["capacityFlowCorrection"], p.coefficients.capacityFlowCorrection);
    ReadCurve(curves["watts"], p.coefficients.watts);
    ReadCurve(curves["capacity"], p.coefficients.capacity);
    const QJsonArray eat = in["eat"].toArray();
    // The file's array sets how many points are written; entries past its end keep what a new pump
    // holds, unlike the curves above, where a missing value is written as 0.
    for (int k = 0; k < eat.size(); ++k) {
        const QJsonObject point = eat[k].toObject();
        ReadModes(point["temperature"], p.eat(k).temperature);
        ReadModes(point["capacityCorrection"], p.eat(k).capacityCorrection);
        ReadModes(point["wattsCorrection"], p.eat(k).wattsCorrection);
    }
    const QJsonArray elf = in["elf"].toArray();
    for (int k = 0; k < elf.size(); ++k) {
        const QJsonObject point = elf[k].toObject();
        ReadModes(point["percent"], p.elf(k).percent);
        ReadModes(point["capacityCorrection"], p.elf(k).capacityCorrection);
        ReadModes(point["wattsCorrection"], p.elf(k).wattsCorrection);
    }
    const QJsonArray ewt = in["ewt"].toArray();
    // Ratings nest three deep: a row with its temperature, the flow rates within it, and two modes
    // within each flow.
    for (int row = 0; row < ewt.size(); ++row) {
        const QJsonObject rating = ewt[row].toObject();
        p.ewt(row).temperature = rating["temperature"].toDouble();
        const QJsonArray flows = rating["flowRate"].toArray();
        for (int k = 0; k < flows.size(); ++k) {
            const QJsonObject flow = flows[k].toObject();
            p.ewt(row).flowRate(k).flowRate = flow["flowRate"].toDouble();
            const QJsonArray modes = flow["HeatMode"].toArray();
            // The modes are read by position, so their order in the file matters; a missing second
            // mode writes 0 for its watts and capacity.
            for (int mode = 0; mode < 2; ++mode) {
                p.ewt(row).flowRate(k).HeatMode(mode).watts = modes[mode]["watts"].toDouble();
                p.ewt(row).flowRate(k).HeatMode(mode).capacity = modes[mode]["capacity"].toDouble();
            }
        }
    }
    // Here the mode is the second index: [[1, 2], [3, 4]] sets flowCf(1, 0) to 3.
    const QJsonArray flowCf = in["flowCf"].toArray();
    for (int f = 0; f < 2; ++f) {
        const std::array<double, 2> modes = JsonNumbers<2>(flowCf[f]);
        for (int mode = 0; mode < 2; ++mode) p.flowCf(f, mode) = modes[mode];
    }
    return p;
}

}  // namespace borehole_tests
