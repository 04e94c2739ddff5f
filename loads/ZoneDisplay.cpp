/*
 * Turns one zone and its pump into an ordered list of control texts, plus the frame, check box and
 * bold settings that go with them. BuildZoneDisplay sets up one DisplayWriter over the result and
 * passes it to the Show steps, which append to it in turn. The records stay in English units, and
 * conversion happens just before formatting. The form decides whether the monthly grid or the
 * load-side flows are added. The zone must have its pump, since the pointer is followed at once.
 */
#include "loads/ZoneDisplay.h"

#include "loads/ResidentialLoads.h"
#include "loads/ZoneFieldRules.h"
#include "runtime/Format.h"
#include "runtime/UnitFactors.h"

namespace modLoads {

namespace {

constexpr int kCooling = 0;
constexpr int kHeating = 1;

// Display factors.
constexpr double kLitresPerSecondPerCfm = 0.4719474;

// Ids of resource texts, turned into words by the lookup the caller passes in.
enum TextId {
    kAverageBlockLoadsText = 1030,
    kLoadsPanelText = 2816,
    kWaterToAirText = 2862,
    kWaterToWaterText = 2863,
    kCustomPumpText = 2864,
    kLitresPerSecondText = 2873,
    kCfmText = 2874,
    kLitresPerMinuteText = 3214,
    kGpmText = 3215,
    kKwhText = 5105,
    kKwText = 5104,
    kKBtuText = 5109,
    kKBtuPerHourText = 2822,
};

// Multiplying by 5 first keeps the arithmetic in double, where 5 / 9 alone would be integer 0; 50
// gives 18 * 5 / 9 = 10.
double Celsius(double fahrenheit) { return (fahrenheit - 32) * 5 / 9; }

// Appends formatted texts to a ZoneDisplay. It holds references only, so the options, the lookup
// and the display must outlive it.
class DisplayWriter {
public:
    DisplayWriter(const ZoneDisplayOptions& options, const heatpumps::TextLookup& lookup,
                  ZoneDisplay& display)
        : options_(options), lookup_(lookup), display_(display) {}

