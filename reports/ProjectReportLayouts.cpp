#include "reports/ProjectReportLayouts.h"

#include <map>
#include <memory>
#include <string>

#include "reports/ReportLayoutDraft.h"
#include "runtime/RunTimeError.h"

namespace reports {
namespace {

using Kind = platform::ReportSectionKind;

// Widths in twips. Result rows: a caption and a cooling and a heating column. Input rows: two
// pairs of caption and value side by side.
constexpr double kFull = 8900;
constexpr double kResultCaption = 3300;
constexpr double kResultColumn = 2000;
constexpr double kPairCaption = 2400;
constexpr double kPairValue = 2000;
constexpr double kPairGap = 100;
constexpr double kHalf = kPairCaption + kPairValue + kPairGap;

const ReportLine kBlank{};

ReportLine ResultRow(const char* caption, const char* cooling, const char* heating) {
    return {Caption(caption, kResultCaption), Value(cooling, kResultColumn),
            Value(heating, kResultColumn)};
}

// One or two pairs of caption and value; a null caption leaves its half empty.
ReportLine Pairs(const char* caption, const char* value, const char* caption2 = nullptr,
                 const char* value2 = nullptr) {
    ReportLine line;
    if (caption != nullptr) {
        line.push_back(Caption(caption, kPairCaption));
        line.push_back(Value(value, kPairValue));
        line.push_back(Gap(kPairGap));
    } else {
        line.push_back(Gap(kHalf));
    }
    if (caption2 != nullptr) {
        line.push_back(Caption(caption2, kPairCaption));
        line.push_back(Value(value2, kPairValue));
    }
    return line;
}

// Project header block: title, logo and the project information.
ReportLines ProjectHeader() {
    return {
        {Subheading("ZAVTitleLabel", 6900, "Vantry"), Image("imgLogo", 2000)},
        {Heading("TitleLabel", kFull)},
        {Caption("ProjectNameLabel", kPairCaption), Value("ProjectNameTextLabel", 6500)},
        Pairs("DesignerNameLabel", "DesignerNameTextLabel", "DateLabel", "DateTextLabel"),
        Pairs("ClientNameLabel", "ClientNameTextLabel", "ProjectStartDateLabel",
              "ProjectStartDateTextLabel"),
        Pairs("AddressLine1Label", "AddressLine1TextLabel", "PhoneLabel", "PhoneTextLabel"),
        Pairs("AddressLine2Label", "AddressLine2TextLabel", "FaxLabel", "FaxTextLabel"),
        Pairs("CityLabel", "CityTextLabel", "EmailLabel", "EmailTextLabel"),
        Pairs("StateLabel", "StateTextLabel", "ZipLabel", "ZipTextLabel"),
        kBlank,
    };
}

// Concise header block, with the loads file where the concise form shows it.
ReportLines ConciseHeader(bool withLogo) {
    ReportLines lines{{Heading("TitleLabel", withLogo ? 6900 : kFull)}};
    if (withLogo) lines[0].push_back(Image("imgLogo", 2000));
    lines.push_back(Pairs("ProjectNameLabel", "ProjectNameTextLabel", "ProjectStartDateLabel",
                          "ProjectStartDateTextLabel"));
    return lines;
}

ReportLine LoadsFileRow() {
    return {Caption("LoadsFileLabel", kPairCaption), Value("LoadsFilenameLabel", 6500)};
}

ReportLines CalculationResults() {
    return {
        {Heading("CalculationResultsLabel", kFull)},
        {Gap(kResultCaption), Subheading("CoolingLabel", kResultColumn),
         Subheading("HeatingLabel", kResultColumn)},
        ResultRow("TotalLengthLabel", "TotalLengthCoolingTextLabel",
                  "TotalLengthHeatingTextLabel"),
        ResultRow("UnitInletLabel", "UnitInletCoolingTextLabel", "UnitInletHeatingTextLabel"),
        ResultRow("UnitOutletLabel", "UnitOutletCoolingTextLabel", "UnitOutletHeatingTextLabel"),
        ResultRow("TotalCapacityLabel", "TotalCapacityCoolingTextLabel",
                  "TotalCapacityHeatingTextLabel"),
        ResultRow("PeakLoadLabel", "PeakLoadCoolingTextLabel", "PeakLoadHeatingTextLabel"),
        ResultRow("PeakDemandLabel", "PeakDemandCoolingTextLabel", "PeakDemandHeatingTextLabel"),
        ResultRow("PumpCOPLabel", "PumpCOPCoolingTextLabel", "PumpCOPHeatingTextLabel"),
        ResultRow("SystemCOPLabel", "SystemCOPCoolingTextLabel", "SystemCOPHeatingTextLabel"),
        ResultRow("SystemFlowRateLabel", "SystemFlowRateCoolingTextLabel",
                  "SystemFlowRateHeatingTextLabel"),
    };
}

// The borehole rows of the results: boreholes and their length.
ReportLines BoreholeResults() {
    return {
        ResultRow("BoreholeNumberLabel", "BoreholeNumberCoolingTextLabel",
                  "BoreholeNumberHeatingTextLabel"),
        ResultRow("BoreholeLengthLabel", "BoreholeLengthCoolingTextLabel",
                  "BoreholeLengthHeatingTextLabel"),
    };
}

ReportLines GroundChange() {
    return {ResultRow("GroundTemperatureChangeLabel", "GroundTemperatureChangeCoolingTextLabel",
                      "GroundTemperatureChangeHeatingTextLabel")};
}

// Fluid and soil inputs; the fluid and extra power block adds its properties.
ReportLines FluidAndSoil(bool fluidProperties, bool soilType) {
    ReportLines lines{
        {Heading("InputParametersLabel", kFull)},
        {Subheading("FluidLabel", kHalf), Subheading("SoilLabel", kHalf)},
        Pairs("FlowRatePerTonLabel", "FlowRatePerTonTextLabel", "GroundTempLabel",
              "GroundTempTextLabel"),
        Pairs("FluidTypeLabel", "FluidTypeTextLabel", soilType ? "SoilTypeLabel" : nullptr,
              "SoilTypeTextLabel"),
    };
    if (fluidProperties) {
        lines.push_back(
            Pairs("SpecificHeatLabel", "SpecificHeatTextLabel", "DensityLabel", "DensityTextLabel"));
    }
    return lines;
}

ReportLines SoilProperties() {
    return {
        Pairs("ThermalConductivityLabel", "ThermalConductivityTextLabel", "ThermalDiffusivityLabel",
              "ThermalDiffusivityTextLabel"),
        {Subheading("PredictionTimeLabel", kHalf), Caption("TimeLabel", kPairCaption),
         Value("TimeTextLabel", kPairValue)},
        {Subheading("LongTermSoilTemperaturesLabel", kFull)},
        Pairs("LongTermSoilTemperaturesCoolingLabel", "LongTermSoilTemperaturesCoolingTextLabel",
              "LongTermSoilTemperaturesHeatingLabel", "LongTermSoilTemperaturesHeatingTextLabel"),
    };
}

// Piping: the pipe block and, for the borehole forms, the bore configuration.
ReportLines Piping(bool pipeBlock, bool boreConfiguration, bool pipeResistance) {
    ReportLines lines{{Subheading("PipingLabel", kFull)}};
    if (pipeBlock) {
        lines.push_back(
            Pairs("PipeSizeLabel", "PipeSizeTextLabel", "FlowTypeLabel", "FlowTypeTextLabel"));
    }
    if (pipeResistance) lines.push_back(Pairs("PipeResistanceLabel", "PipeResistanceTextLabel"));
    lines.push_back(Pairs("BoreholeDiameterLabel", "BoreholeDiameterTextLabel",
                          "GroutThermalConductivityLabel", "GroutThermalConductivityTextLabel"));
    if (boreConfiguration) {
        lines.push_back(Pairs("ConfigurationLabel", "ConfigurationTextLabel",
                              "RadialPlacementLabel", "RadialPlacementTextLabel"));
        lines.push_back(
            Pairs("BoreholeThermalResistanceLabel", "BoreholeThermalResistanceTextLabel"));
    }
    return lines;
}

// The field pattern: full cells, or the narrow cells of the concise form.
ReportLines Pattern(bool concise, bool boresPerCircuit, bool gridFile) {
    ReportLines lines{{Subheading("PatternLabel", kFull)}};
    if (concise) {
        lines.push_back(Pairs("ArrangementLabel", "ArrangementSmallTextLabel",
                              "BoreholeSeparationLabel", "BoreholeSeparationSmallTextLabel"));
        lines.push_back(Pairs("FixedLengthModeLabel", "FixedLengthModeTextLabel",
                              "BoresPerCircuitLabel", "BoresPerCircuitSmallTextLabel"));
        return lines;
    }
    lines.push_back(Pairs("ArrangementLabel", "ArrangementTextLabel", "BoreholeSeparationLabel",
                          "BoreholeSeparationTextLabel"));
    lines.push_back(Pairs("TotalBoreholeNumberLabel", "TotalBoreholeNumberTextLabel",
                          "FixedLengthModeLabel", "FixedLengthModeTextLabel"));
    if (boresPerCircuit) {
        lines.push_back(Pairs("BoresPerCircuitLabel", "BoresPerCircuitTextLabel"));
    }
    if (gridFile) {
        lines.push_back(Pairs("ExternalGridFileModeLabel", "ExternalGridFileModeTextLabel",
                              "ExternalGridFileNameLabel", "ExternalFileModeTextLabel"));
    }
    return lines;
}

ReportLines ExtraPower(bool additionalPower) {
    return {
        {Subheading("ExtrakWLabel", kFull)},
        Pairs("CirculationPumpPowerLabel", "CirculationPumpPowerTextLabel",
              additionalPower ? "AdditionalPowerLabel" : nullptr, "AdditionalPowerTextLabel"),
    };
}

// The optional cooling tower and boiler; `hoursCaption` names the caption of the tower hours.
ReportLines Hybrid(const char* hoursCaption) {
    ReportLines lines{
        {Subheading("OptionalBoilerCoolingTowerLabel", kFull, "Optional Boiler/Cooling Tower")},
        {Gap(kResultCaption), Subheading("TowerLabel", kResultColumn),
         Subheading("BoilerLabel", kResultColumn)},
        ResultRow("LoadBalanceLabel", "LoadBalanceTextLabel", "LoadBalanceTextLabel1"),
        ResultRow("CapacityLabel", "CondenserCapacityTextLabel", "BoilerCapacityTextLabel1"),
        {Caption("CoolingTowerFlowRateLabel", kResultCaption),
         Value("CoolingTowerFlowRateTextLabel", kResultColumn)},
        {Caption("CoolingRangeLabel", kResultCaption),
         Value("CoolingRangeTextLabel", kResultColumn)},
    };
    // Label5 is no filler's: it prints its layout caption.
    const bool fixedCaption = std::string(hoursCaption) == "Label5";
    lines.push_back({Caption(hoursCaption, kResultCaption,
                             fixedCaption ? "Annual Operating Hours (hr/yr):" : ""),
                     Value("CoolingTowerHoursTextLabel", kResultColumn)});
    lines.push_back(Pairs("CoolingTowerPumpLabel", "CoolingTowerPumpTextLabel",
                          "CoolingTowerFanLabel", "CoolingTowerFanTextLabel"));
    return lines;
}

ReportLines HeatPumps(const char* heading, const char* headingCaption = "") {
    return {
        {Subheading(heading, kFull, headingCaption)},
        Pairs("ManufacturerLabel", "ManufacturerTextLabel", "SeriesLabel", "SeriesTextLabel"),
        {Caption("LoadTempsLabel", kFull)},
        {Gap(kResultCaption), Subheading("CoolingLabel2", kResultColumn),
         Subheading("HeatingLabel2", kResultColumn)},
        ResultRow("WaterToAirLabel", "WALoadTempCoolLabel", "WALoadTempHeatLabel"),
        ResultRow("WaterToWaterLabel", "WWLoadTempCoolLabel", "WWLoadTempHeatLabel"),
    };
}

ReportLines Comments() {
    return {{Subheading("CommentsLabel", kFull)}, {Value("CommentsTextLabel", kFull)}};
}

// The zone loads block: design-day loads, hours, days and the monthly loads table.
ReportLines ZoneLoads(ReportLayoutDraft& draft) {
    constexpr double kTime = 2400;
    constexpr double kLoad = 1600;
    ReportLines lines{
        {Heading("LoadsDataLabel", kFull)},
        {Subheading("DesignDayLoadsLabel", kFull)},
        {Caption("TimeOfDayLabel", kTime, "Time of Day"), Subheading("HeatGainsLabel", kLoad),
         Subheading("HeatLossesLabel", kLoad)},
        {Gap(kTime), Caption("HeatGainsUnitsLabel", kLoad), Caption("HeatLossesUnitsLabel", kLoad)},
    };
    const struct {
        const char* caption;
        const char* period;
        const char* designCaption;
    } periods[] = {{"EightToNoonLabel", "EightToNoon", "8 a.m. - Noon"},
                   {"NoonToFourLabel", "NoonToFour", "Noon - 4 p.m."},
                   {"FourToEightLabel", "FourToEight", "4 p.m. - 8 p.m."},
                   {"EightToEightLabel", "EightToEight", "8 p.m. - 8 a.m."}};
    for (const auto& period : periods) {
        lines.push_back(
            {Caption(period.caption, kTime, period.designCaption),
             Value(draft.Keep(std::string("Gains") + period.period + "TextLabel"), kLoad),
             Value(draft.Keep(std::string("Losses") + period.period + "TextLabel"), kLoad)});
    }
    lines.push_back(kBlank);
    lines.push_back({Subheading("HoursLabel", kFull)});
    lines.push_back({Caption("CoolingAnnualEquivHoursLabel", 1500),
                     Value("CoolingAnnualEquivHoursTextLabel", 1500),
                     Caption("HeatingAnnualEquivHoursLabel", 1500),
                     Value("HeatingAnnualEquivHoursTextLabel", 1500)});
    lines.push_back(Pairs("DaysPerWeekLabel", "DaysOccupiedTextLabel"));
    lines.push_back({Caption("MonthlyLoadsNextPageLabel", kFull)});
    lines.push_back(kBlank);

    constexpr double kMonth = 1800;
    constexpr double kCell = 1750;
    lines.push_back({Gap(kMonth), Subheading("CoolingLoadsLabel", 2 * kCell),
                     Subheading("HeatingLoadsLabel", 2 * kCell)});
    lines.push_back({Gap(kMonth), Caption("TotalCoolingLabel", kCell),
                     Caption("PeakCoolingLabel", kCell), Caption("TotalHeatingLabel", kCell),
                     Caption("PeakHeatingLabel", kCell)});
    lines.push_back({Gap(kMonth), Caption("TotalCoolingUnits", kCell),
                     Caption("PeakCoolingUnits", kCell), Caption("TotalHeatingUnits", kCell),
                     Caption("PeakHeatingUnits", kCell)});
    const char* months[][2] = {{"January", "Jan"},   {"February", "Feb"}, {"March", "Mar"},
                               {"April", "Apr"},     {"May", "May"},      {"June", "Jun"},
                               {"July", "Jul"},      {"August", "Aug"},   {"September", "Sep"},
                               {"October", "Oct"},   {"November", "Nov"}, {"December", "Dec"}};
    for (const auto& month : months) {
        const std::string suffix = month[1];
        lines.push_back({Caption(draft.Keep(std::string(month[0]) + "Label"), kMonth),
                         Value(draft.Keep("TextTotalCool" + suffix), kCell),
                         Value(draft.Keep("TextPeakCool" + suffix), kCell),
                         Value(draft.Keep("TextTotalHeat" + suffix), kCell),
                         Value(draft.Keep("TextPeakHeat" + suffix), kCell)});
    }
    lines.push_back({Subheading("TotalLabel", kMonth), Value("TextTotalCool", kCell),
                     Value("TextPeakCool", kCell), Value("TextTotalHeat", kCell),
                     Value("TextPeakHeat", kCell)});
    lines.push_back({Gap(kMonth + kCell), Caption("PeakHoursLabel", 3 * kCell)});
    return lines;
}

// Monthly inlet temperature results: extremes of the average and peak entering water.
ReportLines InletTemperatures() {
    constexpr double kCaption = 3300;
    constexpr double kColumn = 1800;
    return {
        {Heading("MonthlyInletTempResultsLabel", kFull)},
        {Gap(kCaption), Subheading("TempTextLabel", kColumn), Subheading("MonthTextLabel", kColumn)},
        {Subheading("AverageTempLabel", kFull)},
        {Caption("MaxATLabel", kCaption), Value("MaxATTempTextLabel", kColumn),
         Value("MaxATMonthTextLabel", kColumn)},
        {Caption("MinATLabel", kCaption), Value("MinATTempTextLabel", kColumn),
         Value("MinATMonthTextLabel", kColumn)},
        {Subheading("PeakTempLabel", kFull)},
        {Caption("MaxPTLabel", kCaption), Value("MaxPTTempTextLabel", kColumn),
         Value("MaxPTMonthTextLabel", kColumn)},
        {Caption("MinPTLabel", kCaption), Value("MinPTTempTextLabel", kColumn),
         Value("MinPTMonthTextLabel", kColumn)},
        kBlank,
    };
}

// The time-step columns, in print order: heading name, units label, text box and field.
struct TimeStepColumn {
    const char* heading;
    const char* units;
    const char* textBox;
    const char* field;
};
constexpr TimeStepColumn kTimeStepColumns[] = {
    {"TimeLabelUnitsLabel", "TimeUnitsLabel", "txtTime", "Time"},
    {"QLabelUnitsLabel", "QUnitsLabel", "txtQ", "Q"},
    {"PowerLabelUnitsLabel", "PowerUnitsLabel", "txtPower", "Power"},
    {"TBoreholeLabelUnitsLabel", "TBoreholeUnitsLabel", "txtTBorehole", "TBorehole"},
    {"TfLabelUnitsLabel", "TfUnitsLabel", "txtTf", "Tf"},
    {"ExWTLabelUnitsLabel", "ExWTUnitsLabel", "txtExWT", "ExWT"},
    {"EWTLabelUnitsLabel", "EWTUnitsLabel", "txtEWT", "EWT"},
    {"MinEWTLabelUnitsLabel", "MinEWTUnitsLabel", "txtMinEWT", "MinEWT"},
    {"MaxEWTLabelUnitsLabel", "MaxEWTUnitsLabel", "txtMaxEWT", "MaxEWT"},
};
constexpr double kTimeStepWidth = 980;

ReportLines TimeStepHeadings() {
    ReportLine names;
    ReportLine units;
    for (const TimeStepColumn& column : kTimeStepColumns) {
        const bool power = std::string(column.units) == "PowerUnitsLabel";
        names.push_back(Subheading(column.heading, kTimeStepWidth));
        units.push_back(Caption(column.units, kTimeStepWidth, power ? "(kW-hr)" : ""));
    }
    return {names, units};
}

ReportLines TimeStepDetail() {
    ReportLine fields;
    for (const TimeStepColumn& column : kTimeStepColumns) {
        fields.push_back(Field(column.textBox, kTimeStepWidth, column.field));
    }
    return {fields};
}

ReportLines TemperatureKey() {
    return {
        {Subheading("KeyLabel", 1500), Caption("LoadsCategoryLabel", 1500, "Loads")},
        {Caption("KeyQLabel", kFull)},
        {Caption("KeyPowerLabel", kFull)},
    };
}

ReportLines PageFooter(bool logo) {
    ReportLine line{Caption("PageNumberLabel", 6900, "%p / %P")};
    if (logo) line.push_back(Image("imgLogo2", 2000));
    return {line};
}

ReportLines ReportHeaderWithLogo(const ReportLines& header) {
    ReportLines lines = header;
    lines.push_back({Gap(6900), Image("imgLogo2", 2000)});
    return lines;
}

// The sections that a form bound to "ProjectID" has after its group header.
void FinishProjectIDForm(ReportLayoutDraft& draft, const ReportLines& pageFooter) {
    draft.AddEmptySection("Zones_Header", Kind::GroupHeader);
    draft.AddEmptySection("Pumps_Detail", Kind::Detail);
    draft.AddEmptySection("Zones_Footer", Kind::GroupFooter);
    draft.AddEmptySection("ProjectID_Footer", Kind::GroupFooter);
    if (pageFooter.empty()) {
        draft.AddEmptySection("PageFooter", Kind::PageFooter);
    } else {
        draft.AddSection("PageFooter", Kind::PageFooter, pageFooter);
    }
    draft.AddEmptySection("ReportFooter", Kind::ReportFooter);
}

// The detailed body: results, every input and the hybrid rows; `hoursCaption` names the
// caption of the tower hours.
ReportLines DetailedBody(const char* hoursCaption, bool comments) {
    ReportLines body = CalculationResults();
    Append(body, BoreholeResults());
    Append(body, GroundChange());
    Append(body, FluidAndSoil(true, false));
    Append(body, SoilProperties());
    Append(body, Piping(true, true, true));
    Append(body, Pattern(false, true, true));
    body.push_back({Heading("InputParametersContLabel", kFull)});
    Append(body, ExtraPower(true));
    Append(body, Hybrid(hoursCaption));
    Append(body, HeatPumps("HeatPumpLabel"));
    body.push_back(LoadsFileRow());
    if (comments) Append(body, Comments());
    return body;
}

std::unique_ptr<ReportLayoutDraft> BHDetailed() {
    auto draft = std::make_unique<ReportLayoutDraft>("rptBH", "Borehole Design Project Report",
                                                     "ProjectID", 8970);
    draft->AddSection("ReportHeader", Kind::ReportHeader, ProjectHeader());
    draft->AddEmptySection("PageHeader", Kind::PageHeader);
    draft->AddSection("ProjectID_Header", Kind::GroupHeader, DetailedBody("Label5", true),
                      {"Shape2", "Shape3", "Shape4"});
    FinishProjectIDForm(*draft, PageFooter(true));
    return draft;
}

std::unique_ptr<ReportLayoutDraft> BHConcise() {
    auto draft = std::make_unique<ReportLayoutDraft>(
        "rptBHShort", "Borehole Design Project Report", "ProjectID", 8955);
    ReportLines header = ConciseHeader(true);
    header.push_back(LoadsFileRow());
    header.push_back(kBlank);
    ReportLines body = CalculationResults();
    Append(body, BoreholeResults());
    Append(body, GroundChange());
    Append(body, FluidAndSoil(true, false));
    Append(body, SoilProperties());
    Append(body, Piping(true, true, true));
    Append(body, Pattern(true, true, false));
    Append(body, ExtraPower(true));
    Append(body, Hybrid("CoolingTowerHoursLabel"));
    Append(body, HeatPumps("HeatPumpLabel"));
    draft->AddSection("ReportHeader", Kind::ReportHeader, header);
    draft->AddEmptySection("PageHeader", Kind::PageHeader);
    draft->AddSection("ProjectID_Header", Kind::GroupHeader, body, {"Shape2", "Shape3"});
    FinishProjectIDForm(*draft, PageFooter(true));
    return draft;
}

std::unique_ptr<ReportLayoutDraft> BHResidential() {
    auto draft = std::make_unique<ReportLayoutDraft>(
        "rptBHResidential", "Residential Borehole Design Project Report", "ProjID", 9018);
    ReportLines body = CalculationResults();
    Append(body, BoreholeResults());
    Append(body, FluidAndSoil(false, true));
    Append(body, Piping(true, false, false));
    Append(body, Pattern(false, false, false));
    Append(body, ExtraPower(false));
    Append(body, HeatPumps("Label1", "Heat Pumps"));
    body.push_back(LoadsFileRow());
    Append(body, Comments());
    draft->AddSection("Section4", Kind::ReportHeader, ReportHeaderWithLogo(ProjectHeader()));
    draft->AddEmptySection("Section2", Kind::PageHeader);
    draft->AddSection("Section6", Kind::GroupHeader, body, {"Shape2", "Shape3"});
    draft->AddEmptySection("Section1", Kind::Detail);
    draft->AddEmptySection("Section7", Kind::GroupFooter);
    draft->AddEmptySection("Section3", Kind::PageFooter);
    draft->AddEmptySection("Section5", Kind::ReportFooter);
    return draft;
}

// The borehole forms with loads: the detailed body followed by the zone loads.
ReportLines BoreholeLoadsBody(ReportLayoutDraft& draft, bool comments) {
    ReportLines body = DetailedBody("CoolingTowerHoursLabel", comments);
    body.push_back(kBlank);
    Append(body, ZoneLoads(draft));
    body.push_back(kBlank);
    return body;
}

// The sections of a form bound to "ProjID" after its group header.
void FinishProjIDForm(ReportLayoutDraft& draft, bool timeSteps, const ReportLines& footer) {
    if (timeSteps) {
        draft.AddSection("FieldTemp_Detail", Kind::Detail, TimeStepDetail(), {}, "FieldTemp");
    } else {
        draft.AddEmptySection("FieldTemp_Detail", Kind::Detail);
    }
    if (footer.empty()) {
        draft.AddEmptySection("ProjID_Footer", Kind::GroupFooter);
    } else {
        draft.AddSection("ProjID_Footer", Kind::GroupFooter, footer);
    }
    draft.AddSection("PageFooter", Kind::PageFooter, PageFooter(true));
    draft.AddEmptySection("ReportFooter", Kind::ReportFooter);
}

std::unique_ptr<ReportLayoutDraft> BHLoads() {
    auto draft = std::make_unique<ReportLayoutDraft>(
        "rptBHLoads", "Detailed Borehole Report with Loads", "ProjID", 9000);
    draft->AddSection("ReportHeader", Kind::ReportHeader, ProjectHeader());
    draft->AddEmptySection("PageHeader", Kind::PageHeader);
    draft->AddSection("ProjID_Header", Kind::GroupHeader, BoreholeLoadsBody(*draft, true),
                      {"Shape2", "Shape3", "Shape4", "Shape5"});
    FinishProjIDForm(*draft, false, {});
    return draft;
}

std::unique_ptr<ReportLayoutDraft> BHLoadsTemps() {
    auto draft = std::make_unique<ReportLayoutDraft>(
        "rptBHLoadsTemps", "Loads And Temperatures Report", "ProjID", 9000);
    ReportLines body = BoreholeLoadsBody(*draft, false);
    Append(body, InletTemperatures());
    Append(body, TemperatureKey());
    body.push_back(kBlank);
    Append(body, TimeStepHeadings());
    draft->AddSection("ReportHeader", Kind::ReportHeader, ProjectHeader());
    draft->AddEmptySection("PageHeader", Kind::PageHeader);
    draft->AddSection("ProjID_Header", Kind::GroupHeader, body,
                      {"Shape2", "Shape3", "Shape4", "Shape5", "Shape6"});
    ReportLines footer{kBlank};
    Append(footer, Comments());
    FinishProjIDForm(*draft, true, footer);
    return draft;
}

std::unique_ptr<ReportLayoutDraft> BHTemp() {
    auto draft = std::make_unique<ReportLayoutDraft>("rptBHTemp", "Borehole Temperature Report",
                                                     "ProjID", 8955);
    ReportLines body = InletTemperatures();
    Append(body, TimeStepHeadings());
    draft->AddSection("ReportHeader", Kind::ReportHeader, ProjectHeader());
    draft->AddEmptySection("PageHeader", Kind::PageHeader);
    draft->AddSection("ProjID_Header", Kind::GroupHeader, body, {"Shape18"});
    FinishProjIDForm(*draft, true, {});
    return draft;
}

std::unique_ptr<ReportLayoutDraft> BHTemp2() {
    auto draft = std::make_unique<ReportLayoutDraft>("rptBHTemp2", "Temperature Report - Simple",
                                                     "ProjID", 8994);
    draft->AddSection("ReportHeader", Kind::ReportHeader,
                      {{Subheading("ZAVTitleLabel", kFull, "Vantry")},
                       {Heading("TitleLabel", kFull)},
                       kBlank});
    // The column headings repeat on every page.
    draft->AddSection("PageHeader", Kind::PageHeader, TimeStepHeadings());
    draft->AddEmptySection("ProjID_Header", Kind::GroupHeader);
    FinishProjIDForm(*draft, true, {});
    return draft;
}

using DraftMaker = std::unique_ptr<ReportLayoutDraft> (*)();

const std::map<std::string, DraftMaker, std::less<>>& Makers() {
    static const std::map<std::string, DraftMaker, std::less<>> makers{
        {"rptBH", BHDetailed},
        {"rptBHShort", BHConcise},
        {"rptBHResidential", BHResidential},
        {"rptBHLoads", BHLoads},
        {"rptBHLoadsTemps", BHLoadsTemps},
        {"rptBHTemp", BHTemp},
        {"rptBHTemp2", BHTemp2},
    };
    return makers;
}

}  // namespace

const platform::ReportLayoutSpec& ProjectReportLayout(std::string_view name) {
    static std::map<std::string, std::unique_ptr<ReportLayoutDraft>, std::less<>> built;
    const auto found = built.find(name);
    if (found != built.end()) return found->second->Spec();
    const auto maker = Makers().find(name);
    if (maker == Makers().end()) {
        runtime::Raise(runtime::kInvalidProcedureCall,
                       "No project report is named " + std::string(name) + ".");
    }
    return built.emplace(std::string(name), maker->second()).first->second->Spec();
}

}  // namespace reports
