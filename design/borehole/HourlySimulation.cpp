/*
 * Steps a sized field through its hours. SimulateHours first runs CheckHourlyRun, then turns each
 * hour's loads and rated power into a net ground load Q, passes the change in Q to the
 * GroundResponse, and derives the borehole and fluid temperatures. Each hour's EWT rates the next
 * hour's power, so the hours must run in order.
 */
#include "design/borehole/HourlySimulation.h"

#include "runtime/Rounding.h"
#include "runtime/RunTimeError.h"

namespace borehole {

namespace {

constexpr double kHourSeconds = 3600;
constexpr double kMaxRatingTemp = 120;  // deg F

}  // namespace

int32_t HourCount(double years) { return runtime::CLng(years * kHoursPerYear); }

void CheckHourlyRun(const FieldInputs& in, int hours) {
    CheckSized(in);
    // No hours index the loads table before its first hour.
    if (hours < 1) throw RunRefused(RunRefusal::kNoTimeSteps, runtime::kSubscriptOutOfRange);
}

HourlyResult SimulateHours(const FieldInputs& in, const HourlyLoadTable& loads, int hours,
                           const PumpPower& pumpPower, Superposition method) {
    CheckHourlyRun(in, hours);
    if (hours > kHoursPerYear) runtime::Raise(runtime::kSubscriptOutOfRange);
    const FieldConstants field = DeriveFieldConstants(in);
    const double T0 = in.groundTemp;
    const double L = in.totalLength;
    std::vector<double> t(hours + 1, 0.0);
    for (int h = 1; h <= hours; ++h) t[h] = t[h - 1] + kHourSeconds;
    GroundResponse ground(in.gFunction, t, field.ts, method);

    HourlyResult result;
    static_cast<TimeStepExtremes&>(result) = ExtremesAtGround(T0);
    result.rows.resize(hours);
    std::array<double, 2> energy{};
    double rating = T0;
    double previousQ = 0;
    for (int h = 1; h <= hours; ++h) {
        std::array<double, 2> q{};
        for (int mode = 0; mode < 2; ++mode) {
            q[mode] = loads[h][mode] * 1000 * GroundEnergyShare(in, mode) / L;
        }
        // The rating temperature is the previous hour's EWT, or the ground temperature in hour 1.
        // Only its upper end is limited: 130 becomes 120.
        if (rating > kMaxRatingTemp) rating = kMaxRatingTemp;
        const auto W = RatedPower(pumpPower, rating, q[0], q[1]);
        HourRow& row = result.rows[h - 1];
        row.cooling = W[0] * L / 1000;
        row.heating = W[1] * L / 1000;
        row.power = row.cooling + row.heating;
        energy[0] += row.cooling;
        energy[1] += row.heating;
        // Positive Q draws heat from the ground. Power adds to the heat rejected in cooling and
        // lowers the draw in heating: q = {10, 0} with W = {1, 0} gives -13.412.
        row.Q = (-q[0] - 3.412 * W[0]) + (q[1] - 3.412 * W[1]);
        // Superposition takes load changes, not loads: Q of 5, 5, 3 gives dq of 5, 0, -2.
        const double dq = row.Q - previousQ;
        previousQ = row.Q;
        row.TBore = ground.AddStep(h, -dq / field.twoPiK, T0);
        row.Tf = row.TBore - in.boreResistance * row.Q;
        row.EWT = row.Tf + L * row.Q / (2 * field.mc);
        // Tf is the mean of EWT and ExWT: 50 with EWT 47 gives 53.
        row.ExWT = 2 * row.Tf - row.EWT;
        rating = row.EWT;
        // No peak steps: the hour's own temperature, and no peak exit temperature.
        KeepExtremes(result, {row.EWT, row.ExWT, row.EWT, 0, row.EWT, 0}, h);
    }

    // The loads and energy of the hours simulated, each averaged over those hours.
    for (int mode = 0; mode < 2; ++mode) {
        double carried = 0;
        for (int h = 1; h <= hours; ++h) {
            carried += loads[h][mode] * 1000 * GroundEnergyShare(in, mode);
        }
        result.seasonalCOP[mode] = SeasonalCOP(carried / hours, energy[mode] / hours);
    }
    return result;
}

}  // namespace borehole
