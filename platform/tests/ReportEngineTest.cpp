// The banded report engine: what a printed report shows, read back from its PDF.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <span>

#include "platform/ReportPaginator.h"
#include "platform/ReportPainter.h"
#include "platform/tests/ReportTestLayouts.h"
#include "runtime/testing/RaisedError.h"

namespace platform {
namespace {

using runtime::tests::RaisedNumber;
using testing::PrintedPages;
using Page = std::vector<std::string>;
using enum ReportControlKind;

// Each test starts from a fresh database, source and report, so captions, heights and rows can be
// changed without touching other tests. The members depend on each other in this order: the source
// is built on the database and the report on the source.
class ReportEngine : public ::testing::Test {
protected:
    testing::TestDatabase database;
    std::shared_ptr<testing::RoomsSource> source = std::make_shared<testing::RoomsSource>(database);
    std::shared_ptr<Report> report = BuildReport(testing::kRoomReport, source);
};

TEST_F(ReportEngine, PrintsEachBandOncePerRowOfItsLevel) {
    const auto pages = PrintedPages(*report);
    ASSERT_EQ(pages.size(), 1u);
    // One string per printed line, with controls at the same height joined by spaces. Report and
    // page header come first, then the bands nest: project, room, lamps, room footer, project
    // footer. The 20.5 beside both lamps of Hall is the room's area, so a detail band can show a
    // field of an outer row. The report footer prints before the page footer.
    EXPECT_EQ(pages[0],
              (Page{"Room list", "Lamp Watts", "Project: Alpha", "Hall", "Ceiling 60 20.5",
                    "Desk 40 20.5", "room done", "Kitchen", "Strip 25 12", "room done",
                    "project done", "Project: Beta", "Study", "Reading 15 9", "room done",
                    "project done", "end of list", "Page 1 of 1"}));
}

TEST_F(ReportEngine, FilledCaptionsAndHiddenSectionsAndControls) {
    report->FindControl("lblTitle")->SetCaption("Lamps by room");
    report->Sections().Item("Rooms_Footer").SetVisible(false);
    report->FindControl("txtArea")->SetVisible(false);
    // Rows are read when the report prints, not when it is built, so this later delete is seen.
    // Beta's header, room, lamp and footer all go with the one project row.
    database.Execute("DELETE FROM \"Project Table\" WHERE \"Project ID\" = 2");
    const auto pages = PrintedPages(*report);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0], (Page{"Lamps by room", "Lamp Watts", "Project: Alpha", "Hall", "Ceiling 60",
                              "Desk 40", "Kitchen", "Strip 25", "project done", "end of list",
                              "Page 1 of 1"}));
}

TEST_F(ReportEngine, ATextBoxWithAFormatPrintsItsNumbersInThatPattern) {
    // Watts in two decimals with thousands grouped; the lamp names are texts and print as is.
    static constexpr ReportControlSpec kFormatted[] = {{.name = "txtLamp",
                                                        .kind = TextBox,
                                                        .width = 2000,
                                                        .height = 240,
                                                        .dataMember = "Lamps",
                                                        .dataField = "Lamp",
                                                        .dataFormat = "0.00"},
                                                       {.name = "txtWatts",
                                                        .kind = TextBox,
                                                        .left = 2700,
                                                        .width = 1000,
                                                        .height = 240,
                                                        .dataMember = "Lamps",
                                                        .dataField = "Watts",
                                                        .dataFormat = "#,##0.00"}};
    // These sections are constexpr and hold the address of kFormatted, which a constant expression
    // allows just for objects of static storage; hence both arrays are static. The four group
    // bands have no height and no controls and print nothing, but they make Lamps the third level
    // of rows, under Projects and Rooms.
    static constexpr ReportSectionSpec kSections[] = {
        {.name = "Projects_Header", .kind = ReportSectionKind::GroupHeader},
        {.name = "Rooms_Header", .kind = ReportSectionKind::GroupHeader},
        {.name = "Lamps_Detail",
         .kind = ReportSectionKind::Detail,
         .height = 300,
         .controls = kFormatted},
        {.name = "Rooms_Footer", .kind = ReportSectionKind::GroupFooter},
        {.name = "Projects_Footer", .kind = ReportSectionKind::GroupFooter}};
    database.Execute("UPDATE \"Lamp Table\" SET Watts = 1234.5 WHERE Lamp = 'Desk'");
    const auto formatted = BuildReport(
        {.name = "rptLamps", .dataMember = "Projects", .reportWidth = 9000, .sections = kSections},
        source);
    const auto pages = PrintedPages(*formatted);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0], (Page{"Ceiling 60.00", "Desk 1,234.50", "Strip 25.00", "Reading 15.00"}));
}

