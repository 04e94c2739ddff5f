// A sum that carries its rounding error along (Neumaier), so that a total is as exact as one
// rounding of its true value: the g-function rows subtract two large totals.
#pragma once

#include <cmath>

namespace modGFunction {

class CompensatedSum {
public:
    void Add(double value) {
        const double total = sum_ + value;
        compensation_ +=
            std::abs(sum_) >= std::abs(value) ? (sum_ - total) + value : (value - total) + sum_;
        sum_ = total;
    }
    void Add(const CompensatedSum& other) {
        Add(other.sum_);
        Add(other.compensation_);
    }
    double Value() const { return sum_ + compensation_; }

private:
    double sum_ = 0.0;
    double compensation_ = 0.0;
};

}  // namespace modGFunction
