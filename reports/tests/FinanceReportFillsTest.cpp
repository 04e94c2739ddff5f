// The finance report fills and the conventional systems' rows, from a model and a window of
// our own: what each label and each row field reads.
#include <gtest/gtest.h>

#include <QPainter>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <optional>

#include "shell/modResource.h"
#include "finance/FinanceSetup.h"
#include "platform/ReportPaginator.h"
#include "platform/ReportPainter.h"
#include "reports/FinanceAltSystemLabels.h"
#include "reports/FinanceAltSystemsTable.h"
#include "reports/FinanceInputsLabels.h"
#include "reports/FinanceReportLayouts.h"
#include "reports/FinanceResultsLabels.h"
#include "reports/ReportHeaderFill.h"
#include "reports/ReportLayoutDraft.h"
#include "reports/modFinanceReports.h"
#include "reports/tests/FakeSourceWindow.h"
#include "reports/tests/OpenPreviews.h"
#include "reports/tests/ReportDatabaseFixture.h"
#include "runtime/RunTimeError.h"

namespace reports {
namespace {

using finance::SystemDetails;
using Table = std::vector<std::vector<std::string>>;

// Each test gets a fresh model and a fresh fake window. A test sets amounts in model and texts in
// window, hands both to a fill through Source, then checks the captions of a report it built, the
// fields of a row, or the rows in the database. Amounts are held by side: slot 0 is cooling and
// slot 1 heating, and in geoTotalPower slot 2 is the total. A window control without a text reads
// as its own key, so an expected caption can also show which control it was taken from.
class FinanceReportFills : public testing::ReportDatabaseTest {
protected:
    // Members are built before this body runs, so model receives modResource::ResourceText while
    // there is no library yet. The library has to be made here before InitializeFinanceModel, so
    // that resource texts can be had while the model takes its starting values.
    FinanceReportFills() {
        modResource::CreateResourceLibrary();
        finance::InitializeFinanceModel(model);
    }
    // This body runs before model and window are destroyed, so the library is already gone when
    // their destructors run.
    ~FinanceReportFills() override { modResource::ReleaseResourceLibrary(); }

    // Puts alternate `index` in use: an air-cooled chiller and a gas boiler.
    SystemDetails& InUse(int index, const std::string& name) {
        // The result refers into model, so what a caller changes through it reaches the fill.
        // Equipment names and the cooling fuel stay as InitializeFinanceModel left them; a test
        // that needs others sets them after this call.
        SystemDetails& system = model.alternateSystem[index];
        system.name = name;
        system.fuelType[1] = "Natural Gas";
        system.unitEfficiency[0] = 3.0;
        system.unitEfficiency[1] = 0.8;
        return system;
    }

    // The control must exist: FindControl gives null for a name the report lacks, and the result
    // is dereferenced here. Where a name may be absent, check it first, as the loop over the
    // expected results captions does.
    std::string Caption(const platform::Report& report, const char* name) {
        return report.FindControl(name)->Caption();
    }

    // The tests finish setting up model and window before they call this. Without an argument the
    // fill works in English units.
    FinanceReportSource Source(bool metric = false) { return {model, metric, window}; }