TEST_F(ReportEngine, PagesRepeatTheirHeaderAndFooterAndCountThemselves) {
    // Tall lamp bands that are kept together push the third lamp to a second page, and its
    // room's band goes with it.
    report->Sections().Item("Lamps_Detail").SetHeight(4000);
    const auto pages = PrintedPages(*report);
    ASSERT_EQ(pages.size(), 2u);
    // The footer of the first page already gives the total of 2, so the count must be known before
    // that text is made.
    EXPECT_EQ(pages[0],
              (Page{"Room list", "Lamp Watts", "Project: Alpha", "Hall", "Ceiling 60 20.5",
                    "Desk 40 20.5", "room done", "Page 1 of 2"}));
    EXPECT_EQ(pages[1], (Page{"Lamp Watts", "Kitchen", "Strip 25 12", "room done", "project done",
                              "Project: Beta", "Study", "Reading 15 9", "room done", "project done",
                              "end of list", "Page 2 of 2"}));
}

TEST_F(ReportEngine, APageBreakBeforeAGroupStartsEachRowOnANewPage) {
    report->Sections().Item("Projects_Header").SetForcePageBreak(ReportPageBreak::Before);
    const auto pages = PrintedPages(*report);
    ASSERT_EQ(pages.size(), 3u);
    // The break applies before the first project too, so the report header is left on a page with
    // nothing but the page header and footer.
    EXPECT_EQ(pages[0], (Page{"Room list", "Lamp Watts", "Page 1 of 3"}));
    EXPECT_EQ(pages[1].at(1), "Project: Alpha");
    EXPECT_EQ(pages[1].back(), "Page 2 of 3");
    EXPECT_EQ(pages[2], (Page{"Lamp Watts", "Project: Beta", "Study", "Reading 15 9", "room done",
                              "project done", "end of list", "Page 3 of 3"}));

    report->Sections().Item("Projects_Header").SetForcePageBreak(ReportPageBreak::None);
    report->Sections().Item("Projects_Footer").SetForcePageBreak(ReportPageBreak::After);
    const auto after = PrintedPages(*report);
    // Alpha ends page 1 and Beta page 2. The break after the last project still counts because the
    // report footer follows it, and that footer gets the third page.
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[1].at(1), "Project: Beta");
    EXPECT_EQ(after[2], (Page{"Lamp Watts", "end of list", "Page 3 of 3"}));
}

TEST_F(ReportEngine, EmptyChaptersPrintTheirParentsBandsOnly) {
    // Room 11 is Kitchen and project 2 is Beta. A row without children still prints its own header
    // and footer with nothing between them: Kitchen is followed at once by room done.
    database.Execute("DELETE FROM \"Lamp Table\" WHERE \"Room ID\" = 11");
    database.Execute("DELETE FROM \"Room Table\" WHERE \"Project ID\" = 2");
    const auto pages = PrintedPages(*report);
    EXPECT_EQ(pages.at(0),
              (Page{"Room list", "Lamp Watts", "Project: Alpha", "Hall", "Ceiling 60 20.5",
                    "Desk 40 20.5", "room done", "Kitchen", "room done", "project done",
                    "Project: Beta", "project done", "end of list", "Page 1 of 1"}));
}

