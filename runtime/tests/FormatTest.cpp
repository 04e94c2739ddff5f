#include "runtime/Format.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "runtime/testing/CommaDecimalLocale.h"

namespace runtime {
namespace {

struct FormatCase {
    double value;
    const char* pattern;
    std::string expected;
};

TEST(FormatTest, FormatsByPattern) {
    const FormatCase cases[] = {
        // fixed decimals with optional integer digits
        {1234.56, "###0.0", "1234.6"},
        {0.25, "###0.0", "0.3"},
        {-12.345, "###0.00", "-12.35"},
        {3.14159, "###0.000", "3.142"},
        {3.14159, "###0.0000", "3.1416"},
        {3.14159, "###0.00000", "3.14159"},
        {3.14159, "###0.000000", "3.141590"},
        {3.14159, "###0.0000000", "3.1415900"},
        {7, "##0.0", "7.0"},
        {12345.67, "####0.0", "12345.7"},
        {12345.67, "######0.0", "12345.7"},
        {99.96, "##0.00", "99.96"},
        {0.5, "0.0", "0.5"},
        {0.05, "0.000", "0.050"},
        {1.995, "0.00", "2.00"},
        // whole numbers
        {2.5, "###0", "3"},
        {-2.5, "###0", "-3"},
        {0.4, "0", "0"},
        {12.5, "#0", "13"},
        {123456.5, "####0", "123457"},
        {99.5, "##0", "100"},
        {1234567, "######0", "1234567"},
        {1234567890.4, "#########0", "1234567890"},
        {42, "####", "42"},
        {42, "###", "42"},
        {7, "#", "7"},
        // required leading zeros
        {7, "0000", "0007"},
        {12345, "0000", "12345"},
        {5, "00", "05"},
        // thousands grouping
        {1234567.891, "#,###,##0.00", "1,234,567.89"},
        {-1234.5, "#,###,##0.00", "-1,234.50"},
        {999.999, "#,###,##0.00", "1,000.00"},
        {1234.56, "#,##0.0", "1,234.6"},
        {1234567.25, "#,###,##0.0", "1,234,567.3"},
        {1234567, "#,###,##0", "1,234,567"},
        {123, "#,###,##0", "123"},
        {1234567890123.0, "#,###,###,##0.00", "1,234,567,890,123.00"},
        {1234567.891, "###,###,##0.0", "1,234,567.9"},
        {1234.5, "###,###.##", "1,234.5"},
        // optional decimals drop trailing zeros, the point stays
        {2.5, "###0.0#", "2.5"},
        {2.25, "###0.0#", "2.25"},
        {2.0, "###0.0#", "2.0"},
        {2.0, "###,###.##", "2."},
        // percent
        {0.125, "0.0%", "12.5%"},
        {1, "0.0%", "100.0%"},
        {0.0115, "0.0%", "1.2%"},
        {-0.0004, "0.0%", "0.0%"},
        // half away from zero, decided on the value as typed
        {2.675, "0.00", "2.68"},
        {0.125, "0.00", "0.13"},
        {-0.125, "0.00", "-0.13"},
        {1.005, "###0.00", "1.01"},
        {1.045, "0.00", "1.05"},
        {0.5, "0", "1"},
        // no "-0"
        {-0.04, "0.0", "0.0"},
        {-0.0, "###0.0", "0.0"},
        {-0.4, "###0", "0"},
        // no required integer digit
        {0, "#", ""},
        {0.4, "#", ""},
        {0.5, "#.00", ".50"},
        {-0.5, "#.00", "-.50"},
        {0, "###,###.##", "."},
        {0.25, "###,###.##", ".25"},
        // tiny and huge values
        {1e-20, "###0.0", "0.0"},
        {1.5e-7, "###0.0000000", "0.0000002"},
        {1e15, "#,###,##0", "1,000,000,000,000,000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Format(c.value, c.pattern), c.expected) << c.value << " with " << c.pattern;
    }
}

TEST(FormatTest, HugeValuesShowAllTheirDigits) {
    EXPECT_EQ(Format(1e300, "###0.0"), "1" + std::string(300, '0') + ".0");
    EXPECT_EQ(Format(-1.7976931348623157e308, "0"), "-17976931348623157" + std::string(292, '0'));
}

// A value with up to three more places than its pattern shows them; the pattern's own places
// stay, and a value of a longer tail rounds at the pattern.
TEST(FormatTest, PlacesNeededWidenThePatternByUpToThreeDecimals) {
    const struct {
        double value;
        const char* pattern;
        const char* expected;
    } cases[] = {
        // Places the pattern lacks, and those it holds.
        {0.095, "###0.00", "0.095"},
        {0.1, "###0.00", "0.10"},
        {3.25, "###0.0", "3.25"},
        {3, "###0.0", "3.0"},
        {12500.125, "#,##0.00", "12,500.125"},
        {0.0325, "0.0%", "3.25%"},
        {0.0001, "###0.0", "0.0001"},
        // A value typed in another unit, and longer tails.
        {16.25 / 3.412 * 3.412, "###0.0", "16.25"},
        {1.0000134, "###0.0", "1.0"},
        {0.745712, "###0.0", "0.7"},
        {0.00012345, "###0.0", "0.0"},
        // A pattern of whole numbers stays one.
        {2.5, "###0", "3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatWithPlacesNeeded(c.value, c.pattern), c.expected)
            << c.value << " with " << c.pattern;
    }
}

TEST(FormatTest, GeneralNumbersAndPatternsKeepThePointUnderACommaLocale) {
    const struct {
        double value;
        std::string expected;
    } cases[] = {
        {28, "28"},          {27.5, "27.5"},   {0.1 + 0.2, "0.3"},     {-3.25, "-3.25"},
        {-0.0, "0"},         {1e20, "1e+20"},  {123456.789012345678, "123456.789012346"},
        {1.0 / 3, "0.333333333333333"},
    };
    for (const bool comma : {false, true}) {
        std::optional<tests::CommaDecimalLocale> locale;
        if (comma) locale.emplace();
        for (const auto& c : cases) EXPECT_EQ(GeneralNumber(c.value), c.expected) << c.value;
        EXPECT_EQ(Format(1234.5, "#,##0.00"), "1,234.50");
    }
}

}  // namespace
}  // namespace runtime
