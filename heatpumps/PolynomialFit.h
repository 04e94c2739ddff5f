// Least-squares polynomials for the coefficient fitting: the normal equations built from the
// powers of x and solved by Gauss-Jordan elimination with partial pivoting.
//
// There is no tolerance: any non-zero pivot is used. A column without one makes the solve
// fail; the fit then reports failure and its coefficients are what the elimination left.
#pragma once

#include <vector>

namespace heatpumps {

// Solves fitMatrix * s = fitVector in place for m unknowns (fitMatrix m x m, row by row);
// fitVector holds s afterwards. False when a column has no non-zero pivot candidate; both
// then stay as the elimination left them.
bool GaussJordanSolve(std::vector<double>& fitMatrix, std::vector<double>& fitVector, int m);

struct PolynomialFitResult {
    std::vector<double> fitCoefficients;  // order + 1 values, term k multiplying x^k
    bool solved = false;                  // false: the normal equations were singular
};

// The polynomial of `order` fitted to the first n points of fitX and fitY.
PolynomialFitResult PolyFit(const std::vector<double>& fitX, const std::vector<double>& fitY, int n,
                            int order);

}  // namespace heatpumps