TEST_F(ReportEngine, ALayoutThatDoesNotMatchItsRowsFailsToPrint) {
    constexpr ReportControlSpec kWrongField[] = {{.name = "txtColour",
                                                  .kind = TextBox,
                                                  .width = 900,
                                                  .height = 240,
                                                  .dataMember = "Rooms",
                                                  .dataField = "Colour"}};
    constexpr ReportControlSpec kWrongMember[] = {{.name = "txtName",
                                                   .kind = TextBox,
                                                   .width = 900,
                                                   .height = 240,
                                                   .dataMember = "Doors",
                                                   .dataField = "Name"}};
    // The two spans carry their length of 1 in their type, so they fit in one braced list because
    // both arrays are equally long; arrays of different lengths would not compile here.
    for (const auto controls : {std::span(kWrongField), std::span(kWrongMember)}) {
        const ReportSectionSpec sections[] = {
            {.name = "Detail", .kind = ReportSectionKind::Detail, .controls = controls}};
        // The build stands outside RaisedNumber: a wrong field or member name is accepted there
        // and found when printing matches the layout with its rows. The first list names a real
        // level without such a field, the second a level that does not exist.
        auto wrong = BuildReport(
            {.name = "rptWrong", .dataMember = "Projects", .sections = sections}, source);
        EXPECT_EQ(RaisedNumber([&] { PrintedPages(*wrong); }), runtime::kInvalidProcedureCall);
    }
    // Three group levels and a detail band need four levels of rows; the rooms have three.
    const ReportSectionSpec deep[] = {{.name = "A", .kind = ReportSectionKind::GroupHeader},
                                      {.name = "B", .kind = ReportSectionKind::GroupHeader},
                                      {.name = "C", .kind = ReportSectionKind::GroupHeader},
                                      {.name = "D", .kind = ReportSectionKind::Detail},
                                      {.name = "E", .kind = ReportSectionKind::GroupFooter},
                                      {.name = "F", .kind = ReportSectionKind::GroupFooter},
                                      {.name = "G", .kind = ReportSectionKind::GroupFooter}};
    // The layout itself is well formed, with three headers, one detail and three footers, so it
    // can be built; the missing fourth level shows when it is printed.
    auto tooDeep =
        BuildReport({.name = "rptDeep", .dataMember = "Projects", .sections = deep}, source);
    EXPECT_EQ(RaisedNumber([&] { PrintedPages(*tooDeep); }), runtime::kInvalidProcedureCall);
    // A command the data source lacks raises its error.
    auto unknown = BuildReport({.name = "rptUnknown", .dataMember = "Doors"}, source);
    // This layout has no sections, so no control can be the cause: the error comes from fetching
    // the rows and is passed on with its own number.
    EXPECT_EQ(RaisedNumber([&] { PrintedPages(*unknown); }), 3265);
}

TEST(ReportLayoutCheck, SectionsOutOfOrderRepeatedNamesAndUnpairedGroupsAreRefused) {
    constexpr ReportControlSpec kTwice[] = {{.name = "lblA", .kind = Label},
                                            {.name = "lblA", .kind = Label}};
    // One fault per layout: the page footer stands before the page header, there are two detail
    // sections, a group header has no footer, and one section uses the name lblA twice. D1 and D2
    // have different names, so it is the second detail that gets refused.
    const std::vector<std::vector<ReportSectionSpec>> layouts = {
        {{.name = "Foot", .kind = ReportSectionKind::PageFooter},
         {.name = "Head", .kind = ReportSectionKind::PageHeader}},
        {{.name = "D1", .kind = ReportSectionKind::Detail},
         {.name = "D2", .kind = ReportSectionKind::Detail}},
        {{.name = "G", .kind = ReportSectionKind::GroupHeader}},
        {{.name = "S", .kind = ReportSectionKind::ReportHeader, .controls = kTwice}},
    };
    for (const auto& sections : layouts) {
        // The refusal comes from BuildReport itself, before any rows are asked for, which is why a
        // null data source will do.
        EXPECT_EQ(
            RaisedNumber([&] { BuildReport({.name = "rpt", .sections = sections}, nullptr); }),
            runtime::kInvalidProcedureCall);
    }
}

