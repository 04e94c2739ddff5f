/*
 * Steps a borehole field through its months, alternating an average step (odd s) and a peak step
 * (even s), and gathers monthly rows, temperature extremes and seasonal efficiency. Each step
 * turns loads and pump power into a ground load per foot, gives its change from the step before to
 * the ground response, and derives fluid temperatures from the wall temperature returned. An
 * average step's inlet rates the pumps for that month's peak and the next month's average, so the
 * steps must run in order.
 */
#include "design/borehole/MonthlySimulation.h"

#include <cmath>

#include "runtime/CheckedMath.h"
#include "runtime/Rounding.h"
#include "runtime/RunTimeError.h"

namespace borehole {

namespace {

constexpr double kMonthSeconds = 2678400;  // every month is 31 days on the time grid
constexpr double kMonthHours = 744;
constexpr double kMaxRatingTemp = 120;  // deg F, average steps only
// Loads are spread over these 365 days, while the time grid advances 372 days a year.
constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

int MonthCount(double years) { return runtime::CInt(years * 12); }

}  // namespace

void CheckMonthlyRun(const MonthlyInputs& in) {
    CheckSized(in);
    if (MonthCount(in.years) <= 0) throw RunRefused(RunRefusal::kNoTimeSteps);
    // Each month's peak step lasts both modes' hours at peak: a step of no length, or a peak
    // that fills the month, has no logarithm.
    const auto& hours = in.hoursAtPeak;
    // Written as negated comparisons so that NaN is refused too; 372 h in each mode makes 744 and
    // is refused.
    if (!(hours[0] > 0) || !(hours[1] > 0) || !(hours[0] + hours[1] < kMonthHours)) {
        throw RunRefused(RunRefusal::kPeakHours);
    }
}

MonthlyResult SimulateMonths(const MonthlyInputs& in, const PumpPower& pumpPower,
                             const std::function<void()>& everyFiveYears, Superposition method) {
    CheckMonthlyRun(in);
    const int n = MonthCount(in.years);
    const FieldConstants field = DeriveFieldConstants(in);
    const int steps = 2 * n;
    const double T0 = in.groundTemp;
    const double L = in.totalLength;
    const double peakHours = in.hoursAtPeak[0] + in.hoursAtPeak[1];
    std::vector<double> t(steps + 1, 0.0);
    for (int m = 1; m <= n; ++m) {
        // With 8 peak hours, t[1] is 2649600 and t[2] is 2678400: the peak closes the month.
        t[2 * m - 1] = t[2 * m - 2] + kMonthSeconds - peakHours * 3600;
        t[2 * m] = t[2 * m - 1] + peakHours * 3600;
    }
    GroundResponse ground(in.gFunction, t, field.ts, method);
    const double alpha = field.alpha;
    const double rb = field.rb;
    const double mc = field.mc;
    const double twoPiK = field.twoPiK;

    // Index 0 stays zero, so month 1 starts from an unloaded ground.
    std::vector<double> Qa(n + 1, 0.0), Qp(n + 1, 0.0), yc(n + 1, 0.0), yh(n + 1, 0.0),
        E(steps + 1, 0.0);
    std::vector<double> Tb(steps + 3, T0), Tf(steps + 3, T0), EWT(steps + 3, T0),
        ExWT(steps + 3, T0), EWTmax(steps + 3, T0), EWTmin(steps + 3, T0);
    MonthlyResult result;
    static_cast<TimeStepExtremes&>(result) = ExtremesAtGround(T0);
    std::array<double, 2> energy{};
    std::array<double, 2> qa{};
    // Pulses set by one month's peak step and read in the next month's average step; zero in month
    // 1.
    double Pc = 0, Ph = 0;
    double rating = T0;

    for (int s = 1; s <= steps; ++s) {
        const bool average = s % 2 == 1;
        const int m = average ? (s + 1) / 2 : s / 2;
        const int mi = (m - 1) % 12;
        if (!average && (s / 2) % 60 == 0 && everyFiveYears) everyFiveYears();
        double Q = 0;
        double dq = 0;
        if (average) {
            for (int mode = 0; mode < 2; ++mode) {
                qa[mode] = in.totalLoads[mi][mode] * 1000 * GroundEnergyShare(in, mode) /
                           (L * 24 * kDays[mi]);
            }
            // Limits the inlet left by the previous month; the peak step reads the fresh, uncapped
            // one.
            if (rating > kMaxRatingTemp) rating = kMaxRatingTemp;
            const auto W = RatedPower(pumpPower, rating, qa[0], qa[1]);
            const double ec = W[0] * L * 24 * kDays[mi] / 1000;
            const double eh = W[1] * L * 24 * kDays[mi] / 1000;
            E[s] = ec + eh;
            energy[0] += ec;
            energy[1] += eh;
            // Heat put into the ground is negative: 10 of cooling at 1 W gives -13.412, 10 of
            // heating gives 6.588.
            Qa[m] = (-qa[0] - 3.412 * W[0]) + (qa[1] - 3.412 * W[1]);
            dq = Qa[m] - Qp[m - 1];
            Q = Qa[m];
        } else {
            std::array<double, 2> qp{};
            for (int mode = 0; mode < 2; ++mode) {
                qp[mode] = in.peakLoads[mi][mode] * (1 - in.hybridPercent[mode] / 100) / L;
            }
            const auto W = RatedPower(pumpPower, rating, qa[0], qa[1]);
            yc[m] = -qp[0] - 3.412 * W[0];
            yh[m] = qp[1] - 3.412 * W[1];
            // Mean weighted by hours: -12 for 6 h and 4 for 2 h give -8.
            Qp[m] = (yc[m] * in.hoursAtPeak[0] + yh[m] * in.hoursAtPeak[1]) / peakHours;
            dq = Qp[m] - Qa[m];
            Q = Qp[m];
        }
        const double wall = ground.AddStep(s, -dq / twoPiK, T0);
        const int slot = s + 2;
        Tb[slot] = wall;
        Tf[slot] = wall - in.boreResistance * Q;
        // Entering and exit temperatures lie equally far either side of Tf, L * Q / mc apart.
        EWT[slot] = Tf[slot] + L * Q / (2 * mc);
        ExWT[slot] = 2 * Tf[slot] - EWT[slot];
        if (!average) {
            // The peak pulses stay in force until the next peak step.
            Pc = -yc[m] / (2 * twoPiK) *
                 runtime::Log(4 * alpha * in.hoursAtPeak[0] * 3600 / (rb * rb));
            Ph = -yh[m] / (2 * twoPiK) *
                 runtime::Log(4 * alpha * in.hoursAtPeak[1] * 3600 / (rb * rb));
            continue;
        }
        rating = EWT[slot];
        EWTmax[slot] = EWT[slot] + Pc;
        EWTmin[slot] = EWT[slot] + Ph;
        // Uses last month's peak load, the one that Pc was computed from.
        const double exitMax = EWTmax[slot] - L * yc[m - 1] / mc;
        const double exitMin = EWTmin[slot] - L * yh[m - 1] / mc;
        // Shown in report row m + 1, which holds this step's temperatures.
        KeepExtremes(result, {EWT[slot], ExWT[slot], EWTmax[slot], exitMax, EWTmin[slot], exitMin},
                     m + 1);
    }

    // The mean month of the loads against the mean month of the run's pump energy.
    for (int mode = 0; mode < 2; ++mode) {
        double annual = 0;
        for (int month = 0; month < 12; ++month) {
            annual += in.totalLoads[month][mode] * 1000 * GroundEnergyShare(in, mode);
        }
        result.seasonalCOP[mode] = SeasonalCOP(annual / 12, energy[mode] / n);
    }
    result.rows.resize(n);
    for (int m = 1; m <= n; ++m) {
        const int slot = 2 * m - 1;
        // E is indexed by step but the temperatures by step + 2, so one slot pairs this month's
        // energy with the previous month's temperatures.
        result.rows[m - 1] = {Qa[m],      E[slot],   Tb[slot],     Tf[slot],
                              ExWT[slot], EWT[slot], EWTmin[slot], EWTmax[slot]};
    }
    return result;
}

}  // namespace borehole
