// A ground-loop sizing engine on a fake calculation window that holds the zones of a test, with
// the one small zone the borehole and horizontal sizing tests start from.
#pragma once

#include <array>
#include <utility>

#include "calc/testing/FakeCalculationWindow.h"

namespace design_test {

// Cooling peaks at 36 kBtu/h in the afternoon block, heating at 30 kBtu/h in the night block;
// 3-ton units; the equivalent full-load hours as given.
inline calc_test::ZoneLoads OneOfficeZone(const std::array<double, 2>& fullLoadHours) {
    calc_test::ZoneLoads loads;
    loads.gains = {{{24, 20}, {36, 20}, {30, 20}, {10, 30}}};
    loads.hours = fullLoadHours;
    loads.days = 7;
    loads.capacity = {36, 30};
    loads.watts = {3, 2.5};
    return loads;
}

template <typename Engine, typename Design, typename State>
struct SizingRun {
    calc_test::FakeCalculationWindow window;
    Design design;
    State state;
    Engine sizing{design, state, window};

    SizingRun(const calc_test::ZoneLoads& loads, Design start) : design(std::move(start)) {
        window.zones.push_back(calc_test::MakeZone(loads));
    }
};

}  // namespace design_test
