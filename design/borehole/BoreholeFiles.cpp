#include "design/borehole/BoreholeFiles.h"

#include "design/DesignFileLines.h"
#include "runtime/RunTimeError.h"

namespace borehole {

namespace {

constexpr char kKindLine[] = "Borehole Design";

// Two groups of nine items, mode 0 then mode 1; the pipe diameters are outer then inner.
template <typename Io, typename Design>
void BlockA(Io& io, Design& d) {
    for (int k = 0; k <= 1; ++k) {
        io.number(d.inletTemp[k]);
        io.number(d.unitOutletTemp[k]);
        io.number(d.inletLoadAirTemp[k]);
        io.number(d.inletLoadWaterTemp[k]);
        io.number(d.pipeDiameter[k]);
        io.number(d.minflowRate[k]);
        io.integer(d.reserved1[k]);
        io.number(d.reserved2[k]);
        io.number(d.reserved3[k]);
    }
}

// The inputs both files hold, from the flow rate to the heat-pump series.
template <typename Io, typename Design, typename Series>
void InputItems(Io& io, Design& d, Series& activeSeries) {
    io.number(d.flowRate);
    io.number(d.percentAntifreeze);
    io.integer(d.fluidType);
    io.text(d.otherFluidName);
    io.number(d.fluidDensity);
    io.number(d.specificHeat);
    io.number(d.groundTemp);
    io.number(d.thermalConductivity);
    io.number(d.thermalDiffusivity);
    io.number(d.pipeSize);
    io.number(d.pipeType);
    io.integer(d.flowType);
    io.number(d.pipePlacement);
    io.number(d.pipeConfiguration);
    io.number(d.boreholeDiameter);
    io.number(d.groutConductivity);
    io.number(d.pipeResistance);
    io.number(d.boreholeResistance);
    io.number(d.patternRows[0]);
    io.number(d.patternRows[1]);
    io.number(d.boreSeparation);
    io.integer(d.boresPerParallelLoop);
    io.number(d.numberOfYears);
    io.number(d.reserved4);
    io.number(d.reserved5);
    io.number(d.reserved6);
    io.number(d.pumpMotorEfficiency);
    io.text(activeSeries);
}

template <typename Io, typename File>
void BlockB(Io& io, File& f) {
    auto& d = f.design;
    for (int k = 0; k <= 2; ++k) io.number(d.extraKW[k]);
    InputItems(io, d, f.link.activeSeries);
    io.text(f.link.workingZoneFile);
    io.text(f.link.workingZoneDirectory);
    io.integer(f.link.zoneNumber);
    io.number(d.results.annualGroundLoad);
}

template <typename Io, typename Results>
void ResultsBlock(Io& io, Results& r) {
    for (int m = 0; m <= 1; ++m) {
        io.number(r.peakLoad[m]);
        io.number(r.peakDemand[m]);
        io.number(r.pumpCOP[m]);
        io.number(r.systemCOP[m]);
        io.number(r.systemFlowRate[m]);
        io.number(r.requiredLength[m]);
        io.number(r.reserved7[m]);
        io.number(r.reserved8[m]);
        io.number(r.reserved9[m]);
    }
}

template <typename Io, typename File>
void TailSince2(Io& io, File& f) {
    io.text(f.link.linkType);
}

template <typename Io, typename Design>
void TailSince21(Io& io, Design& d) {
    auto& r = d.results;
    io.number(r.hybridPercent[0]);
    io.number(r.condenserCapacity);
    io.number(r.requiredCondenserCapacity);
    io.number(r.coolingTowerFlowRate);
    io.number(r.coolingRange);
    io.number(r.coolingTowerHours);
    io.number(d.towerMotorEfficiency[0]);
    io.number(r.temperaturePenalty[0]);
    io.number(d.towerMotorEfficiency[1]);
    io.number(r.temperaturePenalty[1]);
    for (int k = 3; k <= 6; ++k) io.number(d.extraKW[k]);
}

template <typename Io, typename Design>
void TailSince5(Io& io, Design& d) {
    auto& r = d.results;
    io.number(r.hybridPercent[1]);
    io.number(r.boilerCapacity);
    io.number(d.freezePoint);
    io.number(d.diffusionLimit);
    io.number(d.fixedLength);
    io.number(r.peakOnly[0]);
    io.number(r.peakOnly[1]);
    io.flag(d.fixedLengthMode);
    io.flag(d.useExternalFile);
    io.text(d.gridFileName);
    io.integer(d.boreholeNumber);
}

// The defaults file keeps only these of the design file's tail.
template <typename Io, typename Design>
void DefaultsSince5(Io& io, Design& d) {
    io.number(d.freezePoint);
    io.number(d.diffusionLimit);
    io.number(d.fixedLength);
    io.flag(d.fixedLengthMode);
}

// What a file older than 2.1 gives the items it lacks, besides the table defaults.
void DefaultsBefore21(BoreholeDesign& d) {
    d.results.coolingRange = d.unitOutletTemp[0] - d.inletTemp[0];
    d.extraKW = {};
    d.pumpMotorEfficiency = 85;
}

}  // namespace

void WriteBoreholeDesignFile(const std::filesystem::path& path, const BoreholeDesignFile& file) {
    DesignFileWriter writer(path);
    DesignItemsOut out{writer};
    WriteFileHeader(writer, "Vantry Data File Version ", kKindLine);
    WriteProjectInformation(writer, file.information);
    BlockA(out, file.design);
    BlockB(out, file);
    ResultsBlock(out, file.design.results);
    TailSince2(out, file);
    TailSince21(out, file.design);
    TailSince5(out, file.design);
    out.integer(file.design.soilType);
    writer.Commit();
}

BoreholeDesignFile ReadBoreholeDesignFile(const std::filesystem::path& path) {
    DesignFileReader reader(path);
    DesignItemsIn in{reader};
    BoreholeDesignFile file;
    file.information = NewProjectInformation();
    BoreholeDesign& d = file.design;
    bool countRead = false;
    try {
        file.version = ReadFileHeader(reader);
        ReadProjectInformation(reader, file.information);
        BlockA(in, d);
        BlockB(in, file);
        ResultsBlock(in, d.results);
        if (file.version >= 2) TailSince2(in, file);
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
    } catch (const runtime::RunTimeError& error) {
        // A file that ends early keeps the items read before its end.
        if (error.number() != runtime::kInputPastEndOfFile) throw;
        file.cutShort = true;
    }
    // Without a count of its own the field counts its rows.
    if (!countRead) d.boreholeNumber = RowsProduct(d.patternRows);
    d.results.seasonalCOP[0] = d.results.pumpCOP[0];
    d.results.seasonalCOP[1] = d.results.pumpCOP[1];
    d.savedFixedLength = d.fixedLength;
    return file;
}

void WriteBoreholeDefaultsFile(const std::filesystem::path& path,
                               const BoreholeDefaults& defaults) {
    DesignFileWriter writer(path);
    DesignItemsOut out{writer};
    WriteFileHeader(writer, "Vantry Initialization File Version ", kKindLine);
    BlockA(out, defaults.design);
    InputItems(out, defaults.design, defaults.activeSeries);
    DefaultsSince5(out, defaults.design);
    out.integer(defaults.design.soilType);
    writer.Commit();
}

BoreholeDefaults ReadBoreholeDefaultsFile(const std::filesystem::path& path,
                                          BoreholeDefaults start) {
    DesignFileReader reader(path);
    DesignItemsIn in{reader};
    try {
        const double version = ReadFileHeader(reader);
        BlockA(in, start.design);
        InputItems(in, start.design, start.activeSeries);
        if (version >= 5) {
            DefaultsSince5(in, start.design);
            start.design.savedFixedLength = start.design.fixedLength;
        }
        if (version >= 5.1) {
            in.integer(start.design.soilType);
        } else {
            start.design.soilType = 3;
        }
    } catch (const runtime::RunTimeError& error) {
        // A file that ends early keeps the items read before its end.
        if (error.number() != runtime::kInputPastEndOfFile) throw;
        start.cutShort = true;
    }
    return start;
}

}  // namespace borehole
