// Short constructors for the zone report layouts, so that each layout reads as a table of its
// controls (name, place and size in twips, then what the control shows) and of its bands.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/ReportLayout.h"

namespace reports::layout {

using platform::ReportAlignment;
using platform::ReportControlKind;
using platform::ReportControlSpec;
using platform::ReportFontSpec;
using platform::ReportSectionKind;
using platform::ReportSectionSpec;

inline constexpr ReportAlignment kLeft = ReportAlignment::Left;
inline constexpr ReportAlignment kRight = ReportAlignment::Right;
inline constexpr ReportAlignment kCentre = ReportAlignment::Center;

// Text colours of the layouts, 0x00BBGGRR.
inline constexpr uint32_t kDarkGrey = 0x404040;    // red, green and blue 64
inline constexpr uint32_t kDarkerGrey = 0x303030;  // 48
inline constexpr uint32_t kLightGrey = 0xC0C0C0;   // 192
// Fills of the bands behind blocks of the layouts.
inline constexpr uint32_t kBandGrey = 0xF0F0F0;   // 240
inline constexpr uint32_t kTitleGrey = 0xE0E0E0;  // 224

inline constexpr ReportFontSpec kTitleFont{.size = 14, .bold = true};
inline constexpr ReportFontSpec kSubtitleFont{.size = 11, .bold = true};
inline constexpr ReportFontSpec kHeadingFont{.bold = true};

constexpr ReportControlSpec Label(const char* name, double left, double top, double width,
                                  double height, const char* caption,
                                  ReportAlignment alignment = kLeft, ReportFontSpec font = {},
                                  std::optional<uint32_t> foreColor = {}) {
    return {.name = name,
            .kind = ReportControlKind::Label,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .caption = caption,
            .alignment = alignment,
            .font = font,
            .foreColor = foreColor};
}

// A text box showing field `field` of the rows of level `member` ("Zones" or "Pumps").
constexpr ReportControlSpec Field(const char* name, double left, double top, double width,
                                  double height, const char* member, const char* field,
                                  ReportAlignment alignment = kLeft,
                                  std::optional<uint32_t> foreColor = {}) {
    return {.name = name,
            .kind = ReportControlKind::TextBox,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .dataMember = member,
            .dataField = field,
            .alignment = alignment,
            .foreColor = foreColor};
}

// A horizontal rule.
constexpr ReportControlSpec Rule(const char* name, double left, double top, double width) {
    return {
        .name = name, .kind = ReportControlKind::Line, .left = left, .top = top, .width = width};
}

// A rectangle, an outline or a filled band without one.
constexpr ReportControlSpec Box(const char* name, double left, double top, double width,
                                double height, std::optional<uint32_t> fill = {}) {
    return {.name = name,
            .kind = ReportControlKind::Shape,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .flags = fill.has_value() ? platform::kReportNoBorder : 0u,
            .backColor = fill};
}

// An image without a picture, hidden until a filler gives it one.
constexpr ReportControlSpec Picture(const char* name, double left, double top, double width,
                                    double height) {
    return {.name = name,
            .kind = ReportControlKind::Image,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .flags = platform::kReportHidden,
            .sizeMode = platform::ReportSizeMode::Zoom};
}

// One list from two, for a section or a form that shares a block with another.
template <typename T, std::size_t N, std::size_t M>
constexpr std::array<T, N + M> Join(const std::array<T, N>& first,
                                    const std::array<T, M>& second) {
    std::array<T, N + M> joined{};
    for (std::size_t i = 0; i < N; ++i) joined[i] = first[i];
    for (std::size_t i = 0; i < M; ++i) joined[N + i] = second[i];
    return joined;
}

// One band of a zone report: its height in twips and its controls.
struct Band {
    double height = 0;
    std::span<const ReportControlSpec> controls = {};
    bool keepTogether = false;  // start on a new page rather than split
};

// The nine bands every zone report has, in print order; the group levels are the project row,
// its zones and each zone's pumps.
struct ZoneReportBands {
    Band reportHeader = {};
    Band pageHeader = {};
    Band projectHeader = {};
    Band zoneHeader = {};
    Band pump = {};
    Band zoneFooter = {};
    Band projectFooter = {};
    Band pageFooter = {};
    Band reportFooter = {};
};

inline std::array<ReportSectionSpec, 9> ZoneReportSections(const ZoneReportBands& bands) {
    auto section = [](const char* name, ReportSectionKind kind, const Band& band) {
        return ReportSectionSpec{.name = name,
                                 .kind = kind,
                                 .height = band.height,
                                 .controls = band.controls,
                                 .keepTogether = band.keepTogether};
    };
    return {
        section("ReportHeader", ReportSectionKind::ReportHeader, bands.reportHeader),
        section("PageHeader", ReportSectionKind::PageHeader, bands.pageHeader),
        section("ProjectID_Header", ReportSectionKind::GroupHeader, bands.projectHeader),
        section("Zones_Header", ReportSectionKind::GroupHeader, bands.zoneHeader),
        section("Pumps_Detail", ReportSectionKind::Detail, bands.pump),
        section("Zones_Footer", ReportSectionKind::GroupFooter, bands.zoneFooter),
        section("ProjectID_Footer", ReportSectionKind::GroupFooter, bands.projectFooter),
        section("PageFooter", ReportSectionKind::PageFooter, bands.pageFooter),
        section("ReportFooter", ReportSectionKind::ReportFooter, bands.reportFooter),
    };
}

// A zone report layout over the command ProjectID; `caption` titles its preview window.
inline platform::ReportLayoutSpec ZoneReportLayout(const char* name, const char* caption,
                                                   double width,
                                                   std::span<const ReportSectionSpec> sections) {
    return {.name = name,
            .caption = caption,
            .dataMember = "ProjectID",
            .reportWidth = width,
            .sections = sections};
}

}  // namespace reports::layout
