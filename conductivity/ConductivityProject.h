// The inputs, results and project information of one conductivity project, as the project
// and defaults files keep them, with the values a new project starts from. Values are in
// English units (ft, in, deg F, gpm, psi, W, Btu/(h ft F), hours).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "conductivity/DataQuality.h"
#include "conductivity/TestUnitModels.h"
#include "runtime/TextFile.h"

namespace conductivity {

struct ProjectInformation {
    std::string projectName, designerName, clientName, addressLine1, addressLine2, city, state, zip,
        country, phone, fax, email;
    std::string comments;  // lines separated by "\n"
    runtime::Date currentDate{};
    runtime::Date projectStartDate{};
};

struct TCInputs {
    double groundTemperature = 51.0;                        // deg F
    std::array<double, 2> calculationInterval{12.0, 40.0};  // hours
    double boreholeLength = 250.0;                          // ft
    double boreholeDiameter = 5.0;                          // in
    int16_t pipeConfiguration = 0;
    int16_t pipeSizeIndex = 1;
    double groutConductivity = 1.0;  // Btu/(h ft F)
    std::string drillingMethod = "Standard";
    double drillingTime = 5.0;  // hours
    double diffusivity = 0.0;   // ft2/day
    double specificHeat = 0.2;  // Btu/(lb F), dry
    double dryDensity = 100.0;  // lb/ft3, dry
    double moisture = 0.0;      // percent
    QualityThresholds qualityThresholds{};
    std::array<double, 3> fitFlowRates{5, 10, 15};          // gpm
    std::array<double, 3> fitPressureDrops{1.0, 2.0, 3.0};  // psi
};

struct TCResults {
    double conductivity = 0;  // Btu/(h ft F)
    double slope = 0;         // deg F per unit of ln(hours)
    double slopeCelsius = 0;
    double heatFlux = 0;      // W/ft
    double averagePower = 0;  // W
    double averageFlow = 0;   // gpm
};

struct ConductivityProject {
    ProjectInformation information;
    std::string importFileName;  // relative to the data folder; empty for none
    TCInputs inputs;
    TCResults results;
    QualityFlags qualityFlags{};
    std::vector<TCUnit> tcUnits;  // the model list; 0 is "Other"
    int16_t selectedTCUnit = 1;
};

// Sets the new-project values of the inputs, thresholds and flags 0..5, the model choice and
// both dates (today); the other thresholds and flags, the results and the project texts stay.
void SetNewProjectInputs(ConductivityProject& project);

// Today's local date.
runtime::Date Today();

// True when the project holds the results of a calculation: only a calculation that gives a
// conductivity keeps results, so a project without one holds none.
bool HasResults(const ConductivityProject& project);
// Drops the results, the diffusivity found from them and the quality verdicts (flags 0..5 back
// to their new-project passes), for a log or an interval they were not found on.
void ClearResults(ConductivityProject& project);

// The first model named exactly `name`, or 0 ("Other") when none is.
int16_t FindModel(const std::vector<TCUnit>& units, const std::string& name);

// Outer diameters (in) of the four pipe sizes of the drilling page.
inline constexpr std::array<double, 4> kPipeOuterDiameters{1.05, 1.315, 1.66, 1.9};

// The borehole diameter (in) the pipe configuration needs.
double RequiredBoreDiameter(int16_t pipeSizeIndex, int16_t pipeConfiguration);
// True when the pipes fit: the borehole is more than 0.05 in short of the need at most.
bool PipesFit(double boreholeDiameter, int16_t pipeSizeIndex, int16_t pipeConfiguration);

}  // namespace conductivity