TEST_F(ReportEngine, SectionsAndControlsAreNumberedFromOneAndLackTheMembersOfOtherKinds) {
    const auto& sections = report->Sections();
    ASSERT_EQ(sections.Count(), 9);
    EXPECT_EQ(sections.Item(1).Name(), "ReportHeader");
    EXPECT_EQ(sections.Item(9).Name(), "ReportFooter");
    EXPECT_EQ(RaisedNumber([&] { sections.Item(0); }), runtime::kSubscriptOutOfRange);
    EXPECT_EQ(RaisedNumber([&] { sections.Item(10); }), runtime::kSubscriptOutOfRange);
    // An unknown section name raises the same error as a bad number, whereas FindControl answers
    // an unknown name with null and leaves the check to the caller.
    EXPECT_EQ(RaisedNumber([&] { sections.Item("Zones_Header"); }), runtime::kSubscriptOutOfRange);
    const auto& lamps = sections.Item(5).Controls();
    ASSERT_EQ(lamps.Count(), 3);
    EXPECT_EQ(lamps.Item(2).Name(), "txtWatts");
    EXPECT_EQ(lamps.Item(2).DataField(), "Watts");
    EXPECT_EQ(report->FindControl("nothing"), nullptr);

    ReportControl& logo = *report->FindControl("imgLogo2");
    ReportControl& title = *report->FindControl("lblTitle");
    ReportControl& box = *report->FindControl("txtTitle");
    // Each call uses a member that its kind of control lacks: an image has no caption or font, a
    // label no picture or data field, a text box no caption. The functions all belong to the one
    // class ReportControl, so the compiler accepts them and the kind is checked when they run.
    const std::pair<const char*, std::function<void()>> lacking[] = {
        {"image caption", [&] { logo.SetCaption("x"); }},
        {"image font", [&] { logo.Font(); }},
        {"label picture", [&] { title.SetPicture(QImage()); }},
        {"label data field", [&] { title.DataField(); }},
        {"text box caption", [&] { box.Caption(); }},
    };
    for (const auto& [what, call] : lacking) {
        EXPECT_EQ(RaisedNumber(call), runtime::kMemberNotFound) << what;
    }
    title.Font().Name = "Times New Roman";
    title.SetCanGrow(true);
    EXPECT_EQ(title.Font().Name, "Times New Roman");
    EXPECT_TRUE(title.CanGrow());
}

TEST(ReportPages, PlaceholdersBecomeThePageNumberAndCount) {
    // The two placeholders differ in case alone: %p is the page number and %P the page count.
    EXPECT_EQ(ExpandPagePlaceholders("%p / %P", 3, 5), "3 / 5");
    EXPECT_EQ(ExpandPagePlaceholders("Page %p of %P, 50%", 1, 2), "Page 1 of 2, 50%");
    EXPECT_EQ(ExpandPagePlaceholders("%", 1, 2), "%");
}

TEST(ReportPages, ALabelThatCanGrowPushesTheControlsBelowItDown) {
    // lblBelow starts at 300, under the comments label, and lblBeside at 0 to its right. Growth of
    // the first label must therefore move one and leave the other alone.
    constexpr ReportControlSpec kControls[] = {
        {.name = "lblComments",
         .kind = Label,
         .width = 1800,
         .height = 240,
         .caption = "first second third fourth fifth sixth seventh eighth",
         .flags = kReportCanGrow},
        {.name = "lblBelow",
         .kind = Label,
         .top = 300,
         .width = 1800,
         .height = 240,
         .caption = "Below"},
        {.name = "lblBeside",
         .kind = Label,
         .left = 3000,
         .width = 1800,
         .height = 240,
         .caption = "Beside"}};
    // The height of 600 holds lblBelow before the growth, since 300 + 240 is 540. Once that label
    // is pushed down the section has to grow too, or the footer would run into it.
    const ReportSectionSpec sections[] = {{.name = "ReportHeader",
                                           .kind = ReportSectionKind::ReportHeader,
                                           .height = 600,
                                           .controls = kControls},
                                          {.name = "ReportFooter",
                                           .kind = ReportSectionKind::ReportFooter,
                                           .height = 240,
                                           .controls = testing::kEnd}};
    auto report = BuildReport({.name = "rptGrow", .sections = sections}, nullptr);
    const auto pages = PrintedPages(*report);
    ASSERT_EQ(pages.size(), 1u);
    const Page& lines = pages[0];
    // The long caption wraps onto a second line; "Beside" shares the first.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].find("first"), 0u);
    EXPECT_NE(lines[0].find("Beside"), std::string::npos);
    // Every word of the grown label comes before the label under it, and the section grew.
    EXPECT_NE(lines[1].find("eighth"), std::string::npos);
    EXPECT_EQ(lines[2], "Below");
    EXPECT_EQ(lines.back(), "end of list");
}

