#include "design/borehole/BoreholeFiles.h"

#include <optional>
#include <string>
#include <string_view>

#include "design/DesignFileLines.h"
#include "runtime/FieldRule.h"
#include "runtime/Val.h"

namespace borehole {

namespace {

// Two groups of nine items, mode 0 then mode 1; the pipe diameters are outer then inner.
template <typename Io, typename Design>
void BlockA(Io& io, Design& d) {
    for (int k = 0; k <= 1; ++k) {
        io.number(d.inletTemp[k], d.unitOutletTemp[k], d.inletLoadAirTemp[k],
                  d.inletLoadWaterTemp[k], d.pipeDiameter[k], d.minflowRate[k]);
        io.integer(d.reserved1[k]);
        io.number(d.reserved2[k], d.reserved3[k]);
    }
}

// The inputs both files hold, from the flow rate to the heat-pump series.
template <typename Io, typename Design, typename Series>
void InputItems(Io& io, Design& d, Series& activeSeries) {
    io.number(d.flowRate, d.percentAntifreeze);
    io.integer(d.fluidType);
    io.text(d.otherFluidName);
    io.number(d.fluidDensity, d.specificHeat, d.groundTemp, d.thermalConductivity,
              d.thermalDiffusivity, d.pipeSize, d.pipeType);
    io.integer(d.flowType);
    io.number(d.pipePlacement, d.pipeConfiguration, d.boreholeDiameter, d.groutConductivity,
              d.pipeResistance, d.boreholeResistance, d.patternRows[0], d.patternRows[1],
              d.boreSeparation);
    io.integer(d.boresPerParallelLoop);
    io.number(d.numberOfYears, d.reserved4, d.reserved5, d.reserved6, d.pumpMotorEfficiency);
    io.text(activeSeries);
}

template <typename Io, typename File>
void BlockB(Io& io, File& f) {
    auto& d = f.design;
    io.number(d.extraKW[0], d.extraKW[1], d.extraKW[2]);
    InputItems(io, d, f.link.activeSeries);
    io.text(f.link.workingZoneFile, f.link.workingZoneDirectory);
    io.integer(f.link.zoneNumber);
    io.number(d.results.annualGroundLoad);
}

template <typename Io, typename Results>
void ResultsBlock(Io& io, Results& r) {
    for (int m = 0; m <= 1; ++m) {
        io.number(r.peakLoad[m], r.peakDemand[m], r.pumpCOP[m], r.systemCOP[m], r.systemFlowRate[m],
                  r.requiredLength[m], r.reserved7[m], r.reserved8[m], r.reserved9[m]);
    }
}

template <typename Io, typename Design>
void TailSince21(Io& io, Design& d) {
    auto& r = d.results;
    io.number(r.hybridPercent[0], r.condenserCapacity, r.requiredCondenserCapacity,
              r.coolingTowerFlowRate, r.coolingRange, r.coolingTowerHours,
              d.towerMotorEfficiency[0], r.temperaturePenalty[0], d.towerMotorEfficiency[1],
              r.temperaturePenalty[1], d.extraKW[3], d.extraKW[4], d.extraKW[5], d.extraKW[6]);
}

template <typename Io, typename Design>
void TailSince5(Io& io, Design& d) {
    auto& r = d.results;
    io.number(r.hybridPercent[1], r.boilerCapacity, d.freezePoint, d.diffusionLimit, d.fixedLength,
              r.peakOnly[0], r.peakOnly[1]);
    io.flag(d.fixedLengthMode, d.useExternalFile);
    io.text(d.gridFileName);
    io.integer(d.boreholeNumber);
}

// After the last item of the version 5.1 layout, where older readers stop: what the fixed length
// mode keeps of the sizing, and how the results stood, as far as `block` holds them.
template <typename Io, typename File>
void KeptAfterTail(Io& io, File& f, KeptBlock block) {
    if (block == KeptBlock::kNone) return;
    auto& d = f.design;
    io.number(d.savedInletTemp[0], d.savedInletTemp[1], d.savedOutletTemp[0],
              d.savedOutletTemp[1]);
    SavedResultsItems(io, f.saved, block);
}

// Last in a design file, after the kept blocks: whether the sizing takes the g-function
// method, "Use G Function 1" or "... 0", read as the box's flag is (on for any number but 0).
// The releases before pass over a line after the blocks as a later program's; their files end
// without it and say nothing of the method.
constexpr std::string_view kGFunctionLine = "Use G Function ";

std::string GFunctionLine(bool on) { return std::string(kGFunctionLine) + (on ? "1" : "0"); }

std::optional<bool> GFunctionOfLine(std::string_view line) {
    if (!line.starts_with(kGFunctionLine)) return std::nullopt;
    line.remove_prefix(kGFunctionLine.size());
    return runtime::Val(line) != 0;
}

// The defaults file keeps only these of the design file's tail.
template <typename Io, typename Design>
void DefaultsSince5(Io& io, Design& d) {
    io.number(d.freezePoint, d.diffusionLimit, d.fixedLength);
    io.flag(d.fixedLengthMode);
}

// What a file older than 2.1 gives the items it lacks, besides the table defaults.
void DefaultsBefore21(BoreholeDesign& d) {
    d.results.coolingRange = d.unitOutletTemp[0] - d.inletTemp[0];
    d.extraKW = {};
    d.pumpMotorEfficiency = 85;
}

// What a file of the current version holds after the project information.
template <typename Io, typename File>
void WholeFileItems(Io& io, File& file) {
    BlockA(io, file.design);
    BlockB(io, file);
    ResultsBlock(io, file.design.results);
    io.text(file.link.linkType);
    TailSince21(io, file.design);
    TailSince5(io, file.design);
    io.integer(file.design.soilType);
}

// What a whole file of the current version holds after the project information.
template <typename Io, typename File>
void AllItems(Io& io, File& file) {
    WholeFileItems(io, file);
    KeptAfterTail(io, file, KeptBlock::kMarkedAfter);
}

// From version 5.1 on a whole file holds blocks A and B, the results and the tail after its
// comments, and the blocks kept after them.
const DesignFileLayout& WholeLayout() {
    static const DesignFileLayout layout{5.1,
                                         ItemLinesOf([](auto& out) {
                                             const BoreholeDesignFile none;
                                             WholeFileItems(out, none);
                                         }),
                                         KeptLayoutsOf([](auto& out, KeptBlock block) {
                                             const BoreholeDesignFile none;
                                             KeptAfterTail(out, none, block);
                                         })};
    return layout;
}

}  // namespace

const DesignFileLayout& BoreholeDesignFileLayout() { return WholeLayout(); }

void WriteBoreholeDesignFile(const std::filesystem::path& path, const BoreholeDesignFile& file) {
    BoreholeDesignFile written = file;
    written.saved = AsWritten(file.saved);
    // Results saved not current may be those of a field of other rows: the count is theirs, as
    // a reader shows the lengths a bore by it until a Calculate counts the rows again.
    if (!file.saved.foundWith.current) {
        written.design.boreholeNumber =
            ResultsBores(file.design.results, file.design.boreholeNumber);
    }
    WriteDesignFileItems(path, DesignKind::Borehole, written.information, [&](auto& out) {
        // The field's results hold the lengths and bores they were found at: no line of them.
        AllItems(out, written);
        out.text(GFunctionLine(written.design.useGFunction));
    });
}

BoreholeDesignFile ReadBoreholeDesignFile(const std::filesystem::path& path) {
    BoreholeDesignFile file;
    file.information = NewProjectInformation();
    BoreholeDesign& d = file.design;
    bool countRead = false;
    bool keptRead = false;
    ReadNumbers numbers;
    const auto items = [&](DesignItemsIn& in) {
        in.numbers = &numbers;
        BlockA(in, d);
        BlockB(in, file);
        ResultsBlock(in, d.results);
        if (file.version >= 2) in.text(file.link.linkType);
        if (file.version >= 2.1) {
            TailSince21(in, d);
        } else {
            DefaultsBefore21(d);
        }
        if (file.version >= 5) {
            TailSince5(in, d);
            countRead = true;
        }
        if (file.version >= 5.1) in.integer(d.soilType);
        // Whatever lines follow the block the file holds are a later program's.
        const KeptBlock block = KeptBlockOf(in.file);
        KeptAfterTail(in, file, block);
        keptRead = block != KeptBlock::kNone;
        ReadLinesAfterBlocks(in.file, file.saved, {}, nullptr, [&](const std::string& line) {
            if (const std::optional<bool> said = GFunctionOfLine(line)) {
                file.gFunctionSaid = true;
                file.methodKept = true;
                d.useGFunction = *said;
            }
        });
    };
    file.cutShort = ReadEndedEarly(
        [&] { ReadDesignFileItems(path, file.version, file.information, WholeLayout(), items); });
    // A file of the release before says the method in what its results were found with: the
    // box as it was saved, or as the results it shows were found.
    if (!file.gFunctionSaid && file.saved.foundWithKnown) {
        d.useGFunction = file.saved.foundWith.gFunction;
        file.gFunctionSaid = true;
    }
    // Without a count of its own the field counts its rows.
    if (!countRead) d.boreholeNumber = RowsProduct(d.patternRows);
    if (!keptRead) {
        d.savedInletTemp = d.inletTemp;
        d.savedOutletTemp = d.unitOutletTemp;
    }
    // Results saved not current keep the count of their own field, which rows typed since the
    // Calculate may not give: the design's field is its rows.
    const bool resultsOfTheirField = file.saved.foundWithKnown && !file.saved.foundWith.current;
    const int16_t boresRead = d.boreholeNumber;
    if (resultsOfTheirField && !d.useExternalFile && boresRead >= 1) {
        d.boreholeNumber = RowsProduct(d.patternRows);
    }
    file.replaced = rules::ApplyFieldRules(d);
    if (resultsOfTheirField && boresRead >= 1 && boresRead != d.boreholeNumber) {
        d.results.boreholeNumber = boresRead;
    }
    constexpr runtime::FieldRule kZoneCount{0, 32767, 0, {}, true};
    file.replaced.inputs |= runtime::ApplyFieldRule(kZoneCount, file.link.zoneNumber);
    file.replacedLines = numbers.Replaced(rules::FieldsOfRules(d));
    d.results.seasonalCOP[0] = d.results.pumpCOP[0];
    d.results.seasonalCOP[1] = d.results.pumpCOP[1];
    d.savedFixedLength = d.fixedLength;
    return file;
}

void WriteBoreholeDefaultsFile(const std::filesystem::path& path,
                               const BoreholeDefaults& defaults) {
    WriteDefaultsFileItems(path, DesignKind::Borehole, [&](auto& out) {
        BlockA(out, defaults.design);
        InputItems(out, defaults.design, defaults.activeSeries);
        DefaultsSince5(out, defaults.design);
        out.integer(defaults.design.soilType);
    });
}

BoreholeDefaults ReadBoreholeDefaultsFile(const std::filesystem::path& path,
                                          BoreholeDefaults start) {
    BoreholeDesign& d = start.design;
    const auto items = [&](DesignItemsIn& in, double version) {
        BlockA(in, d);
        InputItems(in, d, start.activeSeries);
        if (version >= 5) {
            DefaultsSince5(in, d);
            d.savedFixedLength = d.fixedLength;
        }
        if (version >= 5.1) {
            in.integer(d.soilType);
        } else {
            d.soilType = 3;
        }
    };
    start.cutShort = ReadEndedEarly([&] { ReadDefaultsFileItems(path, items); });
    d.savedInletTemp = d.inletTemp;
    d.savedOutletTemp = d.unitOutletTemp;
    start.replaced = rules::ApplyFieldRules(d).any();
    return start;
}

}  // namespace borehole
