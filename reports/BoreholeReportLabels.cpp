// The labels only the borehole project reports carry: the loads of the linked average block
// window, the bore field, soil and piping inputs, the grid arrangement, the long-term soil and
// monthly inlet temperatures, the hybrid rows and the captions of the time-step table.
#include <QDate>
#include <QLocale>

#include "app/modResource.h"
#include "design/borehole/frmBHDesign.h"
#include "loads/frmAvgBlock.h"
#include "reports/FillProjectReport.h"
#include "reports/ReportWindowText.h"
#include "runtime/Format.h"
#include "runtime/Val.h"

namespace modProjectReports {
namespace {

using modResource::ResourceText;
using Text = std::optional<std::string>;

// The borehole pass visits the first three sections only: the report header, the page header
// and the group header of the project row.
constexpr int kBoreholeSections = 3;
constexpr int32_t kNoGridFile = 9037;
constexpr int32_t kNeedsAverageBlock = 9048;

const frmBHDesign& Borehole(const ReportFill& fill) {
    const auto* window = dynamic_cast<const frmBHDesign*>(&fill.window);
    if (window == nullptr) runtime::Raise(runtime::kMemberNotFound);
    return *window;
}

// The loads rows read the average block loads window the design is linked to; without one
// the loads report cannot be made, and the user is told why.
QWidget& AverageBlock(const ReportFill& fill) {
    auto* loads = dynamic_cast<frmAvgBlock*>(fill.window.LoadsHome());
    if (fill.window.linkType() != QLatin1String("frmAvgBlock") || loads == nullptr) {
        throw ReportNeedsAverageBlock(ResourceText(kNeedsAverageBlock));
    }
    return *loads;
}

LabelRow LoadsElement(const char* array, int index) {
    return [array, index](const ReportFill& fill) -> Text {
        return ControlText(AverageBlock(fill), array, index);
    };
}

LabelRow Shown(const char* control) {
    return [control](const ReportFill& fill) -> Text { return ControlText(fill.form, control); };
}

LabelRow WithUnit(const char* value, const char* unit) {
    return [value, unit](const ReportFill& fill) -> Text {
        return ControlText(fill.form, value) + " " + ControlText(fill.form, unit);
    };
}

LabelRow ByUnits(int32_t english, int32_t metric) {
    return [english, metric](const ReportFill& fill) -> Text {
        return ResourceText(fill.metric ? metric : english);
    };
}

bool UsesGridFile(const ReportFill& fill) {
    return ControlText(fill.form, "PAFileNameText", 0) != ResourceText(kNoGridFile);
}

// A pattern cell: the window's values without a grid file, a pointer to the file with one.
LabelRow PatternCell(LabelRow values, int32_t gridFileText) {
    return [values = std::move(values), gridFileText](const ReportFill& fill) -> Text {
        if (UsesGridFile(fill)) return ResourceText(gridFileText);
        return values(fill);
    };
}

LabelRow ChosenOption(const char* group, int count) {
    return [group, count](const ReportFill& fill) -> Text {
        for (int k = 0; k < count; ++k) {
            const QString name = QStringLiteral("%1(%2)").arg(QLatin1String(group)).arg(k);
            if (IsTicked(fill.form, name)) return ControlText(fill.form, name);
        }
        return std::nullopt;
    };
}

std::string Temperature(const ReportFill& fill, double fahrenheit) {
    return runtime::Format(fill.metric ? (fahrenheit - 32) * 5 / 9 : fahrenheit, "##0.0");
}

// The undisturbed ground temperature less the last sizing's penalty, to one decimal without a
// trailing zero.
LabelRow LongTermSoilTemperature(int16_t mode) {
    return [mode](const ReportFill& fill) -> Text {
        const frmBHDesign& window = Borehole(fill);
        const double ground = window.GetGroundTemp();
        const double penalty = window.GetTemperaturePenalty(mode);
        const double x = fill.metric ? (ground - 32) * 5 / 9 - penalty * 5 / 9 : ground - penalty;
        return GeneralNumber(runtime::Val(runtime::Format(x, "###0.0"))) + " " +
               ControlText(fill.form, "SOGroundTempUnitsLabel");
    };
}

// An extreme of the last time-step run: `peak` selects the peak temperatures, `i` 0 the
// maximum and 1 the minimum, `time` the month instead of the temperature.
LabelRow InletExtreme(bool peak, int i, bool time) {
    return [=](const ReportFill& fill) -> Text {
        const frmBHDesign& window = Borehole(fill);
        const double value =
            peak ? window.inletPkMaxMin(i, time ? 1 : 0) : window.inletAvgMaxMin(i, time ? 1 : 0);
        return time ? runtime::Format(value, "##0") : Temperature(fill, value);
    };
}

void AddLoadsRows(LabelRows& rows) {
    const struct {
        const char* name;
        int32_t id;
    } captions[] = {
        {"LoadsDataLabel", 2009},         {"DesignDayLoadsLabel", 2818},
        {"HeatGainsLabel", 2820},         {"HeatLossesLabel", 2821},
        {"TimeOfDayLabel", 2819},         {"EightToNoonLabel", 2824},
        {"NoonToFourLabel", 2825},        {"FourToEightLabel", 2826},
        {"EightToEightLabel", 2827},      {"HoursLabel", 2828},
        {"CoolingAnnualEquivHoursLabel", 2102}, {"HeatingAnnualEquivHoursLabel", 2103},
        {"DaysPerWeekLabel", 2830},       {"MonthlyLoadsNextPageLabel", 9058},
        {"CoolingLoadsLabel", 2839},      {"HeatingLoadsLabel", 2840},
        {"TotalCoolingLabel", 1511},      {"TotalHeatingLabel", 1511},
        {"TotalLabel", 1511},             {"PeakCoolingLabel", 1512},
        {"PeakHeatingLabel", 1512},       {"PeakHoursLabel", 9017},
    };
    for (const auto& caption : captions) rows.emplace(caption.name, TextRow(caption.id));
    const char* monthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                "July",    "August",   "September", "October", "November", "December"};
    const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int m = 0; m < 12; ++m) {
        rows.emplace(std::string(monthNames[m]) + "Label", TextRow(5113 + m));
        rows.emplace(std::string("TextTotalCool") + months[m], LoadsElement("lblTotal", m));
        rows.emplace(std::string("TextTotalHeat") + months[m], LoadsElement("lblTotal", 13 + m));
        rows.emplace(std::string("TextPeakCool") + months[m], LoadsElement("lblPeak", m));
        rows.emplace(std::string("TextPeakHeat") + months[m], LoadsElement("lblPeak", 13 + m));
    }
    rows.emplace("TextTotalCool", LoadsElement("lblTotal", 12));
    rows.emplace("TextTotalHeat", LoadsElement("lblTotal", 25));
    rows.emplace("TextPeakCool", LoadsElement("lblPeak", 12));  // the hours at peak
    rows.emplace("TextPeakHeat", LoadsElement("lblPeak", 25));
    for (const char* units : {"HeatGainsUnitsLabel", "HeatLossesUnitsLabel"}) {
        rows.emplace(units, ByUnits(2823, 4234));
    }
    for (const char* units : {"TotalCoolingUnits", "TotalHeatingUnits"}) {
        rows.emplace(units, ByUnits(9019, 9020));
    }
    for (const char* units : {"PeakCoolingUnits", "PeakHeatingUnits"}) {
        rows.emplace(units, ByUnits(4235, 4234));
    }
    const char* periods[] = {"EightToNoon", "NoonToFour", "FourToEight", "EightToEight"};
    for (int p = 0; p < 4; ++p) {
        rows.emplace(std::string("Gains") + periods[p] + "TextLabel", LoadsElement("LOGainsText", p));
        rows.emplace(std::string("Losses") + periods[p] + "TextLabel",
                     LoadsElement("LOGainsText", 4 + p));
    }
    rows.emplace("CoolingAnnualEquivHoursTextLabel", LoadsElement("LOHoursText", 0));
    rows.emplace("HeatingAnnualEquivHoursTextLabel", LoadsElement("LOHoursText", 1));
    rows.emplace("DaysOccupiedTextLabel", [](const ReportFill& fill) -> Text {
        return ControlText(AverageBlock(fill), "LODaysperWeekText");
    });
}

