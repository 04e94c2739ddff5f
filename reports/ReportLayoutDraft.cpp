/*
 * Turns rows of cells, or controls at given positions, into the control and section lists of a
 * report layout, measured in twips from the top left of a section. AddSection stacks lines
 * downwards and cells rightwards, and Control picks the look of a cell by its role. Section
 * instead opens a band of given height, which Label, TextBox, Image, Line and Box fill through
 * Place. Both ways append to controls_ and sections_ in step, since the two are matched by index,
 * and Refresh hands them to the spec. Free functions prepare lines beforehand by adding pagination
 * flags.
 */
#include "reports/ReportLayoutDraft.h"

#include <algorithm>

#include "runtime/RunTimeError.h"

namespace reports {
namespace {

using platform::ReportControlKind;
using platform::ReportControlSpec;

constexpr double kLineHeight = 255;     // twips, one line of 8-point text
constexpr double kHeadingHeight = 330;  // a 10-point heading on its band
constexpr double kBlankLine = 120;      // an empty line between groups
constexpr double kLogoHeight = 690;     // a line with a picture
constexpr uint32_t kBandColour = 0x00E8E0D8;  // light grey-blue, 0x00BBGGRR

bool Holds(const ReportLine& line, CellRole role) {
    return std::any_of(line.begin(), line.end(),
                       [role](const ReportCell& cell) { return cell.role == role; });
}

// The order of the tests decides: an empty line is a spacer of 120, a picture outranks a heading
// in the same line, and a line of Gap cells alone is not empty and so takes the full 255.
double LineHeight(const ReportLine& line) {
    if (line.empty()) return kBlankLine;
    if (Holds(line, CellRole::Image)) return kLogoHeight;
    return Holds(line, CellRole::Heading) ? kHeadingHeight : kLineHeight;
}

// Starts from a plain label and lets the role change what differs, so a Caption stays as first
// built. `dataMember` matters to Field cells only and may be null.
ReportControlSpec Control(const ReportCell& cell, double left, double top, double height,
                          const char* dataMember) {
    ReportControlSpec control{.name = cell.name,
                              .kind = ReportControlKind::Label,
                              .left = left,
                              .top = top,
                              .width = cell.width,
                              .height = height,
                              .caption = cell.caption};
    switch (cell.role) {
        case CellRole::Value:
            control.flags = platform::kReportCanGrow;
            break;
        case CellRole::Heading:
            control.font = {.size = 10, .bold = true};
            // The text starts 30 twips below its band, which AddSection places at the line's own
            // top.
            control.top = top + 30;
            control.flags = platform::kReportKeepWithNext | platform::kReportSectionHeading;
            break;
        case CellRole::Subheading:
            control.font = {.bold = true};
            control.flags = platform::kReportKeepWithNext;
            break;
        case CellRole::LeadCaption:
            control.flags = platform::kReportKeepWithNext;
            break;
        case CellRole::ColumnHeading:
        case CellRole::ColumnUnits:
            control.font = {.bold = cell.role == CellRole::ColumnHeading};
            control.alignment = platform::ReportAlignment::Right;
            control.flags = platform::kReportKeepWithNext | platform::kReportRepeatOnNewPage;
            break;
        case CellRole::Field:
            control.kind = ReportControlKind::TextBox;
            control.caption = nullptr;
            control.dataMember = dataMember;
            // A Field cell carries its field name in `caption`, so the name moves here and the
            // control's caption is cleared.
            control.dataField = cell.caption;
            control.alignment = platform::ReportAlignment::Right;
            break;
        case CellRole::Image:
            control.kind = ReportControlKind::Image;
            control.caption = nullptr;
            control.sizeMode = platform::ReportSizeMode::Zoom;
            break;
        case CellRole::Caption:
        case CellRole::Gap:
            break;
    }
    // Added to the role's flags, not put in their place: a Value cell passed through TableRows
    // ends with both kReportCanGrow and kReportTableRow.
    control.flags |= cell.flags;
    return control;
}

// `lines` with `flags` added to every cell.
ReportLines Flagged(ReportLines lines, unsigned flags) {
    // `lines` is the function's own copy, so the caller's lines change only if the result is
    // assigned back.
    for (ReportLine& line : lines) {
        for (ReportCell& cell : line) cell.flags |= flags;
    }
    return lines;
}

}  // namespace

// `more` must be a different list from `lines`, as a vector cannot insert a range of its own
// elements.
void Append(ReportLines& lines, const ReportLines& more) {
    lines.insert(lines.end(), more.begin(), more.end());
}

ReportLines TableRows(ReportLines rows) {
    return Flagged(std::move(rows), platform::kReportTableRow);
}

ReportLines OnNewPage(ReportLines lines) {
    // front() needs at least one line, so an empty list goes back as it came.
    if (lines.empty()) return lines;
    // The flag travels on cells, and a Gap makes no control, so the first line needs some other
    // cell to carry the page break.
    const ReportLines first = Flagged({lines.front()}, platform::kReportPageBreakBefore);
    lines.front() = first.front();
    return lines;
}

// The picture raises the line from 255 to 690 twips. It starts at 6900, where the number's cell
// ends, and reaches to 8900.
ReportLines PageFooterLines(bool logo) {
    ReportLine line{Caption("PageNumberLabel", 6900, "%p / %P")};
    if (logo) line.push_back(Image("imgLogo2", 2000));
    return {line};
}

ReportLayoutDraft::ReportLayoutDraft(const char* name, const char* caption,
                                     const char* dataMember, double reportWidth)
    : spec_{.name = name, .caption = caption, .dataMember = dataMember,
            .reportWidth = reportWidth} {}

// The section becomes as high as its lines together: a heading, an empty line and a caption line
// give 330 + 120 + 255 = 705 twips. Names, captions and the data member are passed on without
// Keep, so they should be literals or text the draft already keeps.
void ReportLayoutDraft::AddSection(const char* name, platform::ReportSectionKind kind,
                                   const ReportLines& lines,
                                   std::initializer_list<const char*> shapes,
                                   const char* dataMember) {
    // Opened before the section is appended below, so that both lists gain one entry and share an
    // index. The reference stays good because a deque does not move its elements when it grows at
    // the end.
    std::vector<ReportControlSpec>& controls = controls_.emplace_back();
    auto band = shapes.begin();
    double top = 0;
    for (const ReportLine& line : lines) {
        const double height = LineHeight(line);
        double left = 0;
        for (const ReportCell& cell : line) {
            // A heading takes one name from the list; once the names run out, later headings are
            // drawn without a band.
            if (cell.role == CellRole::Heading && band != shapes.end()) {
                // The band goes first, so that the heading is painted over it.
                controls.push_back({.name = *band++,
                                    .kind = ReportControlKind::Shape,
                                    .left = 0,
                                    .top = top,
                                    .width = spec_.reportWidth,
                                    .height = height,
                                    .flags = platform::kReportNoBorder,
                                    .backColor = kBandColour});
            }
            // A Gap adds no control but still moves the next cell: after a Gap of 500 at the start
            // of a line, the next cell begins at 500.
            if (cell.role != CellRole::Gap) {
                controls.push_back(Control(cell, left, top, height, dataMember));
            }
            left += cell.width;
        }
        top += height;
    }
    sections_.push_back({.name = name, .kind = kind, .height = top});
    Refresh();
}

void ReportLayoutDraft::AddEmptySection(const char* name, platform::ReportSectionKind kind) {
    // The empty list keeps the indexes in step; without it, the controls of the next section would
    // be matched to this one.
    controls_.emplace_back();
    sections_.push_back({.name = name, .kind = kind, .height = 0});
    Refresh();
}

// Goes over all sections, not just the newest, and reads controls_ at the same index, so controls_
// must hold at least as many entries as sections_.
void ReportLayoutDraft::Refresh() {
    for (size_t index = 0; index < sections_.size(); ++index) {
        sections_[index].controls = controls_[index];
    }
    spec_.sections = sections_;
}

// The height is taken as given and does not grow with the controls placed later.
void ReportLayoutDraft::Section(const std::string& name, platform::ReportSectionKind kind,
                                double height) {
    controls_.emplace_back();
    sections_.push_back({.name = Keep(name), .kind = kind, .height = height});
    Refresh();
}

// Adds to the newest section, whichever call opened it. Before the first section it raises an
// error, since back() on an empty list is undefined.
void ReportLayoutDraft::Place(const platform::ReportControlSpec& control) {
    if (controls_.empty()) runtime::Raise(runtime::kInvalidProcedureCall);
    controls_.back().push_back(control);
    // The section takes the list anew, because the addition has just changed it.
    sections_.back().controls = controls_.back();
}

// `bold` sets the size as well as the weight: 9 for a bold label, 0 for the others.
void ReportLayoutDraft::Label(const std::string& name, double left, double top, double width,
                              double height, const std::string& caption,
                              platform::ReportAlignment alignment, unsigned flags, bool bold) {
    Place({.name = Keep(name),
           .kind = ReportControlKind::Label,
           .left = left,
           .top = top,
           .width = width,
           .height = height,
           .caption = Keep(caption),
           .alignment = alignment,
           .font = {.size = bold ? 9.0 : 0.0, .bold = bold},
           .flags = flags});
}

// An empty `dataMember` is passed on as null. `dataFormat` goes through without Keep, unlike the
// other texts, so it must outlive the draft.
void ReportLayoutDraft::TextBox(const std::string& name, double left, double top, double width,
                                double height, const std::string& dataMember,
                                const std::string& dataField, const char* dataFormat,
                                platform::ReportAlignment alignment, unsigned flags) {
    Place({.name = Keep(name),
           .kind = ReportControlKind::TextBox,
           .left = left,
           .top = top,
           .width = width,
           .height = height,
           .dataMember = dataMember.empty() ? nullptr : Keep(dataMember),
           .dataField = Keep(dataField),
           .alignment = alignment,
           .flags = flags,
           .dataFormat = dataFormat});
}

void ReportLayoutDraft::Image(const std::string& name, double left, double top, double width,
                              double height, unsigned flags) {
    Place({.name = Keep(name),
           .kind = ReportControlKind::Image,
           .left = left,
           .top = top,
           .width = width,
           .height = height,
           .flags = flags,
           .sizeMode = platform::ReportSizeMode::Zoom});
}

// A height of 0 makes the line run level from `left` to `left` + `width`.
void ReportLayoutDraft::Line(const std::string& name, double left, double top, double width) {
    Place({.name = Keep(name),
           .kind = ReportControlKind::Line,
           .left = left,
           .top = top,
           .width = width,
           .height = 0});
}

// Without `backColor` the control gets an empty optional, which is distinct from colour 0, black.
void ReportLayoutDraft::Box(const std::string& name, double left, double top, double width,
                            double height, std::optional<uint32_t> backColor) {
    Place({.name = Keep(name),
           .kind = ReportControlKind::Shape,
           .left = left,
           .top = top,
           .width = width,
           .height = height,
           .backColor = backColor});
}

// A deque leaves its strings in place as it grows, so pointers returned earlier stay valid. A
// vector would move them, and a short string may hold its text inside the moved object.
const char* ReportLayoutDraft::Keep(std::string text) {
    return texts_.emplace_back(std::move(text)).c_str();
}

// Needs an open section, as it adds through Place. With `top` 0 the box spans 810 to 3195 and the
// last row of labels 2925 to 3150, inside it.
void AddProjectHeader(ReportLayoutDraft& layout, double top) {
    using platform::ReportAlignment;
    layout.Label("ZAVTitleLabel", 225, top, 8505, 285, "*", ReportAlignment::Center, 0, true);
    layout.Label("TitleLabel", 240, top + 375, 8505, 300, "*", ReportAlignment::Center, 0, true);
    // Placed before the pairs, the same order as a band and its heading, so that the labels are
    // painted over the fill.
    layout.Box("Shape1", 0, top + 810, 8955, 2385, 0xF0F0F0);
    struct Pair {
        const char* caption;
        const char* value;
        int row;  // 255 twips apart from the first
        double captionLeft, captionWidth, valueLeft, valueWidth;
    };
    // Rows 2, 6, 7 and 8 hold two pairs side by side, which is how thirteen pairs fit in nine
    // rows.
    static const Pair kPairs[] = {
        {"ProjectNameLabel", "ProjectNameTextLabel", 0, 165, 1770, 2010, 6660},
        {"DesignerNameLabel", "DesignerNameTextLabel", 1, 165, 1770, 2010, 6660},
        {"DateLabel", "DateTextLabel", 2, 165, 1770, 2010, 1680},
        {"ProjectStartDateLabel", "ProjectStartDateTextLabel", 2, 3735, 2265, 6075, 2610},
        {"ClientNameLabel", "ClientNameTextLabel", 3, 165, 1770, 2010, 6660},
        {"AddressLine1Label", "AddressLine1TextLabel", 4, 165, 1770, 2010, 6660},
        {"AddressLine2Label", "AddressLine2TextLabel", 5, 165, 1770, 2010, 6660},
        {"CityLabel", "CityTextLabel", 6, 150, 1770, 2010, 2775},
        {"StateLabel", "StateTextLabel", 7, 150, 1770, 2010, 2805},
        {"ZipLabel", "ZipTextLabel", 8, 150, 1770, 2010, 2820},
        {"PhoneLabel", "PhoneTextLabel", 6, 4800, 1200, 6090, 2625},
        {"FaxLabel", "FaxTextLabel", 7, 4860, 1155, 6090, 2610},
        {"EmailLabel", "EmailTextLabel", 8, 4860, 1155, 6090, 2610},
    };
    for (const Pair& pair : kPairs) {
        // Row 0 starts 75 twips below the box's top edge; row 6 is at `top` + 885 + 1530 = `top` +
        // 2415.
        const double rowTop = top + 885 + 255.0 * pair.row;
        layout.Label(pair.caption, pair.captionLeft, rowTop, pair.captionWidth, 225, "*",
                     ReportAlignment::Right);
        layout.Label(pair.value, pair.valueLeft, rowTop, pair.valueWidth, 225, "*");
    }
}

}  // namespace reports
