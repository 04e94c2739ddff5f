// Reports bound to the data environment's commands, printed to PDF and read back.
#include <QTemporaryDir>
#include <sstream>

#include "platform/Report.h"
#include "platform/testing/PdfText.h"
#include "reports/tests/ReportDatabaseFixture.h"

namespace reports {
namespace {

using platform::ReportAlignment;
using platform::ReportControlSpec;
using platform::ReportSectionKind;
using platform::ReportSectionSpec;
using enum platform::ReportControlKind;
using Page = std::vector<std::string>;

// Exports the report to a PDF in a temporary folder and turns each page's text into a list of
// lines, trimmed of spaces and without the blank ones. The tests can then address a line by its
// place on the page, whatever space the layout leaves around it.
std::vector<Page> PrintedPages(const platform::Report& report) {
    // The folder and the PDF in it are deleted when this object goes out of scope, so the pages
    // have to be read before the function returns.
    QTemporaryDir folder;
    const auto file = std::filesystem::path(folder.path().toStdString()) / "report.pdf";
    report.ExportPdf(file);
    std::vector<Page> pages;
    for (const std::string& text : platform::testing::PdfPages(file)) {
        Page lines;
        std::istringstream stream(text);
        for (std::string line; std::getline(stream, line);) {
            // A line of nothing but spaces gives npos and is dropped. Otherwise the text from the
            // first to the last non-space is kept: in "  1 2.00 " these are at 2 and 7, so six
            // characters, "1 2.00", remain.
            const size_t first = line.find_first_not_of(' ');
            if (first != std::string::npos) {
                lines.push_back(line.substr(first, line.find_last_not_of(' ') - first + 1));
            }
        }
        // Added even when no line was found on it, so the number of pages and their indexes stay
        // those of the PDF.
        pages.push_back(lines);
    }
    return pages;
}

// A temperatures-only form: headings in the page header, one line per time step.
constexpr ReportControlSpec kTitle[] = {
    {.name = "TitleLabel", .kind = Label, .width = 6000, .height = 300, .caption = "Title"}};
// The headings have the same left edges and widths, 0 and 1200 by 1000, as the text boxes in
// kStep, and the same right alignment. Change the two tables together or the columns no longer
// stand under their headings.
constexpr ReportControlSpec kHeadings[] = {{.name = "TimeLabelUnitsLabel",
                                            .kind = Label,
                                            .width = 1000,
                                            .height = 240,
                                            .caption = "Time",
                                            .alignment = ReportAlignment::Right},
                                           {.name = "PowerLabelUnitsLabel",
                                            .kind = Label,
                                            .left = 1200,
                                            .width = 1000,
                                            .height = 240,
                                            .caption = "Power",
                                            .alignment = ReportAlignment::Right}};
// Each box names the command and the field it reads, so one table of controls serves every row of
// FieldTemp.
constexpr ReportControlSpec kStep[] = {{.name = "txtTime",
                                        .kind = TextBox,
                                        .width = 1000,
                                        .height = 240,
                                        .dataMember = "FieldTemp",
                                        .dataField = "Time",
                                        .alignment = ReportAlignment::Right},
                                       {.name = "txtPower",
                                        .kind = TextBox,
                                        .left = 1200,
                                        .width = 1000,
                                        .height = 240,
                                        .dataMember = "FieldTemp",
                                        .dataField = "Power",
                                        .alignment = ReportAlignment::Right}};
// The placeholders are filled in while printing: %p gives the page and %P the number of pages, as
// in "Page 1 of 2". The concise form below uses this footer too. The image adds no line to the
// text read back.
constexpr ReportControlSpec kPageNumber[] = {
    {.name = "PageNumberLabel",
     .kind = Label,
     .left = 3000,
     .width = 2000,
     .height = 240,
     .caption = "Page %p of %P",
     .alignment = ReportAlignment::Center},
    {.name = "imgLogo2", .kind = Image, .width = 1875, .height = 690}};
// The group header and footer enclose the detail section, which prints once per time step. At 5
// twips each they take next to no room, but they still count when working out how many rows fit on
// the first page.
constexpr ReportSectionSpec kTemperatureSections[] = {
    {.name = "ReportHeader",
     .kind = ReportSectionKind::ReportHeader,
     .height = 400,
     .controls = kTitle},
    {.name = "PageHeader",
     .kind = ReportSectionKind::PageHeader,
     .height = 300,
     .controls = kHeadings},
    {.name = "ProjID_Header", .kind = ReportSectionKind::GroupHeader, .height = 5},
    {.name = "FieldTemp_Detail",
     .kind = ReportSectionKind::Detail,
     .height = 300,
     .controls = kStep},
    {.name = "ProjID_Footer", .kind = ReportSectionKind::GroupFooter, .height = 5},
    {.name = "PageFooter",
     .kind = ReportSectionKind::PageFooter,
     .height = 700,
     .controls = kPageNumber},
    {.name = "ReportFooter", .kind = ReportSectionKind::ReportFooter}};
// The report itself is bound to ProjID, while the boxes of its detail section read FieldTemp: the
// project is the group and the time steps are the rows inside it.
constexpr platform::ReportLayoutSpec kTemperatures{.name = "rptTemperatures",
                                                   .caption = "Temperature Report",
                                                   .dataMember = "ProjID",
                                                   .reportWidth = 8994,
                                                   .sections = kTemperatureSections};

// Adds nothing to the shared database fixture except the suite name under which these tests run.
class DataEnvironmentReport : public testing::ReportDatabaseTest {};

TEST_F(DataEnvironmentReport, TimeStepRowsRunOverPagesUnderRepeatedHeadings) {
    // Has to come before the insert below, which relies on Field Temp Table being there already;
    // this test does not create it.
    ModDEGlobal::OpenReportDatabases();
    std::string values;
    for (int step = 1; step <= 60; ++step) {
        // Builds one insert of 60 rows, with a comma before each row but the first. Step 1 gives
        // (1, '1', '2.00') and step 2 gives ,(1, '2', '4.00'). Power is twice the time, so a
        // printed line shows whether its two values come from the same row.
        values += (step > 1 ? "," : "") + std::string("(1, '") + std::to_string(step) + "', '" +
                  std::to_string(step * 2) + ".00')";
    }
    Execute("zav2.db",
            "INSERT INTO \"Field Temp Table\" (\"Project ID\", Time, Power) VALUES " + values);
    auto report = NewReport(kTemperatures);
    // Changes the caption on this report object only; the layout table is constant and keeps
    // "Title".
    report->FindControl("TitleLabel")->SetCaption("Temperatures only");
    const auto pages = PrintedPages(*report);
    // 11520 twips between the page header and the footer hold 38 lines of 300 twips; the first
    // page also holds the title.
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].at(0), "Temperatures only");
    // Controls that stand side by side are read back as one line, joined by a single space.
    EXPECT_EQ(pages[0].at(1), "Time Power");
    EXPECT_EQ(pages[0].at(2), "1 2.00");
    EXPECT_EQ(pages[0].back(), "Page 1 of 2");
    // The second page starts with the headings and not the title, because the report header prints
    // once while the page header prints on both pages.
    EXPECT_EQ(pages[1].at(0), "Time Power");
    EXPECT_EQ(pages[1].back(), "Page 2 of 2");
    std::vector<std::string> steps;
    for (const Page& page : pages) {
        // Leaves out the title, the headings and the page numbers, so that only time steps remain,
        // in printed order across the page break.
        for (size_t line = 0; line < page.size(); ++line) {
            if (page[line] != "Time Power" && page[line].find("Page") != 0 &&
                page[line] != "Temperatures only") {
                steps.push_back(page[line]);
            }
        }
    }
    // Stops the test here if rows are lost or repeated, before the fixed index below is used.
    ASSERT_EQ(steps.size(), 60u);
    // Index 36 is the last row of page 1: 11520 less 400 for the title and 5 for the group header
    // leaves 11115 twips, room for 37 lines of 300. The other 23 rows go to page 2.
    EXPECT_EQ(steps[36], "37 74.00");
    EXPECT_EQ(steps.back(), "60 120.00");
}