void AddCaptionRows(LabelRows& rows) {
    const struct {
        const char* name;
        int32_t id;
        const char* suffix;
    } captions[] = {
        {"PatternLabel", 2006, ""},
        {"PredictionTimeLabel", 2509, ""},
        {"ThermalConductivityLabel", 2445, ":"},
        {"ThermalDiffusivityLabel", 5139, ":"},
        {"PipeSizeLabel", 2436, ""},
        {"FlowTypeLabel", 2437, ""},
        {"PipeResistanceLabel", 2408, ""},
        {"ConfigurationLabel", 2429, ":"},
        {"RadialPlacementLabel", 2432, ":"},
        {"BoreholeDiameterLabel", 2424, ""},
        {"GroutThermalConductivityLabel", 2426, ":"},
        {"BoreholeThermalResistanceLabel", 2403, ""},
        {"ArrangementLabel", 2502, ":"},
        {"BoreholeSeparationLabel", 2506, ""},
        {"BoresPerCircuitLabel", 2507, ":"},
        {"FixedLengthModeLabel", 9004, ""},
        {"ExternalGridFileModeLabel", 9051, ""},
        {"ExternalGridFileNameLabel", 1002, ":"},
        {"TotalBoreholeNumberLabel", 2106, ""},
        {"TimeLabel", 2510, ""},
        {"LongTermSoilTemperaturesLabel", 9317, ":"},
        {"LongTermSoilTemperaturesCoolingLabel", 2839, ":"},
        {"LongTermSoilTemperaturesHeatingLabel", 2840, ":"},
        {"TowerLabel", 9002, ""},
        {"BoilerLabel", 9003, ""},
        {"LoadBalanceLabel", 2141, ""},
        {"CoolingTowerPumpLabel", 2622, ":"},
        {"CoolingTowerFanLabel", 2623, ":"},
        {"MonthTextLabel", 9011, ""},
        {"AverageTempLabel", 9005, ""},
        {"MaxATLabel", 9006, ""},
        {"MinATLabel", 9007, ""},
        {"PeakTempLabel", 9008, ""},
        {"MaxPTLabel", 9009, ""},
        {"MinPTLabel", 9010, ""},
        {"MonthlyInletTempResultsLabel", 9014, ""},
        {"KeyLabel", 9088, ""},
        {"KeyQLabel", 9089, ""},
        {"KeyPowerLabel", 9090, ""},
        {"TimeLabelUnitsLabel", 9094, ""},
        {"TimeUnitsLabel", 9091, ""},
        {"QLabelUnitsLabel", 9095, ""},
        {"PowerLabelUnitsLabel", 9096, ""},
        {"TBoreholeLabelUnitsLabel", 9097, ""},
        {"TfLabelUnitsLabel", 9098, ""},
        {"ExWTLabelUnitsLabel", 9099, ""},
        {"EWTLabelUnitsLabel", 10000, ""},
        {"MinEWTLabelUnitsLabel", 10001, ""},
        {"MaxEWTLabelUnitsLabel", 10002, ""},
    };
    for (const auto& caption : captions) {
        rows.emplace(caption.name, TextRow(caption.id, caption.suffix));
    }
    rows.emplace("TitleLabel", [](const ReportFill&) -> Text {
        return ResourceText(2001) + " " + ResourceText(9101) + " - " +
               QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
    });
    rows.emplace("CapacityLabel", ByUnits(2842, 2841));
    rows.emplace("TempTextLabel", ByUnits(9013, 9012));
    rows.emplace("QUnitsLabel", ByUnits(9092, 9093));
    for (const char* units : {"TBoreholeUnitsLabel", "TfUnitsLabel", "ExWTUnitsLabel",
                              "EWTUnitsLabel", "MinEWTUnitsLabel", "MaxEWTUnitsLabel"}) {
        rows.emplace(units, ByUnits(4232, 4231));
    }
}

