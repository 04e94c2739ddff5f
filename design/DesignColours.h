// The text colours of the design windows' results, as 0x00BBGGRR values: the governing mode's
// cooling and heating colours and the grey of the mode that does not govern.
#pragma once

#include <cstdint>

namespace design_colours {

inline constexpr uint32_t kBlack = 0x000000;
inline constexpr uint32_t kGrey = 0x777777;
inline constexpr uint32_t kCoolingColour = 0x883030;
inline constexpr uint32_t kHeatingColour = 0x5050BB;

}  // namespace design_colours