TEST(ReportPages, ASectionTallerThanAPageGoesOnAcrossPagesBetweenItsTexts) {
    std::vector<ReportControlSpec> controls;
    std::vector<std::string> names;
    // The specs below keep c_str pointers into these strings, so the vector is filled completely
    // first: a later push_back could move the strings and leave the pointers dangling.
    for (int line = 1; line <= 30; ++line) names.push_back("Line " + std::to_string(line));
    // The frame is taller than a page, so no page could hold it whole. It has no text, and the
    // section may be divided across it; it is the labels that keep a break from running through
    // them.
    controls.push_back({.name = "shpFrame", .kind = Shape, .width = 6000, .height = 18000});
    for (int line = 0; line < 30; ++line) {
        controls.push_back({.name = names[line].c_str(),
                            .kind = Label,
                            .left = 200,
                            .top = 100.0 + 600 * line,
                            .width = 3000,
                            .height = 400,
                            .caption = names[line].c_str()});
    }
    const ReportSectionSpec sections[] = {{.name = "ReportHeader",
                                           .kind = ReportSectionKind::ReportHeader,
                                           .height = 18100,
                                           .controls = controls}};
    auto report = BuildReport({.name = "rptTall", .sections = sections}, nullptr);
    const auto pages = PrintedPages(*report);
    ASSERT_EQ(pages.size(), 2u);
    std::vector<std::string> printed = pages[0];
    printed.insert(printed.end(), pages[1].begin(), pages[1].end());
    EXPECT_EQ(printed, names);
    // 12960 twips of body: labels up to the one at 12700 fit the first page.
    EXPECT_EQ(pages[0].back(), "Line 21");
}

// The texts of each page of a header band of letter paper (12960 twips of body): a filler of
// `fillerHeight` twips, then a heading row over a table of `count` rows, 300 twips apart.
std::vector<std::vector<std::string>> TablePages(double fillerHeight, int count) {
    // Index 0 holds the heading, so that row n finds its name at names[n]. The list is complete
    // before c_str is taken from it, as a growing vector would invalidate those pointers.
    std::vector<std::string> names{"Heading"};
    for (int row = 1; row <= count; ++row) names.push_back("Row " + std::to_string(row));
    std::vector<ReportControlSpec> controls{
        {.name = "lblFiller", .kind = Label, .width = 3000, .height = fillerHeight - 60,
         .caption = "Filler"},
        {.name = "lblHeading", .kind = Label, .top = fillerHeight, .width = 3000, .height = 240,
         .caption = "Heading", .flags = kReportKeepWithNext}};
    for (int row = 1; row <= count; ++row) {
        controls.push_back({.name = names[row].c_str(),
                            .kind = Label,
                            .top = fillerHeight + 300.0 * row,
                            .width = 3000,
                            .height = 240,
                            .caption = names[row].c_str(),
                            .flags = kReportTableRow});
    }
    const ReportSectionSpec sections[] = {{.name = "ReportHeader",
                                           .kind = ReportSectionKind::ReportHeader,
                                           .height = fillerHeight + 300.0 * (count + 1),
                                           .controls = controls}};
    auto report = BuildReport({.name = "rptTable", .sections = sections}, nullptr);
    std::vector<std::vector<std::string>> pages;
    // The pages come from the paginator directly, without a PDF, so each item keeps its own
    // string. A page without items still adds an empty list and would show up in the page count.
    for (const ReportPage& page : PaginateReport(*report, {}, QSizeF(12240, 15840))) {
        std::vector<std::string>& shown = pages.emplace_back();
        for (const ReportPageItem& item : page.items) shown.push_back(item.text);
    }
    return pages;
}

