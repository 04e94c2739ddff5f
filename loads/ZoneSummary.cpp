/*
 * Adds up the zones' loads and pump figures for one mode, and lays out single zones as fixed-width
 * text. SummariseMode works in two passes: the peak period must be known before any pump's share
 * of the demand can be taken. Every zone passed in must have a pump, in both functions.
 */
#include "loads/ZoneSummary.h"

#include "runtime/Format.h"
#include "runtime/UnitFactors.h"

namespace modLoads {

namespace {

constexpr int kPeriods = 4;

std::string PadRight(std::string text, std::size_t width) {
    // Pads only and never cuts, so an overlong text keeps all its characters and pushes the rest
    // of the row along.
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

std::string PadLeft(std::string text, std::size_t width) {
    if (text.size() < width) text.insert(0, width - text.size(), ' ');
    return text;
}

std::string Field(double value, std::size_t width) {
    return PadLeft(runtime::Format(value, "##0.0"), width);
}

}  // namespace

ModeSummary SummariseMode(const std::vector<Zone>& zones, int mode) {
    ModeSummary summary;
    for (int period = 0; period < kPeriods; ++period) {
        double total = 0;
        // Zones are summed per period before comparing, so this is the peak of the building and
        // not the sum of each zone's own peak.
        for (const Zone& zone : zones) total += zone.gains(period, mode);
        // Ties keep the earlier period.
        if (total > summary.peakLoad) {
            summary.peakLoad = total;
            summary.peakPeriod = period;
        }
    }
    double totalPower = 0;
    for (const Zone& zone : zones) {
        const MiniPump& pump = *zone.pump();
        const double capacity = pump.capacity(mode);
        // The share of its capacity the zone needs in the peak period; not limited to 1.
        const double share = capacity != 0 ? zone.gains(summary.peakPeriod, mode) / capacity : 0.0;
        summary.totalCapacity += capacity;
        // A zone needing 30 of a capacity of 40 has a share of 0.75, so a pump of 4 kW adds 3 kW
        // here but its full 4 kW to `totalPower`.
        summary.peakDemand += pump.watts(mode) * share;
        totalPower += pump.watts(mode);
    }
    // The division turns kBtu/h into kW so that the ratio has no unit: 120 kBtu/h is about 35.2
    // kW, and over 8 kW gives a COP of about 4.4.
    if (totalPower != 0)
        summary.cop = summary.totalCapacity / runtime::kKBtuPerHourPerKilowatt / totalPower;
    return summary;
}

std::string SummaryRow(const Zone& zone, int position, int mode, bool metric) {
    const MiniPump& pump = *zone.pump();
    const double load = metric ? runtime::kKilowattsPerKBtuPerHour : 1.0;
    // The fields are 3, 8, 2, four times 6, 7, 5, 6 and 4 wide: 59 characters where every value
    // fits.
    std::string row = PadRight(std::to_string(position), 3);
    row += PadRight(pump.name().substr(0, 8), 8);
    row += PadLeft(std::to_string(pump.number()), 2);
    for (int period = 0; period < kPeriods; ++period) {
        row += Field(zone.gains(period, mode) * load, 6);
    }
    row += Field(pump.capacity(mode) * load, 7);
    row += Field(pump.watts(mode), 5);
    const bool eer = mode == 0 && !metric;
    row += Field(eer ? pump.efficiency(mode) * runtime::kEerPerCop : pump.efficiency(mode), 6);
    row += PadLeft(runtime::Format(pump.plf(mode), "#.00"), 4);
    return row;
}

}  // namespace modLoads
