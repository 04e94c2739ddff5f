/*
 * Builds the printed layouts of the borehole reports from lines of named controls and hands out
 * project report layouts by name. Small functions return groups of lines, larger ones append those
 * groups in print order, and one maker per borehole form puts the result into the sections of a
 * new ReportLayoutDraft. ProjectReportLayout looks among the layouts already built, else runs the
 * maker that Makers holds for the name and keeps its draft. The forms share many of the groups, so
 * a change to one group shows in every form that appends it.
 */
#include "reports/ProjectReportLayouts.h"

#include <map>
#include <memory>
#include <string>

#include "reports/ProjectReportBlocks.h"
#include "runtime/RunTimeError.h"

namespace reports {
namespace {

using Kind = platform::ReportSectionKind;

// The borehole rows of the results: boreholes and their length.
ReportLines BoreholeResults() {
    // The names follow the pattern AddResultFamilies composes in ProjectReportRows.cpp, such as
    // "BoreholeLength" + "CoolingTextLabel". Labels are matched by their whole name, so a renamed
    // one is no longer met by a row that still uses the old name.
    return TableRows({
        ResultRow("BoreholeNumberLabel", "BoreholeNumberCoolingTextLabel",
                  "BoreholeNumberHeatingTextLabel"),
        ResultRow("BoreholeLengthLabel", "BoreholeLengthCoolingTextLabel",
                  "BoreholeLengthHeatingTextLabel"),
    });
}

// The borehole piping: the pipe rows, the bore and, where asked, its configuration.
ReportLines Piping(bool pipeBlock, bool boreConfiguration, bool pipeResistance) {
    // The two pipe flags only pass through to PipeRows. The row of bore diameter and grout follows
    // on every form, and on the residential form, which asks for no configuration, it is the last.
    ReportLines lines = PipeRows(pipeBlock, pipeResistance);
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
    // The concise form returns early, so `boresPerCircuit` and `gridFile` have no effect on it:
    // its bores per circuit cell prints whatever the flag says. Its arrangement, separation and
    // bores per circuit cells have "Small" names of their own, which need their own text, and it
    // leaves out the total borehole number.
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

// The zone loads block: design-day loads, hours, days and the monthly loads table, under its
// own heading where the form has no other.
ReportLines ZoneLoads(ReportLayoutDraft& draft, bool heading) {
    // Every line of the design-day table adds up from these widths: 2400 + 1600 + 1600 = 5600. The
    // units line starts with a gap of kTime so that each unit stands under its own heading.
    constexpr double kTime = 2400;
    constexpr double kLoad = 1600;
    ReportLines lines;
    if (heading) lines.push_back({Heading("LoadsDataLabel", kFull)});
    Append(lines, {
        {Subheading("DesignDayLoadsLabel", kFull)},
        {Caption("TimeOfDayLabel", kTime, "Time of Day"), Subheading("HeatGainsLabel", kLoad),
         Subheading("HeatLossesLabel", kLoad)},
        {Gap(kTime), LeadCaption("HeatGainsUnitsLabel", kLoad),
         LeadCaption("HeatLossesUnitsLabel", kLoad)},
    });
    const struct {
        const char* caption;
        // The middle part of two label names: "EightToNoon" gives "GainsEightToNoonTextLabel" and
        // "LossesEightToNoonTextLabel".
        const char* period;
        const char* designCaption;
    } periods[] = {{"EightToNoonLabel", "EightToNoon", "8 a.m. - Noon"},
                   {"NoonToFourLabel", "NoonToFour", "Noon - 4 p.m."},
                   {"FourToEightLabel", "FourToEight", "4 p.m. - 8 p.m."},
                   {"EightToEightLabel", "EightToEight", "8 p.m. - 8 a.m."}};
    ReportLines dayRows;
    for (const auto& period : periods) {
        // Names put together at run time pass through the draft's Keep, while literals go in
        // directly. This is why the function needs the draft, and it should be the same one the
        // lines are later added to.
        dayRows.push_back(
            {Caption(period.caption, kTime, period.designCaption),
             Value(draft.Keep(std::string("Gains") + period.period + "TextLabel"), kLoad),
             Value(draft.Keep(std::string("Losses") + period.period + "TextLabel"), kLoad)});
    }
    Append(lines, TableRows(std::move(dayRows)));
    lines.push_back(kBlank);
    lines.push_back({Subheading("HoursLabel", kFull)});
    lines.push_back({Caption("CoolingAnnualEquivHoursLabel", 1500),
                     Value("CoolingAnnualEquivHoursTextLabel", 1500),
                     Caption("HeatingAnnualEquivHoursLabel", 1500),
                     Value("HeatingAnnualEquivHoursTextLabel", 1500)});
    lines.push_back(Pairs("DaysPerWeekLabel", "DaysOccupiedTextLabel"));
    lines.push_back({Caption("MonthlyLoadsNextPageLabel", kFull)});
    lines.push_back(kBlank);

    // The monthly table starts the next page, as the line above it says.
    constexpr double kMonth = 1800;
    // One month line is 1800 + 4 * 1750 = 8800 wide. Each group heading takes 2 * 1750 = 3500, so
    // it spans the total and peak columns of its own mode.
    constexpr double kCell = 1750;
    Append(lines, OnNewPage({
        {Gap(kMonth), Subheading("CoolingLoadsLabel", 2 * kCell),
         Subheading("HeatingLoadsLabel", 2 * kCell)},
        {Gap(kMonth), LeadCaption("TotalCoolingLabel", kCell),
         LeadCaption("PeakCoolingLabel", kCell), LeadCaption("TotalHeatingLabel", kCell),
         LeadCaption("PeakHeatingLabel", kCell)},
        {Gap(kMonth), LeadCaption("TotalCoolingUnits", kCell),
         LeadCaption("PeakCoolingUnits", kCell), LeadCaption("TotalHeatingUnits", kCell),
         LeadCaption("PeakHeatingUnits", kCell)},
    }));
    // The full name makes the caption and the short one the suffix of the four value names:
    // "January" gives "JanuaryLabel", and "Jan" gives "TextTotalCoolJan" through
    // "TextPeakHeatJan". Both spellings are part of label names, so neither can be translated or
    // reworded here.
    const char* months[][2] = {{"January", "Jan"},   {"February", "Feb"}, {"March", "Mar"},
                               {"April", "Apr"},     {"May", "May"},      {"June", "Jun"},
                               {"July", "Jul"},      {"August", "Aug"},   {"September", "Sep"},
                               {"October", "Oct"},   {"November", "Nov"}, {"December", "Dec"}};
    ReportLines monthRows;
    for (const auto& month : months) {
        const std::string suffix = month[1];
        monthRows.push_back({Caption(draft.Keep(std::string(month[0]) + "Label"), kMonth),
                             Value(draft.Keep("TextTotalCool" + suffix), kCell),
                             Value(draft.Keep("TextPeakCool" + suffix), kCell),
                             Value(draft.Keep("TextTotalHeat" + suffix), kCell),
                             Value(draft.Keep("TextPeakHeat" + suffix), kCell)});
    }
    // The totals use the same four stems as the months but no suffix, so "TextTotalCool" is the
    // yearly cell and "TextTotalCoolJan" a monthly one.
    monthRows.push_back({Subheading("TotalLabel", kMonth), Value("TextTotalCool", kCell),
                         Value("TextPeakCool", kCell), Value("TextTotalHeat", kCell),
                         Value("TextPeakHeat", kCell)});
    // The gap of 1800 + 1750 = 3550 skips the month and total cooling columns, so the caption
    // starts under peak cooling. Its width of 3 * 1750 = 5250 then ends at 8800, level with the
    // table.
    monthRows.push_back({Gap(kMonth + kCell), Caption("PeakHoursLabel", 3 * kCell)});
    Append(lines, TableRows(std::move(monthRows)));
    return lines;
}

// Monthly inlet temperature results: extremes of the average and peak entering water.
ReportLines InletTemperatures() {
    constexpr double kCaption = 3300;
    constexpr double kColumn = 1800;
    // The gap is as wide as the captions below it, which puts the two headings over the value
    // columns: 3300 + 1800 + 1800 = 6900.
    ReportLines lines{
        {Heading("MonthlyInletTempResultsLabel", kFull)},
        {Gap(kCaption), Subheading("TempTextLabel", kColumn), Subheading("MonthTextLabel", kColumn)},
    };
    Append(lines, TableRows({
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
    }));
    lines.push_back(kBlank);
    return lines;
}

// The time-step columns, in print order: heading name, units label, text box and field.
struct TimeStepColumn {
    const char* heading;
    const char* units;
    // The name of the control in the detail band, kept apart from the data field that the control
    // reads.
    const char* textBox;
    const char* field;
};
// Headings and detail both walk this table, so one entry adds, removes or moves a column in both
// at once and the two cannot fall out of step.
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
// One width serves all nine columns, 9 * 980 = 8820 in total. A tenth column at the same width
// would bring the line to 9800.
constexpr double kTimeStepWidth = 980;

ReportLines TimeStepHeadings() {
    ReportLine names;
    ReportLine units;
    for (const TimeStepColumn& column : kTimeStepColumns) {
        // The std::string makes the comparison go by characters; two bare `const char*` would be
        // compared by address. Only the power column gets a units text here, and the others pass
        // an empty one.
        const bool power = std::string(column.units) == "PowerUnitsLabel";
        names.push_back(ColumnHeading(column.heading, kTimeStepWidth));
        units.push_back(ColumnUnits(column.units, kTimeStepWidth, power ? "(kW-hr)" : ""));
    }
    // Names and units are filled in the same loop, so the two lines have equal cell counts and
    // each unit stands under its name.
    return {names, units};
}

// Returns a single line, which the detail section prints once per data row. It has the widths of
// TimeStepHeadings, so the values line up under headings that sit in another section.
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

// Results, fluid, soil, piping and the field pattern: narrow pattern cells on the concise
// form, the grid file rows on the others.
ReportLines ResultsAndField(bool concise) {
    // The order of these calls is the print order. `concise` acts on the pattern block alone: the
    // concise form gets narrow cells without grid file rows, the detailed one full cells with
    // them.
    ReportLines body = CalculationResults();
    Append(body, BoreholeResults());
    Append(body, GroundChange());
    Append(body, FluidAndSoil(true, false));
    Append(body, SoilProperties());
    Append(body, Piping(true, true, true));
    Append(body, Pattern(concise, true, !concise));
    return body;
}

// The detailed body: results, every input and the hybrid rows; `hoursCaption` names the
// caption of the tower hours.
ReportLines DetailedBody(const char* hoursCaption, bool comments) {
    // Of the two captions passed as `hoursCaption`, AddGroundAndHybridRows has a row for
    // "CoolingTowerHoursLabel" but none for "Label5". The names are therefore not interchangeable.
    ReportLines body = ResultsAndField(false);
    Append(body, ExtraPower(true));
    Append(body, Hybrid(hoursCaption));
    Append(body, HeatPumps("HeatPumpLabel"));
    body.push_back(LoadsFileRow());
    if (comments) Append(body, Comments());
    return body;
}

std::unique_ptr<ReportLayoutDraft> BHDetailed() {
    return ProjectForm("rptBH", "Borehole Design Project Report", 8970, ProjectHeader(),
                       DetailedBody("Label5", true), {"Shape2", "Shape3", "Shape4"},
                       PageFooterLines(true));
}

std::unique_ptr<ReportLayoutDraft> BHConcise() {
    ReportLines header = ConciseHeader(true);
    // The loads file row stands in the header on this form, while the detailed and residential
    // forms print it in the body after the heat pumps. Adding it to the body as well would put two
    // controls of the same names on one report.
    header.push_back(LoadsFileRow());
    header.push_back(kBlank);
    ReportLines body = ResultsAndField(true);
    Append(body, ExtraPower(true));
    Append(body, Hybrid("CoolingTowerHoursLabel"));
    Append(body, HeatPumps("HeatPumpLabel"));
    return ProjectForm("rptBHShort", "Borehole Design Project Report", 8955, header, body,
                       {"Shape2", "Shape3"}, PageFooterLines(true));
}

std::unique_ptr<ReportLayoutDraft> BHResidential() {
    // This form adds its sections itself instead of calling ProjectForm: it puts a logo around the
    // header and asks for the other variant of the page footer.
    auto draft = std::make_unique<ReportLayoutDraft>(
        "rptBHResidential", "Residential Borehole Design Project Report", "ProjID", 9018);
    ReportLines body = CalculationResults();
    Append(body, BoreholeResults());
    Append(body, FluidAndSoil(false, true));
    // The shortened blocks of this form: pipes without resistance or configuration, then the full
    // pattern cells without bores per circuit or grid file.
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
    draft->AddSection("Section3", Kind::PageFooter, PageFooterLines(false));
    draft->AddEmptySection("Section5", Kind::ReportFooter);
    return draft;
}

// The borehole forms with loads: the detailed body followed by the zone loads. The form with
// temperatures heads its loads in the key instead, and prints the comments after the steps.
ReportLines BoreholeLoadsBody(ReportLayoutDraft& draft, bool withTemperatures) {
    // One flag drives both choices in opposite sense. With temperatures, the comments and the
    // loads heading are both left out here, and BHLoadsTemps supplies the comments in its group
    // footer.
    ReportLines body = DetailedBody("CoolingTowerHoursLabel", !withTemperatures);
    body.push_back(kBlank);
    Append(body, ZoneLoads(draft, !withTemperatures));
    body.push_back(kBlank);
    return body;
}

// The sections of a form bound to "ProjID" after its group header.
void FinishProjIDForm(ReportLayoutDraft& draft, bool timeSteps, const ReportLines& footer) {
    // Sections are appended after those already in the draft, so a maker calls this last, once its
    // report, page and group headers are in place.
    if (timeSteps) {
        draft.AddSection("FieldTemp_Detail", Kind::Detail, TimeStepDetail(), {}, "FieldTemp");
    } else {
        draft.AddEmptySection("FieldTemp_Detail", Kind::Detail);
    }
    // An empty footer still adds its section, so forms with and without comments have the same
    // sections in the same order.
    if (footer.empty()) {
        draft.AddEmptySection("ProjID_Footer", Kind::GroupFooter);
    } else {
        draft.AddSection("ProjID_Footer", Kind::GroupFooter, footer);
    }
    draft.AddSection("PageFooter", Kind::PageFooter, PageFooterLines(true));
    draft.AddEmptySection("ReportFooter", Kind::ReportFooter);
}

std::unique_ptr<ReportLayoutDraft> BHLoads() {
    // The draft has to exist before the body is built, because ZoneLoads hands it the label names
    // it composes.
    auto draft = std::make_unique<ReportLayoutDraft>(
        "rptBHLoads", "Detailed Borehole Report with Loads", "ProjID", 9000);
    draft->AddSection("ReportHeader", Kind::ReportHeader, ProjectHeader());
    draft->AddEmptySection("PageHeader", Kind::PageHeader);
    draft->AddSection("ProjID_Header", Kind::GroupHeader, BoreholeLoadsBody(*draft, false),
                      {"Shape2", "Shape3", "Shape4", "Shape5"});
    FinishProjIDForm(*draft, false, {});
    return draft;
}

std::unique_ptr<ReportLayoutDraft> BHLoadsTemps() {
    auto draft = std::make_unique<ReportLayoutDraft>(
        "rptBHLoadsTemps", "Loads And Temperatures Report", "ProjID", 9000);
    ReportLines body = BoreholeLoadsBody(*draft, true);
    Append(body, InletTemperatures());
    Append(body, TemperatureKey());
    body.push_back(kBlank);
    // The column headings come last in the group header, so they stand directly above the detail
    // lines that follow.
    Append(body, TimeStepHeadings());
    draft->AddSection("ReportHeader", Kind::ReportHeader, ProjectHeader());
    draft->AddEmptySection("PageHeader", Kind::PageHeader);
    draft->AddSection("ProjID_Header", Kind::GroupHeader, body,
                      {"Shape2", "Shape3", "Shape4", "Shape5", "Shape6"});
    // The comments go into the group footer because the time steps print between header and
    // footer; in the body they would come before the table.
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
    // The headings are part of the group header here, whereas BHTemp2 places them in the page
    // header.
    draft->AddSection("ProjID_Header", Kind::GroupHeader, body, {"Shape18"});
    FinishProjIDForm(*draft, true, {});
    return draft;
}

std::unique_ptr<ReportLayoutDraft> BHTemp2() {
    auto draft = std::make_unique<ReportLayoutDraft>("rptBHTemp2", "Temperature Report - Simple",
                                                     "ProjID", 8994);
    // This form prints only a title block instead of the project header shared by the other
    // borehole forms.
    draft->AddSection("ReportHeader", Kind::ReportHeader,
                      {{Subheading("ZAVTitleLabel", kFull, "Vantry")},
                       {Heading("TitleLabel", kFull)},
                       kBlank});
    // The column headings repeat on every page; before any run the table says why it is empty.
    draft->AddSection("PageHeader", Kind::PageHeader, TimeStepHeadings());
    draft->AddSection("ProjID_Header", Kind::GroupHeader, {{Value("NotSimulatedTextLabel", kFull)}});
    FinishProjIDForm(*draft, true, {});
    return draft;
}

using DraftMaker = std::unique_ptr<ReportLayoutDraft> (*)();

// Maps each report name to the function that builds it. Looking a name up builds nothing, and a
// form without an entry here cannot be reached through ProjectReportLayout.
const std::map<std::string, DraftMaker, std::less<>>& Makers() {
    // The table is a local static, so each call returns the same map. The lookup below depends on
    // that, since it compares an iterator from one call with the end() of another.
    static const std::map<std::string, DraftMaker, std::less<>> makers{
        {"rptBH", BHDetailed},
        {"rptBHShort", BHConcise},
        {"rptBHResidential", BHResidential},
        {"rptBHLoads", BHLoads},
        {"rptBHLoadsTemps", BHLoadsTemps},
        {"rptBHTemp", BHTemp},
        {"rptBHTemp2", BHTemp2},
        {"rptSW", SWDetailed},
        {"rptSWShort", SWConcise},
        {"rptSWResidential", SWResidential},
        {"rptHZ", HZDetailed},
        {"rptHZShort", HZConcise},
        {"rptHZResidential", HZResidential},
    };
    return makers;
}

}  // namespace

const platform::ReportLayoutSpec& ProjectReportLayout(std::string_view name) {
    // The map owns the drafts through pointers and nothing is ever erased, so a returned reference
    // stays valid while further layouts are added. The transparent comparison lets a string_view
    // be looked up without making a string.
    static std::map<std::string, std::unique_ptr<ReportLayoutDraft>, std::less<>> built;
    const auto found = built.find(name);
    if (found != built.end()) return found->second->Spec();
    const auto maker = Makers().find(name);
    // The code below dereferences `maker` without a further test, so it relies on Raise not
    // returning.
    if (maker == Makers().end()) {
        runtime::Raise(runtime::kInvalidProcedureCall,
                       "No project report is named " + std::string(name) + ".");
    }
    // The maker runs before anything is stored. If it throws, no entry remains, and the next
    // request for that name builds the layout afresh.
    return built.emplace(std::string(name), maker->second()).first->second->Spec();
}

}  // namespace reports
