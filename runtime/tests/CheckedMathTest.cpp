/*
 * Checks the checked arithmetic from two sides: arguments that must give plain results, compared
 * directly, and a table of calls that must raise, each run through RaisedNumber and compared with
 * its error number. A call that raises nothing yields 0 there.
 */
#include "runtime/CheckedMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "runtime/RunTimeError.h"
#include "runtime/testing/RaisedError.h"

namespace runtime {
namespace {

using tests::RaisedNumber;

TEST(CheckedMathTest, ValidArgumentsGiveTheUsualResults) {
    EXPECT_EQ(Divide(1, 4), 0.25);
    EXPECT_EQ(Divide(0, -3), 0);
    // exp and log both round, so this allows a few units in the last place.
    EXPECT_DOUBLE_EQ(Log(std::exp(2.0)), 2);
    EXPECT_EQ(Log(1), 0);
    EXPECT_EQ(Sqr(9), 3);
    EXPECT_EQ(Sqr(0), 0);
    EXPECT_DOUBLE_EQ(Exp(1), 2.718281828459045);
    EXPECT_EQ(Exp(-1000), 0);  // underflow is a plain zero
    // A negative base is accepted while the exponent is whole: (-2) ^ -2 is 1 / 4, but (-8) ^ (1 /
    // 3) raises below.
    EXPECT_EQ(Power(-2, 3), -8);
    EXPECT_EQ(Power(-2, -2), 0.25);
    EXPECT_DOUBLE_EQ(Power(2, 0.5), std::sqrt(2.0));
    EXPECT_EQ(Power(0, 0), 1);
    EXPECT_EQ(Power(0, 2), 0);
    EXPECT_EQ(CheckFinite(-1.5), -1.5);
}

TEST(CheckedMathTest, InvalidArgumentsRaiseTheErrorOfTheOriginalLanguage) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* what;
        // Held as a function so that the call runs inside RaisedNumber's try, not while the table
        // is built.
        std::function<void()> body;
        int32_t error;
    } cases[] = {
        {"1 / 0", [] { Divide(1, 0); }, kDivisionByZero},
        {"0 / 0", [] { Divide(0, 0); }, kDivisionByZero},
        {"1e308 / 1e-308", [] { Divide(1e308, 1e-308); }, kOverflow},
        {"Log(0)", [] { Log(0); }, kInvalidProcedureCall},
        {"Log(-1)", [] { Log(-1); }, kInvalidProcedureCall},
        {"Log(NaN)", [=] { Log(nan); }, kInvalidProcedureCall},
        {"Sqr(-1)", [] { Sqr(-1); }, kInvalidProcedureCall},
        {"Sqr(NaN)", [=] { Sqr(nan); }, kInvalidProcedureCall},
        {"Exp(1000)", [] { Exp(1000); }, kOverflow},
        {"(-8) ^ (1 / 3)", [] { Power(-8, 1.0 / 3); }, kInvalidProcedureCall},
        {"0 ^ -1", [] { Power(0, -1); }, kDivisionByZero},
        {"10 ^ 400", [] { Power(10, 400); }, kOverflow},
        {"CheckFinite(inf)", [=] { CheckFinite(inf); }, kOverflow},
        {"CheckFinite(NaN)", [=] { CheckFinite(nan); }, kOverflow},
    };
    // EXPECT_EQ carries on after a mismatch, so one run reports each failing row by its label.
    for (const auto& c : cases) EXPECT_EQ(RaisedNumber(c.body), c.error) << c.what;
}

}  // namespace
}  // namespace runtime
