// The sizing of a horizontal loop with four pipes in two columns and eight trenches: the trench
// resistance model is built once, the iteration reuses it.
#include <benchmark/benchmark.h>

#include <memory>

#include "calc/CalculationWindow.h"
#include "design/horizontal/HorizontalSizing.h"

namespace {

// Answers the sizing from one zone with fixed loads, in English units since the metric value is 0.
// The two setters drop what they are given, so a run leaves nothing behind in the window.
class OneZoneWindow : public CalculationWindow {
public:
    OneZoneWindow() {
        auto pump = std::make_shared<MiniPump>();
        const double gains[4][2] = {{24, 20}, {36, 20}, {30, 20}, {10, 30}};
        // Mode 0 gets 1000 hours, capacity 36 and 3 watts; mode 1 gets 1500 hours, capacity 30 and
        // 2.5 watts.
        for (int mode = 0; mode < 2; ++mode) {
            for (int block = 0; block < 4; ++block) zone_.setGains(block, mode, gains[block][mode]);
            zone_.setHours(mode, 1000 + 500 * mode);
            pump->setCapacity(mode, 36 - 6 * mode);
            pump->setWatts(mode, 3 - 0.5 * mode);
        }
        zone_.setDays(7);
        zone_.setPump(pump);
    }
    int16_t zoneNumber() const override { return 1; }
    // The index is ignored, so no zone number can raise error 9 here.
    const Zone& ZoneList(int) const override { return zone_; }
    void setSettingUnits(bool) override {}
    int MetricCheckValue() const override { return 0; }
    void setCACondenserCapacityUpDownMin(double) override {}

private:
    Zone zone_;
};

void FourPipeTrenchCalculate(benchmark::State& state) {
    OneZoneWindow window;
    for (auto _ : state) {
        // The design and the sizing state are built anew in each pass, so that no pass starts from
        // the results of the one before; their construction is timed too.
        horizontal::HorizontalDesign design;
        design.configurationOption = horizontal::kTwoColumns;
        design.pipesPerTrench = 4;
        design.trenchCount = 8;
        design.trenchLayout[0] = 10;
        horizontal::SizingState sizingState;
        horizontal::HorizontalSizing sizing(design, sizingState, window);
        sizing.CalcPeakBlockLoads();
        sizing.CalcUnitPartLoads();
        // Uses the result, so that the compiler can't drop the sizing as dead code.
        benchmark::DoNotOptimize(sizing.SizeTrenches());
    }
}
BENCHMARK(FourPipeTrenchCalculate)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
