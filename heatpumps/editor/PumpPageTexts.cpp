/*
 * Turns one pump into a list of control names and texts, ready to be written to the boxes.
 * PumpPageTexts creates a PageTexts collector with the unit choice and passes it through
 * SourcePage, once for each mode, and CorrectionPages. The collector converts each stored English
 * value if metric is on, formats it and appends it in call order. The caller receives the whole
 * list at the end, and no control is touched here.
 */
#include "heatpumps/editor/PumpPageTexts.h"

#include <string>

#include "heatpumps/CoefficientFitting.h"
#include "heatpumps/UnitFactors.h"
#include "runtime/Format.h"

namespace hpeditor {

using heatpumps::kCooling;
using heatpumps::kHeating;
using heatpumps::pump;

namespace {

std::string Indexed(const char* control, int index) {
    return std::string(control) + "(" + std::to_string(index) + ")";
}

// Collects the writes for one pump. The unit choice is fixed at construction, so callers pass
// stored English values and never convert them first.
class PageTexts {
public:
    explicit PageTexts(bool metric) : metric_(metric) {}

    void Add(const char* control, int index, double value, const char* pattern) {
        writes_.push_back({Indexed(control, index), runtime::Format(value, pattern)});
    }
    void Temperature(const char* control, int index, double fahrenheit) {
        Add(control, index, metric_ ? heatpumps::CelsiusFromFahrenheit(fahrenheit) : fahrenheit,
            "###0.0");
    }
    // A point not in use (0) reads 0.0 in metric too, never -17.8.
    void LoadTemperature(const char* control, int index, double fahrenheit) {
        if (fahrenheit == 0) {
            Add(control, index, 0, "###0.0");
        } else {
            Temperature(control, index, fahrenheit);
        }
    }
    void SourceFlow(const char* control, int index, double gpm) {
        Add(control, index, metric_ ? gpm * heatpumps::kLitresPerGallon : gpm, "###0.0");
    }
    void Capacity(const char* control, int index, double kBtuPerHour) {
        Add(control, index,
            metric_ ? kBtuPerHour * heatpumps::kKilowattsPerKiloBtuHour : kBtuPerHour, "###0.0");
    }
    // The pattern depends on the value: 0 gives "0", while 100 gives "100.0".
    void Percent(const char* control, int index, double percent) {
        Add(control, index, percent, percent == 0 ? "###0" : "###0.0");
    }
    void Text(std::string control, std::string text) {
        writes_.push_back({std::move(control), std::move(text)});
    }

    bool metric() const { return metric_; }
    // Moves the list out, so this has to be the last call on the collector.
    std::vector<BoxWrite> Take() { return std::move(writes_); }

private:
    bool metric_;
    std::vector<BoxWrite> writes_;
};

// Rows 3-5 on the cooling page, 0-2 on the heating page; both pages show the flow points of
// row 3, which serve both modes.
void SourcePage(PageTexts& page, const pump& p, int mode) {
    const bool cooling = mode == kCooling;
    const int firstRow = cooling ? 3 : 0;
    for (int j = 0; j <= 1; ++j) {
        // Reads row 3 for the heating page as well; the entry rules store both pages' flow boxes
        // in that same row.
        page.SourceFlow(cooling ? "CoolingFlowRateText" : "HeatingFlowRateText", j,
                        p.ewt(3).flowRate(j).flowRate);
    }
    for (int i = 0; i <= 2; ++i) {
        // Box i of the cooling page is row 3 + i, so CoolingEWTText(1) shows row 4, while
        // HeatingEWTText(1) shows row 1.
        const heatpumps::ewt& row = p.ewt(firstRow + i);
        page.Temperature(cooling ? "CoolingEWTText" : "HeatingEWTText", i, row.temperature);
        page.Capacity(cooling ? "CoolingFR1CapacityText" : "HeatingFR1CapacityText", i,
                      row.flowRate(0).HeatMode(mode).capacity);
        page.Capacity(cooling ? "CoolingFR2CapacityText" : "HeatingFR2CapacityText", i,
                      row.flowRate(1).HeatMode(mode).capacity);
        // Power goes through Add without conversion because its figure is the same in both unit
        // systems.
        page.Add(cooling ? "CoolingFR1PowerText" : "HeatingFR1PowerText", i,
                 row.flowRate(0).HeatMode(mode).watts, "###0.00");
        page.Add(cooling ? "CoolingFR2PowerText" : "HeatingFR2PowerText", i,
                 row.flowRate(1).HeatMode(mode).watts, "###0.00");
    }
    const auto factors = heatpumps::FlowFactorTexts(p, mode);
    for (int k = 0; k <= 1; ++k) {
        page.Text(Indexed(cooling ? "CoolingFlowFactorText" : "HeatingFlowFactorText", k),
                  factors[static_cast<std::size_t>(k)]);
    }
}

void CorrectionPages(PageTexts& page, const pump& p) {
    for (int m = 0; m <= 1; ++m) {
        const bool cooling = m == kCooling;
        const char* capacity = cooling ? "CoolingCorrectionsCapacityFactorText"
                                       : "HeatingCorrectionsCapacityFactorText";
        const char* power =
            cooling ? "CoolingCorrectionsPowerFactorText" : "HeatingCorrectionsPowerFactorText";
        // Boxes 0-4 of each factor array belong to the load temperatures and boxes 5-9 to the load
        // flows. FactorTarget in RatingEntry.cpp splits the index the same way, so the two must
        // change together.
        for (int i = 0; i <= 4; ++i) {
            const heatpumps::eat& point = p.eat(i);
            page.LoadTemperature(cooling ? "CoolingELTText" : "HeatingELTText", i,
                                 point.temperature(m));
            page.Add(capacity, i, point.capacityCorrection(m), "###0.000");
            page.Add(power, i, point.wattsCorrection(m), "###0.000");
        }
        for (int i = 0; i <= 4; ++i) {
            const heatpumps::elf& point = p.elf(i);
            page.Percent(cooling ? "CoolingPercentNominalText" : "HeatingPercentNominalText", i,
                         point.percent(m));
            // Load-flow point 2 is therefore shown in factor box 7, but its percent is in percent
            // box 2.
            page.Add(capacity, 5 + i, point.capacityCorrection(m), "###0.000");
            page.Add(power, 5 + i, point.wattsCorrection(m), "###0.000");
        }
    }
}

}  // namespace

std::vector<BoxWrite> PumpPageTexts(const pump& p, bool metric) {
    PageTexts page(metric);
    page.Text("PumpModelText", p.name);
    SourcePage(page, p, kCooling);
    SourcePage(page, p, kHeating);
    CorrectionPages(page, p);
    // The pump type decides both the metric factor and the decimals: a water-to-air pump shows an
    // air flow in whole numbers, other types a liquid flow with one decimal. FollowNominalFlow in
    // RatingEntry.cpp picks its pattern by the same test.
    const bool air = p.pumpType == heatpumps::kWaterToAir;
    const double factor = air ? heatpumps::kLitresPerSecondPerCfm : heatpumps::kLitresPerGallon;
    page.Text("NominalFlowText", runtime::Format(metric ? p.nominalFlow * factor : p.nominalFlow,
                                                 air ? "###0" : "###0.0"));
    return page.Take();
}

}  // namespace hpeditor
