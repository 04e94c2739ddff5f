// A small sized field for the simulation tests: 1000 ft in 10 bores of 100 ft, 10 gpm of water
// (mc = 10 x 1 x 0.1337 x 62.4 x 60 = 5005.728 Btu/(h F)), ground at 50 F, k = 1, Rb = 0.2,
// over one year, with the g-function `g(x)` at every row x of the table.
#pragma once

#include <functional>
#include <optional>

#include "design/borehole/TimeStepSimulation.h"

namespace borehole {

// A row of a table of the runs that cannot start: what is wrong, how a good input is spoilt,
// and the reason the run gives.
template <typename Input>
struct RefusedInput {
    const char* what;
    void (*spoil)(Input&);
    RunRefusal reason;
};

// The reason `run` was refused for, or none when it ran.
inline std::optional<RunRefusal> RefusalOf(const std::function<void()>& run) {
    try {
        run();
    } catch (const RunRefused& refused) {
        return refused.reason();
    }
    return std::nullopt;
}

template <typename G>
FieldInputs SmallField(G g) {
    FieldInputs in;
    in.groundTemp = 50;
    in.conductivity = 1;
    in.diffusivity = 1;
    in.boreDiameter = 6;
    in.boreResistance = 0.2;
    in.fluidDensity = 62.4;
    in.specificHeat = 1;
    in.totalLength = 1000;
    in.boreDepth = 100;
    in.flow = 10;
    in.years = 1;
    for (int row = 0; row < modGFunction::kTableRows; ++row) {
        const double x = -15 + 0.5 * row;
        in.gFunction[row] = {x, g(x)};
    }
    return in;
}

}  // namespace borehole
