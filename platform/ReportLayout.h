// The declarative description of a banded report layout, from which BuildReport
// (platform/Report.h) makes a report object.
//
// A layout lists its sections in print order: report header, page header, one group header
// per level of its data member's hierarchy (top level first), the detail band of the lowest
// level, the group footers (lowest level first), page footer and report footer; each may be
// left out except that headers and footers come in pairs. A section holds controls placed in
// twips from the section's top left corner: labels with a design caption, text boxes bound to
// one field of one level (the data member's own name or a chapter name), images, lines and
// shapes. Colours are 0x00BBGGRR numbers. A group header keeps with the first band after it.
// Within a section, a row is the controls side by side at one height; rows marked as a table's
// stay with the heading rows above them (see kReportTableRow).
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace platform {

enum class ReportSectionKind {
    ReportHeader,
    PageHeader,
    GroupHeader,
    Detail,
    GroupFooter,
    PageFooter,
    ReportFooter
};
enum class ReportControlKind { Label, TextBox, Image, Line, Shape };
enum class ReportAlignment : int32_t { Left = 0, Right = 1, Center = 2 };
enum class ReportPageBreak { None, Before, After, BeforeAndAfter };
enum class ReportShapeKind { Rectangle, RoundedRectangle, Oval };
// Clip prints a picture at its own size, cut at the control's edges; Zoom keeps its proportions.
enum class ReportSizeMode { Clip, Stretch, Zoom };

struct ReportFontSpec {
    const char* name = nullptr;  // nullptr: Arial
    double size = 0;             // points; 0: 8
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

enum ReportControlFlag : unsigned {
    kReportHidden = 1u << 0,
    kReportCanGrow = 1u << 1,   // labels and text boxes grow in height to show their whole text
    kReportNoBorder = 1u << 2,  // shapes without an outline
    kReportSlantUp = 1u << 3,   // a line from the bottom left to the top right corner
    // A heading: a page never ends on its row while more of the report follows.
    kReportKeepWithNext = 1u << 4,
    // Column headings of a group header: printed again at the top of every page that the
    // group's rows go on to.
    kReportRepeatOnNewPage = 1u << 5,
    // A row of a table, whose heading rows are the rows of headings just above its first row.
    // A table that a page holds goes on whole to the next page rather than break; a longer
    // one breaks only between its rows, with a few rows on either side, and the page it goes
    // on to starts with its heading rows again.
    kReportTableRow = 1u << 6,
    // A page starts at this control's row.
    kReportPageBreakBefore = 1u << 7,
    // The heading of a section of a band: a page that the section goes on to starts with its
    // row again, the heading marked as continued (Report::ContinuedMark).
    kReportSectionHeading = 1u << 8,
};

struct ReportControlSpec {
    const char* name;
    ReportControlKind kind;
    double left = 0;  // twips inside the section
    double top = 0;
    double width = 0;
    double height = 0;
    const char* caption = nullptr;     // labels
    const char* dataMember = nullptr;  // text boxes: nullptr is the top level
    const char* dataField = nullptr;   // text boxes
    ReportAlignment alignment = ReportAlignment::Left;
    ReportFontSpec font = {};
    unsigned flags = 0;
    std::optional<uint32_t> foreColor = {};  // text, line and outline; black when unset
    std::optional<uint32_t> backColor =
        {};  // fill of labels, text boxes and shapes; none when unset
    ReportShapeKind shape = ReportShapeKind::Rectangle;
    double lineWidth = 15;  // twips, of lines and outlines
    ReportSizeMode sizeMode = ReportSizeMode::Clip;
    // Text boxes: a display pattern ("#,##0.00", runtime/Format.h) for numbers; a text or Null
    // prints unchanged. nullptr prints numbers in their shortest form. A second pattern after
    // ";" prints negative numbers, as their size with the texts around its digits
    // ("#,##0.00;(#,##0.00)" prints -2 as "(2.00)").
    const char* dataFormat = nullptr;
};

struct ReportSectionSpec {
    const char* name;
    ReportSectionKind kind;
    double height = 0;  // twips
    std::span<const ReportControlSpec> controls = {};
    ReportPageBreak pageBreak = ReportPageBreak::None;
    bool keepTogether = false;  // start on a new page rather than split, when it fits one page
    bool hidden = false;
};

struct ReportLayoutSpec {
    const char* name;
    const char* caption = nullptr;     // the preview window's title
    const char* dataMember = nullptr;  // the command whose rows the bands repeat over
    double reportWidth = 0;            // twips
    std::span<const ReportSectionSpec> sections = {};
    double leftMargin = 1440;
    double rightMargin = 1440;
    double topMargin = 1440;
    double bottomMargin = 1440;
};

}  // namespace platform
