#include "reports/ReportLayoutDraft.h"

#include <algorithm>

namespace reports {
namespace {

using platform::ReportControlKind;
using platform::ReportControlSpec;

constexpr double kLineHeight = 255;     // twips, one line of 8-point text
constexpr double kHeadingHeight = 330;  // a 10-point heading on its band
constexpr double kBlankLine = 120;      // an empty line between groups
constexpr uint32_t kBandColour = 0x00E8E0D8;  // light grey-blue, 0x00BBGGRR

double LineHeight(const ReportLine& line) {
    if (line.empty()) return kBlankLine;
    const bool heading = std::any_of(line.begin(), line.end(), [](const ReportCell& cell) {
        return cell.role == CellRole::Heading;
    });
    return heading ? kHeadingHeight : kLineHeight;
}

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
            control.top = top + 30;
            break;
        case CellRole::Subheading:
            control.font = {.bold = true};
            break;
        case CellRole::Field:
            control.kind = ReportControlKind::TextBox;
            control.caption = nullptr;
            control.dataMember = dataMember;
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
    return control;
}

}  // namespace

void Append(ReportLines& lines, const ReportLines& more) {
    lines.insert(lines.end(), more.begin(), more.end());
}

ReportLayoutDraft::ReportLayoutDraft(const char* name, const char* caption,
                                     const char* dataMember, double reportWidth)
    : spec_{.name = name, .caption = caption, .dataMember = dataMember,
            .reportWidth = reportWidth} {}

void ReportLayoutDraft::AddSection(const char* name, platform::ReportSectionKind kind,
                                   const ReportLines& lines,
                                   std::initializer_list<const char*> shapes,
                                   const char* dataMember) {
    std::vector<ReportControlSpec>& controls = controls_.emplace_back();
    auto band = shapes.begin();
    double top = 0;
    for (const ReportLine& line : lines) {
        const double height = LineHeight(line);
        double left = 0;
        for (const ReportCell& cell : line) {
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
            if (cell.role != CellRole::Gap) {
                controls.push_back(Control(cell, left, top, height, dataMember));
            }
            left += cell.width;
        }
        top += height;
    }
    sections_.push_back({.name = name, .kind = kind, .height = top, .controls = controls});
    spec_.sections = sections_;
}

void ReportLayoutDraft::AddEmptySection(const char* name, platform::ReportSectionKind kind) {
    sections_.push_back({.name = name, .kind = kind, .height = 0});
    spec_.sections = sections_;
}

const char* ReportLayoutDraft::Keep(std::string text) {
    return texts_.emplace_back(std::move(text)).c_str();
}

}  // namespace reports
