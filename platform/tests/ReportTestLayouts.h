// Report layouts and a data source for the report engine tests: the rooms of each project with
// their lamps, printed with a group band per project and per room and a detail band per lamp.
#pragma once

#include <QTemporaryDir>
#include <sstream>

#include "platform/Recordset.h"
#include "platform/Report.h"
#include "platform/testing/PdfText.h"
#include "platform/tests/TestDatabase.h"
#include "runtime/RunTimeError.h"

namespace platform::testing {

using enum ReportControlKind;

// The control arrays come before the section list because that list refers to them by name. Sizes
// and positions are in twips, 1440 to the inch.
inline constexpr ReportControlSpec kTitle[] = {
    {.name = "lblTitle", .kind = Label, .width = 6000, .height = 300, .caption = "Room list"}};
inline constexpr ReportControlSpec kHeads[] = {
    {.name = "lblHeads", .kind = Label, .width = 6000, .height = 240, .caption = "Lamp Watts"}};
// txtTitle names a field but no data member, unlike the boxes of the inner bands. The layout's own
// member, Projects, is the level it belongs to. The label ends at 1500 and the box starts at 1600,
// so the two do not overlap.
inline constexpr ReportControlSpec kProject[] = {
    {.name = "lblProject", .kind = Label, .width = 1500, .height = 240, .caption = "Project:"},
    {.name = "txtTitle",
     .kind = TextBox,
     .left = 1600,
     .width = 3000,
     .height = 240,
     .dataField = "Title"}};
inline constexpr ReportControlSpec kRoom[] = {{.name = "txtName",
                                               .kind = TextBox,
                                               .left = 300,
                                               .width = 3000,
                                               .height = 240,
                                               .dataMember = "Rooms",
                                               .dataField = "Name"}};
// The columns run from 600 to 2600, 2700 to 3700 and 4000 to 5000, leaving gaps so that their
// texts stay apart. txtArea is bound to Rooms although it sits in the lamp band, so a value of the
// enclosing room is printed beside the lamp.
inline constexpr ReportControlSpec kLamp[] = {{.name = "txtLamp",
                                               .kind = TextBox,
                                               .left = 600,
                                               .width = 2000,
                                               .height = 240,
                                               .dataMember = "Lamps",
                                               .dataField = "Lamp"},
                                              {.name = "txtWatts",
                                               .kind = TextBox,
                                               .left = 2700,
                                               .width = 1000,
                                               .height = 240,
                                               .dataMember = "Lamps",
                                               .dataField = "Watts",
                                               .alignment = ReportAlignment::Right},
                                              {.name = "txtArea",
                                               .kind = TextBox,
                                               .left = 4000,
                                               .width = 1000,
                                               .height = 240,
                                               .dataMember = "Rooms",
                                               .dataField = "Area",
                                               .alignment = ReportAlignment::Right}};
inline constexpr ReportControlSpec kRoomEnd[] = {{.name = "lblRoomEnd",
                                                  .kind = Label,
                                                  .left = 300,
                                                  .width = 3000,
                                                  .height = 240,
                                                  .caption = "room done"}};
inline constexpr ReportControlSpec kProjectEnd[] = {{.name = "lblProjectEnd",
                                                     .kind = Label,
                                                     .width = 3000,
                                                     .height = 240,
                                                     .caption = "project done"}};
// The caption holds placeholders, %p for the current page and %P for the page count, so its final
// text depends on the finished pagination. The image ends at 7800, inside the report width of
// 9000.
inline constexpr ReportControlSpec kPageNumber[] = {
    {.name = "PageNumberLabel",
     .kind = Label,
     .left = 3000,
     .width = 1440,
     .height = 240,
     .caption = "Page %p of %P",
     .alignment = ReportAlignment::Center},
    {.name = "imgLogo2", .kind = Image, .left = 6000, .width = 1800, .height = 240}};
inline constexpr ReportControlSpec kEnd[] = {
    {.name = "lblEnd", .kind = Label, .width = 3000, .height = 240, .caption = "end of list"}};

// Order carries the nesting: group headers go from the outer level to the inner, the detail band
// sits in the middle, and the footers close in reverse. A new group level needs its header and
// footer at matching places around the detail. Tests look up Lamps_Detail by name to change its
// height, so renaming it breaks them.
inline constexpr ReportSectionSpec kRoomSections[] = {
    {.name = "ReportHeader",
     .kind = ReportSectionKind::ReportHeader,
     .height = 400,
     .controls = kTitle},
    {.name = "PageHeader",
     .kind = ReportSectionKind::PageHeader,
     .height = 300,
     .controls = kHeads},
    {.name = "Projects_Header",
     .kind = ReportSectionKind::GroupHeader,
     .height = 300,
     .controls = kProject},
    {.name = "Rooms_Header",
     .kind = ReportSectionKind::GroupHeader,
     .height = 300,
     .controls = kRoom},
    {.name = "Lamps_Detail",
     .kind = ReportSectionKind::Detail,
     .height = 300,
     .controls = kLamp,
     .keepTogether = true},
    {.name = "Rooms_Footer",
     .kind = ReportSectionKind::GroupFooter,
     .height = 300,
     .controls = kRoomEnd},
    {.name = "Projects_Footer",
     .kind = ReportSectionKind::GroupFooter,
     .height = 300,
     .controls = kProjectEnd},
    {.name = "PageFooter",
     .kind = ReportSectionKind::PageFooter,
     .height = 300,
     .controls = kPageNumber},
    {.name = "ReportFooter",
     .kind = ReportSectionKind::ReportFooter,
     .height = 400,
     .controls = kEnd},
};

// The caption is more than decoration: the preview tests expect it as the window title and, with
// .pdf added, as the file name offered for export. The data member has to stay Projects, the one
// name RoomsSource accepts.
inline constexpr ReportLayoutSpec kRoomReport{.name = "rptRooms",
                                              .caption = "Rooms and Lamps",
                                              .dataMember = "Projects",
                                              .reportWidth = 9000,
                                              .sections = kRoomSections};

// Hands out the rooms command, opening it when it is closed.
class RoomsSource : public ReportDataSource {
public:
    // Opens a connection of its own from the database's connection string, so changes a test makes
    // through the database reach the source when it next opens the command.
    explicit RoomsSource(const TestDatabase& database) : connection(database.ConnectionString()) {
        connection.Open();
    }