// A table that a page holds goes on whole to the next page; a longer one breaks between its
// rows, three or more on either side, and the next page repeats its heading.
TEST(ReportPages, ATableKeepsWholeOrBreaksBetweenRowsUnderItsHeading) {
    // Row n starts at filler + 300n and is 240 high. With filler 12000, row 2 ends at 12840 and
    // row 3 at 13140, past the 12960 of the body, but the whole table of 1800 fits a page and
    // moves on. With 42 rows the table takes 43 * 300 = 12900 and fits a fresh page; with 43 it
    // takes 13200 and does not. Under filler 300, row 41 ends at 12840: 44 rows split 41 and 3,
    // while 43 would leave 2, so one more goes over.
    const struct {
        double filler;
        int rows;
        std::vector<size_t> rowsPerPage;
    } cases[] = {
        {1000, 5, {5}},
        {12000, 5, {0, 5}},    // it would have broken after row 2
        {300, 42, {0, 42}},    // a fresh page holds it
        {300, 50, {41, 9}},    // longer than a page: the page ends where it must
        {300, 43, {40, 3}},    // it would have left two rows alone
        {300, 44, {41, 3}},
    };
    for (const auto& c : cases) {
        const auto pages = TablePages(c.filler, c.rows);
        ASSERT_EQ(pages.size(), c.rowsPerPage.size()) << c.filler << " " << c.rows;
        for (size_t page = 0; page < pages.size(); ++page) {
            const auto& shown = pages[page];
            const size_t rows = std::count_if(shown.begin(), shown.end(), [](const auto& text) {
                return text.starts_with("Row ");
            });
            EXPECT_EQ(rows, c.rowsPerPage[page]) << c.filler << " " << c.rows << " page " << page;
            if (rows == 0) continue;
            // The heading stands above the page's first row.
            const auto heading = std::find(shown.begin(), shown.end(), "Heading");
            const auto first = std::find_if(shown.begin(), shown.end(), [](const auto& text) {
                return text.starts_with("Row ");
            });
            // A missing heading gives the end of the list, which cannot come before the first row,
            // so the check fails for that too.
            EXPECT_LT(heading, first) << c.filler << " " << c.rows << " page " << page;
        }
    }
}