// A concise form prints its whole body once, in the group header of the one project row,
// whatever zone rows an earlier zone report left.
constexpr ReportControlSpec kBody[] = {{.name = "CalculationResultsLabel",
                                        .kind = Label,
                                        .width = 4000,
                                        .height = 240,
                                        .caption = "Calculation Results"},
                                       {.name = "Label5",
                                        .kind = Label,
                                        .top = 300,
                                        .width = 4000,
                                        .height = 240,
                                        .caption = "Annual Operating Hours (hr/yr):"}};
// Only the project's group header and the page footer have controls. The zone and pump sections
// have neither height nor controls, so however many rows they run through, they add nothing to the
// page.
constexpr ReportSectionSpec kConciseSections[] = {
    {.name = "ReportHeader", .kind = ReportSectionKind::ReportHeader},
    {.name = "PageHeader", .kind = ReportSectionKind::PageHeader},
    {.name = "ProjectID_Header",
     .kind = ReportSectionKind::GroupHeader,
     .height = 600,
     .controls = kBody},
    {.name = "Zones_Header", .kind = ReportSectionKind::GroupHeader},
    {.name = "Pumps_Detail", .kind = ReportSectionKind::Detail},
    {.name = "Zones_Footer", .kind = ReportSectionKind::GroupFooter},
    {.name = "ProjectID_Footer", .kind = ReportSectionKind::GroupFooter},
    {.name = "PageFooter",
     .kind = ReportSectionKind::PageFooter,
     .height = 700,
     .controls = kPageNumber},
    {.name = "ReportFooter", .kind = ReportSectionKind::ReportFooter}};

