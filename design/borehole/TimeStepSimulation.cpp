#include "design/borehole/TimeStepSimulation.h"

#include <cmath>
#include <utility>

#include "runtime/CheckedMath.h"
#include "runtime/RunTimeError.h"

namespace borehole {

namespace {

constexpr double kPi = 3.1415926535;
constexpr double kDiffusivityPerSI = 930001.85856;
constexpr double kExactSeconds = 9007199254740992.0;  // 2^53: whole numbers stay exact below

bool IsPositive(double value) { return value > 0; }

// Keeps an entering temperature and its exit temperature where the entering one reaches the
// kept maximum (0) or minimum (1); NaN reaches neither.
void KeepExtreme(std::array<std::array<double, 2>, 2>& keptInlet,
                 std::array<double, 2>& keptOutlet, int extreme, double inlet, double outlet,
                 double row) {
    const double kept = keptInlet[extreme][0];
    const bool reached = extreme == 0 ? inlet >= kept : inlet <= kept;
    if (!reached) return;
    keptInlet[extreme] = {inlet, row};
    keptOutlet[extreme] = outlet;
}

}  // namespace

RunRefused::RunRefused(RunRefusal reason)
    : RunRefused(reason, reason == RunRefusal::kPeakHours ? runtime::kInvalidProcedureCall
                                                          : runtime::kDivisionByZero) {}

RunRefused::RunRefused(RunRefusal reason, int32_t errorNumber)
    : runtime::RunTimeError(errorNumber), reason_(reason) {}

void CheckSized(const FieldInputs& in) {
    for (double needed : {in.totalLength, in.boreDepth, in.flow}) {
        if (!IsPositive(needed)) throw RunRefused(RunRefusal::kNotSized);
    }
}

double GroundEnergyShare(const FieldInputs& in, int mode) {
    return 1 - in.hybridPercent[mode] * (1 - in.peakOnly[mode]) / 100;
}

double SeasonalCOP(double load, double energy) {
    return energy != 0 ? load / energy / 1000 / 3.412 : 0;
}

std::array<double, 2> RatedPower(const PumpPower& pump, double rating, double qc, double qh) {
    return pump ? pump(rating, qc, qh) : std::array<double, 2>{0, 0};
}

TimeStepExtremes ExtremesAtGround(double groundTemp) {
    TimeStepExtremes extremes;
    extremes.inletAvgMaxMin = {{{groundTemp, 0}, {groundTemp, 0}}};
    extremes.inletPkMaxMin = {{{groundTemp, 0}, {groundTemp, 0}}};
    extremes.outletAvgMaxMin = {groundTemp, groundTemp};
    extremes.outletPkMaxMin = {groundTemp, groundTemp};
    return extremes;
}

void KeepExtremes(TimeStepExtremes& kept, const StepTemperatures& step, double row) {
    KeepExtreme(kept.inletAvgMaxMin, kept.outletAvgMaxMin, 0, step.EWT, step.ExWT, row);
    KeepExtreme(kept.inletAvgMaxMin, kept.outletAvgMaxMin, 1, step.EWT, step.ExWT, row);
    KeepExtreme(kept.inletPkMaxMin, kept.outletPkMaxMin, 0, step.EWTmax, step.ExWTmax, row);
    KeepExtreme(kept.inletPkMaxMin, kept.outletPkMaxMin, 1, step.EWTmin, step.ExWTmin, row);
}

double InterpolateG(const modGFunction::GFunctionTable& table, double x) {
    if (x < -15) return table[0][1];
    if (x > 8) return table[modGFunction::kTableRows - 1][1];
    const int row = static_cast<int>(std::floor(2 * (x + 15)));
    if (row >= modGFunction::kTableRows - 1) return table[row][1];
    return table[row][1] * (table[row + 1][0] - x) / 0.5 +
           table[row + 1][1] * (x - table[row][0]) / 0.5;
}

FieldConstants DeriveFieldConstants(const FieldInputs& in) {
    FieldConstants field;
    CheckSized(in);
    field.mc = in.flow * in.specificHeat * 0.1337 * in.fluidDensity * 60;
    field.twoPiK = 2 * kPi * in.conductivity;
    // A missing property would divide by zero somewhere in the run; say so before anything is
    // computed.
    for (double needed : {field.mc, field.twoPiK, in.diffusivity}) {
        if (!IsPositive(needed)) runtime::Raise(runtime::kDivisionByZero);
    }
    field.alpha = in.diffusivity / kDiffusivityPerSI;
    const double depth = in.boreDepth * 0.3048;
    field.ts = depth * depth / (9 * field.alpha);
    field.rb = in.boreDiameter / 24 * 0.3048;
    return field;
}

GroundResponse::GroundResponse(const modGFunction::GFunctionTable& table,
                               std::vector<double> times, double ts, Superposition method)
    : table_(table), t_(std::move(times)), ts_(ts), weights_(t_.size(), 0.0) {
    useLags_ = method == Superposition::kLagTable && LagsRepeat();
    if (useLags_) TabulateLags();
}

// The grid's step lengths alternate with the parity of the step (the monthly average and peak
// steps; every hourly step alike), and every time is a whole number of seconds, so that
// t(s) - t(j) is computed exactly and equals every other difference of the same lag and
// parity.
bool GroundResponse::LagsRepeat() const {
    for (size_t s = 0; s < t_.size(); ++s) {
        if (!(std::abs(t_[s]) < kExactSeconds) || std::trunc(t_[s]) != t_[s]) return false;
        if (s >= 3 && t_[s] - t_[s - 1] != t_[s - 2] - t_[s - 3]) return false;
    }
    return true;
}

void GroundResponse::TabulateLags() {
    const int last = static_cast<int>(t_.size()) - 1;
    for (int parity = 0; parity <= 1; ++parity) {
        lagG_[parity].assign(t_.size(), 0.0);
        for (int lag = 1; lag <= last; ++lag) {
            // The earliest step of this parity that reaches back `lag` steps.
            const int from = (lag + parity) % 2 == 0 ? 0 : 1;
            const int s = from + lag;
            if (s > last) continue;
            lagG_[parity][lag] = InterpolateG(table_, runtime::Log((t_[s] - t_[from]) / ts_));
        }
    }
}

double GroundResponse::AddStep(int s, double weight, double start) {
    weights_[s] = weight;
    double sum = start;
    if (useLags_) {
        const double* g = lagG_[s % 2].data();
        for (int i = 1; i <= s; ++i) sum += weights_[i] * g[s - i + 1];
        return sum;
    }
    for (int i = 1; i <= s; ++i) {
        sum += weights_[i] * InterpolateG(table_, runtime::Log((t_[s] - t_[i - 1]) / ts_));
    }
    return sum;
}

}  // namespace borehole