    std::shared_ptr<Recordset> CommandRecordset(std::string_view dataMember) override {
        // Any other name raises an error, so a layout asking for the wrong command fails visibly
        // instead of printing nothing.
        if (dataMember != "Projects") runtime::Raise(3265);
        // While the recordset is open, each caller gets the same object, so reports built from one
        // source share it. A test that needs fresh rows closes it first.
        if (recordset == nullptr || recordset->State() != adStateOpen) {
            // A new object replaces the closed one instead of reopening it, so whoever still holds
            // the old recordset does not find new rows in it.
            recordset = std::make_shared<Recordset>();
            recordset->Open(kRoomsCommand, &connection, adOpenStatic, adLockOptimistic);
        }
        return recordset;
    }

    // Declared before the recordset, which was opened with a pointer to it, and so destroyed after
    // it.
    Connection connection;
    // Null until the first request. It is public so that tests can close it and force a reopening.
    std::shared_ptr<Recordset> recordset;
};

// The non-empty lines of a page, each trimmed.
inline std::vector<std::string> Lines(const std::string& page) {
    std::vector<std::string> lines;
    std::istringstream stream(page);
    for (std::string line; std::getline(stream, line);) {
        const size_t first = line.find_first_not_of(' ');
        // Nothing but spaces, or nothing at all, gives npos, and the line is dropped. Indexes into
        // the result therefore count printed lines, not blank ones.
        if (first == std::string::npos) continue;
        // For "  Lamp " the first character is at 2 and the last at 5, so 5 - 2 + 1 = 4 characters
        // are kept. Only spaces are trimmed; a tab would stay.
        lines.push_back(line.substr(first, line.find_last_not_of(' ') - first + 1));
    }
    return lines;
}

// The lines of every page of the report as it prints now.
inline std::vector<std::vector<std::string>> PrintedPages(const Report& report) {
    // The folder and the exported file are removed when the function returns, so the text is read
    // into strings before that.
    QTemporaryDir folder;
    const auto file = std::filesystem::path(folder.path().toStdString()) / "report.pdf";
    // Exports directly from the report, with no preview or dialog involved.
    report.ExportPdf(file);
    std::vector<std::vector<std::string>> pages;
    for (const std::string& page : PdfPages(file)) pages.push_back(Lines(page));
    return pages;
}

}  // namespace platform::testing
