// The zone manager's summary of all zones: per mode the building's peak design-day load and
// the time-of-day period it falls in, the installed capacity, the electrical demand in that
// period and the COP of all pumps together; and the fixed-width text rows of the zone lists.
//
// Engine code, reads zones only. A pump without capacity adds no demand, and pumps without
// power give a COP of 0.
#pragma once

#include <string>
#include <vector>

#include "zones/Zone.h"

namespace modLoads {

struct ModeSummary {
    double peakLoad = 0;       // kBtu/h; 0 when no period has a positive building total
    int peakPeriod = 0;        // 0-3; the first period when no total is positive
    double totalCapacity = 0;  // kBtu/h
    double peakDemand = 0;     // kW
    double cop = 0;            // total capacity (kW) over total power
};

ModeSummary SummariseMode(const std::vector<Zone>& zones, int mode);

// One row of a summary list: position, pump name (8 characters), units, the four period loads,
// capacity, power, COP (EER for cooling in English units) and part-load factor. Loads and
// capacity in kW when `metric`. A value wider than its field widens the row.
std::string SummaryRow(const Zone& zone, int position, int mode, bool metric);

}  // namespace modLoads
