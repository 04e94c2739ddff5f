/*
 * Builds the line blocks of the project reports and assembles them into a form. Each block
 * function returns a fresh list of lines holding control names, widths and sometimes a caption; a
 * layout appends the blocks it wants into a header and a body, and ProjectForm places those in
 * sections and closes the form. The names are the link to the label fillers, which look up their
 * rows by the same text, so a control renamed here must be renamed there too. Widths on a line are
 * meant to add up to at most kFull.
 */
#include "reports/ProjectReportBlocks.h"

namespace reports {

using Kind = platform::ReportSectionKind;

namespace {

// The sections that a form bound to "ProjectID" has after its group header.
void FinishProjectIDForm(ReportLayoutDraft& draft, const ReportLines& pageFooter) {
    // The groups close from the inside out, Zones before ProjectID, mirroring the order in which
    // their headers open. These sections print no lines of their own but complete the form's group
    // structure.
    draft.AddEmptySection("Zones_Header", Kind::GroupHeader);
    draft.AddEmptySection("Pumps_Detail", Kind::Detail);
    draft.AddEmptySection("Zones_Footer", Kind::GroupFooter);
    draft.AddEmptySection("ProjectID_Footer", Kind::GroupFooter);
    // The page footer section is added either way, so the form has the same sections whether or
    // not it prints a footer.
    if (pageFooter.empty()) {
        draft.AddEmptySection("PageFooter", Kind::PageFooter);
    } else {
        draft.AddSection("PageFooter", Kind::PageFooter, pageFooter);
    }
    draft.AddEmptySection("ReportFooter", Kind::ReportFooter);
}

}  // namespace

// External linkage comes from the extern declaration in the header; without it a namespace-scope
// const would be private to this file. It is initialized at run time, so use it inside functions,
// not in another file's static initializers.
const ReportLine kBlank{};

// The columns start at 3300 and 5300 twips and the row ends at 7300, within the 8900 of kFull.
// Headings placed after a gap of kResultCaption therefore stand over the values.
ReportLine ResultRow(const char* caption, const char* cooling, const char* heating) {
    return {Caption(caption, kResultCaption), Value(cooling, kResultColumn),
            Value(heating, kResultColumn)};
}

// Both branches take up 4500 twips (2400 + 2000 + 100, or the single gap kHalf), so the second
// pair starts at the same place with or without a first one, and two pairs end at 8900, which is
// kFull. A null caption also drops the value name given with it, which lets callers switch off a
// pair by its caption alone.
ReportLine Pairs(const char* caption, const char* value, const char* caption2, const char* value2) {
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

// The logo line and the project name line each fill kFull: 6900 + 2000 and 2400 + 6500. The longer
// project name has a line to itself, while the other fields share lines in pairs.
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

// The gap of kResultCaption puts the two headings over the value columns of ResultRow. The heading
// lines stay outside TableRows; only the result rows go through it.
ReportLines CalculationResults() {
    ReportLines lines{
        {Heading("CalculationResultsLabel", kFull)},
        {Gap(kResultCaption), Subheading("CoolingLabel", kResultColumn),
         Subheading("HeatingLabel", kResultColumn)},
    };
    Append(lines, TableRows({
        ResultRow("TotalLengthLabel", "TotalLengthCoolingTextLabel", "TotalLengthHeatingTextLabel"),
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
    }));
    return lines;
}

// Kept apart from CalculationResults so that a layout can leave it out, as the horizontal
// residential form does, or put its own design results in between.
ReportLines GroundChange() {
    return TableRows({ResultRow("GroundTemperatureChangeLabel",
                                "GroundTemperatureChangeCoolingTextLabel",
                                "GroundTemperatureChangeHeatingTextLabel")});
}

// Without the soil type its caption is null, so Pairs ends that line after the fluid type and
// ignores the value name still passed.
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
        lines.push_back(Pairs("SpecificHeatLabel", "SpecificHeatTextLabel", "DensityLabel",
                              "DensityTextLabel"));
    }
    return lines;
}

// The prediction time shares its line with its subheading: 4500 for the heading, then 2400 + 2000
// for the pair, 8900 in all.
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

// With both flags false only the heading remains.
ReportLines PipeRows(bool pipeBlock, bool pipeResistance) {
    ReportLines lines{{Subheading("PipingLabel", kFull)}};
    if (pipeBlock) {
        lines.push_back(
            Pairs("PipeSizeLabel", "PipeSizeTextLabel", "FlowTypeLabel", "FlowTypeTextLabel"));
    }
    if (pipeResistance) lines.push_back(Pairs("PipeResistanceLabel", "PipeResistanceTextLabel"));
    return lines;
}

