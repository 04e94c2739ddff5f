/*
 * Turns the gains of a window's zones into block loads, unit power, part-load factors, COPs and
 * ton-hours, through free functions that read the window and write into the caller's arrays.
 * ComputeBlockLoads comes first: ComputeUnitPower rates the pumps at the peak block it finds, and
 * the peak load and part-load power are then arguments of ComputePartLoadFactors and ComputeCOP.
 * Nothing is kept between calls, so the caller carries each result to the next step.
 * ZonesBeyondUnitCapacity and ComputeZoneTonHours need only the window.
 */
#include "calc/LoadSteps.h"

#include "runtime/RunTimeError.h"
#include "runtime/UnitFactors.h"

namespace modCalculations {
namespace {

constexpr int kBlocks = 4;
constexpr double kKBtuPerTon = 12.0;
// Hours of the day each block stands for.
constexpr double kBlockHours[kBlocks] = {4.0, 4.0, 4.0, 12.0};

// A fresh (zone, mode) array for zones 0 to zoneNumber; the extra row stays 0.
void ResizeToZones(ZoneModeArray& array, int zoneNumber) {
    // Tested before the cast: -1 would wrap round to a size of 0 and leave an array without rows.
    if (zoneNumber < 0) runtime::Raise(runtime::kSubscriptOutOfRange);
    array.assign(static_cast<size_t>(zoneNumber) + 1, PerMode{0.0, 0.0});
}

// A zone without a pump stops the calculation here instead of counting as a unit of capacity 0.
// Outputs that the caller of this helper wrote before the raise keep their new values.
const MiniPump& PumpOf(const Zone& zone) {
    if (!zone.pump()) runtime::Raise(runtime::kObjectNotSet);
    return *zone.pump();
}

// Only an exact zero gives 0; a negative or very small denominator divides as usual.
double DivideOrZero(double numerator, double denominator) {
    return denominator != 0.0 ? numerator / denominator : 0.0;
}

}  // namespace

void ComputeBlockLoads(const CalculationWindow& window, BlockModeArray& blockLoad,
                       PerMode& peakLoad, PeakBlocks& peakBlock) {
    const int zones = window.zoneNumber();
    // The sums below add to what is there, so the values of an earlier run must go first.
    for (auto& block : blockLoad) block = {0.0, 0.0};
    for (int mode = 0; mode < 2; ++mode) {
        for (int block = 0; block < kBlocks; ++block) {
            for (int zone = 0; zone < zones; ++zone) {
                blockLoad[block][mode] += window.ZoneList(zone).gains(block, mode);
            }
        }
    }
    for (int mode = 0; mode < 2; ++mode) {
        peakLoad[mode] = 0.0;
        // Starts at block 0 so that a mode without any positive load has no stale peak block.
        peakBlock[mode] = 0;
        for (int block = 0; block < kBlocks; ++block) {
            // The strict comparison keeps the first of equal loads: 30, 50, 50, 20 gives peak load
            // 50 at block 1. It also keeps a mode with only negative loads at 0.
            if (blockLoad[block][mode] > peakLoad[mode]) {
                peakLoad[mode] = blockLoad[block][mode];
                peakBlock[mode] = static_cast<int16_t>(block);
            }
        }
    }
}

void ComputeUnitPower(const CalculationWindow& window, PerMode& partLoadPower,
                      ZoneModeArray& unitPower, ZoneModeArray& unitPartLoad, PerMode& totalCapacity,
                      const PeakBlocks& peakBlock) {
    const int zones = window.zoneNumber();
    ResizeToZones(unitPower, zones);
    ResizeToZones(unitPartLoad, zones);
    for (int mode = 0; mode < 2; ++mode) {
        totalCapacity[mode] = 0.0;
        for (int zone = 0; zone < zones; ++zone) {
            const Zone& z = window.ZoneList(zone);
            const MiniPump& pump = PumpOf(z);
            const double capacity = pump.capacity(mode);
            double partLoad = 0.0;
            // A unit without capacity keeps part load 0 and so draws no power, whatever its zone
            // gains.
            if (capacity != 0.0) {
                // No lower bound: a negative gain gives a negative part load.
                partLoad = z.gains(peakBlock[mode], mode) / capacity;
                // A gain of 18 on a capacity of 24 gives 0.75; a gain of 30 would give 1.25 and is
                // held at 1, as a unit cannot draw more than its full power.
                if (partLoad > 1.0) partLoad = 1.0;
            }
            unitPartLoad[zone][mode] = partLoad;
            unitPower[zone][mode] = pump.watts(mode) * partLoad;
            // Counts the full capacity, not the share in use at the peak block.
            totalCapacity[mode] += capacity;
        }
    }
    // Runs after the loop above because it adds up the rows filled there; the extra row is left
    // out.
    for (int mode = 0; mode < 2; ++mode) {
        partLoadPower[mode] = 0.0;
        for (int zone = 0; zone < zones; ++zone) partLoadPower[mode] += unitPower[zone][mode];
    }
}

// Works out the peak blocks itself, so it does not depend on an earlier step. A zone is judged at
// the peak block of all zones together: one that exceeds its units only at another block is not
// listed.
std::vector<ZoneBeyondUnitCapacity> ZonesBeyondUnitCapacity(const CalculationWindow& window) {
    BlockModeArray blockLoad{};
    PerMode peakLoad{};
    PeakBlocks peakBlock{};
    ComputeBlockLoads(window, blockLoad, peakLoad, peakBlock);
    std::vector<ZoneBeyondUnitCapacity> found;
    for (int mode = 0; mode < 2; ++mode) {
        if (peakLoad[mode] <= 0.0) continue;  // no peak block: nothing is demanded
        for (int zone = 0; zone < window.zoneNumber(); ++zone) {
            const Zone& z = window.ZoneList(zone);
            const double load = z.gains(peakBlock[mode], mode);
            const double capacity = PumpOf(z).capacity(mode);
            // A load equal to the capacity still fits. A unit of capacity 0 is listed as soon as
            // its zone has a positive load.
            if (load > capacity) found.push_back({zone, mode, load, capacity});
        }
    }
    return found;
}

void ComputePartLoadFactors(const CalculationWindow& window, BlockModeArray& blockAverageLoad,
                            PerMode& dailyLoad, const PerMode& peakLoad, const PerMode& fullLoad,
                            bool hybrid, PerMode& partLoadFactor) {
    const int zones = window.zoneNumber();
    for (auto& block : blockAverageLoad) block = {0.0, 0.0};
    for (int mode = 0; mode < 2; ++mode) {
        for (int block = 0; block < kBlocks; ++block) {
            for (int zone = 0; zone < zones; ++zone) {
                const Zone& z = window.ZoneList(zone);
                // Spreads the days in use over the week: 70 kBtu/h on 5 days counts as 50 kBtu/h.
                blockAverageLoad[block][mode] += z.gains(block, mode) * z.days() / 7.0;
            }
        }
    }
    for (int mode = 0; mode < 2; ++mode) {
        dailyLoad[mode] = 0.0;
        for (int block = 0; block < kBlocks; ++block) {
            // The blocks differ in length, so each load is weighted by its hours; the four weights
            // add up to 24.
            dailyLoad[mode] += blockAverageLoad[block][mode] * kBlockHours[block];
        }
        // During a hybrid rerun the factor belongs to the building's full load, not to the
        // share that the ground loop keeps.
        const double load = hybrid ? fullLoad[mode] : peakLoad[mode];
        // Average loads of 10, 20, 30 and 5 give 40 + 80 + 120 + 60 = 300 kBtu a day; over a peak
        // of 30 the factor is 300 / 720, about 0.42. The peak is not weighted by days, so zones in
        // use for part of the week lower the factor even when their load is flat.
        partLoadFactor[mode] = DivideOrZero(dailyLoad[mode], 24.0 * load);
    }
}

void ComputeCOP(const CalculationWindow& window, PerMode& installedUnitPower, PerMode& heatPumpCOP,
                const PerMode& peakLoad, const PerMode& partLoadPower, const ExtraPower& extraPower,
                PerMode& systemCOP, bool hybrid, const PerMode& hybridShare,
                const PerMode& fullLoad) {
    const int zones = window.zoneNumber();
    for (int mode = 0; mode < 2; ++mode) {
        double power = 0.0;
        double capacityKW = 0.0;
        for (int zone = 0; zone < zones; ++zone) {
            const MiniPump& pump = PumpOf(window.ZoneList(zone));
            // Full power and full capacity, without regard to part load: the heat-pump COP
            // describes the installed units and not the peak block.
            power += pump.watts(mode);
            capacityKW += pump.capacity(mode) / runtime::kKBtuPerHourPerKilowatt;
        }
        installedUnitPower[mode] = power;
        // Both sides are in kW, which makes the COP a plain ratio: 36 kBtu/h is about 10.55 kW,
        // and with 2.5 kW of power the COP is about 4.2.
        heatPumpCOP[mode] = DivideOrZero(capacityKW, power);
    }
    for (int mode = 0; mode < 2; ++mode) {
        // Entries 0 and 2 of the extra power count in both modes, with or without a hybrid rerun.
        double divisor = partLoadPower[mode] + extraPower[0] + extraPower[2];
        double load = peakLoad[mode];
        // Load and divisor must change together, so that the full load is set against the power
        // that serves it. A mode with share 0 keeps its peak load even in a rerun, whereas
        // ComputePartLoadFactors goes by the hybrid flag alone.
        if (hybrid && hybridShare[mode] != 0.0) {
            load = fullLoad[mode];
            if (mode == kCooling) divisor += extraPower[3] + extraPower[5];
        }
        systemCOP[mode] = DivideOrZero(load / runtime::kKBtuPerHourPerKilowatt, divisor);
    }
}

void ComputeZoneTonHours(const CalculationWindow& window, ZoneModeArray& peakTons,
                         ZoneModeArray& tonHours) {
    const int zones = window.zoneNumber();
    // The zeros written here are also the starting values of the search for the largest load
    // below, which is why a zone with only negative gains ends at 0 tons.
    ResizeToZones(peakTons, zones);
    ResizeToZones(tonHours, zones);
    for (int mode = 0; mode < 2; ++mode) {
        for (int block = 0; block < kBlocks; ++block) {
            for (int zone = 0; zone < zones; ++zone) {
                const double tons = window.ZoneList(zone).gains(block, mode) / kKBtuPerTon;
                // Each zone's own peak, which may lie in another block than the peak of the whole
                // building.
                if (tons > peakTons[zone][mode]) peakTons[zone][mode] = tons;
            }
        }
    }
    for (int mode = 0; mode < 2; ++mode) {
        for (int zone = 0; zone < zones; ++zone) {
            // Needs the finished peak, hence the separate loop: 36 kBtu/h is 3 tons, and 1000
            // hours make 3000 ton-hours.
            tonHours[zone][mode] = window.ZoneList(zone).hours(mode) * peakTons[zone][mode];
        }
    }
}

}  // namespace modCalculations
