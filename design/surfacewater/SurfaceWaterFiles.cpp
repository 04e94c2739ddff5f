#include "design/surfacewater/SurfaceWaterFiles.h"

#include "design/DesignFileLines.h"

namespace surfacewater {
namespace {

constexpr char kKindLine[] = "Surface Water Design";

// The first eight items of a pass of the design file's block C are the defaults file's.
template <typename Io, typename Design>
void ConditionsPass(Io& io, Design& d, int i) {
    io.number(d.inletTemp[i]);
    io.number(d.results.unitOutletTemp[i]);
    io.number(d.inletLoadAirTemp[i]);
    io.number(d.inletLoadWaterTemp[i]);
    io.number(d.minflowRate[i]);
    io.integer(d.extremeDay[i]);
    io.number(d.correctedGroundTemp[i]);
    io.number(d.waterLoopTemp[i]);
}

template <typename Io, typename Design>
void BlockC(Io& io, Design& d) {
    for (int i = 0; i <= 1; ++i) {
        ConditionsPass(io, d, i);
        io.number(d.loopHeadLossPer100[i]);
        io.number(d.headerLines[i]);
        io.integer(d.headerPipeSize[i]);
        io.number(d.headerWaterCoefficient[i]);
        io.number(d.headerSoilCoefficient[i]);
    }
}

template <typename Io, typename Design>
void BlockDE(Io& io, Design& d) {
    for (int k = 0; k <= 2; ++k) io.number(d.extraKW[k]);
    for (int k = 0; k <= 3; ++k) {
        io.number(d.waterHeaderTemp[k]);
        io.number(d.headerHeadLossPer100[k]);
        io.number(d.headerLength[k]);
    }
}

// The inputs both files hold, from the flow rate to the circuit pipe's extra length.
template <typename Io, typename Design>
void InputItems(Io& io, Design& d) {
    io.number(d.flowRate);
    io.number(d.percentAntifreeze);
    io.integer(d.fluidType);
    io.text(d.fluidName);
    io.number(d.fluidDensity);
    io.number(d.specificHeat);
    io.number(d.groundTemp);
    io.number(d.headerDepth);
    io.number(d.airTempSwing);
    io.number(d.soilType);
    io.number(d.soilDiffusivity);
    io.number(d.loopStyle);
    io.number(d.loopPipeSize);
    io.number(d.loopPipeDiameter);
    io.number(d.extraEqvLength);
}

template <typename Io, typename Design>
void WaterBodyItems(Io& io, Design& d) {
    io.number(d.surfaceArea);
    io.number(d.loopPipeDepth);
    io.integer(d.surfaceWaterType);
}

template <typename Io, typename File>
void BlockF(Io& io, File& f) {
    auto& d = f.design;
    InputItems(io, d);
    WaterBodyItems(io, d);
    io.number(d.pumpMotorEfficiency);
    io.text(f.link.activeSeries);
    io.text(f.link.workingZoneFile);
    io.text(f.link.workingZoneDirectory);
    io.integer(f.link.zoneNumber);
    io.number(d.results.annualGroundLoad);
}

template <typename Io, typename Design>
void BlockG(Io& io, Design& d) {
    auto& r = d.results;
    for (int i = 0; i <= 1; ++i) {
        io.number(r.peakLoad[i]);
        io.number(r.unitPower[i]);
        io.number(r.pumpCOP[i]);
        io.number(r.systemCOP[i]);
        io.number(r.systemFlow[i]);
        io.number(r.totalLength[i]);
        io.integer(d.parallelLoops[i]);
        io.number(r.maxParallelLoops[i]);
        io.number(r.approachTemp[i]);
        io.number(r.loopHeadLoss[i]);
        io.number(r.headerHeadLoss[i]);
    }
}

}  // namespace

void WriteSurfaceWaterDesignFile(const std::filesystem::path& path,
                                 const SurfaceWaterDesignFile& file) {
    DesignFileWriter writer(path);
    DesignItemsOut out{writer};
    WriteFileHeader(writer, "Vantry Data File Version ", kKindLine);
    WriteProjectInformation(writer, file.information);
    BlockC(out, file.design);
    BlockDE(out, file.design);
    BlockF(out, file);
    BlockG(out, file.design);
    out.text(file.link.linkType);
    out.number(file.design.freezePoint);
    writer.Commit();
}

void ReadSurfaceWaterDesignFile(const std::filesystem::path& path, SurfaceWaterDesignFile& file) {
    DesignFileReader reader(path);
    DesignItemsIn in{reader};
    file.version = ReadFileHeader(reader);
    ReadProjectInformation(reader, file.information);
    SurfaceWaterDesign& d = file.design;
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
}

void WriteSurfaceWaterDefaultsFile(const std::filesystem::path& path,
                                   const SurfaceWaterDefaults& defaults) {
    DesignFileWriter writer(path);
    DesignItemsOut out{writer};
    WriteFileHeader(writer, "Vantry Initialization File Version ", kKindLine);
    for (int i = 0; i <= 1; ++i) ConditionsPass(out, defaults.design, i);
    InputItems(out, defaults.design);
    out.number(defaults.design.pumpMotorEfficiency);
    WaterBodyItems(out, defaults.design);
    out.text(defaults.activeSeries);
    writer.Commit();
}

void ReadSurfaceWaterDefaultsFile(const std::filesystem::path& path,
                                  SurfaceWaterDefaults& defaults) {
    DesignFileReader reader(path);
    DesignItemsIn in{reader};
    ReadFileHeader(reader);
    for (int i = 0; i <= 1; ++i) ConditionsPass(in, defaults.design, i);
    InputItems(in, defaults.design);
    in.number(defaults.design.pumpMotorEfficiency);
    WaterBodyItems(in, defaults.design);
    in.text(defaults.activeSeries);
}

}  // namespace surfacewater