// The texts of each page of a report whose header of `fillerHeight` twips is followed by a
// group header of `headings` rows of 300 twips and a group of two rows. Letter paper with inch
// margins: 12960 twips of body.
std::vector<std::vector<std::string>> GroupPages(double fillerHeight, int headings) {
    constexpr ReportControlSpec kFiller[] = {
        {.name = "lblFiller", .kind = Label, .width = 3000, .height = 240, .caption = "Filler"}};
    std::vector<std::string> names;
    for (int row = 1; row <= headings; ++row) names.push_back("Heading " + std::to_string(row));
    std::vector<ReportControlSpec> heads;
    for (int row = 0; row < headings; ++row) {
        // The factor is 300.0 because top is filled inside braces, where a product of int
        // variables would be a narrowing conversion to floating point and not compile.
        heads.push_back({.name = names[row].c_str(),
                         .kind = Label,
                         .top = 300.0 * row,
                         .width = 3000,
                         .height = 240,
                         .caption = names[row].c_str()});
    }
    constexpr ReportControlSpec kRow[] = {{.name = "txtRow",
                                           .kind = TextBox,
                                           .width = 3000,
                                           .height = 240,
                                           .dataMember = "Rows",
                                           .dataField = "Text"}};
    const ReportSectionSpec sections[] = {
        {.name = "ReportHeader",
         .kind = ReportSectionKind::ReportHeader,
         .height = fillerHeight,
         .controls = kFiller},
        {.name = "Groups_Header",
         .kind = ReportSectionKind::GroupHeader,
         .height = 300.0 * headings,
         .controls = heads},
        {.name = "Rows_Detail", .kind = ReportSectionKind::Detail, .height = 300, .controls = kRow},
        {.name = "Groups_Footer", .kind = ReportSectionKind::GroupFooter}};
    // No data source is given; the rows go straight to PaginateReport below, in place of what a
    // source would deliver for Groups.
    auto report = BuildReport({.name = "rptFoot", .dataMember = "Groups", .sections = sections},
                              nullptr);
    ReportRows rows;
    // Levels are listed from the outside in, each with its field names. Groups has no fields, so
    // the group row gets no values; a row of Rows has the one field Text and so one value.
    rows.levels = {{"Groups", {}}, {"Rows", {"Text"}}};
    ReportRow& group = rows.rows.emplace_back();
    for (const char* text : {"first row", "second row"}) {
        group.children.emplace_back().values.emplace_back(text);
    }
    std::vector<std::vector<std::string>> pages;
    for (const ReportPage& page : PaginateReport(*report, rows, QSizeF(12240, 15840))) {
        std::vector<std::string>& shown = pages.emplace_back();
        for (const ReportPageItem& item : page.items) shown.push_back(item.text);
    }
    return pages;
}

// A group header's last row goes on with the group's first row; the rows above it may end a
// page, so that a long header still starts where the page has room.
TEST(ReportPages, AGroupHeaderKeepsItsLastRowWithTheGroupsFirstRow) {
    using Texts = std::vector<std::string>;
    // 460 twips left under the filler: room for one heading but not for the row after it.
    EXPECT_EQ(GroupPages(12500, 1),
              (std::vector<Texts>{{"Filler"}, {"Heading 1", "first row", "second row"}}));
    // 1960 twips left: six of eight headings fit there; the rest go on with the first row.
    EXPECT_EQ(GroupPages(11000, 8),
              (std::vector<Texts>{
                  {"Filler", "Heading 1", "Heading 2", "Heading 3", "Heading 4", "Heading 5",
                   "Heading 6"},
                  {"Heading 7", "Heading 8", "first row", "second row"}}));
}

// A closing rule with blank space under it, at the foot of a full page: the rule ends the page
// and no empty page follows.
TEST(ReportPages, ABandWhoseRestIsBlankStartsNoPage) {
    constexpr ReportControlSpec kFiller[] = {
        {.name = "lblFiller", .kind = Label, .width = 3000, .height = 240, .caption = "Filler"}};
    constexpr ReportControlSpec kRule[] = {{.name = "linEnd", .kind = Line, .width = 3000}};
    // Header and footer take 12500 + 600 = 13100 twips, 140 more than the body of 12960. The rule
    // lies at the top of the footer, at 12500, so what passes the end of the page is blank.
    const ReportSectionSpec sections[] = {{.name = "ReportHeader",
                                           .kind = ReportSectionKind::ReportHeader,
                                           .height = 12500,
                                           .controls = kFiller},
                                          {.name = "ReportFooter",
                                           .kind = ReportSectionKind::ReportFooter,
                                           .height = 600,
                                           .controls = kRule}};
    auto report = BuildReport({.name = "rptRule", .sections = sections}, nullptr);
    const auto pages = PaginateReport(*report, {}, QSizeF(12240, 15840));
    ASSERT_EQ(pages.size(), 1u);
    // The filler and the rule: without this count the test would pass even if the rule had been
    // dropped to make the band fit.
    EXPECT_EQ(pages[0].items.size(), 2u);
}

