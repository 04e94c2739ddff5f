#include "runtime/ShownPlaces.h"

#include <gtest/gtest.h>

namespace runtime {
namespace {

TEST(ShownPlacesTest, RoundUpGivesTheLeastShownValueThatIsNotBelow) {
    struct Case {
        double value;
        int decimals;
        double expected;
    };
    const Case cases[] = {
        {21.35, 1, 21.4},
        {21.3, 1, 21.3},  // as typed: no step past a value already shown
        {21.300000000000004, 1, 21.4},
        {21.31, 1, 21.4},
        {21.96, 1, 22},
        {6.5075, 1, 6.6},
        {290.7, 0, 291},
        {-21.35, 1, -21.3},
        {0, 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoundUp(c.value, c.decimals), c.expected) << c.value << " at " << c.decimals;
    }
}

TEST(ShownPlacesTest, PlacesApartShowTheValueOnItsOwnSideOfTheReference) {
    struct Case {
        double value, reference;
        ApartPlaces places;
    };
    const Case cases[] = {
        {20.04, 20, {2, 1}},
        {20.05, 20, {1, 1}},  // 20.1
        {21.3, 20, {1, 1}},
        {19.96, 20, {2, 1}},  // 19.96 below 20.0, where one place says 20.0
        {20.0000002, 20, {7, 1}},
        {20, 20, {1, 1}},  // equal: nothing tells them apart
        // 20 F in Celsius is 11.11...; 11.12 is beyond its 11.1 at two places.
        {11.12, 20.0 * 5 / 9, {2, 1}},
        {84.99, 85, {2, 1}},
        // 84.99 F against 85 F in Celsius: 29.437 below 29.444, where 29.44 reads as both.
        {29.437328760475143, 29.444444444444443, {3, 3}},
        {20.000000000000004, 20, {15, 15}},
    };
    for (const Case& c : cases) {
        const ApartPlaces places = PlacesApart(c.value, c.reference, 1);
        EXPECT_EQ(places.value, c.places.value) << c.value;
        EXPECT_EQ(places.reference, c.places.reference) << c.value;
    }
}

}  // namespace
}  // namespace runtime
