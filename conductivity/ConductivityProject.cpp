/*
 * Supplies the starting state of a project, resets it when its results no longer hold, looks up a
 * model by name and tells whether the pipes fit the borehole. A nonzero conductivity is the one
 * mark that results exist, so clearing the results also makes HasResults false. Both resets set
 * the flags up to the water flow flag to passed.
 */
#include "conductivity/ConductivityProject.h"

#include <ctime>

#include "runtime/CheckedMath.h"
#include "runtime/RunTimeError.h"

namespace conductivity {

runtime::Date Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::year(local.tm_year + 1900) / (local.tm_mon + 1) / local.tm_mday;
}

namespace {

// The verdicts of a project that no calculation has judged.
void PassQualityTests(QualityFlags& flags) {
    for (int flag = 0; flag <= kWaterFlowFlag; ++flag) flags[flag] = true;
}

}  // namespace

void SetNewProjectInputs(ConductivityProject& project) {
    // The assignment of TCInputs{} zeroes the whole threshold table. Keeping a copy lets the
    // entries that are not set below, [1][1] and [2][1], survive.
    const QualityThresholds kept = project.inputs.qualityThresholds;
    project.inputs = TCInputs{};
    project.inputs.qualityThresholds = kept;
    auto& thresholds = project.inputs.qualityThresholds;
    thresholds[0][0] = 1.5;
    thresholds[1][0] = 5.0;
    thresholds[2][0] = 1.0;
    thresholds[3][0] = 25.0;
    thresholds[0][1] = 10.0;
    thresholds[3][1] = 20.0;
    PassQualityTests(project.qualityFlags);
    project.selectedTCUnit = 1;
    project.importFileName.clear();
    project.information.currentDate = Today();
    project.information.projectStartDate = Today();
}

bool HasResults(const ConductivityProject& project) { return project.results.conductivity != 0; }

void ClearResults(ConductivityProject& project) {
    project.results = {};
    project.inputs.diffusivity = 0;
    PassQualityTests(project.qualityFlags);
}

int16_t FindModel(const std::vector<TCUnit>& units, const std::string& name) {
    for (size_t i = 0; i < units.size(); ++i) {
        if (units[i].name == name) return static_cast<int16_t>(i);
    }
    // 0 is also the index of a match on the first entry, so a caller that must tell the two apart
    // compares the name itself, as ReadModelBlock does.
    return 0;
}

double RequiredBoreDiameter(int16_t pipeSizeIndex, int16_t pipeConfiguration) {
    if (pipeSizeIndex < 0 || pipeSizeIndex > 3) runtime::Raise(runtime::kSubscriptOutOfRange);
    // Size index 1 with configuration 0 needs 2 * 1.315 * 1 = 2.63 in; configuration 1 needs about
    // 3.72 in.
    return 2 * kPipeOuterDiameters[pipeSizeIndex] * runtime::Sqr(pipeConfiguration + 1.0);
}

bool PipesFit(double boreholeDiameter, int16_t pipeSizeIndex, int16_t pipeConfiguration) {
    return boreholeDiameter + 0.05 > RequiredBoreDiameter(pipeSizeIndex, pipeConfiguration);
}

}  // namespace conductivity
