// What the monthly and hourly simulations of a sized borehole field share: the field's inputs,
// the heat pump's power, the extremes and seasonal COPs they keep, and the superposition of
// load steps through the field's g-function table. English units (deg F, ft, Btu/h, kW).
//
// Engine code. A run that cannot start (an unsized field, no time steps) is refused before
// anything is computed; a property of 0 (conductivity, diffusivity) raises division by zero.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "calc/GFunctionTable.h"
#include "runtime/RunTimeError.h"

namespace borehole {

// Why a run cannot start.
enum class RunRefusal {
    kNotSized,     // no length, no bores or no flow: Calculate has not sized the field
    kNoTimeSteps,  // the prediction time rounds to no step
    kPeakHours,    // hours at peak not above 0, or together filling the month
};

// Carries the run-time error the arithmetic would have met (11, or 5 for the hours at peak,
// unless the run names its own), so that a caller without a text of its own still reports it;
// a window names the reason.
class RunRefused : public runtime::RunTimeError {
public:
    explicit RunRefused(RunRefusal reason);
    RunRefused(RunRefusal reason, int32_t errorNumber);
    RunRefusal reason() const { return reason_; }

private:
    RunRefusal reason_;
};

struct FieldInputs {
    double groundTemp = 0;      // T0, deg F
    double conductivity = 0;    // Btu/(h ft F)
    double diffusivity = 0;     // ft2/day
    double boreDiameter = 0;    // in
    double boreResistance = 0;  // h ft F/Btu
    double fluidDensity = 0;    // lb/ft3
    double specificHeat = 0;    // Btu/(lb F)
    double totalLength = 0;     // L, ft
    double boreDepth = 0;       // H, ft
    double flow = 0;            // gpm of the design mode
    double years = 0;
    std::array<double, 2> hybridPercent{};
    std::array<double, 2> peakOnly{};
    modGFunction::GFunctionTable gFunction{};
};

// Refuses a field without length, depth or flow (kNotSized).
void CheckSized(const FieldInputs& in);

// The share of a mode's load energy that the ground loop carries: the hybrid unit takes its
// percent of it, unless "Peak" limits the unit to the peaks. The steps' loads and the seasonal
// COP both take this share, so that the COP compares the energy the pump actually met.
double GroundEnergyShare(const FieldInputs& in, int mode);

// Load carried (Btu) per kWh of pump energy, as a COP over the same period; 0 without energy.
double SeasonalCOP(double load, double energy);

// Compressor power per foot (W/ft) per mode at a rating temperature and the step's loads per
// foot; an empty function runs without heat-pump power.
using PumpPower =
    std::function<std::array<double, 2>(double ratingTemp, double coolingLoad, double heatingLoad)>;
std::array<double, 2> RatedPower(const PumpPower& pump, double rating, double qc, double qh);

// Extremes of the entering water temperature: (0 maximum, 1 minimum; 0 temperature, 1 the
// report row), the exit temperatures at the steps that set them, and the seasonal COPs.
struct TimeStepExtremes {
    std::array<std::array<double, 2>, 2> inletAvgMaxMin{};
    std::array<std::array<double, 2>, 2> inletPkMaxMin{};
    std::array<double, 2> outletAvgMaxMin{};
    std::array<double, 2> outletPkMaxMin{};
    std::array<double, 2> seasonalCOP{};
};

// All temperatures at T0 and all rows at 0.
TimeStepExtremes ExtremesAtGround(double groundTemp);

// A step's entering and exit temperatures, average and at the cooling (max) and heating (min)
// peaks.
struct StepTemperatures {
    double EWT = 0, ExWT = 0;
    double EWTmax = 0, ExWTmax = 0;
    double EWTmin = 0, ExWTmin = 0;
};
// Keeps the step's temperatures where they reach a kept extreme, with `row` as the report row
// that shows them; equal values replace the kept one, so the last of equal extremes wins.
void KeepExtremes(TimeStepExtremes& kept, const StepTemperatures& step, double row);

// g at x = ln(t/ts): row 0 below the table, the last row above 8, else linear between rows.
double InterpolateG(const modGFunction::GFunctionTable& table, double x);

// The field's quantities both simulations derive from the inputs. Refuses an unsized field
// (CheckSized); raises 11 (division by zero) for a flow capacity rate, conductivity or
// diffusivity that is not above 0: a property is missing.
struct FieldConstants {
    double alpha = 0;   // m2/s
    double ts = 0;      // s
    double rb = 0;      // m
    double mc = 0;      // Btu/(h F)
    double twoPiK = 0;  // Btu/(h ft F)
};
FieldConstants DeriveFieldConstants(const FieldInputs& in);

// How the wall temperature sums the earlier load changes: as written, with a logarithm and a
// table lookup for every pair of steps, or with g tabulated once per time lag. Both add the
// same terms in the same order, so they give the same numbers; the lag table is used only
// where the time grid is exact in whole seconds (otherwise the sums run as written).
enum class Superposition { kAsWritten, kLagTable };

// The wall temperature change at the end of each step of a time grid t(0..S) (s): step s
// sums w(i) x g(ln((t(s) - t(i-1)) / ts)) over i = 1..s, w(i) being the weighted load change
// of step i. Steps are added one at a time, so that each step's weight may depend on the
// temperatures before it.
class GroundResponse {
public:
    GroundResponse(const modGFunction::GFunctionTable& table, std::vector<double> times, double ts,
                   Superposition method);

    // Sets w(s) and returns `start` plus the terms of step s, added one by one in the order of
    // i; s runs 1, 2, ... in order.
    double AddStep(int s, double weight, double start);

private:
    bool LagsRepeat() const;
    void TabulateLags();

    const modGFunction::GFunctionTable& table_;
    std::vector<double> t_;
    double ts_;
    bool useLags_;
    std::vector<double> weights_;
    // g by lag s - (i - 1) and the parity of s: lagG_[parity][lag].
    std::array<std::vector<double>, 2> lagG_;
};

}  // namespace borehole
