// The rating boxes of a loads window's pump frame: each box's member of the zone's pump, and
// the pattern a box left at 0 shows.
#pragma once

#include <string_view>

#include "zones/MiniPump.h"
#include "runtime/RunTimeError.h"

namespace modLoads {

struct PumpValueBox {
    const char* name;
    double (MiniPump::*get)(int) const;
    void (MiniPump::*set)(int, double);
    const char* leavePattern;
};

inline constexpr PumpValueBox kPumpValueBoxes[] = {
    {"LOCapacityText", &MiniPump::capacity, &MiniPump::setCapacity, "###0.0"},
    {"LOPowerText", &MiniPump::watts, &MiniPump::setWatts, "###0.00"},
    {"LOCOPText", &MiniPump::efficiency, &MiniPump::setEfficiency, "###0.0"},
    {"LOFlowRateText", &MiniPump::flowRate, &MiniPump::setFlowRate, "###0.0"},
    {"LOPLFText", &MiniPump::plf, &MiniPump::setPlf, "###0.00"},
};

// The row of box `name`; error 438 for a box that is none of them.
inline const PumpValueBox& PumpValueBoxNamed(std::string_view name) {
    for (const PumpValueBox& row : kPumpValueBoxes) {
        if (name == row.name) return row;
    }
    runtime::Raise(runtime::kMemberNotFound);
}

}  // namespace modLoads
