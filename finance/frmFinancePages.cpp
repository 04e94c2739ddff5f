// The finance window's Conventional, Utilities, Other Costs and Incentives pages.
#include <QWidget>

#include "finance/frmFinance.h"
#include "finance/frmFinanceRows.h"

using namespace finance_layout;

namespace {

// Conventional tab: the summary of the alternate shown, then its details from 2880 down.
constexpr double Row(int row) { return 2880 + 390.0 * row; }

// The number in parentheses is the element that code uses to find a control, and it does not
// follow screen order: lblAlternateHeater(4) captions the first detail row. In the detail rows,
// column 0 is cooling and column 1 heating. Row(3) puts the capacity boxes at 2880 + 3 * 390 =
// 4050, and the last row, Row(7), is at 5610. A caption and the controls beside it must share one
// row number to stay level. The summary rows are 240 apart, and the one at 1590 fills only the
// first two columns. The fuel names start hidden.
const ControlSpec kConventionalPage[] = {
    Title("lblFinanceTitle(4)", 120, 120, 6735),
    Caption("lblAlternativeTop(2)", 240, 510, 1100),
    Caption("lblCurrentSystem(0)", 1380, 480, 480, 300, kPlain, platform::kCentred),
    Selector("updCurrentSystem(0)", 1860, 480),
    Head("lblAlternativeTop(3)", kSummaryColumn[0], 840, 1500, kCoolingColour),
    Head("lblAlternativeTop(4)", kSummaryColumn[1], 840, 1500, kHeatingColour),
    Head("lblAlternativeTop(5)", kSummaryColumn[2], 840, 1500, kBlack),
    Caption("lblAltPower(3)", 240, 1110, 2040, 240, kSummary),
    SummaryValue("lblAltPower(0)", 0, 1110),
    SummaryValue("lblAltPower(1)", 1, 1110),
    SummaryValue("lblAltPower(2)", 2, 1110),
    SummaryUnit("lblAltPowerUnits(0)", 0, 1110),
    SummaryUnit("lblAltPowerUnits(1)", 1, 1110),
    SummaryUnit("lblAltPowerUnits(2)", 2, 1110),
    Caption("lblAltOtherFuel(2)", 240, 1350, 2040, 240, kSummary),
    SummaryValue("lblAltRequiredWater(0)", 0, 1350),
    SummaryValue("lblAltRequiredWater(1)", 1, 1350),
    SummaryValue("lblAltRequiredWater(2)", 2, 1350),
    SummaryUnit("lblAltOtherFuelUnits(2)", 0, 1350),
    SummaryUnit("lblAltOtherFuelUnits(3)", 1, 1350),
    SummaryUnit("lblAltOtherFuelUnits(6)", 2, 1350),
    Caption("lblAltOtherFuel(3)", 240, 1590, 2040, 240, kSummary),
    SummaryValue("lblAltOtherFuel(0)", 0, 1590),
    SummaryValue("lblAltOtherFuel(1)", 1, 1590),
    SummaryUnit("lblAltOtherFuelUnits(0)", 0, 1590),
    SummaryUnit("lblAltOtherFuelUnits(1)", 1, 1590),
    // The fuel names, below the amounts.
    Caption("lblAltOtherFuelUnits(4)", kSummaryColumn[0], 1830, 1500, 240, kSummary,
            platform::kCentred | platform::kHidden),
    Caption("lblAltOtherFuelUnits(5)", kSummaryColumn[1], 1830, 1500, 240, kSummary,
            platform::kCentred | platform::kHidden),
    Title("lblFinanceTitle(10)", 120, 2160, 6735),
    Head("lblAlternativeTop(1)", kDetailColumn[0], 2520, 1620, kCoolingColour),
    Head("lblAlternativeTop(0)", kDetailColumn[1], 2520, 1620, kHeatingColour),
    DetailCaption("lblAlternateHeater(4)", Row(0), 240),
    DetailValue("lblAltEqvHours(0)", 0, Row(0)),
    DetailUnit("lblCoolingExtraAnnualKWUnits(2)", 0, Row(0)),
    DetailValue("lblAltEqvHours(1)", 1, Row(0)),
    DetailUnit("lblHeatingExtraAnnualKWUnits(2)", 1, Row(0)),
    DetailCaption("lblAlternateHeater(0)", Row(1), 240),
    DetailChoice("cbxAltEquipmentType(0)", 0, Row(1)),
    DetailChoice("cbxAltEquipmentType(1)", 1, Row(1)),
    DetailCaption("lblAlternateHeater(6)", Row(2), 240),
    DetailChoice("cbxAltFuelType(0)", 0, Row(2)),
    DetailChoice("cbxAltFuelType(1)", 1, Row(2)),
    DetailCaption("lblAlternateHeater(3)", Row(3), 240),
    DetailBox("txtAltInstalledCapacity(0)", 0, Row(3)),
    DetailUnit("lblCoolingExtraAnnualKWUnits(1)", 0, Row(3)),
    DetailBox("txtAltInstalledCapacity(1)", 1, Row(3)),
    DetailUnit("lblHeatingExtraAnnualKWUnits(1)", 1, Row(3)),
    DetailCaption("lblAlternateHeater(1)", Row(4), 240),
    DetailBox("txtAltUnitEfficiency(0)", 0, Row(4)),
    DetailUnit("lblCoolerEfficiencyUnits(0)", 0, Row(4)),
    DetailBox("txtAltUnitEfficiency(1)", 1, Row(4)),
    DetailUnit("lblHeaterEfficiencyUnits(0)", 1, Row(4)),
    DetailCaption("lblAlternateHeater(2)", Row(5), 240),
    DetailBox("txtAltAdditionalPower(0)", 0, Row(5)),
    DetailUnit("lblCoolingExtraAnnualKWUnits(0)", 0, Row(5)),
    DetailBox("txtAltAdditionalPower(1)", 1, Row(5)),
    DetailUnit("lblHeatingExtraAnnualKWUnits(0)", 1, Row(5)),
    DetailCaption("lblAlternateHeater(5)", Row(6), 240),
    DetailBox("txtAltInstallationArea(0)", 0, Row(6)),
    DetailUnit("lblCoolingExtraAnnualKWUnits(3)", 0, Row(6)),
    DetailBox("txtAltInstallationArea(1)", 1, Row(6)),
    DetailUnit("lblHeatingExtraAnnualKWUnits(3)", 1, Row(6)),
    DetailCaption("lblAlternateHeater(7)", Row(7), 240),
    DetailBox("txtAltWaterUsage(0)", 0, Row(7)),
    DetailUnit("lblAltWaterUsageUnits(0)", 0, Row(7)),
    DetailBox("txtAltWaterUsage(1)", 1, Row(7)),
    DetailUnit("lblAltWaterUsageUnits(1)", 1, Row(7)),
};

// Utilities tab: one row per energy source, its boxes at these tops.
constexpr double kSourceTop[] = {1560, 1965, 2355, 2760, 3165, 3555, 3960, 4440};

// The source is an index into kSourceTop and must be 0 to 7. The label sits 60 below the top of
// its row, which brings its text nearer the middle of the taller rate boxes: source 0 has its
// boxes at 1560 and its name at 1620.
constexpr ControlSpec SourceName(const char* name, int source) {
    return Caption(name, 720, kSourceTop[source] + 60, 2040);
}
// Serves both the summer and the winter column; only the left edge differs. The closest rows are
// 390 apart, as from 1965 to 2355, so a height of 375 leaves a gap of 15. A box taller than 390
// would run into the next row.
constexpr ControlSpec RateBox(const char* name, double left, int source) {
    return Field(name, left, kSourceTop[source], 855, 375);
}
// The width of 1020 fits between the columns: a summer unit starting at 3840 ends at 4860, just
// before the winter box at 4920.
constexpr ControlSpec RateUnit(const char* name, double left, int source) {
    return Caption(name, left, kSourceTop[source] + 60, 1020);
}

// Expands to the five controls of one source, separated by commas so that it can stand inside the
// table. A macro is used because #i builds the control name from the same number that picks the
// row. The argument must therefore be a plain digit, as an expression would end up spelled out in
// the name. With 3 it gives txtSummerRate(3) at left 2880 and top 2760.
#define KORVANE_SOURCE_ROW(i)                                                                      \
    SourceName("lblFuel(" #i ")", i), RateBox("txtSummerRate(" #i ")", 2880, i),                   \
        RateUnit("lblSummerRateUnit(" #i ")", 3840, i), RateBox("txtWinterRate(" #i ")", 4920, i), \
        RateUnit("lblWinterRateUnit(" #i ")", 5880, i)

// The summer heading and boxes come before the winter ones, each heading in its own colour. The
// last source row ends at 4440 + 375 = 4815, which leaves room for the title at 5100. Below it,
// element 1 of the inflation controls stands above element 0. Only the upper row has a choice
// list; both rate boxes share the left edge of the winter column, 4920.
const ControlSpec kUtilitiesPage[] = {
    Title("lblFinanceTitle(0)", 240, 480),
    Caption("lblFuelRate(2)", 720, 960, 2040, 255, kBold),
    Caption("lblFuelRate(1)", 3000, 960, 1500, 255, kBold, 0, 0x5050BB),
    Caption("lblFuelRate(0)", 5040, 960, 1500, 255, kBold, 0, 0x883030),
    KORVANE_SOURCE_ROW(0),
    KORVANE_SOURCE_ROW(1),
    KORVANE_SOURCE_ROW(2),
    KORVANE_SOURCE_ROW(3),
    KORVANE_SOURCE_ROW(4),
    KORVANE_SOURCE_ROW(5),
    KORVANE_SOURCE_ROW(6),
    KORVANE_SOURCE_ROW(7),
    Title("lblFinanceTitle(7)", 240, 5100),
    Caption("lblInflation(1)", 720, 5700, 2040),
    Choice("cbxEnergyInflationRate", 2880, 5640, 1935),
    Field("txtInflationRate(1)", 4920, 5640, 855, 375),
    Caption("lblInflationRateUnits(1)", 5880, 5700, 1020),
    Caption("lblInflation(0)", 720, 6180, 2040),
    Field("txtInflationRate(0)", 4920, 6120, 855, 375),
    Caption("lblInflationRateUnits(0)", 5880, 6180, 1020),
};

#undef KORVANE_SOURCE_ROW

// Other Costs and Incentives: a caption, a box and its unit per row.
constexpr ControlSpec CostCaption(const char* name, double top) {
    // The caption ends at 240 + 3120 = 3360, short of the boxes at 3480. The drop of 30 matches
    // the one in CostUnit, so caption and unit stay level.
    return Caption(name, 240, top + 30, 3120);
}
// Callers pass the top of the row itself, and caption and unit add their own offset to it. The
// flags default to a visible box.
constexpr ControlSpec CostBox(const char* name, double top, unsigned flags = 0) {
    return Field(name, 3480, top, 1095, 315, flags);
}
// A height of 255 placed 30 lower is centred on the 315 high box, with 30 left above and below.
constexpr ControlSpec CostUnit(const char* name, double top, unsigned flags = 0) {
    return Caption(name, 4680, top + 30, 2160, 255, kPlain, flags);
}

// The rows of a section are 390 apart. Boxes and units are paired by place, not by element:
// txtMechanicalRoom(2), the floor space, comes first and goes with lblFacilityUnits(5). A change
// to a pairing here must be matched where the unit labels are set. The two lists stand above the
// three cost boxes whose catalogue cell they choose, and reach to 5880, across the unit column, so
// their rows have no unit label.
const ControlSpec kOtherCostsPage[] = {
    Title("lblFinanceTitle(8)", 240, 240),
    CostCaption("lblEmissions(0)", 600),
    CostBox("txtEmissions(0)", 600),
    CostUnit("lblEmissionsUnits(0)", 600),
    CostCaption("lblEmissions(1)", 990),
    CostBox("txtEmissions(1)", 990),
    CostUnit("lblEmissionsUnits(1)", 990),
    CostCaption("lblEmissions(2)", 1380),
    CostBox("txtEmissions(2)", 1380),
    CostUnit("lblEmissionsUnits(2)", 1380),
    Title("lblFinanceTitle(9)", 240, 1800),
    CostCaption("lblFacilityCosts(7)", 2160),
    CostBox("txtMechanicalRoom(2)", 2160),
    CostUnit("lblFacilityUnits(5)", 2160),
    CostCaption("lblFacilityCosts(0)", 2550),
    CostBox("txtMechanicalRoom(0)", 2550),
    CostUnit("lblFacilityUnits(0)", 2550),
    CostCaption("lblFacilityCosts(1)", 2940),
    CostBox("txtMechanicalRoom(1)", 2940),
    CostUnit("lblFacilityUnits(1)", 2940),
    Title("lblFinanceTitle(5)", 240, 3360),
    CostCaption("lblFacilityCosts(3)", 3720),
    Choice("cbxSystemMaintenanceType", 3480, 3720, 2400),
    CostCaption("lblFacilityCosts(2)", 4110),
    Choice("cbxMaintenanceFuelType", 3480, 4110, 2400),
    CostCaption("lblFacilityCosts(4)", 4500),
    CostBox("txtEquipmentCosts(0)", 4500),
    CostUnit("lblFacilityUnits(2)", 4500),
    CostCaption("lblFacilityCosts(5)", 4890),
    CostBox("txtEquipmentCosts(1)", 4890),
    CostUnit("lblFacilityUnits(3)", 4890),
    CostCaption("lblFacilityCosts(6)", 5280),
    CostBox("txtEquipmentCosts(2)", 5280),
    CostUnit("lblFacilityUnits(4)", 5280),
};

// The hidden caption is written out in full because CostCaption takes no flags; its top of 1410 is
// the row's 1380 plus the usual 30. The hidden controls have to stay in the table, because
// SetIncentivesCaptions still looks up element 2 of the caption, box and unit by name.
const ControlSpec kIncentivesPage[] = {
    Title("lblFinanceTitle(1)", 240, 240),
    CostCaption("lblTaxCredit(0)", 600),
    CostBox("txtTaxCredit(0)", 600),
    CostUnit("lblTaxCreditUnits(0)", 600),
    CostCaption("lblTaxCredit(1)", 990),
    CostBox("txtTaxCredit(1)", 990),
    CostUnit("lblTaxCreditUnits(1)", 990),
    // The depreciation schedule is kept and saved, but no calculation uses it.
    {.name = "lblTaxCredit(2)",
     .kind = ControlKind::Label,
     .left = 240,
     .top = 1410,
     .width = 3120,
     .height = 255,
     .flags = platform::kHidden},
    CostBox("txtTaxCredit(2)", 1380, platform::kHidden),
    CostUnit("lblTaxCreditUnits(2)", 1380, platform::kHidden),
};

}  // namespace

// The captions and values are set by looking controls up by name, so a page has to be laid out
// before its text is filled in.
void frmFinance::LayOutConventionalPage(QWidget& page) { BuildPage(page, kConventionalPage); }

void frmFinance::LayOutUtilitiesPage(QWidget& page) { BuildPage(page, kUtilitiesPage); }

void frmFinance::LayOutOtherCostsPage(QWidget& page) { BuildPage(page, kOtherCostsPage); }

void frmFinance::LayOutIncentivesPage(QWidget& page) { BuildPage(page, kIncentivesPage); }