// The season headings use the pair widths, not the result widths, so summer starts at 2400 and
// winter at 4400, matching the extreme day row below them.
ReportLines GroundSwing() {
    ReportLines lines{
        Pairs("RegionalSwingLabel", "RegionalSwingTextLabel"),
        {Gap(kPairCaption), Subheading("SummerLabel", kPairValue),
         Subheading("WinterLabel", kPairValue)},
    };
    Append(lines, TableRows({{Caption("ExtremeDayLabel", kPairCaption),
                              Value("ExtremeDaySummerLabel", kPairValue),
                              Value("ExtremeDayWinterLabel", kPairValue)}}));
    return lines;
}

ReportLines ExtraPower(bool additionalPower) {
    return {
        {Subheading("ExtrakWLabel", kFull)},
        Pairs("CirculationPumpPowerLabel", "CirculationPumpPowerTextLabel",
              additionalPower ? "AdditionalPowerLabel" : nullptr, "AdditionalPowerTextLabel"),
    };
}

// Rows with two values follow the Tower and Boiler headings; the flow rate, range and hours rows
// have a value in the tower column only. The caption name must not be null, since a std::string is
// built from it to compare.
ReportLines Hybrid(const char* hoursCaption) {
    ReportLines rows{
        ResultRow("LoadBalanceLabel", "LoadBalanceTextLabel", "LoadBalanceTextLabel1"),
        ResultRow("CapacityLabel", "CondenserCapacityTextLabel", "BoilerCapacityTextLabel1"),
        {Caption("CoolingTowerFlowRateLabel", kResultCaption),
         Value("CoolingTowerFlowRateTextLabel", kResultColumn)},
        {Caption("CoolingRangeLabel", kResultCaption),
         Value("CoolingRangeTextLabel", kResultColumn)},
    };
    // Label5 is no filler's: it prints its layout caption.
    const bool fixedCaption = std::string(hoursCaption) == "Label5";
    rows.push_back({Caption(hoursCaption, kResultCaption,
                            fixedCaption ? "Annual Operating Hours (hr/yr):" : ""),
                    Value("CoolingTowerHoursTextLabel", kResultColumn)});
    // This row uses the pair widths, so its values do not line up under the Tower and Boiler
    // columns.
    rows.push_back(Pairs("CoolingTowerPumpLabel", "CoolingTowerPumpTextLabel",
                         "CoolingTowerFanLabel", "CoolingTowerFanTextLabel"));
    ReportLines lines{
        {Subheading("OptionalBoilerCoolingTowerLabel", kFull, "Optional Boiler/Cooling Tower")},
        {Gap(kResultCaption), Subheading("TowerLabel", kResultColumn, "Tower"),
         Subheading("BoilerLabel", kResultColumn, "Boiler")},
    };
    Append(lines, TableRows(std::move(rows)));
    return lines;
}

// The column headings carry a 2 because CalculationResults already uses CoolingLabel and
// HeatingLabel, and layouts put both blocks in the same body.
ReportLines HeatPumps(const char* heading, const char* headingCaption) {
    ReportLines lines{
        {Subheading(heading, kFull, headingCaption)},
        Pairs("ManufacturerLabel", "ManufacturerTextLabel", "SeriesLabel", "SeriesTextLabel"),
        {LeadCaption("LoadTempsLabel", kFull)},
        {Gap(kResultCaption), Subheading("CoolingLabel2", kResultColumn),
         Subheading("HeatingLabel2", kResultColumn)},
    };
    Append(lines, TableRows({
        ResultRow("WaterToAirLabel", "WALoadTempCoolLabel", "WALoadTempHeatLabel"),
        ResultRow("WaterToWaterLabel", "WWLoadTempCoolLabel", "WWLoadTempHeatLabel"),
    }));
    return lines;
}

ReportLines Comments() {
    return {{Subheading("CommentsLabel", kFull)}, {Value("CommentsTextLabel", kFull)}};
}

// Works on a copy, leaving the caller's header unchanged. The image is named imgLogo2 since a
// header from ProjectHeader already contains imgLogo.
ReportLines ReportHeaderWithLogo(const ReportLines& header) {
    ReportLines lines = header;
    lines.push_back({Gap(6900), Image("imgLogo2", 2000)});
    // A blank line keeps the logo off the band that follows.
    lines.push_back(kBlank);
    return lines;
}

// The order of the sections is part of the contract: report header, page header and project group
// header come first, and the horizontal label pass covers just those three. A section added ahead
// of them would push the body out of its reach. The empty page header holds the second place even
// though it prints nothing.
std::unique_ptr<ReportLayoutDraft> ProjectForm(const char* name, const char* caption, double width,
                                               const ReportLines& header, const ReportLines& body,
                                               std::initializer_list<const char*> bands,
                                               const ReportLines& pageFooter) {
    auto draft = std::make_unique<ReportLayoutDraft>(name, caption, "ProjectID", width);
    draft->AddSection("ReportHeader", Kind::ReportHeader, header);
    draft->AddEmptySection("PageHeader", Kind::PageHeader);
    draft->AddSection("ProjectID_Header", Kind::GroupHeader, body, bands);
    FinishProjectIDForm(*draft, pageFooter);
    return draft;
}

}  // namespace reports
