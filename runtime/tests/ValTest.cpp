#include "runtime/Val.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "runtime/RunTimeError.h"
#include "runtime/testing/RaisedError.h"

namespace runtime {
namespace {

struct ValCase {
    std::string text;
    double expected;
};

TEST(ValTest, ReadsTheNumberAtTheStartOfTheText) {
    const ValCase cases[] = {
        // plain numbers
        {"0", 0},
        {"42", 42},
        {"-3.5", -3.5},
        {"+7", 7},
        {"0.1", 0.1},
        {".5", 0.5},
        {"5.", 5},
        {"007.50", 7.5},
        // exponents, either case, with or without sign
        {"1.5E3", 1500},
        {"2e-2", 0.02},
        {"1e+20", 1e20},
        {"1e-07", 1e-7},
        {"-1.25e1", -12.5},
        // blanks of every kind are skipped wherever they stand
        {"  -3.5 m", -3.5},
        {"\t\r\n 8", 8},
        {"12 500", 12500},
        {"- 1 . 5", -1.5},
        // reading stops at the first character that cannot continue the number
        {"12abc", 12},
        {"1.5.3", 1.5},
        {"1,000", 1},
        {"1e", 1},
        {"1e+", 1},
        {"1e-x", 1},
        {"2E3.5", 2000},
        // no number reads 0
        {"", 0},
        {"   ", 0},
        {".", 0},
        {"-", 0},
        {"-.", 0},
        {"+-1", 0},
        {"e5", 0},
        {"abc", 0},
        {"inf", 0},
        {"nan", 0},
        {"#TRUE#", 0},
        // the decimal separator is always "."
        {"1,5", 1},
        // underflow reads zero, zero with any exponent reads zero
        {"1e-400", 0},
        {"0e999999", 0},
        {"0.0000e99999999999999999999", 0},
        // the largest double still fits
        {"1.7976931348623157e308", 1.7976931348623157e308},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Val(c.text), c.expected) << '"' << c.text << '"';
    }
}

TEST(ValTest, NegativeZeroReadsAsPlainZero) {
    EXPECT_FALSE(std::signbit(Val("-0")));
    EXPECT_FALSE(std::signbit(Val("-0.000")));
    EXPECT_FALSE(std::signbit(Val("-1e-999")));
}

TEST(ValTest, NumbersBeyondTheDoubleRangeRaiseOverflow) {
    const std::string longDigits = "2" + std::string(309, '0');  // 2e309 written out
    for (const std::string& text :
         {std::string("1e400"), std::string("-1e400"), std::string("1e99999999999999999999"),
          std::string("0.001e312"), longDigits}) {
        EXPECT_EQ(tests::RaisedNumber([&] { Val(text); }), kOverflow) << text;
    }
}

TEST(ParseNumber, TakesWholeNumbersOnly) {
    struct Case {
        const char* text;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {"12", 12},
        {" 1.5 ", 1.5},
        {"-5", -5},
        {"+.5", 0.5},
        {"3.", 3},
        {"1e3", 1000},
        {"2.5E-1", 0.25},
        // not numbers as a whole
        {"", {}},
        {".", {}},
        {"-", {}},
        {"1.2.3", {}},
        {"12abc", {}},
        {"1e", {}},
        {"abc", {}},
        {"1 2", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseNumber(c.text), c.expected) << c.text;
    EXPECT_EQ(tests::RaisedNumber([] { ParseNumber("1e999"); }), kOverflow);
}

}  // namespace
}  // namespace runtime