TEST_F(DataEnvironmentReport, AConciseFormPrintsItsBodyOnceWhateverZoneRowsThereAre) {
    // No loads window has opened the databases: the report opens its command itself.
    std::filesystem::create_directories(DataFolder());
    // The table is created by hand because nothing has opened the report databases yet in this
    // test.
    Execute("zav.db",
            "CREATE TABLE \"Zone Table\" (\"Project ID\" INTEGER, \"Zone ID\" "
            "INTEGER, Name TEXT)");
    // Two zones in the one project: a body printed per zone instead of per project would appear
    // twice.
    Execute("zav.db", "INSERT INTO \"Zone Table\" VALUES (1, 1, 'North'), (1, 2, 'South')");
    auto report = NewReport({.name = "rptBH",
                             .dataMember = "ProjectID",
                             .reportWidth = 8970,
                             .sections = kConciseSections});
    const auto pages = PrintedPages(*report);
    ASSERT_EQ(pages.size(), 1u);
    // Compares the whole page, so a repeated body or a stray zone line fails the test as surely as
    // a missing label does.
    EXPECT_EQ(pages[0],
              (Page{"Calculation Results", "Annual Operating Hours (hr/yr):", "Page 1 of 1"}));
    // Printing opened the project command on its own and left its recordset open.
    EXPECT_EQ(DataEnvironment().rsProjectID->State(), platform::adStateOpen);
}

// A zone form: a header per zone, a detail line per pump, the zone's field beside the pump's.
constexpr ReportControlSpec kZone[] = {{.name = "txtZoneNumber",
                                        .kind = TextBox,
                                        .width = 3000,
                                        .height = 240,
                                        .dataMember = "Zones",
                                        .dataField = "Name"}};
// The second box sits in the pump's detail section but reads the Zones command, so a pump line
// takes its hours from the zone row it is printed under.
constexpr ReportControlSpec kPump[] = {{.name = "txtName",
                                        .kind = TextBox,
                                        .left = 300,
                                        .width = 3000,
                                        .height = 240,
                                        .dataMember = "Pumps",
                                        .dataField = "Name"},
                                       {.name = "txtCoolingHours",
                                        .kind = TextBox,
                                        .left = 3400,
                                        .width = 1000,
                                        .height = 240,
                                        .dataMember = "Zones",
                                        .dataField = "Cooling Hours"}};