    finance::FinanceModel model{modResource::ResourceText};
    testing::FakeSourceWindow window;
};

// Keeps "the row has no such field" apart from a field that holds zero or blank text, because a
// fill leaves a field out when it has nothing to show. If a name came twice, the first value would
// count.
std::optional<platform::FieldValue> FieldOf(const FieldValues& fields, const std::string& name) {
    for (const auto& [field, value] : fields) {
        if (field == name) return value;
    }
    return std::nullopt;
}

// Runs one change at a time against a fresh model and looks at a single field of the row of
// alternate 1. A new rule for a field needs a new entry in the table and no new code.
TEST_F(FinanceReportFills, RowFieldsFollowTheEquipmentFuelAndUnits) {
    struct Case {
        const char* what;
        // Takes the model as well as the system, because the catalogue's rates lie in the model
        // and not in the alternate.
        std::function<void(SystemDetails&, finance::FinanceModel&)> set;
        bool metric;
        AltSystemsFor report;
        const char* field;
        std::optional<double> expected;  // nullopt: the field stays empty
    };
    // The inner lambda copies its captures, so it can be kept in the table after this call has
    // returned. Capturing by reference would leave it with dead parameters.
    const auto heating = [](const char* equipment, double efficiency) {
        return [=](SystemDetails& s, finance::FinanceModel&) {
            s.equipmentName[1] = equipment;
            s.unitEfficiency[1] = efficiency;
        };
    };
    // Same pattern for slot 0, the cooling side. The efficiency goes in as a COP whatever the
    // units, and the conversion is left to AltSystemFields.
    const auto cooling = [](const char* equipment, double cop) {
        return [=](SystemDetails& s, finance::FinanceModel&) {
            s.equipmentName[0] = equipment;
            s.unitEfficiency[0] = cop;
        };
    };
    const auto results = AltSystemsFor::kResults;
    const auto inputs = AltSystemsFor::kInputs;
    // How the expected numbers come about: a COP of 3.0 is an EER of 3.0 x 3.412 = 10.236, and a
    // COP of 5.0 is 12 / (5.0 x 3.412) = 12 / 17.06, about 0.703 kW per ton. 1000 ft^3 of gas is
    // 1000 x 0.02831685 = 28.31685 m^3, a capacity of 100 becomes 100 x 0.2931 = 29.31 kW, and
    // 1076 ft^2 is 1076 / 10.76 = 100 m^2.
    const Case cases[] = {
        // Heating efficiency: a fuel-fired fraction as a percentage, a heat pump's COP as is.
        {"boiler", heating("Boiler", 0.8), false, results, "Unit Efficiency Heating", 80},
        {"heat pump", heating("Air-Source Heat Pump", 3.2), true, results,
         "Unit Efficiency Heating", 3.2},
        {"chiller heats", heating("Chiller", 3.2), false, results, "Unit Efficiency Heating",
         std::nullopt},
        // Cooling efficiency: EER, kW per ton for a water-cooled chiller, the COP in metric.
        {"water-cooled", cooling("Water-cooled Chiller", 5.0), false, results,
         "Unit Efficiency Cooling", 12 / 17.06},
        {"water-cooled metric", cooling("Water-cooled Chiller", 5.0), true, results,
         "Unit Efficiency Cooling", 5.0},
        {"air-cooled", cooling("Air-cooled Chiller", 3.0), false, results,
         "Unit Efficiency Cooling", 10.236},
        {"tower", cooling("Cooling Tower", 3.0), false, results, "Unit Efficiency Cooling",
         std::nullopt},
        // Amounts in the window's units.
        {"gas in m^3",
         [](SystemDetails& s, finance::FinanceModel&) { s.annualFuelAmount[1] = 1000; }, true,
         results, "Annual Fuel Amount Heating", 28.31685},
        {"electric in metric",
         [](SystemDetails& s, finance::FinanceModel&) { s.annualFuelAmount[0] = 1000; }, true,
         results, "Annual Fuel Amount Cooling", std::nullopt},
        {"electric in English",
         [](SystemDetails& s, finance::FinanceModel&) { s.annualFuelAmount[0] = 1000; }, false,
         results, "Annual Fuel Amount Cooling", 1000},
        {"capacity in kW",
         [](SystemDetails& s, finance::FinanceModel&) { s.installedCapacity[0] = 100; }, true,
         results, "Installed Capacity Cooling", 29.31},
        {"area in m^2",
         [](SystemDetails& s, finance::FinanceModel&) { s.installationArea[1] = 1076; }, true,
         results, "Installation Area Heating", 100},
        // Salvage is a credit.
        {"salvage",
         [](SystemDetails& s, finance::FinanceModel&) {
             // The cooling cost and the total differ on purpose: -500 shows that the field takes
             // its own side's amount, where -800 would mean it took the total.
             s.lifeCycleSalvageCost[0] = 500;
             s.totalLifecycleSalvageCost = 800;
         },
         false, results, "Lifecycle Salvage Cost Cooling", -500},
        {"salvage total",
         [](SystemDetails& s, finance::FinanceModel&) { s.totalLifecycleSalvageCost = 800; }, false,
         inputs, "Total Lifecycle Salvage Cost", -800},
        // The inputs form shows the catalogue's rates of the row's equipment and fuel.
        {"gas boiler rate per m^2",
         [](SystemDetails&, finance::FinanceModel& m) {
             // The rate is per ft^2 and a m^2 holds 10.76 of them, so the metric form shows 2.0 x
             // 10.76 = 21.52. The case does not name any equipment, so it relies on the heating
             // equipment InitializeFinanceModel chooses being entry 1 of the catalogue.
             m.systemTypeCosts[1].maintenanceCost[2] = 2.0;  // boiler, natural gas
         },
         true, inputs, "Lifecycle Maintenance Cost Heating", 21.52},
        {"unlisted equipment has no rate",
         [](SystemDetails& s, finance::FinanceModel&) { s.equipmentName[0] = "Absorber"; }, false,
         inputs, "Lifecycle Installation Cost Cooling", std::nullopt},
        {"unlisted fuel has no rate",
         [](SystemDetails& s, finance::FinanceModel&) { s.fuelType[1] = "Peat"; }, false, inputs,
         "Lifecycle Salvage Cost Heating", std::nullopt},
    };
    for (const Case& c : cases) {
        // Needed in each round, since a case may change the catalogue as well as its own
        // alternate, and the next case would otherwise inherit that rate.
        finance::InitializeFinanceModel(model);
        // An earlier alternate that the catalogue lists must lend nothing to a later one.
        InUse(0, "first");
        SystemDetails& system = InUse(1, "second");
        // Comes after InUse, so that the case's values replace the gas and the efficiencies given
        // there.
        c.set(system, model);
        const auto value = FieldOf(AltSystemFields(model, 1, c.metric, c.report), c.field);
        // An expected gap ends the round here, before the lines below that need a value to read.
        if (!c.expected) {
            EXPECT_FALSE(value.has_value()) << c.what;
            continue;
        }
        // ASSERT leaves the whole test, so the remaining cases do not run. That is the price of
        // not dereferencing an empty optional on the next line.
        ASSERT_TRUE(value.has_value()) << c.what;
        EXPECT_NEAR(value->Number(), *c.expected, 1e-4) << c.what;
    }
}

// The name is a single space and not an empty string. The hours are text with one decimal and no
// thousands separator, unlike the amounts in the report's captions. The System ID is the
// alternate's index plus one.
TEST_F(FinanceReportFills, AnUnnamedAlternateGetsABlankNameAndItsHoursAsText) {
    SystemDetails& system = InUse(0, "");
    system.eqvFullLoadHours[0] = 1200;
    const FieldValues fields = AltSystemFields(model, 0, false, AltSystemsFor::kResults);
    EXPECT_EQ(FieldOf(fields, "Name")->Text(), " ");
    EXPECT_EQ(FieldOf(fields, "Eqv Full Load Hours Cooling")->Text(), "1200.0");
    EXPECT_EQ(FieldOf(fields, "System ID")->Text(), "1");
}

TEST_F(FinanceReportFills, EachFillLeavesOnlyTheRowsOfTheAlternatesInUse) {
    // Opening also puts a first row with System ID 1 in the table. The fill has to overwrite or
    // remove it, or it would show among the rows read below.
    ModDEGlobal::OpenReportDatabases();
    const std::string query =
        "SELECT \"System ID\", Name, \"Unit Efficiency Heating\" FROM \"Conventional Systems "
        "Data Table\" ORDER BY \"System ID\"";
    InUse(0, "North wing");
    // Index 1 is left out to show that the ID follows the alternate and not the position in the
    // table: index 2 is written as 3 although it is the second row.
    InUse(2, "South wing");
    FillAltSystemsTable(model, false, AltSystemsFor::kResults);
    EXPECT_EQ(Rows("zav3.db", query),
              (Table{{"1", "North wing", "80"}, {"3", "South wing", "80"}}));

    // Alternate 0 out of use, and the other's heater has no efficiency field: nothing of the
    // first fill may remain.
    model.alternateSystem[0].unitEfficiency[1] = 0;
    // A chiller on the heating side gets no efficiency field, so nothing new is written to that
    // column. Had the fill merely updated the old row, the 80 of the first fill would still be
    // there.
    model.alternateSystem[2].equipmentName[1] = "Chiller";
    FillAltSystemsTable(model, false, AltSystemsFor::kResults);
    EXPECT_EQ(Rows("zav3.db", query), (Table{{"3", "South wing", ""}}));

    // A table emptied outside the program takes the rows all the same.
    Execute("zav3.db", "DELETE FROM \"Conventional Systems Data Table\"");
    // The fill may not count on finding a row to overwrite; here it has to add one to an empty
    // table.
    FillAltSystemsTable(model, false, AltSystemsFor::kResults);
    EXPECT_EQ(Rows("zav3.db", query), (Table{{"3", "South wing", ""}}));
}

// The same amount can stand in the model as a number and in the window as plain text. The captions
// must come out with separators and fixed decimals in either case, and the lifecycle amounts must
// be the annual ones times the years.
TEST_F(FinanceReportFills, ResultsShowTheModelsAmountsWhateverTheCaptionsLookLike) {
    // Over 20 years 12345.6 becomes 246,912.0, the total of 20000 becomes 400,000.0, and 1234.5 of
    // gas becomes 24,690.0.
    model.numberOfYears = 20;
    model.geoTotalPower[0] = 12345.6;
    model.geoTotalPower[2] = 20000;
    window.texts["lblSeasonalTotalAnnualPower(0)"] = "12345.6";  // as the window shows it
    // Gas for heating only.
    model.hybridSystem.fuelType[1] = "Natural Gas";
    model.hybridSystem.annualFuelAmount[1] = 1234.5;
    // "None" is a word and not an amount, so it has to pass through unformatted into both the
    // annual and the lifecycle caption.
    window.texts["lblHybridOtherFuel(0)"] = "None";
    window.texts["lblHybridOtherFuel(1)"] = "1234.5";
    window.texts["lblHybridOtherFuelUnits(1)"] = "ft^3";
    window.texts["lblHybridOtherFuelUnits(3)"] = "Natural Gas";
    // An incentive of 1,000, no salvage.
    model.geoLifecycleCosts.Installation = 5000;
    // The incentive is the difference, 5000 - 4000 = 1000, and half of it goes to cooling. With no
    // other costs the cooling total is 3000 - 500 = 2,500.00.
    model.geoLifecycleCosts.InstallationAfterIncentives = 4000;
    model.geoSystem.lifecycleInstallationCost[0] = 3000;
    // The grand total is copied from the window's text. It is deliberately unlike any sum of the
    // model's costs above, so a total worked out by the fill would be noticed.
    window.texts["lblGeothermalCosts(11)"] = "293,536.82";

    const auto report = platform::BuildReport(rptFI(), nullptr);
    FillFinanceResultsLabels(Source(), *report);
    // Deductions stand in parentheses, and a salvage of zero keeps them as "(0.00)". Trailing
    // spaces are part of the captions and are compared too.
    const std::pair<const char*, const char*> expected[] = {
        {"lblAnnualTotalPowerCooling", "12,345.6"},
        {"lblLifecycleTotalPowerCooling", "246,912.0"},
        {"lblLifecycleTotalPowerTotal", "400,000.0"},
        {"lblAnnualOther", "Other Fuel (ft^3 Natural Gas): "},
        {"lblAnnualOtherCooling", "None"},
        {"lblAnnualOtherHeating", "1,234.5"},
        {"lblAnnualOtherCost", "Other Fuel (Natural Gas): "},
        {"lblLifecycleOtherCooling", "None"},
        {"lblLifecycleOtherHeating", "24,690.0"},
        {"lblLifecycleIncentivesCostCooling", "(500.00)"},
        {"lblLifecycleIncentivesCostTotal", "(1,000.00)"},
        {"lblLifecycleSalvageValueCostCooling", "(0.00)"},
        {"lblLifecycleTotalCostCooling", "2,500.00"},
        {"lblLifecycleTotalCostTotal", "293,536.82"},
        {"lblLifecycleInstallationCostTotal", "5,000.00"},
        {"lblLifecycleAmounts", "Lifecycle Amounts - 20 years"},
        {"lblLifecycleCosts", "NPV Lifecycle Costs ($) - 20 years"},
        {"lblAnnualCO2Emissions", "CO2 Emissions (tons): "},
        {"lblCooling4", "Cooling"},
    };
    for (const auto& [name, text] : expected) {
        // Stops the test before Caption would dereference a null control.
        ASSERT_NE(report->FindControl(name), nullptr) << name;
        EXPECT_EQ(Caption(*report, name), text) << name;
    }
    EXPECT_EQ(report->FindControl("lblLifecycleTotalCostCooling")->Font().Name, "Times New Roman");
    EXPECT_EQ(report->FindControl("txtAnnualPowerCostCooling")->Font().Name, "Times New Roman");
}

// The Long Form as printed: one look for one quantity, and the NPV table under its headings.
TEST_F(FinanceReportFills, ThePrintedLongFormShowsAQuantityAlikeAndKeepsItsTablesWhole) {
    model.numberOfYears = 20;
    model.geoSystem.annualPower[0] = 6712.2;
    model.geoSystem.totalAnnualPower = 6712.2;
    model.geoTotalPower[0] = 6712.2;
    model.geoTotalPower[2] = 6712.2;
    // The window gives the amount without a separator, as the model's number would print
    // unformatted, so a label that copies either one raw is caught by the search for "6712.2"
    // below.
    window.texts["lblSeasonalTotalAnnualPower(0)"] = "6712.2";
    window.texts["lblSeasonalTotalAnnualPower(2)"] = "6712.2";
    model.geoSystem.lifeCycleSalvageCost[0] = 144.37;
    InUse(0, "North wing").lifeCycleSalvageCost[0] = 346.49;
    ShowFinanceReport(static_cast<int16_t>(FinanceReportForm::kLong), Source());
    // Guards the index into the list further down.
    ASSERT_EQ(testing::OpenPreviews().size(), 1u);
    // The folder and the PDF in it vanish when this object goes out of scope, so the pages must be
    // read inside this test.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("long.pdf"));
    testing::OpenPreviews()[0]->exportPdf(file);
    // Done as soon as the file is written: open previews outlast the call that showed them, and
    // other tests check how many there are.
    testing::CloseOpenPreviews();
    const auto pages = platform::testing::PdfPages(file.toStdString());
    std::string all;
    for (const std::string& page : pages) all += page;
    // The text "6,712.2" does not contain "6712.2", so this search finds just the amounts printed
    // without a separator.
    EXPECT_EQ(all.find("6712.2"), std::string::npos);
    EXPECT_NE(all.find("6,712.2"), std::string::npos);
    // Salvage is deducted, and shows so for every system.
    EXPECT_NE(all.find("(144.37)"), std::string::npos);
    EXPECT_NE(all.find("(346.49)"), std::string::npos);
    // AltSystemFields gives salvage as a negative number, so the minus sign has to be turned into
    // parentheses on the way to paper.
    EXPECT_EQ(all.find("-346.49"), std::string::npos);
    for (const std::string& page : pages) {
        const size_t row = page.find("Tax Incentives:");
        if (row == std::string::npos) continue;
        const size_t heading = page.find("NPV Lifecycle Costs ($) - 20 years");
        // This covers two failures at once: if the heading is missing from the row's page, find
        // returns npos, the largest size_t, and the comparison fails just as it does for a heading
        // placed after the row.
        EXPECT_LT(heading, row) << page;
    }
}

// The short form is filled by the same function as the long one. That function must therefore
// leave visibility as the layout set it, and get through a report that lacks lblCooling4.
TEST_F(FinanceReportFills, TheShortFormKeepsItsHiddenCellsHidden) {
    const auto report = platform::BuildReport(rptFIShort(), nullptr);
    FillFinanceResultsLabels(Source(), *report);
    EXPECT_FALSE(report->FindControl("lblLifecycleTotalCostCooling")->Visible());
    EXPECT_TRUE(report->FindControl("lblLifecycleTotalCostTotal")->Visible());
    EXPECT_TRUE(report->FindControl("lblLifecycleCO2EmissionsCostCooling")->Visible());
    EXPECT_EQ(report->FindControl("lblCooling4"), nullptr);
}

// Here the units come from the metric flag alone: no window text is set for the first report. The
// inputs form differs in that it joins two window texts, a label and its unit in parentheses.
TEST_F(FinanceReportFills, AlternateCaptionsFollowTheUnitsAndThePeriod) {
    model.numberOfYears = 30;
    const auto report = platform::BuildReport(rptFI(), nullptr);
    FillAltResultsLabels(Source(true), *report);
    EXPECT_EQ(Caption(*report, "lblAltAnnualWaterUsage"), "Water (Liters):");
    EXPECT_EQ(Caption(*report, "lblAltAnnualCO2Emissions"), "CO2 Emissions (tonnes): ");
    EXPECT_EQ(Caption(*report, "lblAltLifecycleCosts"), "NPV Lifecycle Costs ($) - 30 years");
    EXPECT_EQ(Caption(*report, "lblAltLifecycleOtherCost"), "Other Fuel: ");
    EXPECT_EQ(Caption(*report, "lblAltLifecycleTotalCost"), "TOTAL:");
    EXPECT_EQ(Caption(*report, "Label3"), "Cooling Equipment:");

    const auto inputs = platform::BuildReport(rptFIInputs(), nullptr);
    window.texts["lblHybridDetails(3)"] = "Installation Area:";
    window.texts["lblHybridEfficiencyUnits(6)"] = "m^2";
    FillAltInputsLabels(Source(true), *inputs);
    EXPECT_EQ(Caption(*inputs, "AltInstallationAreaLabel"), "Installation Area: (m^2)");
    EXPECT_EQ(Caption(*inputs, "lblAlternateSystem"), "Alternate System ");
}

TEST_F(FinanceReportFills, InputsShowTheCatalogueRatesOfListedEquipmentOnly) {
    model.hybridSystem.equipmentName[0] = "Cooling Tower";
    model.hybridSystem.fuelType[0] = "Electricity";
    // A name the catalogue does not list. Its rate label must end up empty, and not show a zero or
    // another equipment's rate.
    model.hybridSystem.equipmentName[1] = "Absorber";
    window.texts["lblFuel(2)"] = "Natural Gas";
    window.texts["lblSummerRateUnit(2)"] = "$/ft^3";
    window.texts["txtSummerRate(2)"] = "0.012";
    const auto report = platform::BuildReport(rptFIInputs(), nullptr);
    // The header goes in before the labels. The number 11000 gives a title that begins "Finance
    // Module Report", while the last check wants the title of the inputs form, so the order of
    // these two calls matters.
    FillProjectHeader(*report, ProjectHeaderOf(model), 11000);
    FillFinanceInputsLabels(Source(true), *report);
    EXPECT_EQ(Caption(*report, "GeothermalInstallationCostsTextLabel"), "59.18");  // 5.5 x 10.76
    // The tower's rate of 1.5 per ft^2 times 10.76.
    EXPECT_EQ(Caption(*report, "HybridInstallationCostsCoolingTextLabel"), "16.14");
    EXPECT_EQ(Caption(*report, "HybridInstallationCostsHeatingTextLabel"), "");
    EXPECT_EQ(Caption(*report, "NaturalGasCostsLabel"), "Natural Gas ($/ft^3)");
    EXPECT_EQ(Caption(*report, "NaturalGasCostsSummerTextLabel"), "0.012");
    EXPECT_EQ(Caption(*report, "NaturalGasInflationRateLabel"), "Natural Gas");
    // No texts are set for these controls, so their keys show through and tell which controls the
    // caption is put together from, and in what order.
    EXPECT_EQ(Caption(*report, "C02EmissionsCostLabel"), "lblEmissions(1) (lblEmissionsUnits(1))");
    EXPECT_EQ(Caption(*report, "AverageHeatPumpEfficiencyLabel"),
              "lblGeothermal(1) (lblHeatPumpEfficiencyUnits(0))/ (lblHeatPumpEfficiencyUnits(1))");
    EXPECT_TRUE(Caption(*report, "TitleLabel").starts_with("Financial Module Inputs Report  -  "));
}

TEST_F(FinanceReportFills, TheHeaderCarriesTheProjectTheLogosAndTheDateOfPrinting) {
    model.projectName = "Pine School";
    model.currentDate = std::chrono::year{2024} / 3 / 5;
    // An empty value clears its text label, but the "Email:" beside it stays.
    model.email = "";
    const auto report = platform::BuildReport(rptFI(), nullptr);
    FillProjectHeader(*report, ProjectHeaderOf(model), 11000);
    EXPECT_EQ(Caption(*report, "ProjectNameTextLabel"), "Pine School");
    // Compared through ShortDateText, so the test does not tie itself to one date format. This is
    // the project's date, whereas the title carries the date of printing.
    EXPECT_EQ(Caption(*report, "DateTextLabel"), ShortDateText(model.currentDate));
    EXPECT_EQ(Caption(*report, "EmailTextLabel"), "");
    EXPECT_EQ(Caption(*report, "EmailLabel"), "Email:");
    EXPECT_EQ(Caption(*report, "TitleLabel"), DatedReportTitle(11000));
    EXPECT_TRUE(Caption(*report, "TitleLabel").starts_with("Finance Module Report  -  "));
    const platform::ReportControl& logo = *report->FindControl("imgLogo");
    EXPECT_TRUE(logo.Visible());
    // The logo is set against the right edge, at 8955 twips, so its left edge depends on its
    // width.
    EXPECT_EQ(logo.Left(), 8955 - logo.Width());
    EXPECT_FALSE(report->FindControl("imgLogo2")->Picture().isNull());
}

// The logo as it comes out on paper: its drawing keeps its 3:2 proportion inside the logo's
// place, however flat that place is.
TEST_F(FinanceReportFills, TheLogoIsDrawnInsideItsPlaceInItsOwnProportion) {
    // The finance reports' page footer, where the logo goes.
    ReportLayoutDraft draft("rptLogo", "Logo", nullptr, 8955);
    // The footer is the single section of this report, which keeps other pictures and text away
    // from the pixels examined below.
    draft.AddSection("PageFooter", platform::ReportSectionKind::PageFooter,
                     PageFooterLines(true));
    const auto report = platform::BuildReport(draft.Spec(), nullptr);
    FillProjectHeader(*report, ProjectHeaderOf(model), 11000);
    // The size is in twips, 1440 to the inch: 8.5 x 1440 = 12240 and 11 x 1440 = 15840.
    const auto pages = platform::PaginateReport(*report, {}, QSizeF(12240, 15840));
    // Letter paper at 144 dots per inch, one pixel per 10 twips.
    QImage paper(1224, 1584, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and the search below takes whatever is not white for
    // part of the logo.
    paper.fill(Qt::white);
    QPainter painter(&paper);
    painter.scale(0.1, 0.1);
    platform::PaintReportPage(painter, pages.at(0));
    // Painting must be finished before the pixels are read.
    painter.end();
    int logos = 0;
    for (const auto& item : pages.at(0).items) {
        if (item.kind != platform::ReportPageItem::Kind::Image || item.image.isNull()) continue;
        ++logos;
        // The same scale as the painter's, 0.1, turns the item's twips into pixels of the paper.
        const QRect place = QRectF(item.rect.topLeft() * 0.1, item.rect.size() * 0.1).toRect();
        QRect drawn;
        // The search reaches 5 pixels past the place on each side, so that a drawing that spills
        // over is seen and not cut off at the edge.
        for (int y = place.top() - 5; y <= place.bottom() + 5; ++y) {
            for (int x = place.left() - 5; x <= place.right() + 5; ++x) {
                if (paper.pixel(x, y) != qRgb(255, 255, 255)) drawn |= QRect(x, y, 1, 1);
            }
        }
        // Without a drawn pixel the height would be zero in the proportion below.
        ASSERT_FALSE(drawn.isEmpty());
        // One pixel of slack allows for rounding to whole pixels and for smoothed edges.
        EXPECT_TRUE(place.adjusted(-1, -1, 1, 1).contains(drawn)) << drawn.x() << " " << drawn.y();
        EXPECT_NEAR(double(drawn.width()) / drawn.height(), 1.5, 0.06)
            << drawn.width() << " x " << drawn.height();
        // As large as the place allows: the picture, flatter than its place, fills its width.
        EXPECT_GE(drawn.width(), place.width() / 2 - 2);
    }
    // The loop passes over empty pictures, so this count is what fails when the logo is not there
    // at all.
    EXPECT_EQ(logos, 1);
}

// The fill has to read what it needs from the window before it writes its first caption. The "*"
// is the layout's own text, and finding it still there shows that an error leaves no half-filled
// report.
TEST_F(FinanceReportFills, AControlTheWindowLacksEndsTheFillBeforeAnyLabel) {
    window.missing.insert("lblHybridOtherFuel(0)");
    const auto report = platform::BuildReport(rptFIShort(), nullptr);
    EXPECT_THROW(FillFinanceResultsLabels(Source(), *report), runtime::RunTimeError);
    EXPECT_EQ(Caption(*report, "lblGeothermalSystem"), "*");
}

TEST_F(FinanceReportFills, AReportDatabaseThatCannotBeOpenedIsShownOnceAndNoPreviewOpens) {
    InUse(0, "North wing");
    // A folder with the file's name makes the opening fail, and creating it makes the data folder
    // above it too.
    std::filesystem::create_directories(DataFolder() / "zav3.db");
    ShowFinanceReport(static_cast<int16_t>(FinanceReportForm::kLong), Source());
    EXPECT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(testing::OpenPreviews().empty());

    // The short form needs no rows, but its preview reads the database too.
    ShowFinanceReport(static_cast<int16_t>(FinanceReportForm::kShort), Source());
    // The count runs on from the first attempt: one more message, not two.
    EXPECT_EQ(dialogs.messages.size(), 2u);
    EXPECT_TRUE(testing::OpenPreviews().empty());

    // Once the cause is gone the report opens.
    std::filesystem::remove(DataFolder() / "zav3.db");
    // Nothing is left over from the failed attempts that would stop a later one.
    ShowFinanceReport(static_cast<int16_t>(FinanceReportForm::kLong), Source());
    EXPECT_EQ(testing::OpenPreviews().size(), 1u);
    testing::CloseOpenPreviews();
}

}  // namespace
}  // namespace reports
