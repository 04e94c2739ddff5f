// Builds a banded report layout, the one helper of every report layout of the program.
//
// A section is either a list of lines laid out one under another, so that a layout reads as the
// rows it prints, or a section of given height whose controls are placed one by one at their
// positions, for layouts of many rows of the same shape. A line is a list of cells placed left
// to right, each a label, a text box bound to a field, an image or a gap of its width; a
// heading cell takes the next shaded band of its section's shape list, drawn behind it across
// the report width. The draft owns every control and name it hands to the layout spec, so the
// spec stays valid, and current after every addition, as long as the draft lives.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "platform/ReportLayout.h"

namespace reports {

enum class CellRole {
    Gap,         // nothing, only its width
    Caption,     // a caption label
    LeadCaption, // a caption over the rows it names, kept on their page
    Value,       // a value label, which grows to show its whole text
    Heading,     // a section heading on a shaded band
    Subheading,  // a bold group caption
    Field,       // a right-aligned text box bound to a field of the detail rows
    Image,       // a picture on a line of its own height, in its proportions
    // Right-aligned over the fields of a column, repeated on every page the rows go on to: a
    // bold name and its units.
    ColumnHeading,
    ColumnUnits,
};

struct ReportCell {
    CellRole role = CellRole::Gap;
    const char* name = nullptr;
    double width = 0;              // twips
    const char* caption = nullptr;  // design-time caption of a label; the field of a text box
    unsigned flags = 0;             // pagination flags of the control, beside its role's
};

using ReportLine = std::vector<ReportCell>;
using ReportLines = std::vector<ReportLine>;

// Cells, for tables of lines.
inline ReportCell Gap(double width) { return {CellRole::Gap, nullptr, width}; }
inline ReportCell Caption(const char* name, double width, const char* caption = "") {
    return {CellRole::Caption, name, width, caption};
}
inline ReportCell LeadCaption(const char* name, double width) {
    return {CellRole::LeadCaption, name, width, ""};
}
inline ReportCell Value(const char* name, double width, const char* caption = "") {
    return {CellRole::Value, name, width, caption};
}
inline ReportCell Heading(const char* name, double width) {
    return {CellRole::Heading, name, width, ""};
}
inline ReportCell Subheading(const char* name, double width, const char* caption = "") {
    return {CellRole::Subheading, name, width, caption};
}
inline ReportCell Field(const char* name, double width, const char* field) {
    return {CellRole::Field, name, width, field};
}
inline ReportCell Image(const char* name, double width) { return {CellRole::Image, name, width}; }
inline ReportCell ColumnHeading(const char* name, double width) {
    return {CellRole::ColumnHeading, name, width, ""};
}
inline ReportCell ColumnUnits(const char* name, double width, const char* caption = "") {
    return {CellRole::ColumnUnits, name, width, caption};
}

// Appends the lines of `more` to `lines`.
void Append(ReportLines& lines, const ReportLines& more);

// `rows` as the rows of a table headed by the lines of headings just above them: a page breaks
// the table only between rows, and the next page repeats those headings.
ReportLines TableRows(ReportLines rows);
// `lines`, the first of them starting a new page.
ReportLines OnNewPage(ReportLines lines);

// The page footer of every report that can run over several pages: the page number and count,
// with the logo place `imgLogo2` where the layout has none elsewhere.
ReportLines PageFooterLines(bool logo);

class ReportLayoutDraft {
public:
    ReportLayoutDraft(const char* name, const char* caption, const char* dataMember,
                      double reportWidth);
    ReportLayoutDraft(const ReportLayoutDraft&) = delete;
    ReportLayoutDraft& operator=(const ReportLayoutDraft&) = delete;

    // A section of `lines`; `shapes` names the bands of its headings, in order. `dataMember`
    // is the chapter that the section's text boxes read.
    void AddSection(const char* name, platform::ReportSectionKind kind, const ReportLines& lines,
                    std::initializer_list<const char*> shapes = {},
                    const char* dataMember = nullptr);
    // A section without controls, kept so that the bands of the command's hierarchy exist.
    void AddEmptySection(const char* name, platform::ReportSectionKind kind);

    // A section `height` twips high, to which the placing calls below add controls.
    void Section(const std::string& name, platform::ReportSectionKind kind, double height);
    // A label with its design caption; value cells are right-aligned, headings centred.
    void Label(const std::string& name, double left, double top, double width, double height,
               const std::string& caption = "*",
               platform::ReportAlignment alignment = platform::ReportAlignment::Left,
               unsigned flags = 0, bool bold = false);
    void TextBox(const std::string& name, double left, double top, double width, double height,
                 const std::string& dataMember, const std::string& dataField,
                 const char* dataFormat = nullptr,
                 platform::ReportAlignment alignment = platform::ReportAlignment::Right,
                 unsigned flags = 0);
    void Image(const std::string& name, double left, double top, double width, double height,
               unsigned flags = platform::kReportHidden);
    void Line(const std::string& name, double left, double top, double width);
    void Box(const std::string& name, double left, double top, double width, double height,
             std::optional<uint32_t> backColor = {});

    // Keeps `text` for the life of the draft.
    const char* Keep(std::string text);

    const platform::ReportLayoutSpec& Spec() const { return spec_; }

private:
    // Adds `control` to the section last opened by Section.
    void Place(const platform::ReportControlSpec& control);
    // Points the spec at the sections and controls as they now stand.
    void Refresh();

    platform::ReportLayoutSpec spec_;
    std::deque<std::vector<platform::ReportControlSpec>> controls_;
    std::vector<platform::ReportSectionSpec> sections_;
    std::deque<std::string> texts_;
};

// The project header block of the finance and conductivity reports: the product and report
// titles from `top`, the shaded box and the thirteen caption and value label pairs below them.
// The logos differ per layout and are added by the caller.
void AddProjectHeader(ReportLayoutDraft& layout, double top);

}  // namespace reports