void AddFieldRows(LabelRows& rows) {
    const struct {
        const char* label;
        const char* array;
        int index;
    } elements[] = {
        {"BoreholeNumberCoolingTextLabel", "CABoreholeNumberLabel", 0},
        {"BoreholeNumberHeatingTextLabel", "CABoreholeNumberLabel", 1},
        {"BoreholeNumberLabel", "CABoreholeNumberLabel", 2},
        {"TotalBoreholeNumberTextLabel", "CABoreholeNumberLabel", 6},
        {"BoreholeLengthCoolingTextLabel", "CABoreholeLengthLabel", 0},
        {"BoreholeLengthHeatingTextLabel", "CABoreholeLengthLabel", 1},
        {"BoreholeLengthLabel", "CABoreholeLengthLabel", 2},
        {"GroundTemperatureChangeCoolingTextLabel", "CASoilTempChangeLabel", 0},
        {"GroundTemperatureChangeHeatingTextLabel", "CASoilTempChangeLabel", 1},
        {"GroundTemperatureChangeLabel", "CASoilTempChangeLabel", 2},
        {"LoadBalanceTextLabel", "CAPercentHybridLabel", 0},
        {"LoadBalanceTextLabel1", "CAPercentHybridLabel", 1},
        {"CondenserCapacityTextLabel", "CACondenserCapacityLabel", 0},
        {"BoilerCapacityTextLabel1", "CACondenserCapacityLabel", 3},
        {"CoolingTowerFlowRateLabel", "CACoolingTowerFlowRateLabel", 2},
        {"CoolingTowerFlowRateTextLabel", "CACoolingTowerFlowRateLabel", 0},
        {"CoolingRangeLabel", "CACoolingTowerRangeLabel", 2},
        {"CoolingRangeTextLabel", "CACoolingTowerRangeLabel", 0},
        {"CoolingTowerHoursLabel", "CACoolingTowerHoursLabel", 2},
        {"CoolingTowerHoursTextLabel", "CACoolingTowerHoursLabel", 0},
    };
    for (const auto& element : elements) {
        rows.emplace(element.label, [array = element.array, index = element.index](
                                        const ReportFill& fill) -> Text {
            return ControlText(fill.form, array, index);
        });
    }
    const struct {
        const char* label;
        const char* value;
        const char* unit;
    } withUnits[] = {
        {"ThermalConductivityTextLabel", "SOThermalConductivityText",
         "SOThermalConductivityUnitsLabel"},
        {"ThermalDiffusivityTextLabel", "SOThermalDiffusivityText",
         "SOThermalDiffusivityUnitsLabel"},
        {"TimeTextLabel", "SOTimeText(0)", "SOTimeUnitsLabel(0)"},
        {"PipeResistanceTextLabel", "PIPipeResistanceText", "PIPipeResistanceUnitsLabel"},
        {"BoreholeDiameterTextLabel", "PIBoreholeDiameterText", "PIBoreholeDiameterUnitsLabel"},
        {"GroutThermalConductivityTextLabel", "PIGroutConductivityText",
         "PIGroutThermalConductivityUnitsLabel"},
        {"BoreholeThermalResistanceTextLabel", "PIThermalResistanceText",
         "PIThermalResistanceUnitsLabel"},
        {"CoolingTowerPumpTextLabel", "EKWPumpPowerText(3)", "EKWPumpPowerUnitsLabel(3)"},
        {"CoolingTowerFanTextLabel", "EKWPumpPowerText(5)", "EKWPumpPowerUnitsLabel(5)"},
    };
    for (const auto& row : withUnits) rows.emplace(row.label, WithUnit(row.value, row.unit));

    // The detailed form pairs the pipe type with the size, the others with the flow type.
    rows.emplace("PipeSizeTextLabel", [](const ReportFill& fill) -> Text {
        std::string text = ControlText(fill.form, "PIPipeDiameterCombo");
        if (fill.report.Name() == "rptBH") {
            text += " - " + ControlText(fill.form, "PIPipeResistanceCombo", 0);
        }
        return text;
    });
    rows.emplace("FlowTypeTextLabel", [](const ReportFill& fill) -> Text {
        std::string text = ControlText(fill.form, "PIPipeResistanceCombo", 1);
        if (fill.report.Name() != "rptBH") {
            text += " - " + ControlText(fill.form, "PIPipeResistanceCombo", 0);
        }
        return text;
    });
    rows.emplace("ConfigurationTextLabel", ChosenOption("PIConfigurationOption", 2));
    rows.emplace("RadialPlacementTextLabel", ChosenOption("PIPlacementOption", 3));

    const LabelRow arrangement = [](const ReportFill& fill) -> Text {
        return ControlText(fill.form, "PAPatternRowsText", 0) + " x " +
               ControlText(fill.form, "PAPatternRowsText", 1);
    };
    const LabelRow separation = WithUnit("PASeparationText(0)", "PASeparationUnitsLabel(0)");
    const LabelRow boresPerCircuit = Shown("PABoresPerParallelLoopText");
    rows.emplace("ArrangementTextLabel", PatternCell(arrangement, 9053));
    rows.emplace("ArrangementSmallTextLabel", PatternCell(arrangement, 9057));
    rows.emplace("BoreholeSeparationTextLabel", PatternCell(separation, 9053));
    rows.emplace("BoreholeSeparationSmallTextLabel", PatternCell(separation, 9057));
    rows.emplace("BoresPerCircuitTextLabel", PatternCell(boresPerCircuit, 9053));
    rows.emplace("BoresPerCircuitSmallTextLabel", PatternCell(boresPerCircuit, 9057));
    rows.emplace("ExternalGridFileModeTextLabel", [](const ReportFill& fill) -> Text {
        return ResourceText(UsesGridFile(fill) ? 9054 : 9052);
    });
    rows.emplace("ExternalFileModeTextLabel", [](const ReportFill& fill) -> Text {
        if (IsTicked(fill.form, QStringLiteral("PAUseExternalFileCheck(0)"))) {
            return ControlText(fill.form, "PAFileNameText", 0);
        }
        return std::string(" ");
    });
    rows.emplace("FixedLengthModeTextLabel", [](const ReportFill& fill) -> Text {
        return ResourceText(IsTicked(fill.form, QStringLiteral("PAFixedLengthModeCheck")) ? 9000
                                                                                          : 9001);
    });

    rows.emplace("LongTermSoilTemperaturesCoolingTextLabel", LongTermSoilTemperature(0));
    rows.emplace("LongTermSoilTemperaturesHeatingTextLabel", LongTermSoilTemperature(1));
    rows.emplace("MaxATTempTextLabel", InletExtreme(false, 0, false));
    rows.emplace("MinATTempTextLabel", InletExtreme(false, 1, false));
    rows.emplace("MaxATMonthTextLabel", InletExtreme(false, 0, true));
    rows.emplace("MinATMonthTextLabel", InletExtreme(false, 1, true));
    rows.emplace("MaxPTTempTextLabel", InletExtreme(true, 0, false));
    rows.emplace("MinPTTempTextLabel", InletExtreme(true, 1, false));
    rows.emplace("MaxPTMonthTextLabel", InletExtreme(true, 0, true));
    rows.emplace("MinPTMonthTextLabel", InletExtreme(true, 1, true));
}

const LabelRows& BoreholeRows() {
    static const LabelRows rows = [] {
        LabelRows table;
        AddLoadsRows(table);
        AddCaptionRows(table);
        AddFieldRows(table);
        return table;
    }();
    return rows;
}

}  // namespace

void FillBoreholeReportLabels(platform::Report& report, DesignWindow& window) {
    const ReportFill fill{report, window, window, window.MetricCheck()->isChecked()};
    FillPass(fill, BoreholeRows(), kBoreholeSections);
}

}  // namespace modProjectReports
