// The labels only the borehole project reports carry: the loads of the linked average block
// window, the bore field, soil and piping inputs, the grid arrangement, the long-term soil and
// monthly inlet temperatures, the hybrid rows and the captions of the time-step table.
#include <QCheckBox>

#include "shell/modResource.h"
#include "design/borehole/frmBHDesign.h"
#include "loads/frmAvgBlock.h"
#include "reports/FillProjectReport.h"
#include "reports/ReportWindowText.h"
#include "runtime/Format.h"

namespace modProjectReports {
namespace {

using modResource::ResourceText;
using Text = std::optional<std::string>;

// The borehole pass visits the first three sections only: the report header, the page header
// and the group header of the project row.
constexpr int kBoreholeSections = 3;
// The text the file name box shows while no grid file is chosen; UsesGridFile compares the box
// with it.
constexpr int32_t kNoGridFile = 9037;
// The message carried by ReportNeedsAverageBlock when the design has no average block window
// behind it.
constexpr int32_t kNeedsAverageBlock = 9048;
constexpr int32_t kHoursText = 9207;
// Stands in for an inlet temperature, and fills the notice row, as long as the design has no time
// steps.
constexpr int32_t kNotSimulatedText = 11801;

// Gives the rows access to members that the general design window lacks. The cast is made on a
// pointer, so a window of another type yields null and raises the runtime's own error instead of
// std::bad_cast. The dereference relies on Raise not returning.
const frmBHDesign& Borehole(const ReportFill& fill) {
    const auto* window = dynamic_cast<const frmBHDesign*>(&fill.window);
    if (window == nullptr) runtime::Raise(runtime::kMemberNotFound);
    return *window;
}

// The loads rows read the average block loads window the design is linked to; without one
// the loads report cannot be made, and the user is told why.
QWidget& AverageBlock(const ReportFill& fill) {
    // A null LoadsHome() stays null through the cast, so a design with nothing linked takes the
    // same path as one linked to another kind of window.
    auto* loads = dynamic_cast<frmAvgBlock*>(fill.window.LoadsHome());
    // Both must hold: the link type names the average block window, and the linked object really
    // is one. The object's type alone would not show that the design is linked to it in that role.
    if (fill.window.linkType() != QLatin1String("frmAvgBlock") || loads == nullptr) {
        throw ReportNeedsAverageBlock(ResourceText(kNeedsAverageBlock));
    }
    return *loads;
}

// Makes a row that looks the loads window up when the report is filled, not when the table is
// built, so a link changed between two reports is followed. The closure keeps the bare pointer to
// the array name, which must therefore be a literal or live as long as the table.
LabelRow LoadsElement(const char* array, int index) {
    return [array, index](const ReportFill& fill) -> Text {
        return ControlText(AverageBlock(fill), array, index);
    };
}

// Goes by the words in the file name box, so the box and the resource text must stay identical. If
// one of them were reworded alone, a design without a file would count as having one and its
// pattern rows would point to that file.
bool UsesGridFile(const ReportFill& fill) {
    return ControlText(fill.form, "PAFileNameText", 0) != ResourceText(kNoGridFile);
}

// A pattern cell: the window's values without a grid file, a pointer to the file with one.
LabelRow PatternCell(LabelRow values, int32_t gridFileText) {
    // The closure owns its copy of the inner row, so the caller's variable may go away. The grid
    // file is checked first, and the inner row does not run when there is one.
    return [values = std::move(values), gridFileText](const ReportFill& fill) -> Text {
        if (UsesGridFile(fill)) return ResourceText(gridFileText);
        return values(fill);
    };
}

// Tries the buttons group(0) to group(count - 1) and gives the caption of the first ticked one:
// PIPlacementOption with a count of 3 looks at (0), (1) and (2). With none ticked the result is
// nullopt, which is distinct from an empty text.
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

// The mode picks the temperature penalty, 0 for the cooling row and 1 for the heating row; the
// ground temperature is the same for both. Wording and units are left to
// LongTermSoilTemperatureText.
LabelRow LongTermSoilTemperature(int16_t mode) {
    return [mode](const ReportFill& fill) -> Text {
        const frmBHDesign& window = Borehole(fill);
        return LongTermSoilTemperatureText(fill, window.GetGroundTemp(),
                                           window.GetTemperaturePenalty(mode));
    };
}

// An extreme of the last time-step run: `peak` selects the peak temperatures, `i` 0 the
// maximum and 1 the minimum, `time` the month instead of the temperature. Without a run there
// is no extreme: the temperature says so and the month stays empty.
LabelRow InletExtreme(bool peak, int i, bool time) {
    // Captures by value, since the closure lives on in the table long after the arguments of this
    // call are gone.
    return [=](const ReportFill& fill) -> Text {
        const frmBHDesign& window = Borehole(fill);
        // Comes before the extremes are read, because without time steps there is no run they
        // could belong to.
        if (window.numberOfTimeSteps() == 0) {
            return time ? std::string() : ResourceText(kNotSimulatedText);
        }
        // The first index picks maximum or minimum and the second picks temperature or month.
        // InletExtreme(true, 1, true) thus reads inletPkMaxMin(1, 1), the month of the lowest peak
        // temperature.
        const double value =
            peak ? window.inletPkMaxMin(i, time ? 1 : 0) : window.inletAvgMaxMin(i, time ? 1 : 0);
        // A month is printed as a whole number and must not go through the Fahrenheit conversion.
        return time ? runtime::Format(value, "##0") : Temperature(fill, value);
    };
}

// The step of the last run: months after the monthly run, hours after the hourly one.
LabelRow ByRunStep(const char* beforeHours, int32_t months, const char* afterHours) {
    return [=](const ReportFill& fill) -> Text {
        // A monthly run takes its resource text as it stands; the two affixes are put around the
        // hours text alone. The time unit row therefore needs its brackets as arguments for hours
        // but gets nothing added for months.
        if (!Borehole(fill).timeSteps().hourly) return ResourceText(months);
        return beforeHours + ResourceText(kHoursText) + afterHours;
    };
}

// Relies on the element order of the loads window. In lblTotal and lblPeak, elements 0 to 11 are
// the cooling months and 12 the cooling sum or hours, while 13 to 24 are the heating months and 25
// their sum or hours. A change to that order in the window has to be followed here.
void AddLoadsRows(LabelRows& rows) {
    AddCaptions(rows, {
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
    });
    // Captions are named by the full month and value rows by the short one, so both lists must
    // keep the same order for one index to serve them.
    const char* monthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                "July",    "August",   "September", "October", "November", "December"};
    const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // For March, m is 2: the caption is text 5115, cooling comes from element 2 and heating from
    // element 15.
    for (int m = 0; m < 12; ++m) {
        rows.emplace(std::string(monthNames[m]) + "Label", TextRow(5113 + m));
        rows.emplace(std::string("TextTotalCool") + months[m], LoadsElement("lblTotal", m));
        rows.emplace(std::string("TextTotalHeat") + months[m], LoadsElement("lblTotal", 13 + m));
        rows.emplace(std::string("TextPeakCool") + months[m], LoadsElement("lblPeak", m));
        rows.emplace(std::string("TextPeakHeat") + months[m], LoadsElement("lblPeak", 13 + m));
    }
    // Element 12 closes the cooling block and 25 the heating block, which is why the heating
    // months above start at 13 and not at 12.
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
    // The order follows the window's elements. LOGainsText holds the losses too, despite its name:
    // for NoonToFour, p is 1, so the gain is element 1 and the loss element 4 + 1 = 5.
    const char* periods[] = {"EightToNoon", "NoonToFour", "FourToEight", "EightToEight"};
    for (int p = 0; p < 4; ++p) {
        rows.emplace(std::string("Gains") + periods[p] + "TextLabel", LoadsElement("LOGainsText", p));
        rows.emplace(std::string("Losses") + periods[p] + "TextLabel",
                     LoadsElement("LOGainsText", 4 + p));
    }
    rows.emplace("CoolingAnnualEquivHoursTextLabel", LoadsElement("LOHoursText", 0));
    rows.emplace("HeatingAnnualEquivHoursTextLabel", LoadsElement("LOHoursText", 1));
    // Written out because this box is read by name alone, without the element number that
    // LoadsElement passes on. It still goes through AverageBlock, so a missing link raises the
    // same exception.
    rows.emplace("DaysOccupiedTextLabel", [](const ReportFill& fill) -> Text {
        return ControlText(AverageBlock(fill), "LODaysperWeekText");
    });
}

// Most captions here are fixed texts. Those that depend on the units or on the last run are added
// after the list as rows that decide while the report is being filled.
void AddCaptionRows(LabelRows& rows) {
    AddCaptions(rows, {
        {"PatternLabel", 2006, ""},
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
        {"TowerLabel", 9002, ""},
        {"BoilerLabel", 9003, ""},
        {"AverageTempLabel", 9005, ""},
        {"MaxATLabel", 9006, ""},
        {"MinATLabel", 9007, ""},
        {"PeakTempLabel", 9008, ""},
        {"MaxPTLabel", 9009, ""},
        {"MinPTLabel", 9010, ""},
        {"KeyLabel", 9088, ""},
        {"KeyQLabel", 9089, ""},
        {"KeyPowerLabel", 9090, ""},
        {"TimeLabelUnitsLabel", 9094, ""},
        {"QLabelUnitsLabel", 9095, ""},
        {"PowerLabelUnitsLabel", 9096, ""},
        {"TBoreholeLabelUnitsLabel", 9097, ""},
        {"TfLabelUnitsLabel", 9098, ""},
        {"ExWTLabelUnitsLabel", 9099, ""},
        {"EWTLabelUnitsLabel", 10000, ""},
        {"MinEWTLabelUnitsLabel", 10001, ""},
        {"MaxEWTLabelUnitsLabel", 10002, ""},
    });
    rows.emplace("TitleLabel", TitleRow(2001));
    rows.emplace("MonthlyInletTempResultsLabel", ResultsHeading(9014));
    rows.emplace("TempTextLabel", ByUnits(9013, 9012));
    // The time-step table prints the run in the units shown and in the run's own step.
    rows.emplace("MonthTextLabel", ByRunStep("", 9011, ""));
    // The counterpart of the temperature rows: once there are time steps it gives an empty text,
    // so the notice is blanked instead of keeping what the layout holds.
    rows.emplace("NotSimulatedTextLabel", [](const ReportFill& fill) -> Text {
        return Borehole(fill).numberOfTimeSteps() == 0 ? ResourceText(kNotSimulatedText)
                                                       : std::string();
    });
    // Gives the hours text in brackets after an hourly run, and text 9091 unchanged after a
    // monthly one.
    rows.emplace("TimeUnitsLabel", ByRunStep("(", 9091, ")"));
    rows.emplace("QUnitsLabel", ByUnits(9092, 9093));
    // These six columns hold temperatures, so one pair of unit texts serves them.
    for (const char* units : {"TBoreholeUnitsLabel", "TfUnitsLabel", "ExWTUnitsLabel",
                              "EWTUnitsLabel", "MinEWTUnitsLabel", "MaxEWTUnitsLabel"}) {
        rows.emplace(units, ByUnits(4232, 4231));
    }
}

void AddFieldRows(LabelRows& rows) {
    // Elements 0 and 1 are the cooling and heating figures and 2 the plain one. The total number
    // of boreholes is element 6, not the next in line.
    AddElements(rows, {
        {"BoreholeNumberCoolingTextLabel", "CABoreholeNumberLabel", 0},
        {"BoreholeNumberHeatingTextLabel", "CABoreholeNumberLabel", 1},
        {"BoreholeNumberLabel", "CABoreholeNumberLabel", 2},
        {"TotalBoreholeNumberTextLabel", "CABoreholeNumberLabel", 6},
        {"BoreholeLengthCoolingTextLabel", "CABoreholeLengthLabel", 0},
        {"BoreholeLengthHeatingTextLabel", "CABoreholeLengthLabel", 1},
        {"BoreholeLengthLabel", "CABoreholeLengthLabel", 2},
    });
    // Here the element number is part of the control's name, as in SOTimeText(0), where the list
    // above passes it separately.
    AddWithUnits(rows, {
        {"TimeTextLabel", "SOTimeText(0)", "SOTimeUnitsLabel(0)"},
        {"BoreholeDiameterTextLabel", "PIBoreholeDiameterText", "PIBoreholeDiameterUnitsLabel"},
        {"GroutThermalConductivityTextLabel", "PIGroutConductivityText",
         "PIGroutThermalConductivityUnitsLabel"},
        {"BoreholeThermalResistanceTextLabel", "PIThermalResistanceText",
         "PIThermalResistanceUnitsLabel"},
    });

    // The counts are the numbers of buttons tried. A new option in the window needs a higher
    // count, or ticking it would leave the row without a text.
    rows.emplace("ConfigurationTextLabel", ChosenOption("PIConfigurationOption", 2));
    rows.emplace("RadialPlacementTextLabel", ChosenOption("PIPlacementOption", 3));

    // Joins two boxes into one cell: 5 and 8 read as 5 x 8.
    const LabelRow arrangement = [](const ReportFill& fill) -> Text {
        return ControlText(fill.form, "PAPatternRowsText", 0) + " x " +
               ControlText(fill.form, "PAPatternRowsText", 1);
    };
    const LabelRow separation = WithUnit("PASeparationText(0)", "PASeparationUnitsLabel(0)");
    const LabelRow boresPerCircuit = Shown("PABoresPerParallelLoopText");
    // Each pattern value goes into two cells of the report. They show the same figure without a
    // grid file and differ only in the text that points to the file, 9053 in the normal cell and
    // 9057 in the small one.
    rows.emplace("ArrangementTextLabel", PatternCell(arrangement, 9053));
    rows.emplace("ArrangementSmallTextLabel", PatternCell(arrangement, 9057));
    rows.emplace("BoreholeSeparationTextLabel", PatternCell(separation, 9053));
    rows.emplace("BoreholeSeparationSmallTextLabel", PatternCell(separation, 9057));
    rows.emplace("BoresPerCircuitTextLabel", PatternCell(boresPerCircuit, 9053));
    rows.emplace("BoresPerCircuitSmallTextLabel", PatternCell(boresPerCircuit, 9057));
    rows.emplace("ExternalGridFileModeTextLabel", [](const ReportFill& fill) -> Text {
        return ResourceText(UsesGridFile(fill) ? 9054 : 9052);
    });
    // Goes by the tick box, while the mode row above goes by the text of the file name box.
    // Unticked, it yields a single blank instead of an empty text.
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
    // The arguments read as peak or average, maximum or minimum, and month or temperature. The
    // names follow suit: AT rows pass false first and PT rows true, Max passes 0 and Min 1.
    rows.emplace("MaxATTempTextLabel", InletExtreme(false, 0, false));
    rows.emplace("MinATTempTextLabel", InletExtreme(false, 1, false));
    rows.emplace("MaxATMonthTextLabel", InletExtreme(false, 0, true));
    rows.emplace("MinATMonthTextLabel", InletExtreme(false, 1, true));
    rows.emplace("MaxPTTempTextLabel", InletExtreme(true, 0, false));
    rows.emplace("MinPTTempTextLabel", InletExtreme(true, 1, false));
    rows.emplace("MaxPTMonthTextLabel", InletExtreme(true, 0, true));
    rows.emplace("MinPTMonthTextLabel", InletExtreme(true, 1, true));
}

// The table is built on the first call and kept until the program ends. Its rows are handed the
// report and window with every fill, so a row must not capture either, or it would read the window
// of an earlier report.
const LabelRows& BoreholeRows() {
    static const LabelRows rows = [] {
        LabelRows table;
        AddLoadsRows(table);
        AddCaptionRows(table);
        AddFieldRows(table);
        AddGroundAndHybridRows(table, "rptBH");
        return table;
    }();
    return rows;
}

}  // namespace

void FillBoreholeReportLabels(platform::Report& report, DesignWindow& window) {
    // The window goes in twice, once as the form whose controls are read by name and once as the
    // design that is asked for its loads and results. The metric tick is read here a single time,
    // so the temperatures of one pass agree in their units.
    const ReportFill fill{report, window, window, window.MetricCheck()->isChecked()};
    FillPass(fill, BoreholeRows(), kBoreholeSections);
}

}  // namespace modProjectReports
