/*
 * Fits a polynomial by reducing the sample points to a small square system and solving that in
 * place. PolyFit tabulates the powers of x, forms their products with each other and with the y
 * values, and hands both results to GaussJordanSolve. The solver overwrites the right-hand side,
 * which PolyFit then moves out as the coefficients whether or not the solve succeeded.
 */
#include "heatpumps/PolynomialFit.h"

#include <cmath>
#include <utility>

namespace heatpumps {

bool GaussJordanSolve(std::vector<double>& fitMatrix, std::vector<double>& fitVector, int m) {
    auto M = [&](int r, int c) -> double& {
        return fitMatrix[static_cast<std::size_t>(r * m + c)];
    };
    auto v = [&](int r) -> double& { return fitVector[static_cast<std::size_t>(r)]; };
    for (int k = 0; k < m; ++k) {
        // Strictly greater keeps the upper row on ties.
        double largest = 0;
        int pivot = -1;
        for (int i = k; i < m; ++i) {
            if (std::fabs(M(i, k)) > largest) {
                largest = std::fabs(M(i, k));
                pivot = i;
            }
        }
        if (pivot < 0) return false;
        if (pivot != k) {
            // Columns left of k are already zero in rows k and below, so swapping and eliminating
            // can start at column k.
            for (int c = k; c < m; ++c) std::swap(M(k, c), M(pivot, c));
            std::swap(v(k), v(pivot));
        }
        // The pivot is copied first because the loop's first pass turns M(k, k) itself into 1.
        const double d = M(k, k);
        for (int c = k; c < m; ++c) M(k, c) /= d;
        v(k) /= d;
        // Rows above the pivot are cleared too, so no back substitution is needed and v ends up
        // holding the solution.
        for (int r = 0; r < m; ++r) {
            if (r == k) continue;
            const double f = M(r, k);
            for (int c = k; c < m; ++c) M(r, c) -= f * M(k, c);
            v(r) -= f * v(k);
        }
    }
    return true;
}

PolynomialFitResult PolyFit(const std::vector<double>& fitX, const std::vector<double>& fitY, int n,
                            int order) {
    const int m = order + 1;
    auto at = [](int row, int column, int columns) {
        return static_cast<std::size_t>(row * columns + column);
    };
    // Design matrix: powers of x by repeated multiplication.
    std::vector<double> A(static_cast<std::size_t>(n * m));
    for (int i = 0; i < m; ++i) {
        // Each point gives one row: x = 3 with order 2 yields 1, 3, 9. Both inputs must hold at
        // least n values.
        for (int k = 0; k < n; ++k) {
            A[at(k, i, m)] = i == 0 ? 1 : A[at(k, i - 1, m)] * fitX[static_cast<std::size_t>(k)];
        }
    }
    std::vector<double> fitMatrix(static_cast<std::size_t>(m * m));
    std::vector<double> fitVector(static_cast<std::size_t>(m));
    for (int i = 0; i < m; ++i) {
        // The matrix is symmetric, so one triangle is summed and mirrored.
        for (int j = 0; j <= i; ++j) {
            double s = 0;
            for (int k = 0; k < n; ++k) s = A[at(k, j, m)] * A[at(k, i, m)] + s;
            fitMatrix[at(j, i, m)] = s;
            fitMatrix[at(i, j, m)] = s;
        }
    }
    for (int j = 0; j < m; ++j) {
        double s = 0;
        for (int k = 0; k < n; ++k) s = A[at(k, j, m)] * fitY[static_cast<std::size_t>(k)] + s;
        fitVector[static_cast<std::size_t>(j)] = s;
    }
    PolynomialFitResult result;
    result.solved = GaussJordanSolve(fitMatrix, fitVector, m);
    result.fitCoefficients = std::move(fitVector);
    return result;
}

}  // namespace heatpumps
