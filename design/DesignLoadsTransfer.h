// The loads transfers between a design window and the loads window it is linked to, as every
// design window takes them: the pull copies the loads window's zones, zone file, series and
// design conditions into the design's own copy; the push rebuilds the loads window from that
// copy. Both light the link lights for a quarter second (on a monotonic clock, with other
// windows' events running), write the design's project information into the loads window and
// end quietly when the loads window went away meanwhile. A transfer asked for while one of the
// same window runs is not started.
//
// What differs between the design windows comes in LoadsTransferOptions: how the window takes
// the design conditions onto its fluid page, and what the loads window shows afterwards.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

class DesignWindow;
class LoadsWindow;

struct LoadsTransferOptions {
    // Stores the pulled flow rate (gpm per ton) and inlet temperatures (deg F) and redraws the
    // fluid page, without pushing them back.
    std::function<void(double flowRate, const std::array<double, 2>& inletTemp)> takeConditions;
    // The design conditions to push.
    double flowRate = 0;
    std::array<double, 2> inletTemp{};
    // The loads window's hours and days inputs after a transfer.
    bool showHoursAndDays = true;
    // The push names the design's file in the loads window (Untitled.zon without one), and
    // shows Untitled.zon for a design without a working zone file.
    bool pushFileNames = false;
};

// What the pull remembers of the loads window for the next push.
struct LoadsTransferState {
    bool loadsSaveEnabled = false;
    int16_t selectedZoneIndex = 0;
    bool transferring = false;
};

// True when the zones taken differ from the copy the design held (the results are then stale).
bool PullLoads(DesignWindow& window, LoadsTransferState& state,
               const LoadsTransferOptions& options);
void PushLoads(DesignWindow& window, LoadsTransferState& state,
               const LoadsTransferOptions& options);
