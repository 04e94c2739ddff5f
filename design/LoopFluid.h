// The fluid a design's ground loop carries: water, an antifreeze of the fluid list or a fluid
// the user names, with its antifreeze share and the properties the sizing uses. English units.
// Every design holds one; the fluid page's automatic entry fills it in.
#pragma once

#include <cstdint>
#include <string>

namespace design_fluid {

struct LoopFluid {
    int16_t fluidType = 0;           // 0-6 the fluid list, 7 a typed name
    std::string otherFluidName;      // the typed name when fluidType is 7
    double percentAntifreeze = 100;  // percent by weight
    double freezePoint = 32;         // deg F
    double specificHeat = 1.0;       // Btu/(lb F)
    double fluidDensity = 62.4;      // lb/ft3

    bool operator==(const LoopFluid&) const = default;
};

}  // namespace design_fluid
