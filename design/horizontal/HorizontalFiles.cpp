#include "design/horizontal/HorizontalFiles.h"

#include "design/DesignFileLines.h"
#include "design/horizontal/HorizontalSizing.h"
#include "runtime/Rounding.h"

namespace horizontal {

namespace {

constexpr char kKindLine[] = "Horizontal Design";

// The item layouts are written once, as lists of items that a writer puts out and a reader
// takes back in the same order: `items` a comma list of numbers on one line, `whole` a number
// on a line of its own read as the whole line, `integers` a comma list of whole numbers.
struct Out {
    DesignFileWriter& file;
    template <typename... T>
    void items(const T&... values) {
        file.List({runtime::ListItem(static_cast<double>(values))...});
    }
    template <typename... T>
    void integers(const T&... values) {
        file.List({runtime::ListItem(static_cast<int64_t>(values))...});
    }
    void whole(const double& value) { file.Number(value); }
    void text(const std::string& value) { file.Text(value); }
};

struct In {
    DesignFileReader& file;
    template <typename... T>
    void items(T&... values) {
        (read(values), ...);
    }
    template <typename... T>
    void integers(T&... values) {
        ((values = file.IntegerItem()), ...);
    }
    void whole(double& value) { value = file.Number(); }
    void text(std::string& value) { value = file.Text(); }

private:
    void read(double& value) { value = file.Item(); }
    void read(int16_t& value) { value = runtime::CInt(file.Item()); }  // an index as a number
};

// Lines k+1 to k+8 of the design file, 3 to 10 of the defaults file.
template <typename Io, typename Design>
void ModePairs(Io& io, Design& d) {
    io.items(d.inletTemp[0], d.inletTemp[1]);
    io.items(d.unitOutletTemp[0], d.unitOutletTemp[1]);
    io.items(d.inletLoadAirTemp[0], d.inletLoadAirTemp[1]);
    io.items(d.inletLoadWaterTemp[0], d.inletLoadWaterTemp[1]);
    io.items(d.pipeDiameter[0], d.pipeDiameter[1]);
    io.items(d.minflowRate[0], d.minflowRate[1]);
    io.items(d.reservedPair1[0], d.reservedPair1[1]);
    io.items(d.reservedPair2[0], d.reservedPair2[1]);
}

// From the antifreeze percentage to the pipes per trench.
template <typename Io, typename Design>
void FluidSoilAndPipe(Io& io, Design& d) {
    io.items(d.percentAntifreeze);
    io.integers(d.fluidType);
    io.text(d.otherFluidName);
    io.items(d.fluidDensity);
    io.items(d.specificHeat);
    io.items(d.groundTemp);
    io.items(d.thermalConductivity);
    io.items(d.thermalDiffusivity);
    io.items(d.airTempSwing);
    io.items(d.extremeDay[0], d.extremeDay[1]);
    io.items(d.pipeSizeIndex);
    io.items(d.pipeArrangement);
    io.items(d.pipeTypeIndex);
    io.integers(d.flowType);
    io.items(d.pipeResistance);
    io.items(d.configurationOption);
    io.items(d.pipesPerTrench);
}

// From the trench layout to the circulation pump motor efficiency.
template <typename Io, typename Design>
void TrenchAndTime(Io& io, Design& d) {
    io.items(d.trenchLayout[0], d.trenchLayout[1], d.trenchLayout[2]);
    io.integers(d.pipeOffset);
    io.items(d.pipeSeparation[0], d.pipeSeparation[1]);
    io.items(d.slinkyLoop[0], d.slinkyLoop[1]);
    io.whole(d.numberOfYears);
    for (auto& value : d.reservedValues) io.items(value);
    io.whole(d.pumpMotorEfficiency);
}

template <typename Io, typename File>
void Inputs(Io& io, File& f) {
    auto& d = f.design;
    ModePairs(io, d);
    for (auto& kw : d.extraKW) io.whole(kw);
    io.items(d.flowRate);
    FluidSoilAndPipe(io, d);
    io.items(d.trenchCount);
    TrenchAndTime(io, d);
    io.integers(f.link.zoneNumber);
    io.text(f.link.activeSeries);
    io.text(f.link.workingZoneFile);
    io.text(f.link.workingZoneDirectory);
}

template <typename Io, typename File>
void Results(Io& io, File& f) {
    auto& d = f.design;
    auto& r = d.results;
    io.items(r.annualGroundLoad);
    io.items(r.pulseResistance[0], r.pulseResistance[1], r.pulseResistance[2]);
    for (auto* pair : {&r.peakLoad, &r.peakDemand, &r.heatPumpCOP, &r.systemCOP,
                       &r.systemFlowRate, &r.temperaturePenalty, &r.requiredLength,
                       &r.totalPipeLength}) {
        io.items((*pair)[0], (*pair)[1]);
    }
    io.integers(d.reservedResultFlags[0], d.reservedResultFlags[1]);
    io.items(d.reservedResults1[0], d.reservedResults1[1]);
    io.items(d.reservedResults2[0], d.reservedResults2[1]);
    io.text(f.link.linkType);
    io.items(r.hybridPercent[0]);
    io.items(r.condenserCapacity);
    io.items(r.minCondenserCapacity);
    io.items(r.coolingTowerFlowRate);
    io.items(r.coolingRange);
    io.items(r.coolingTowerHours);
    io.items(d.towerMotorEfficiency[0], d.towerMotorEfficiency[1]);
}

template <typename Io, typename Design>
void TailSince5(Io& io, Design& d) {
    io.whole(d.results.hybridPercent[1]);
    io.whole(d.results.boilerCapacity);
    io.whole(d.freezingPoint);
}

}  // namespace

void WriteHorizontalDesignFile(const std::filesystem::path& path,
                               const HorizontalDesignFile& file) {
    DesignFileWriter writer(path);
    Out out{writer};
    WriteFileHeader(writer, "Vantry Data File Version ", kKindLine);
    WriteProjectInformation(writer, file.information);
    Inputs(out, file);
    Results(out, file);
    TailSince5(out, file.design);
    writer.Integer(file.design.soilType);
    writer.Commit();
}

HorizontalDesignFile ReadHorizontalDesignFile(const std::filesystem::path& path) {
    DesignFileReader reader(path);
    In in{reader};
    HorizontalDesignFile file;
    file.version = ReadFileHeader(reader);
    file.information = ReadProjectInformation(reader);
    Inputs(in, file);
    Results(in, file);
    HorizontalDesign& d = file.design;
    d.results.seasonalCOP = d.results.heatPumpCOP;
    d.results.peakOnly = {0, 0};
    if (file.version >= 5) {
        TailSince5(in, d);
    } else {
        d.results.hybridPercent[1] = 0;
        d.results.boilerCapacity = 0;
        d.freezingPoint = 32;
    }
    d.soilType = file.version >= 5.1 ? reader.Integer() : int16_t{3};
    d.pipesPerTrench = WholeColumns(d.pipesPerTrench, d.configurationOption);
    return file;
}

void WriteHorizontalDefaultsFile(const std::filesystem::path& path,
                                 const HorizontalDefaults& defaults) {
    DesignFileWriter writer(path);
    Out out{writer};
    const HorizontalDesign& d = defaults.design;
    WriteFileHeader(writer, "Vantry Initialization File Version ", kKindLine);
    ModePairs(out, d);
    out.items(d.flowRate);
    FluidSoilAndPipe(out, d);
    TrenchAndTime(out, d);
    out.text(defaults.activeSeries);
    out.integers(d.soilType);
    writer.Commit();
}

HorizontalDefaults ReadHorizontalDefaultsFile(const std::filesystem::path& path,
                                              HorizontalDefaults start) {
    DesignFileReader reader(path);
    In in{reader};
    const double version = ReadFileHeader(reader);
    HorizontalDesign& d = start.design;
    ModePairs(in, d);
    in.items(d.flowRate);
    FluidSoilAndPipe(in, d);
    TrenchAndTime(in, d);
    in.text(start.activeSeries);
    d.soilType = version >= 5.1 ? reader.Integer() : int16_t{3};
    d.pipesPerTrench = WholeColumns(d.pipesPerTrench, d.configurationOption);
    return start;
}

}  // namespace horizontal
