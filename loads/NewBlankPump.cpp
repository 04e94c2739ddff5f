/*
 * Builds a heat pump record with standard test temperatures and corrections that change nothing,
 * ready to be filled in. The record is put together in a local and moved into the target as the
 * last step, so the target keeps its old contents until the new ones are complete. The pump type
 * selects the load-side temperatures; ratings are left at 0.
 */
#include "loads/NewBlankPump.h"

#include <array>
#include <chrono>
#include <ctime>

namespace modLoads {

namespace {

using heatpumps::kCooling;
using heatpumps::kHeating;

// These counts size the tables and bound the loops that index the pump's parts, so both must
// change together.
constexpr int kRatingRows = 6;
constexpr int kLoadPoints = 5;

// Source rating rows, deg F: 0-2 heating, 3-5 cooling.
constexpr std::array<double, kRatingRows> kRatingTemperatures = {35, 50, 70, 75, 85, 95};
// Load-side entering temperatures, deg F, per mode.
constexpr std::array<double, kLoadPoints> kWaterCooling = {50, 53, 55, 57, 60};
constexpr std::array<double, kLoadPoints> kWaterHeating = {90, 100, 110, 115, 120};
constexpr std::array<double, kLoadPoints> kAirCooling = {61, 64, 67, 70, 73};
constexpr std::array<double, kLoadPoints> kAirHeating = {60, 65, 70, 75, 80};
// Load flow, percent of the nominal flow.
constexpr std::array<double, kLoadPoints> kFlowPercents = {80, 90, 100, 110, 120};

// The C library counts years from 1900 and months from 0, hence the two offsets. The date is the
// local one, not UTC.
runtime::Date Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return runtime::Date{std::chrono::year{local.tm_year + 1900},
                         std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                         std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

void SetLoadPoints(heatpumps::pump& p, int16_t pumpType) {
    // Any type other than water-to-air gets the water temperatures.
    const bool air = pumpType == heatpumps::kWaterToAir;
    const auto& cooling = air ? kAirCooling : kWaterCooling;
    const auto& heating = air ? kAirHeating : kWaterHeating;
    for (int i = 0; i < kLoadPoints; ++i) {
        const auto s = static_cast<std::size_t>(i);
        p.eat(i).temperature(kCooling) = cooling[s];
        p.eat(i).temperature(kHeating) = heating[s];
        for (int mode = kCooling; mode <= kHeating; ++mode) {
            // Flow percentages are the same for both modes and both kinds of pump.
            p.elf(i).percent(mode) = kFlowPercents[s];
            p.eat(i).capacityCorrection(mode) = 1.0;
            p.eat(i).wattsCorrection(mode) = 1.0;
            p.elf(i).capacityCorrection(mode) = 1.0;
            p.elf(i).wattsCorrection(mode) = 1.0;
        }
    }
}

// Each correction cubic becomes the constant 1; the source curves stay 0.
void SetNeutralCorrections(heatpumps::coefficients& c) {
    for (int mode = kCooling; mode <= kHeating; ++mode) {
        // Index 0 is the constant term. With the higher terms left at 0 the cubic gives 1 at any
        // temperature or flow.
        c.capacityCorrection(0, mode) = 1.0;
        c.wattsCorrection(0, mode) = 1.0;
        c.capacityFlowCorrection(0, mode) = 1.0;
        c.wattsFlowCorrection(0, mode) = 1.0;
    }
}

}  // namespace

void NewBlankPump(heatpumps::pump& target, int16_t pumpType) {
    heatpumps::pump blank;  // every part exists, every value 0 and every text empty
    blank.pumpType = pumpType;
    for (int f = 0; f <= 1; ++f) {
        for (int mode = kCooling; mode <= kHeating; ++mode) blank.flowCf(f, mode) = 1.0;
    }
    blank.seriesInfo.currentDate = Today();
    // The rating rows' flows, capacities and powers stay 0.
    for (int row = 0; row < kRatingRows; ++row) {
        blank.ewt(row).temperature = kRatingTemperatures[static_cast<std::size_t>(row)];
    }
    SetLoadPoints(blank, pumpType);
    SetNeutralCorrections(blank.coefficients);
    // Replaces the whole record, so nothing of the target's former values survives.
    target = std::move(blank);
}

}  // namespace modLoads
