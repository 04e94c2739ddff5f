// The US English resource texts that the finance model stores and shows, for tests.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "finance/TextLookup.h"

namespace finance::testing {

inline TextLookup EnglishTexts() {
    // Being static, the table is built once, on the first call, and lives until the program ends.
    // The returned function uses it without a capture, so it stays valid after this call and can
    // be kept by a model.
    static const std::map<int32_t, std::string> kTexts = {
        {2224, "Water"},
        {9003, "Boiler"},
        {9052, "None"},
        {11002, "Geothermal"},
        {11020, "Cooling Tower"},
        {11021, "Chiller"},
        {11022, "Air-cooled Chiller"},
        {11023, "Water-cooled Chiller"},
        {11024, "Unitary Air Conditioner"},
        {11042, "Furnace"},
        {11043, "Air-Source Heat Pump"},
        {11044, "Gas-Fired Heat Pump"},
        {11045, "Geothermal Heat Pump"},
        {11071, "Incentives"},
        {11110, "Electricity"},
        {11111, "Fuel Oil"},
        {11112, "Natural Gas"},
        {11113, "Propane"},
        {11114, "Wood"},
        {11115, "Coal"},
        {11152, "Biomass"},
        {11209, "Hybrid Type"},
        {11253, "Alternate"},
    };
    // An id that is not in the table gives an error text instead of throwing, so a missing entry
    // shows up as that text in a name or label.
    return [](int32_t id) {
        const auto found = kTexts.find(id);
        return found == kTexts.end() ? std::string("Error : No Local Data") : found->second;
    };
}

}  // namespace finance::testing