// There is no page header or footer here, so the text read back consists of zone and pump lines
// alone.
constexpr ReportSectionSpec kZoneSections[] = {
    {.name = "ProjectID_Header", .kind = ReportSectionKind::GroupHeader},
    {.name = "Zones_Header",
     .kind = ReportSectionKind::GroupHeader,
     .height = 300,
     .controls = kZone},
    {.name = "Pumps_Detail", .kind = ReportSectionKind::Detail, .height = 300, .controls = kPump},
    {.name = "Zones_Footer", .kind = ReportSectionKind::GroupFooter},
    {.name = "ProjectID_Footer", .kind = ReportSectionKind::GroupFooter}};

TEST_F(DataEnvironmentReport, AZoneFormShowsEachZoneWithItsPumpFromTheRewrittenRows) {
    ModDEGlobal::OpenReportDatabases();
    // The first zone and pump rows are the new file's own; the others are added.
    Execute("zav.db", "UPDATE \"Zone Table\" SET Name = 'North', \"Cooling Hours\" = 1000");
    // Inserted after the update above, which has no WHERE clause and would otherwise rename this
    // zone as well.
    Execute("zav.db",
            "INSERT INTO \"Zone Table\" (\"Project ID\", \"Zone ID\", Name, "
            "\"Cooling Hours\") VALUES (1, 2, 'South', 850.5)");
    // WW-36 belongs to the second zone. Stray names a project and a zone that have no zone row
    // here, so it must not be printed.
    Execute("zav.db",
            "INSERT INTO \"Pump Table\" (\"Project ID\", \"Zone ID\", Name) VALUES "
            "(1, 2, 'WW-36'), (7, 3, 'Stray')");
    // Limited to zone 1 so that the pump just added to zone 2 keeps its name.
    Execute("zav.db", "UPDATE \"Pump Table\" SET Name = 'WA-24' WHERE \"Zone ID\" = 1");
    // Comes after the last change to the tables and before the report is made, so that the report
    // prints the rows as they now stand.
    ModDEGlobal::ReopenZoneReportRecordset();
    auto report =
        NewReport({.name = "rptZone", .dataMember = "ProjectID", .sections = kZoneSections});
    const auto pages = PrintedPages(*report);
    ASSERT_EQ(pages.size(), 1u);
    // Each zone is followed by its own pump and hours: 1000 prints without decimals and 850.5
    // keeps its one. Stray appears nowhere.
    EXPECT_EQ(pages[0], (Page{"North", "WA-24 1000", "South", "WW-36 850.5"}));
}

// A folder bearing the database's name stands where the file should be, which makes opening it
// fail. The test then checks that the failure does not outlast the report that met it.
TEST_F(DataEnvironmentReport, ADatabaseThatCannotBeOpenedOnFirstUseIsShownAndOnlyThatReportEnds) {
    // Nothing opened the databases before this report, and its file cannot be opened.
    std::filesystem::create_directories(DataFolder() / "zav2.db");
    auto report = NewReport(kTemperatures);
    // The exception passes out through the export to the caller, and the temporary folder is
    // removed on the way.
    EXPECT_THROW(PrintedPages(*report), ModDEGlobal::ReportDatabaseUnavailable);
    // The failure is shown to the user once, not once for each control or section that needs the
    // data.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.startsWith(QStringLiteral("-2147467259: Cannot open ")))
        << dialogs.messages[0].text.toStdString();

    // The folder is empty, so a plain remove is enough to clear the way for a real file.
    std::filesystem::remove(DataFolder() / "zav2.db");
    // A new report tries to open the database again and prints, although the table has been given
    // no rows.
    EXPECT_FALSE(PrintedPages(*NewReport(kTemperatures)).empty());
}

}  // namespace
}  // namespace reports
