#include "design/horizontal/HorizontalFiles.h"

#include "design/DesignFileLines.h"
#include "design/horizontal/HorizontalFieldRules.h"
#include "runtime/FieldRule.h"

namespace horizontal {

namespace {

// The item layouts are written once, as lists of items that a writer puts out and a reader
// takes back in the same order. Besides the items of the other design files (`number` a number
// on a line of its own read as the whole line): `items` a comma list of numbers on one line,
// `itemLines` numbers each a one-item comma list on a line of its own, `integers` a comma list
// of whole numbers.
struct Out : DesignItemsOut {
    explicit Out(DesignFileWriter& writer) : DesignItemsOut{writer} {}
    void items(const auto&... values) {
        file.List({runtime::ListItem(static_cast<double>(values))...});
    }
    void itemLines(const auto&... values) { (items(values), ...); }
    void integers(const auto&... values) {
        file.List({runtime::ListItem(static_cast<int64_t>(values))...});
    }
    // Values never set are written as nothing between their commas.
    void unsetOr(const std::optional<modCalculations::PulseArray>& values) {
        if (values) {
            items((*values)[0], (*values)[1], (*values)[2]);
        } else {
            file.List({runtime::ListItem{}, runtime::ListItem{}, runtime::ListItem{}});
        }
    }
};

// A comma list item is read the same wherever its line ends; an index is a whole number of
// 16 bits.
struct In : DesignItemsIn {
    explicit In(DesignFileReader& reader) : DesignItemsIn{reader} {}
    void items(auto&... values) { (read(values), ...); }
    void itemLines(auto&... values) { (read(values), ...); }
    void integers(auto&... values) { (readInteger(values), ...); }
    // Three empty items are values never set; a single empty one reads as 0.
    void unsetOr(std::optional<modCalculations::PulseArray>& values) {
        std::array<std::optional<double>, 3> read{};
        for (auto& item : read) item = file.ItemIfSet();
        values.reset();
        if (!read[0] && !read[1] && !read[2]) return;
        values.emplace();
        for (size_t pulse = 0; pulse < read.size(); ++pulse) {
            (*values)[pulse] = read[pulse].value_or(0);
        }
    }

private:
    void read(double& value) {
        value = file.Item();
        Note(value);
    }
    void read(int16_t& value) { readInteger(value); }
    void readInteger(int16_t& value) {
        value = file.IntegerItem();
        Note(value);
    }
    // A list's items are named by their line as a whole.
    void Note(const auto& value) {
        if (numbers != nullptr) numbers->Note(value, file.lineNumber(), file.lineText());
    }
};

// Lines k+1 to k+8 of the design file, 3 to 10 of the defaults file.
template <typename Io, typename Design>
void ModePairs(Io& io, Design& d) {
    for (auto* pair : {&d.inletTemp, &d.unitOutletTemp, &d.inletLoadAirTemp, &d.inletLoadWaterTemp,
                       &d.pipeDiameter, &d.minflowRate, &d.reservedPair1, &d.reservedPair2}) {
        io.items((*pair)[0], (*pair)[1]);
    }
}

// From the antifreeze percentage to the pipes per trench.
template <typename Io, typename Design>
void FluidSoilAndPipe(Io& io, Design& d) {
    io.items(d.percentAntifreeze);
    io.integers(d.fluidType);
    io.text(d.otherFluidName);
    io.itemLines(d.fluidDensity, d.specificHeat, d.groundTemp, d.thermalConductivity,
                 d.thermalDiffusivity, d.airTempSwing);
    io.items(d.extremeDay[0], d.extremeDay[1]);
    io.itemLines(d.pipeSizeIndex, d.pipeArrangement, d.pipeTypeIndex);
    io.integers(d.flowType);
    io.itemLines(d.pipeResistance, d.configurationOption, d.pipesPerTrench);
}

// From the trench layout to the circulation pump motor efficiency.
template <typename Io, typename Design>
void TrenchAndTime(Io& io, Design& d) {
    io.items(d.trenchLayout[0], d.trenchLayout[1], d.trenchLayout[2]);
    io.integers(d.pipeOffset);
    io.items(d.pipeSeparation[0], d.pipeSeparation[1]);
    io.items(d.slinkyLoop[0], d.slinkyLoop[1]);
    io.number(d.numberOfYears);
    io.itemLines(d.reservedValues[0], d.reservedValues[1], d.reservedValues[2]);
    io.number(d.pumpMotorEfficiency);
}

template <typename Io, typename File>
void Inputs(Io& io, File& f) {
    auto& d = f.design;
    ModePairs(io, d);
    for (auto& kw : d.extraKW) io.number(kw);
    io.items(d.flowRate);
    FluidSoilAndPipe(io, d);
    io.items(d.trenchCount);
    TrenchAndTime(io, d);
    io.integers(f.link.zoneNumber);
    io.text(f.link.activeSeries, f.link.workingZoneFile, f.link.workingZoneDirectory);
}

template <typename Io, typename File>
void Results(Io& io, File& f) {
    auto& d = f.design;
    auto& r = d.results;
    io.items(r.annualGroundLoad);
    io.unsetOr(r.pulseResistance);
    for (auto* pair : {&r.peakLoad, &r.peakDemand, &r.heatPumpCOP, &r.systemCOP, &r.systemFlowRate,
                       &r.temperaturePenalty, &r.requiredLength, &r.totalPipeLength}) {
        io.items((*pair)[0], (*pair)[1]);
    }
    io.integers(d.reservedResultFlags[0], d.reservedResultFlags[1]);
    io.items(d.reservedResults1[0], d.reservedResults1[1]);
    io.items(d.reservedResults2[0], d.reservedResults2[1]);
    io.text(f.link.linkType);
    io.itemLines(r.hybridPercent[0], r.condenserCapacity, r.minCondenserCapacity,
                 r.coolingTowerFlowRate, r.coolingRange, r.coolingTowerHours);
    io.items(d.towerMotorEfficiency[0], d.towerMotorEfficiency[1]);
}

template <typename Io, typename Design>
void TailSince5(Io& io, Design& d) {
    io.number(d.results.hybridPercent[1], d.results.boilerCapacity, d.freezePoint);
}

// The defaults file leaves out the extra powers, the trench count, the link and the results.
template <typename Io, typename Defaults>
void DefaultsInputs(Io& io, Defaults& defaults) {
    auto& d = defaults.design;
    ModePairs(io, d);
    io.items(d.flowRate);
    FluidSoilAndPipe(io, d);
    TrenchAndTime(io, d);
    io.text(defaults.activeSeries);
}

// The zone count is taken again from the zone file; a file's count only has to fit.
constexpr runtime::FieldRule kZoneCount{0, 32767, 0, {}, true};

// The pipes per trench and the trenches the results were found at, as their boxes take them.
constexpr runtime::FieldRule kFoundAtRules[] = {{1, kMaxPipesPerTrench, 1, {}, true},
                                                rules::kTrenchCount};

// What a file of the current version holds after the project information.
template <typename Io, typename File>
void WholeFileItems(Io& io, File& file) {
    Inputs(io, file);
    Results(io, file);
    TailSince5(io, file.design);
    io.integer(file.design.soilType);
}

// From version 5.1 on a whole file holds the inputs, the results and the tail after its
// comments.
const DesignFileLayout& WholeLayout() {
    static const DesignFileLayout layout{5.1,
                                         ItemLinesOf<Out>([](Out& out) {
                                             const HorizontalDesignFile none;
                                             WholeFileItems(out, none);
                                         }),
                                         KeptLayoutsOf<Out>([](Out& out, KeptBlock block) {
                                             const HorizontalDesignFile none;
                                             SavedResultsItems(out, none.saved, block);
                                         })};
    return layout;
}

}  // namespace

const DesignFileLayout& HorizontalDesignFileLayout() { return WholeLayout(); }

void WriteHorizontalDesignFile(const std::filesystem::path& path,
                               const HorizontalDesignFile& file) {
    WriteDesignFileItems<Out>(path, DesignKind::Horizontal, file.information,
                              [&](Out& out) {
                                  WholeFileItems(out, file);
                                  WriteKeptResults(out, file.saved);
                              });
}

HorizontalDesignFile ReadHorizontalDesignFile(const std::filesystem::path& path) {
    HorizontalDesignFile file;
    HorizontalDesign& d = file.design;
    // What a file older than 5 or 5.1 lacks.
    d.results.hybridPercent[1] = 0;
    d.results.boilerCapacity = 0;
    d.freezePoint = 32;
    d.soilType = 3;
    ReadNumbers numbers;
    runtime::ReplacedLines foundAtReplaced;
    ReadDesignFileItems<In>(path, file.version, file.information, WholeLayout(), [&](In& in) {
        in.numbers = &numbers;
        Inputs(in, file);
        Results(in, file);
        if (file.version >= 5) TailSince5(in, d);
        if (file.version >= 5.1) in.integer(d.soilType);
        // Whatever lines follow the block the file holds are a later program's.
        SavedResultsItems(in, file.saved, KeptBlockOf(in.file));
        ReadLinesAfterBlocks(in.file, file.saved, kFoundAtRules, &foundAtReplaced);
    });
    file.replaced = rules::ApplyFieldRules(d);
    file.replaced |= runtime::ApplyFieldRule(kZoneCount, file.link.zoneNumber);
    file.replacedLines = numbers.Replaced(rules::FieldsOfRules(d));
    file.replaced |= !foundAtReplaced.empty();
    for (const auto& line : foundAtReplaced.lines()) {
        file.replacedLines.Note(line.number, line.text, line.kept);
    }
    d.results.seasonalCOP = d.results.heatPumpCOP;
    // The layout keeps no Peak boxes: clear, unless the file says what its results were found
    // with.
    d.results.peakOnly = {0, 0};
    if (file.saved.foundWithKnown) {
        for (int mode = 0; mode <= 1; ++mode) {
            d.results.peakOnly[mode] = file.saved.foundWith.peakOnly[mode] ? 1 : 0;
        }
    }
    return file;
}

void WriteHorizontalDefaultsFile(const std::filesystem::path& path,
                                 const HorizontalDefaults& defaults) {
    WriteDefaultsFileItems<Out>(path, DesignKind::Horizontal, [&](Out& out) {
        DefaultsInputs(out, defaults);
        out.integers(defaults.design.soilType);
    });
}

HorizontalDefaults ReadHorizontalDefaultsFile(const std::filesystem::path& path,
                                              HorizontalDefaults start) {
    HorizontalDesign& d = start.design;
    ReadDefaultsFileItems<In>(path, [&](In& in, double version) {
        DefaultsInputs(in, start);
        if (version >= 5.1) {
            in.integer(d.soilType);
        } else {
            d.soilType = 3;
        }
    });
    rules::ApplyFieldRules(d);
    return start;
}

}  // namespace horizontal