// The first page of a report of one section of `controls`, whose image `imgPicture` shows
// `picture`, painted on letter paper at one pixel per 20 twips.
QImage PaintedPage(std::span<const ReportControlSpec> controls, const QImage& picture) {
    const ReportSectionSpec sections[] = {{.name = "ReportHeader",
                                           .kind = ReportSectionKind::ReportHeader,
                                           .height = 3000,
                                           .controls = controls}};
    auto report = BuildReport({.name = "rptPaint", .sections = sections}, nullptr);
    // The controls passed in must include an image named imgPicture, since FindControl gives null
    // for an unknown name.
    report->FindControl("imgPicture")->SetPicture(picture);
    const auto pages = PaginateReport(*report, {}, QSizeF(12240, 15840));
    // Letter paper of 12240 by 15840 twips divided by 20 gives 612 by 792 pixels. A new QImage has
    // undefined contents, so it is filled white before anything is painted.
    QImage paper(612, 792, QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    // With this scale the page is painted in twips: a margin of 1440 falls on pixel 72.
    painter.scale(1 / 20.0, 1 / 20.0);
    PaintReportPage(painter, pages.at(0));
    // The painter is still alive when the image is returned, so painting is ended by hand first.
    painter.end();
    return paper;
}

TEST(ReportPages, ShapesLinesAndPicturesArePaintedWithTheirColours) {
    QImage red(30, 30, QImage::Format_RGB32);
    red.fill(Qt::red);
    constexpr ReportControlSpec kControls[] = {{.name = "shpBand",
                                                .kind = Shape,
                                                .width = 1440,
                                                .height = 720,
                                                .flags = kReportNoBorder,
                                                .backColor = 0xFF0000},  // blue in 0x00BBGGRR
                                               {.name = "linRule",
                                                .kind = Line,
                                                .top = 1000,
                                                .width = 1440,
                                                .foreColor = 0x00FF00,
                                                .lineWidth = 60},
                                               {.name = "imgPicture",
                                                .kind = Image,
                                                .top = 1440,
                                                .width = 1440,
                                                .height = 1440,
                                                .sizeMode = ReportSizeMode::Stretch}};
    const QImage paper = PaintedPage(kControls, red);
    // The probes add the margin of 72 pixels to a position in the section. The band is 72 by 36
    // pixels, so (36, 18) is its middle; the rule at 1000 twips lies at 50 and is 60 twips or 3
    // pixels thick; the picture runs from 72 to 144, with its middle at 108. At 60, between rule
    // and picture, the paper must stay white.
    EXPECT_EQ(paper.pixelColor(72 + 36, 72 + 18), QColor(Qt::blue));
    EXPECT_EQ(paper.pixelColor(72 + 36, 72 + 50), QColor(Qt::green));
    EXPECT_EQ(paper.pixelColor(72 + 36, 72 + 108), QColor(Qt::red));
    EXPECT_EQ(paper.pixelColor(72 + 36, 72 + 60), QColor(Qt::white));
}

// A logo twice as wide as high in a square box: drawn across the box's width, half its height,
// centred, never stretched to the box's shape.
TEST(ReportPages, AZoomedPictureKeepsItsProportionsInABoxOfAnotherShape) {
    QImage wide(100, 50, QImage::Format_RGB32);
    wide.fill(Qt::red);
    constexpr ReportControlSpec kControls[] = {{.name = "imgPicture",
                                                .kind = Image,
                                                .width = 1440,
                                                .height = 1440,
                                                .sizeMode = ReportSizeMode::Zoom}};
    // The box is 72 pixels square from (72, 72).
    const QImage paper = PaintedPage(kControls, wide);
    QRect painted;
    // The scan covers 60 to 159 both ways, beyond the box of 72 to 143 on all sides, so a picture
    // drawn past its box would be caught.
    for (int y = 60; y < 160; ++y) {
        for (int x = 60; x < 160; ++x) {
            if (paper.pixelColor(x, y) == QColor(Qt::red)) painted |= QRect(x, y, 1, 1);
        }
    }
    // The width of 100 shrinks to 72 and the height of 50 by the same factor to 36. That leaves 72
    // - 36 = 36 pixels of height, 18 above and 18 below.
    EXPECT_EQ(painted, QRect(72, 72 + 18, 72, 36));
}

}  // namespace
}  // namespace platform
