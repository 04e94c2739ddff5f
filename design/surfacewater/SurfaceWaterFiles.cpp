#include "design/surfacewater/SurfaceWaterFiles.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "design/DesignFileLines.h"
#include "design/surfacewater/RuledReading.h"
#include "design/surfacewater/SurfaceWaterFieldRules.h"
#include "runtime/RunTimeError.h"

namespace surfacewater {
namespace {

// The first eight items of a pass of the design file's block C are the defaults file's.
template <typename Io, typename Design>
void ConditionsPass(Io& io, Design& d, int i) {
    io.number(d.inletTemp[i], d.results.unitOutletTemp[i], d.inletLoadAirTemp[i],
              d.inletLoadWaterTemp[i], d.minflowRate[i]);
    io.integer(d.extremeDay[i]);
    io.number(d.correctedGroundTemp[i], d.waterLoopTemp[i]);
}

template <typename Io, typename Design>
void BlockC(Io& io, Design& d) {
    for (int i = 0; i <= 1; ++i) {
        ConditionsPass(io, d, i);
        io.number(d.loopHeadLossPer100[i], d.headerLines[i]);
        io.integer(d.headerPipeSize[i]);
        io.number(d.headerWaterCoefficient[i], d.headerSoilCoefficient[i]);
    }
}

template <typename Io, typename Design>
void BlockDE(Io& io, Design& d) {
    io.number(d.extraKW[0], d.extraKW[1], d.extraKW[2]);
    for (int k = 0; k <= 3; ++k) {
        io.number(d.waterHeaderTemp[k], d.headerHeadLossPer100[k], d.headerLength[k]);
    }
}

// The inputs both files hold, from the flow rate to the circuit pipe's extra length.
template <typename Io, typename Design>
void InputItems(Io& io, Design& d) {
    io.number(d.flowRate, d.percentAntifreeze);
    io.integer(d.fluidType);
    io.text(d.otherFluidName);
    io.number(d.fluidDensity, d.specificHeat, d.groundTemp, d.headerDepth, d.airTempSwing,
              d.soilType, d.soilDiffusivity, d.loopStyle, d.loopPipeSize, d.loopPipeDiameter,
              d.extraEqvLength);
}

template <typename Io, typename Design>
void WaterBodyItems(Io& io, Design& d) {
    io.number(d.surfaceArea, d.loopPipeDepth);
    io.integer(d.surfaceWaterType);
}

template <typename Io, typename File>
void BlockF(Io& io, File& f) {
    auto& d = f.design;
    InputItems(io, d);
    WaterBodyItems(io, d);
    io.number(d.pumpMotorEfficiency);
    io.text(f.link.activeSeries, f.link.workingZoneFile, f.link.workingZoneDirectory);
    io.integer(f.link.zoneNumber);
    io.number(d.results.annualGroundLoad);
}

template <typename Io, typename Design>
void BlockG(Io& io, Design& d) {
    auto& r = d.results;
    for (int i = 0; i <= 1; ++i) {
        io.number(r.peakLoad[i], r.unitPower[i], r.pumpCOP[i], r.systemCOP[i], r.systemFlow[i],
                  r.totalLength[i]);
        io.integer(d.parallelLoops[i]);
        io.number(r.maxParallelLoops[i], r.approachTemp[i], r.loopHeadLoss[i], r.headerHeadLoss[i]);
    }
}

// The defaults file holds the pump motor efficiency before the water body, the design file
// after it.
template <typename Io, typename Defaults>
void DefaultsItems(Io& io, Defaults& defaults) {
    for (int i = 0; i <= 1; ++i) ConditionsPass(io, defaults.design, i);
    InputItems(io, defaults.design);
    io.number(defaults.design.pumpMotorEfficiency);
    WaterBodyItems(io, defaults.design);
    io.text(defaults.activeSeries);
}

// The values the pages derive, over what a reading took. Results of which one lay past its rule
// are none of a sizing: the design is not sized. The header runs the piping page clears when
// one of its boxes is left stay as read: the sizing takes any set of runs, and a design saved
// before such a box was left reads back as it was saved.
void ApplyPageRules(const RuledReading& reading, SurfaceWaterDesign& d, bool& replaced) {
    replaced = reading.valueReplaced();
    if (reading.resultReplaced()) {
        SizingResults none;
        none.annualGroundLoad = d.results.annualGroundLoad;
        d.results = none;
    }
    replaced = DerivePipeValues(d) || replaced;
    try {
        replaced = DeriveSoilValues(d) || replaced;
    } catch (const runtime::RunTimeError&) {
        reading.Refuse(&d.soilDiffusivity);
    }
    // The extra power page derives the pumps' input power from the efficiency.
    const double efficiency = d.pumpMotorEfficiency;
    if (efficiency != 0 && !(d.extraKW[1] / (efficiency / 100) <= kResultLimit)) {
        reading.Refuse(&d.pumpMotorEfficiency);
    }
}

// Runs `read` through `reading` and applies the page rules to what it read, also when the file
// ends early and the caller keeps what was read before its end.
template <typename Read>
void ReadByRules(const RuledReading& reading, SurfaceWaterDesign& d, bool& replaced,
                 const Read& read) {
    try {
        read();
    } catch (const runtime::RunTimeError& error) {
        if (error.number() == runtime::kInputPastEndOfFile) ApplyPageRules(reading, d, replaced);
        throw;
    }
    ApplyPageRules(reading, d, replaced);
}

// What a file of the current version holds after the project information.
template <typename Io, typename File>
void WholeFileItems(Io& io, File& file) {
    BlockC(io, file.design);
    BlockDE(io, file.design);
    BlockF(io, file);
    BlockG(io, file.design);
    io.text(file.link.linkType);
    io.number(file.design.freezePoint);
}

// From version 5.1 on a whole file holds blocks C to G and the tail after its comments.
const DesignFileLayout& WholeLayout() {
    static const DesignFileLayout layout{5.1,
                                         ItemLinesOf([](auto& out) {
                                             const SurfaceWaterDesignFile none;
                                             WholeFileItems(out, none);
                                         }),
                                         KeptLayoutsOf([](auto& out, KeptBlock block) {
                                             const SurfaceWaterDesignFile none;
                                             SavedResultsItems(out, none.saved, block);
                                         })};
    return layout;
}

// The parallel circuits the results were found at, as their boxes take them and no more than
// the most the results allow, which a Calculate holds the circuits to.
std::array<runtime::FieldRule, 2> FoundAtRules(const SizingResults& r) {
    std::array<runtime::FieldRule, 2> rules{kParallelLoopsRule, kParallelLoopsRule};
    for (int mode = 0; mode <= 1; ++mode) {
        const double most = r.maxParallelLoops[mode];
        if (most >= 1) rules[mode].high = std::min(std::floor(most), rules[mode].high);
    }
    return rules;
}

}  // namespace

const DesignFileLayout& SurfaceWaterDesignFileLayout() { return WholeLayout(); }

void WriteSurfaceWaterDesignFile(const std::filesystem::path& path,
                                 const SurfaceWaterDesignFile& file) {
    WriteDesignFileItems(path, DesignKind::SurfaceWater, file.information,
                         [&](auto& out) {
                             WholeFileItems(out, file);
                             WriteKeptResults(out, file.saved);
                         });
}

void ReadSurfaceWaterDesignFile(const std::filesystem::path& path, SurfaceWaterDesignFile& file) {
    SurfaceWaterDesign& d = file.design;
    RuledReading reading(path, RuledFields(d, file.link.zoneNumber));
    runtime::ReplacedLines foundAtReplaced;
    const auto items = [&](RuledItemsIn& in) {
        in.reading = &reading;
        BlockC(in, d);
        BlockDE(in, d);
        BlockF(in, file);
        BlockG(in, d);
        d.results.seasonalCOP[0] = d.results.pumpCOP[0];
        d.results.seasonalCOP[1] = d.results.pumpCOP[1];
        if (file.version >= 2) in.text(file.link.linkType);
        if (file.version >= 5.1) {
            in.number(d.freezePoint);
        } else {
            d.freezePoint = 32;
        }
        // Whatever lines follow the block the file holds are a later program's.
        SavedResultsItems(in, file.saved, KeptBlockOf(in.file));
        ReadLinesAfterBlocks(in.file, file.saved, FoundAtRules(d.results), &foundAtReplaced);
    };
    ReadByRules(reading, d, file.valuesReplaced, [&] {
        ReadDesignFileItems<RuledItemsIn>(path, file.version, file.information, WholeLayout(),
                                          items);
    });
    file.replacedLines = reading.replacedLines();
    file.valuesReplaced = file.valuesReplaced || !foundAtReplaced.empty();
    for (const auto& line : foundAtReplaced.lines()) {
        file.replacedLines.Note(line.number, line.text, line.kept);
    }
}

void WriteSurfaceWaterDefaultsFile(const std::filesystem::path& path,
                                   const SurfaceWaterDefaults& defaults) {
    WriteDefaultsFileItems(path, DesignKind::SurfaceWater,
                           [&](auto& out) { DefaultsItems(out, defaults); });
}

void ReadSurfaceWaterDefaultsFile(const std::filesystem::path& path,
                                  SurfaceWaterDefaults& defaults) {
    SurfaceWaterDesign& d = defaults.design;
    int16_t noZones = 0;
    RuledReading reading(path, RuledFields(d, noZones));
    bool replaced = false;
    ReadByRules(reading, d, replaced, [&] {
        ReadDefaultsFileItems<RuledItemsIn>(path, [&](RuledItemsIn& in, double) {
            in.reading = &reading;
            DefaultsItems(in, defaults);
        });
    });
}

}  // namespace surfacewater
