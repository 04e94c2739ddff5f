/*
 * Loads flow coefficients from a model file or fits them to three measured points, then applies
 * them to a log. Both routes yield a, b and c in the same form, from which each record's flow is
 * computed. The import leaves those flows at 0, so this step has to run before anything averages
 * or charts them. Run-time errors while reading the model file are caught and reported in the list
 * instead of passed on.
 */
#include "conductivity/TestUnitModels.h"

#include <cmath>

#include "runtime/Rounding.h"
#include "runtime/RunTimeError.h"
#include "runtime/TextFile.h"
#include "runtime/Val.h"

namespace conductivity {
namespace {

bool IsMetricDesignation(const std::string& line) {
    return line == "Metric" || line == "metric" || line == "METRIC";
}

bool IsEnglishDesignation(const std::string& line) {
    return line == "English" || line == "english" || line == "ENGLISH";
}

}  // namespace

ModelList LoadTCUnitModels(const std::filesystem::path& path, const std::string& otherName) {
    ModelList list;
    list.units.push_back({otherName, {}});
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        list.problem = ModelListProblem::Missing;
        return list;
    }
    try {
        runtime::TextFileReader file(path);
        file.LineInput();
        file.LineInput();
        const std::string designation = file.LineInput();
        // The count is read before the designation is judged, so a file that ends here reports
        // Unreadable even if its designation is bad too.
        const int16_t count = runtime::CInt(runtime::Val(file.LineInput()));
        if (!IsMetricDesignation(designation) && !IsEnglishDesignation(designation)) {
            list.problem = ModelListProblem::BadDesignation;
            return list;
        }
        const bool metric = IsMetricDesignation(designation);
        // Collected apart from the list so that a failure halfway leaves only entry 0.
        std::vector<TCUnit> models;
        for (int k = 1; k <= count; ++k) {
            TCUnit unit;
            unit.name = file.LineInput();
            for (int i = 0; i < 3; ++i) {
                const double value = runtime::Val(file.LineInput());
                // Each factor is the metric size of one gpm, gpm/psi or gpm/psi^2, hence the
                // division: 0.0630902 L/s gives 1 gpm.
                unit.flowCoefficients[i] = metric ? value / kMetricCoefficientFactors[i] : value;
            }
            models.push_back(std::move(unit));
        }
        list.units.insert(list.units.end(), models.begin(), models.end());
    } catch (const runtime::RunTimeError&) {
        list.problem = ModelListProblem::Unreadable;
    }
    return list;
}

bool GaussJordanSolve(std::vector<double>& a, std::vector<double>& b, int order) {
    const int k = order;
    for (int col = 0; col < k; ++col) {
        // The first of equal largest values wins, and only a value above 0 can pivot.
        double largest = 0;
        int pivot = -1;
        for (int r = col; r < k; ++r) {
            if (std::abs(a[r * k + col]) > largest) {
                largest = std::abs(a[r * k + col]);
                pivot = r;
            }
        }
        if (pivot < 0) return false;
        if (pivot != col) {
            // Columns left of col are already 0 in both rows, so the swap can start at col.
            for (int i = col; i < k; ++i) std::swap(a[col * k + i], a[pivot * k + i]);
            std::swap(b[col], b[pivot]);
        }
        // Saved first because the loop overwrites the pivot itself.
        const double divisor = a[col * k + col];
        for (int i = col; i < k; ++i) a[col * k + i] /= divisor;
        b[col] /= divisor;
        // Clearing the column above the pivot as well as below it leaves the identity matrix, so b
        // ends as the solution without back-substitution.
        for (int r = 0; r < k; ++r) {
            if (r == col) continue;
            const double f = a[r * k + col];
            for (int i = col; i < k; ++i) a[r * k + i] -= a[col * k + i] * f;
            b[r] -= f * b[col];
        }
    }
    return true;
}

FlowFit FitFlowCoefficients(const std::array<double, 3>& pressureDrops,
                            const std::array<double, 3>& flows) {
    constexpr int n = 3;
    constexpr int kOrder = 3;
    double v[n][kOrder];
    for (int row = 0; row < n; ++row) {
        v[row][0] = 1;
        // Builds the powers of the drop: 2 gives the row 1, 2, 4.
        for (int j = 1; j < kOrder; ++j) v[row][j] = v[row][j - 1] * pressureDrops[row];
    }
    std::vector<double> a(kOrder * kOrder);
    std::vector<double> b(kOrder);
    for (int i = 0; i < kOrder; ++i) {
        for (int j = 0; j <= i; ++j) {
            double sum = 0;
            for (int row = 0; row < n; ++row) sum += v[row][i] * v[row][j];
            // The matrix is symmetric, so one sum fills both places; drops of 1, 2 and 3 give the
            // rows 3 6 14, 6 14 36 and 14 36 98.
            a[j * kOrder + i] = sum;
            a[i * kOrder + j] = sum;
        }
    }
    for (int j = 0; j < kOrder; ++j) {
        double sum = 0;
        for (int row = 0; row < n; ++row) sum += v[row][j] * flows[row];
        b[j] = sum;
    }
    FlowFit fit;
    fit.solved = GaussJordanSolve(a, b, kOrder);
    for (int j = 0; j < kOrder; ++j) fit.coefficients[j] = b[j];
    return fit;
}

void FlowFromPressureDrop(TestLog& log, const std::array<double, 3>& coefficients) {
    const auto& [a, b, c] = coefficients;
    for (int i = 0; i <= log.recordCount; ++i) {
        TestRecord& record = log.records[i];
        if (log.pressureFormat) {
            const double dp = record.pressures[1] - record.pressures[0];
            // With a = 1, b = 2, c = 0.5 and a drop of 4 psi the flow is 1 + 8 + 8 = 17 gpm.
            record.flowRate = a + b * dp + c * dp * dp;
        } else {
            record.flowRate = 0;
        }
    }
}

}  // namespace conductivity
