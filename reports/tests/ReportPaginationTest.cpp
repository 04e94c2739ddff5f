// The report layouts as they run over several pages: every page carries the page footer, no
// page ends on a heading, tables keep their rows with their headings, and the time-step tables
// repeat their column headings, right-aligned over their numbers, on every page.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <set>

#include "platform/Report.h"
#include "platform/ReportPaginator.h"
#include "platform/testing/PdfText.h"
#include "reports/FinanceReportLayouts.h"
#include "reports/ProjectReportLayouts.h"

namespace reports {
namespace {

using platform::ReportControlKind;
using platform::ReportSectionKind;

// Rows for `layout`: one row per group level and `details` rows of the detail band, with
// every field its text boxes read.
platform::ReportRows RowsFor(const platform::ReportLayoutSpec& layout, int details) {
    // Three passes: one level for each group header or detail band in layout order, then the
    // fields that the text boxes read, then the rows themselves. The levels must be complete
    // before the fields are placed, because a field of another data member goes to the last level.
    platform::ReportRows rows;
    int level = -1;
    for (const platform::ReportSectionSpec& section : layout.sections) {
        if (section.kind != ReportSectionKind::GroupHeader &&
            section.kind != ReportSectionKind::Detail) {
            continue;
        }
        // The first band found gets the layout's own data member as its name. Later ones start
        // without a name and get it from a text box, or from the numbering further down.
        rows.levels.push_back({level < 0 ? layout.dataMember : "", {}});
        ++level;
    }
    for (const platform::ReportSectionSpec& section : layout.sections) {
        for (const platform::ReportControlSpec& control : section.controls) {
            if (control.kind != ReportControlKind::TextBox) continue;
            const std::string member = control.dataMember == nullptr ? "" : control.dataMember;
            // A text box without a data member, or with the layout's own, reads the top level; one
            // with a different member reads the lowest. With three levels the middle one therefore
            // gets no fields, and with a single level both cases give 0. The layout must have at
            // least one level if it has text boxes.
            const size_t at = member.empty() || member == layout.dataMember ? 0 : rows.levels.size() - 1;
            if (at > 0) rows.levels[at].name = member;
            rows.levels[at].fields.push_back(control.dataField);
        }
    }
    // A level that no text box named still gets a name of its own, so the second of three levels
    // becomes "Level1". The top level is left out because it already has the layout's data member.
    for (size_t at = 1; at < rows.levels.size(); ++at) {
        if (rows.levels[at].name.empty()) rows.levels[at].name = "Level" + std::to_string(at);
    }
    // Builds the chain of rows from the lowest level up.
    std::vector<platform::ReportRow> below;
    // The index is unsigned, so it is tested before it is decremented: three levels give 2, 1, 0
    // and the loop ends without wrapping round.
    for (size_t at = rows.levels.size(); at-- > 0;) {
        const bool lowest = at + 1 == rows.levels.size();
        // The lowest level has all the detail rows and each level above it a single row, so the
        // report prints `details` detail rows in total. A layout with one level gets them at the
        // top.
        std::vector<platform::ReportRow> current(lowest ? details : 1);
        for (size_t index = 0; index < current.size(); ++index) {
            for (size_t field = 0; field < rows.levels[at].fields.size(); ++field) {
                // The value tells where it came from: row 2, field 3 holds 2.03. The numbers stay
                // distinct as long as a level has no more than 100 fields.
                current[index].values.emplace_back(static_cast<double>(index) + field / 100.0);
            }
            // At this point `below` still holds the rows of the next lower level, built in the
            // previous turn of the loop.
            if (!lowest) current[index].children = below;
        }
        below = std::move(current);
    }
    rows.rows = std::move(below);
    return rows;
}

// The report with every label captioned with its name, the page number's kept.
std::shared_ptr<platform::Report> Captioned(const platform::ReportLayoutSpec& layout) {
    auto report = platform::BuildReport(layout, nullptr);
    for (const auto& section : report->Sections()) {
        for (const auto& control : section->Controls()) {
            if (control->Kind() == ReportControlKind::Label &&
                control->Name() != "PageNumberLabel") {
                // With its name as its text, a label can be found among the page items, which the
                // tests search by text. The page number keeps its caption because IsPageNumber
                // looks for the number and count it prints.
                control->SetCaption(control->Name());
            }
        }
    }
    return report;
}

std::vector<platform::ReportPage> Pages(const platform::Report& report,
                                        const platform::ReportRows& rows) {
    // Points times 20 gives twips, 1440 to the inch, the unit the paginator is given here and in
    // Papers. Letter paper of 612 by 792 points becomes 12240 by 15840.
    const QSizeF paper = report.PaperSize().size(QPageSize::Point) * 20.0;
    return platform::PaginateReport(report, rows, paper);
}

bool IsPageNumber(const platform::ReportPageItem& item, size_t page, size_t count) {
    // Matches the whole text, spaces included: "2 / 5" for the second of five pages. Pages count
    // from 1 here, so callers add one to their index.
    return item.text == std::to_string(page) + " / " + std::to_string(count);
}

const platform::ReportLayoutSpec& Layout(const std::string& name) {
    // The lambdas capture nothing and so convert to plain function pointers; a finance layout is
    // fetched when its name is asked for, not when the map is built.
    static const std::map<std::string, const platform::ReportLayoutSpec* (*)()> finance{
        {"rptFI", [] { return &rptFI(); }},
        {"rptFIShort", [] { return &rptFIShort(); }},
        {"rptFIInputs", [] { return &rptFIInputs(); }},
        {"rptFIInputsShort", [] { return &rptFIInputsShort(); }},
    };
    const auto found = finance.find(name);
    // A name that is not one of the finance forms is taken for a project report and looked up
    // there.
    return found != finance.end() ? *found->second() : ProjectReportLayout(name);
}

TEST(ReportPagination, EveryPageCarriesThePageFooterAndNoneEndsOnAHeading) {
    const char* layouts[] = {"rptBH",           "rptBHShort",    "rptBHResidential",
                             "rptBHLoads",      "rptBHLoadsTemps", "rptBHTemp",
                             "rptBHTemp2",      "rptSW",         "rptSWShort",
                             "rptSWResidential", "rptHZ",         "rptHZShort",
                             "rptHZResidential", "rptFI",         "rptFIShort",
                             "rptFIInputs",     "rptFIInputsShort"};
    for (const char* name : layouts) {
        const platform::ReportLayoutSpec& layout = Layout(name);
        const auto report = Captioned(layout);
        std::set<std::string> headings;
        for (const auto& section : report->Sections()) {
            for (const auto& control : section->Controls()) {
                // The names collected here can be compared with printed text because Captioned
                // made each label's text its name.
                if (control->KeepsWithNext()) headings.insert(control->Name());
            }
        }
        const auto pages = Pages(*report, RowsFor(layout, 150));
        for (size_t page = 0; page < pages.size(); ++page) {
            const auto& items = pages[page].items;
            EXPECT_TRUE(std::any_of(items.begin(), items.end(),
                                    [&](const auto& item) {
                                        return IsPageNumber(item, page + 1, pages.size());
                                    }))
                << name << " page " << page + 1;
            // The last page may end on anything, since no page follows that could hold what
            // belongs to a heading.
            if (page + 1 == pages.size()) continue;
            const platform::ReportPageItem* last = nullptr;
            for (const auto& item : items) {
                // The page number is passed over because it belongs to the footer and would
                // otherwise be taken for the end of the page. Shapes, images and empty texts
                // cannot be headings.
                if (item.kind != platform::ReportPageItem::Kind::Text || item.text.empty() ||
                    IsPageNumber(item, page + 1, pages.size())) {
                    continue;
                }
                // Tops grow down the page, so the largest top is the lowest text. Of several texts
                // on the same line the first one met is kept.
                if (last == nullptr || item.rect.top() > last->rect.top()) last = &item;
            }
            // A page with no text but its number stops the test here, before the null pointer
            // would be read.
            ASSERT_NE(last, nullptr) << name;
            EXPECT_EQ(headings.count(last->text), 0u)
                << name << " page " << page + 1 << " ends on " << last->text;
        }
    }
}

// A table of a layout: its heading labels and the first label of each of its rows.
struct TableCase {
    // A form with two tables to check, such as rptFIInputs, has an entry for each.
    const char* layout;
    // Each of these must stand on the page that has the rows, above the topmost of them.
    std::vector<std::string> headings;
    std::vector<std::string> rows;
};

// The strings are control names and must match the layouts exactly, since they are looked up as
// the printed captions. A renamed label has to be renamed here too.
const TableCase kTables[] = {
    // The NPV lifecycle costs of the two finance result forms.
    {"rptFI",
     {"lblLifecycleCosts", "lblCooling3", "lblHeating3", "lblTotal3"},
     {"lblLifecycleGeothermalPowerCost", "lblLifecycleHybridPowerCost",
      "lblLifecycleTotalPowerCost", "lblLifecycleOtherCost", "lblLifecycleWaterCost",
      "lblLifecycleCO2EmissionsCost", "lblLifecycleMaintenanceCost", "lblLifecycleLeaseValueCost",
      "lblLifecycleInstallationCost", "lblLifecycleIncentivesCost",
      "lblLifecycleSalvageValueCost", "lblLifecycleTotalCost"}},
    {"rptFIShort",
     {"lblLifecycleCosts", "lblCooling3", "lblHeating3", "lblTotal3"},
     {"lblLifecycleGeothermalPowerCost", "lblLifecycleHybridPowerCost",
      "lblLifecycleTotalPowerCost", "lblLifecycleOtherCost", "lblLifecycleWaterCost",
      "lblLifecycleCO2EmissionsCost", "lblLifecycleMaintenanceCost", "lblLifecycleLeaseValueCost",
      "lblLifecycleInstallationCost", "lblLifecycleIncentivesCost",
      "lblLifecycleSalvageValueCost", "lblLifecycleTotalCost"}},
    // The detailed finance inputs: the primary system and the utility rates.
    {"rptFIInputs",
     {"PrimaryGeothermalInputsLabel", "lblCooling0", "lblHeating0"},
     {"FullLoadHoursLabel", "PeakCapacityLabel", "AverageHeatPumpEfficiencyLabel",
      "CircPumpInputPowerLabel", "PumpPowerLabel", "PumpMotorEfficiencyLabel",
      "AdditionalPowerLabel", "InstallationAreaLabel", "GeothermalInstallationCostsLabel",
      "GeothermalMaintenanceCostsLabel", "GeothermalSalvageValueLabel"}},
    {"rptFIInputs",
     {"EnergySourceLabel", "lblSummer0", "lblWinter0"},
     {"ElectricityCostsLabel", "FuelOilCostsLabel", "NaturalGasCostsLabel", "PropaneCostsLabel",
      "WoodPelletsCostsLabel", "CoalCostsLabel", "BiomassCostsLabel", "WaterCostsLabel"}},
    // The surface-water headers.
    {"rptSWShort",
     {"HeaderParametersLabel", "MainHeaderLabel", "SubHeaderLabel"},
     {"NumberOfHeadersLabel", "HeaderPipeSizeLabel", "HeaderLengthLabel", "InWaterLabel",
      "InSoilLabel", "HeaderHeadLossPerXLabel", "CoolingLabel5", "HeatingLabel5"}},
    // The monthly loads of the borehole forms with loads.
    {"rptBHLoads",
     {"CoolingLoadsLabel", "TotalCoolingLabel", "TotalCoolingUnits"},
     {"JanuaryLabel", "FebruaryLabel", "MarchLabel", "AprilLabel", "MayLabel", "JuneLabel",
      "JulyLabel", "AugustLabel", "SeptemberLabel", "OctoberLabel", "NovemberLabel",
      "DecemberLabel", "TotalLabel", "PeakHoursLabel"}},
    {"rptBHLoadsTemps",
     {"CoolingLoadsLabel", "TotalCoolingLabel", "TotalCoolingUnits"},
     {"JanuaryLabel", "FebruaryLabel", "MarchLabel", "AprilLabel", "MayLabel", "JuneLabel",
      "JulyLabel", "AugustLabel", "SeptemberLabel", "OctoberLabel", "NovemberLabel",
      "DecemberLabel", "TotalLabel", "PeakHoursLabel"}},
};

// Letter-wide papers from 7 to 14 inches high, so that the pages break at every place of a
// layout in turn.
std::vector<QSizeF> Papers() {
    std::vector<QSizeF> papers;
    // Heights run from 10080 to 20160 twips in steps of an eighth of an inch, 57 papers in all.
    // The steps are whole numbers, which a double holds exactly, so the 14-inch paper is included.
    for (double height = 7 * 1440; height <= 14 * 1440; height += 180) {
        papers.emplace_back(12240, height);
    }
    return papers;
}

// Each of these tables fits on a page: it stays whole, under its headings, wherever the page
// would have broken it.
TEST(ReportPagination, ATableBreaksOnlyBetweenItsRowsAndItsHeadingsGoOnWithThem) {
    for (const TableCase& table : kTables) {
        const platform::ReportLayoutSpec& layout = Layout(table.layout);
        const auto report = Captioned(layout);
        const auto rows = RowsFor(layout, 3);
        for (const QSizeF& paper : Papers()) {
            const auto pages = platform::PaginateReport(*report, rows, paper);
            // Adds up the table's rows over all pages of this paper. It must end above zero, or a
            // table whose names match nothing would skip each page and still pass.
            size_t printed = 0;
            for (size_t page = 0; page < pages.size(); ++page) {
                std::map<std::string, double> tops;
                for (const auto& item : pages[page].items) {
                    // The first item with a given text keeps its place; a later one with the same
                    // text on the page is ignored.
                    if (!item.text.empty()) tops.emplace(item.text, item.rect.top());
                }
                double firstRow = 1e9;
                size_t count = 0;
                for (const std::string& row : table.rows) {
                    if (tops.count(row) == 0) continue;
                    firstRow = std::min(firstRow, tops[row]);
                    ++count;
                }
                // A page without rows of this table has nothing to check, even if one of the
                // heading names is printed there.
                if (count == 0) continue;
                printed += count;
                const std::string where = std::string(table.layout) + " " + table.rows[0] +
                                          ", paper " + std::to_string(paper.height()) +
                                          ", page " + std::to_string(page + 1);
                // A page has all of the rows or none: if 7 of 12 stood here and 5 on the next
                // page, both pages would fail.
                EXPECT_EQ(count, table.rows.size()) << where;
                for (const std::string& heading : table.headings) {
                    // The presence of the heading is settled first, because the subscript in the
                    // next check would add a missing one with a top of 0, which looks like a place
                    // above the rows.
                    ASSERT_EQ(tops.count(heading), 1u) << where << ": no " << heading;
                    EXPECT_LT(tops[heading], firstRow) << where << ": " << heading;
                }
            }
            // Forms that print the table once for each system print it whole each time.
            EXPECT_TRUE(printed > 0 && printed % table.rows.size() == 0)
                << table.layout << " " << paper.height() << ": " << printed;
        }
    }
}

// The borehole forms with loads say that the monthly loads are on the next page, and so they
// are; no page of any layout is left without a band.
TEST(ReportPagination, TheMonthlyLoadsStartTheNextPageAndNoPageIsBlank) {
    for (const char* name : {"rptBHLoads", "rptBHLoadsTemps", "rptFI", "rptFIInputs", "rptBH",
                             "rptSWShort", "rptHZ"}) {
        const platform::ReportLayoutSpec& layout = Layout(name);
        const auto report = Captioned(layout);
        const auto rows = RowsFor(layout, 3);
        for (const QSizeF& paper : Papers()) {
            const auto pages = platform::PaginateReport(*report, rows, paper);
            std::map<std::string, size_t> pageOf;
            for (size_t page = 0; page < pages.size(); ++page) {
                size_t texts = 0;
                for (const auto& item : pages[page].items) {
                    // Keeps the first page on which a text appears, so the comparison below is
                    // between first appearances.
                    pageOf.emplace(item.text, page);
                    // Counts items with text other than the page number, so a page with nothing
                    // but shapes, images and its number is blank.
                    texts += !item.text.empty() && !IsPageNumber(item, page + 1, pages.size());
                }
                EXPECT_GT(texts, 0u) << name << " " << paper.height() << " page " << page + 1;
            }
            // Layouts without this notice are checked for blank pages alone.
            if (pageOf.count("MonthlyLoadsNextPageLabel") == 0) continue;
            EXPECT_EQ(pageOf.at("CoolingLoadsLabel"), pageOf.at("MonthlyLoadsNextPageLabel") + 1)
                << name << " " << paper.height();
        }
    }
}

TEST(ReportPagination, ALogoStandsClearOfTheBandsBelowIt) {
    for (const char* name : {"rptBH", "rptBHResidential", "rptSW", "rptSWShort",
                             "rptSWResidential", "rptHZResidential", "rptFI", "rptFIShort"}) {
        const platform::ReportLayoutSpec& layout = Layout(name);
        const auto report = Captioned(layout);
        const auto pages = Pages(*report, RowsFor(layout, 3));
        for (const auto& page : pages) {
            for (const auto& logo : page.items) {
                if (logo.kind != platform::ReportPageItem::Kind::Image) continue;
                for (const auto& band : page.items) {
                    // A band is a shape with a background colour that starts level with the logo's
                    // top or lower. Plain lines and the bands above the logo do not matter.
                    if (band.kind != platform::ReportPageItem::Kind::Shape ||
                        !band.backColor.isValid() || band.rect.top() < logo.rect.top()) {
                        continue;
                    }
                    // 60 twips are 3 points: a logo ending at 1000 needs the band to start at 1060
                    // or later. Only heights are compared, so a band beside the logo is held to
                    // the same distance.
                    EXPECT_GE(band.rect.top(), logo.rect.bottom() + 60) << name;
                }
            }
        }
    }
}

TEST(ReportPagination, TimeStepTablesRepeatTheirHeadingsRightAlignedOverTheirColumns) {
    for (const char* name : {"rptBHLoadsTemps", "rptBHTemp", "rptBHTemp2"}) {
        const platform::ReportLayoutSpec& layout = ProjectReportLayout(name);
        const auto report = Captioned(layout);
        const auto pages = Pages(*report, RowsFor(layout, 150));
        // 150 steps must run past one page, or there would be no repeated heading to look at.
        ASSERT_GE(pages.size(), 2u) << name;
        int pagesWithRows = 0;
        for (size_t page = 0; page < pages.size(); ++page) {
            std::map<std::string, QRectF> shown;
            double firstRow = 1e9;
            for (const auto& item : pages[page].items) {
                shown[item.text] = item.rect;
                // A right-aligned text with a decimal point is taken for a number of the table.
                // The alignment alone would not do, since the column headings are right-aligned as
                // well.
                if (item.alignment == platform::ReportAlignment::Right &&
                    item.text.find('.') != std::string::npos) {
                    firstRow = std::min(firstRow, item.rect.top());
                }
            }
            // No number was found, so this page has no table rows and needs no headings. The exact
            // comparison holds because 1e9 is assigned and never computed.
            if (firstRow == 1e9) continue;
            ++pagesWithRows;
            // Headings above the first row of the page, their right edges on the numbers'.
            for (const char* heading : {"TimeLabelUnitsLabel", "TBoreholeLabelUnitsLabel",
                                        "MaxEWTUnitsLabel"}) {
                ASSERT_EQ(shown.count(heading), 1u) << name << " page " << page + 1 << heading;
                EXPECT_LT(shown[heading].top(), firstRow) << name << heading;
            }
            // Looks at the first item with this text; a heading that is not on the page counts as
            // not right-aligned and fails the check.
            const auto isRight = [&](const std::string& text) {
                for (const auto& item : pages[page].items) {
                    if (item.text == text) return item.alignment == platform::ReportAlignment::Right;
                }
                return false;
            };
            EXPECT_TRUE(isRight("TBoreholeLabelUnitsLabel")) << name;
            EXPECT_TRUE(isRight("TBoreholeUnitsLabel")) << name;
        }
        // Rows on two pages or more show that the headings were repeated and not just printed
        // once.
        EXPECT_GE(pagesWithRows, 2) << name;
    }
}

// The same, as a reader of the printed file sees it: the headings on the second page.
TEST(ReportPagination, ThePrintedSecondPageOfTheTemperatureTableHasItsHeadings) {
    const platform::ReportLayoutSpec& layout = ProjectReportLayout("rptBHTemp");
    const auto report = Captioned(layout);
    QTemporaryDir folder;
    // The file lives in the temporary folder, which is deleted with `folder` at the end of the
    // test, so it has to be read back before then.
    const std::filesystem::path file = folder.filePath(QStringLiteral("temps.pdf")).toStdString();
    platform::WriteReportPdf(*report, RowsFor(layout, 150), file);
    const auto pages = platform::testing::PdfPages(file);
    // Guards the index below: pages[1] is the second page.
    ASSERT_GE(pages.size(), 2u);
    EXPECT_NE(pages[1].find("TimeLabelUnitsLabel"), std::string::npos);
    EXPECT_NE(pages[1].find("MaxEWTLabelUnitsLabel"), std::string::npos);
}

}  // namespace
}  // namespace reports