    void Put(const std::string& control, std::string text) {
        display_.texts.push_back({control, std::move(text), TextKind::kText});
    }
    void Put(const std::string& control, int index, std::string text) {
        Put(Element(control, index), std::move(text));
    }
    void Number(const std::string& control, int index, double value, const char* pattern) {
        Put(control, index, runtime::Format(value, pattern));
    }
    std::string Text(int id) const { return lookup_(id); }
    bool metric() const { return options_.metric; }

private:
    const ZoneDisplayOptions& options_;
    const heatpumps::TextLookup& lookup_;
    ZoneDisplay& display_;
};

// A custom pump outranks its type: both load-side frames are hidden, and the series and type
// captions are emptied.
void ShowPumpCaptions(DisplayWriter& out, const MiniPump& pump, LoadsForm form,
                      ZoneDisplay& display) {
    const bool custom = pump.customPump() != 0;
    const bool air = pump.pumpType() == 0;
    display.customPumpValue = custom ? 1 : 0;
    display.airFrameVisible = !custom && air;
    display.waterFrameVisible = !custom && !air;
    out.Put("LODetailsLabel", 1, custom ? out.Text(kCustomPumpText) : pump.mfgName());
    out.Put("LODetailsLabel", 3, custom ? std::string() : pump.seriesName());
    out.Put("LODetailsLabel", 5,
            custom ? std::string() : out.Text(air ? kWaterToAirText : kWaterToWaterText));
    if (form != LoadsForm::frmZoneManage) return;
    // Neither condition below holds for a custom pump, so an empty unit is written and replaces
    // one left from an earlier zone.
    std::string unit;
    if (!custom && air) unit = out.Text(out.metric() ? kLitresPerSecondText : kCfmText);
    if (!custom && !air) unit = out.Text(out.metric() ? kLitresPerMinuteText : kGpmText);
    out.Put("LODetailsLabel", 7, unit);
}

void ShowHoursAndPump(DisplayWriter& out, const Zone& zone, const ZoneDisplayOptions& options) {
    const MiniPump& pump = *zone.pump();
    for (int m = kCooling; m <= kHeating; ++m) {
        if (options.residential) {
            // Hours become a percentage of the year: 2190 / 87.6 = 25.
            out.Number("LOHoursText", m, zone.hours(m) / ZoneFieldRules::kHoursPerPercent,
                       "###0.00");
        } else {
            out.Number("LOHoursText", m, zone.hours(m), "###0");
        }
    }
    out.Put("LODaysperWeekText", runtime::Format(zone.days(), "###0.0"));
    for (int m = kCooling; m <= kHeating; ++m) {
        out.Number("LOPowerText", m, pump.watts(m), "###0.00");
    }
    // Only heating is written here, as its COP reads the same in both unit systems; ShowUnitValues
    // writes the cooling value.
    out.Number("LOCOPText", kHeating, pump.efficiency(kHeating), "###0.0");
    for (int m = kCooling; m <= kHeating; ++m) out.Number("LOPLFText", m, pump.plf(m), "###0.00");
    if (options.form == LoadsForm::frmAvgBlock) {
        for (int m = kCooling; m <= kHeating; ++m) {
            out.Number("txtHoursAtPeak", m, zone.hoursAtPeak(m), "###0.0");
        }
    }
}

void ShowUnitValues(DisplayWriter& out, const Zone& zone, const ZoneDisplayOptions& options) {
    const MiniPump& pump = *zone.pump();
    const bool metric = out.metric();
    // One factor serves both the block loads and the capacities, since both are held in kBtu/h.
    const double power = metric ? runtime::kKilowattsPerKBtuPerHour : 1.0;
    const bool maximumOnly = ShowsMaximumLoads(options.form, options.residential);
    for (int m = kCooling; m <= kHeating; ++m) {
        for (int p = 0; p < 4; ++p) {
            // Each mode takes four elements, cooling 0-3 and heating 4-7, so heating's block 2 is
            // 1 * 4 + 2 = 6.
            out.Number("LOGainsText", m * 4 + p, ShownBlockLoad(zone, p, m, maximumOnly) * power,
                       "###0.0");
        }
    }
    for (int m = kCooling; m <= kHeating; ++m) {
        out.Number("LOCapacityText", m, pump.capacity(m) * power, "###0.0");
    }
    // The pump holds a COP for cooling; the metric view shows it as it is, the English view as an
    // EER.
    out.Number("LOCOPText", kCooling,
               metric ? pump.efficiency(kCooling) : pump.efficiency(kCooling) * runtime::kEerPerCop,
               "###0.0");
    for (int m = kCooling; m <= kHeating; ++m) {
        out.Number("LOFlowRateText", m,
                   pump.flowRate(m) * (metric ? runtime::kLitresPerGallon : 1.0), "###0.0");
    }
    for (int element = 0; element < 4; ++element) {
        // The remainder is the mode, so elements 0 and 2 show the cooling temperature and 1 and 3
        // the heating one.
        const double elt = pump.elt(element % 2);
        out.Number("LOInletLoadsTempText", element, metric ? Celsius(elt) : elt, "###0.0");
    }
}

// Built by appends: gcc 12 warns falsely (-Wrestrict) on "(" + text once it is inlined.
std::string InParentheses(const std::string& text) {
    std::string result = "(";
    result += text;
    result += ')';
    return result;
}

void ShowMonthlyGrid(DisplayWriter& out, const Zone& zone, const ZoneDisplayOptions& options,
                     ZoneDisplay& display) {
    const bool metric = options.metric;
    const std::string totalUnit = InParentheses(out.Text(metric ? kKwhText : kKBtuText));
    const std::string peakUnit = InParentheses(out.Text(metric ? kKwText : kKBtuPerHourText));
    out.Put("lblTitle", 5, totalUnit);
    out.Put("lblTitle", 1, totalUnit);
    out.Put("lblTitle", 7, peakUnit);
    out.Put("lblTitle", 3, peakUnit);

    // The kilowatt factor also turns kBtu into kWh, because the hours cancel out.
    const double totalFactor = metric ? runtime::kKilowattsPerKBtuPerHour : 1.0;
    // Peaks are held in Btu/h, unlike the totals in kBtu, hence the division by 1000: 12000 shows
    // as 12 in English units.
    auto peakShown = [metric](double btuh) {
        return metric ? btuh * runtime::kKilowattsPerKBtuPerHour / 1000 : btuh / 1000;
    };
    for (int m = kCooling; m <= kHeating; ++m) {
        const auto mode = static_cast<std::size_t>(m);
        // The maximum comes from the options and is not worked out from this zone's months, so the
        // caller must supply one that matches the zone.
        const int peakMonth = GridPeakMonth(zone, m, options.monthlyPeakMax[mode]);
        const int first = m * 13;  // cooling rows 0-11, heating rows 13-24
        for (int month = 0; month < 12; ++month) {
            const std::string peak = Element("lblPeak", first + month);
            // Every month gets an entry, not just the peak one, so that a month in bold from an
            // earlier display is set back.
            display.peakBold.emplace_back(peak, month == peakMonth);
            out.Number("lblTotal", first + month, zone.totalLoads(month, m) * totalFactor, "###0");
            out.Put(peak, runtime::Format(peakShown(zone.peakLoads(month, m)), "###0"));
        }
    }
    for (int m = kCooling; m <= kHeating; ++m) {
        // The thirteenth row of each mode is the year, element 12 for cooling and 25 for heating.
        // Its total comes from the options and is not summed here, and its peak column holds the
        // hours at peak, which take no unit factor.
        const int year = m * 13 + 12;
        out.Number("lblTotal", year, options.yearTotal[static_cast<std::size_t>(m)] * totalFactor,
                   "###0");
        out.Number("lblPeak", year, zone.hoursAtPeak(m), "###0.0");
    }
}

void ShowFlows(DisplayWriter& out, const MiniPump& pump) {
    const bool metric = out.metric();
    // The type decides both the unit and the elements: air flows go from CFM to litres per second
    // in elements 2 and 3, water flows from gpm to litres per minute in 0 and 1. An air flow of
    // 1000 CFM shows as 472.
    if (pump.pumpType() == 0) {
        const double factor = metric ? kLitresPerSecondPerCfm : 1.0;
        out.Put("LONominalFlowText", runtime::Format(pump.nominalFlow() * factor, "###0"));
        out.Number("LOInletLoadsFlowText", 2, pump.elf(kCooling) * factor, "###0");
        out.Number("LOInletLoadsFlowText", 3, pump.elf(kHeating) * factor, "###0");
    } else {
        const double factor = metric ? runtime::kLitresPerGallon : 1.0;
        // The nominal water flow keeps one decimal in gpm and is rounded to a whole number in the
        // larger litre figures.
        out.Put("LONominalFlowText",
                runtime::Format(pump.nominalFlow() * factor, metric ? "###0" : "###0.0"));
        out.Number("LOInletLoadsFlowText", 0, pump.elf(kCooling) * factor, "###0.0");
        out.Number("LOInletLoadsFlowText", 1, pump.elf(kHeating) * factor, "###0.0");
    }
}

}  // namespace

int GridPeakMonth(const Zone& zone, int mode, double peakMax) {
    int peakMonth = 0;
    for (int month = 0; month < 12; ++month) {
        // With >= a later month wins a tie: peaks of 5, 9, 9 and then lower ones against 9 give
        // month 2, March. If the maximum and all peaks are 0, each month qualifies and December
        // (11) is returned.
        if (zone.peakLoads(month, mode) >= peakMax) peakMonth = month;
    }
    return peakMonth;
}

ZoneDisplay BuildZoneDisplay(const Zone& zone, const ZoneDisplayOptions& options,
                             const heatpumps::TextLookup& lookup) {
    ZoneDisplay display;
    DisplayWriter out(options, lookup, display);
    const MiniPump& pump = *zone.pump();

    if (options.form == LoadsForm::frmZoneManage) {
        out.Put("LOZoneFrame", zone.name() + " " + out.Text(kLoadsPanelText));
        const std::string units = std::to_string(pump.number());
        // Both elements get the same count, so the two boxes agree after each display.
        out.Put("LONumberOfUnitsText", 0, units);
        out.Put("LONumberOfUnitsText", 1, units);
    } else {
        out.Put("LOZoneFrame", out.Text(kAverageBlockLoadsText));
    }
    out.Put("LOZoneReferenceText", zone.title());
    out.Put("LOPumpNameText", pump.name());
    ShowPumpCaptions(out, pump, options.form, display);
    ShowHoursAndPump(out, zone, options);
    ShowUnitValues(out, zone, options);
    // The grid needs yearTotal and monthlyPeakMax from the options; the zone manager skips it and
    // may leave them at 0.
    if (options.form == LoadsForm::frmAvgBlock) ShowMonthlyGrid(out, zone, options, display);
    if (options.form == LoadsForm::frmZoneManage) ShowFlows(out, pump);
    return display;
}

}  // namespace modLoads
