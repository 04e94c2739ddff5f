// Test-unit flow models: the quadratic flow = a + b dp + c dp^2 (gpm, psi) of each unit in the
// model list "ModelCoefficients.txt", the fit of that quadratic through three measured points,
// and the flow of every logged record from its pressure drop.
//
// Entry 0 of a model list is always "Other", whose coefficients come from the fit. A list that
// cannot be read is "Other" alone; the caller learns why and tells the user.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "conductivity/TestLog.h"

namespace conductivity {

struct TCUnit {
    std::string name;
    std::array<double, 3> flowCoefficients{};  // a gpm, b gpm/psi, c gpm/psi^2
};

// Metric model files give L/s, L/s per kPa and L/s per kPa^2.
inline constexpr double kLitresPerSecondPerGpm = 0.0630902;
inline constexpr double kKilopascalsPerPsi = 6.89475;
inline constexpr std::array<double, 3> kMetricCoefficientFactors{0.0630902, 0.0091505, 0.0013272};

enum class ModelListProblem { None, Missing, BadDesignation, Unreadable };

struct ModelList {
    std::vector<TCUnit> units;  // 0 "Other", then the file's models in order
    ModelListProblem problem = ModelListProblem::None;
};

// `otherName` is the caption of entry 0.
ModelList LoadTCUnitModels(const std::filesystem::path& path, const std::string& otherName);

struct FlowFit {
    std::array<double, 3> coefficients{};
    bool solved = true;  // false: a pivot column was all zero; the coefficients are as reduced
};

// Least squares through the normal equations of the quadratic; three distinct pressure drops
// give the curve through all three points.
FlowFit FitFlowCoefficients(const std::array<double, 3>& pressureDrops,
                            const std::array<double, 3>& flows);

// Gauss-Jordan elimination with partial pivoting on the K x K row-major matrix `a` and the
// right-hand side `b`, in place; false when a pivot column is all zero.
bool GaussJordanSolve(std::vector<double>& a, std::vector<double>& b, int order);

// flowRate of records 0..recordCount from the pressure drop (second reading less the first);
// 0 for a log without the pressure columns.
void FlowFromPressureDrop(TestLog& log, const std::array<double, 3>& coefficients);

}  // namespace conductivity
