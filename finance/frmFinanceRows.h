// Row makers for the finance window's control tables: the few kinds of control its pages are
// made of, with the fonts and colours they share. Positions and sizes are twips inside the
// control's page.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/FormBuilder.h"

class QWidget;

namespace finance_layout {

using platform::ControlFont;
using platform::ControlKind;
using platform::ControlSpec;

inline constexpr ControlFont kPlain{};
inline constexpr ControlFont kBold{nullptr, 9.75, true};
inline constexpr ControlFont kSummary{nullptr, 8.25};
inline constexpr ControlFont kItalicHead{nullptr, 9.75, true, true};

// Column-head colours: cooling blue, heating red.
inline constexpr uint32_t kCoolingColour = 0x883030;
inline constexpr uint32_t kHeatingColour = 0x5050BB;
inline constexpr uint32_t kBlack = 0x000000;

constexpr ControlSpec Caption(const char* name, double left, double top, double width,
                              double height = 255, ControlFont font = kPlain, unsigned flags = 0,
                              std::optional<uint32_t> colour = {}) {
    return {.name = name,
            .kind = ControlKind::Label,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .font = font,
            .flags = flags,
            .foreColor = colour};
}

// A column head, centred over its column.
constexpr ControlSpec Head(const char* name, double left, double top, double width,
                           uint32_t colour) {
    return Caption(name, left, top, width, 255, kBold, platform::kCentred, colour);
}

// A section title: white bold text on the window's green band.
constexpr ControlSpec Title(const char* name, double left, double top, double width = 6615) {
    return Caption(name, left, top, width, 255, kBold);
}

// An input box, its text centred.
constexpr ControlSpec Field(const char* name, double left, double top, double width = 900,
                            double height = 315, unsigned flags = 0) {
    return {.name = name,
            .kind = ControlKind::Text,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .flags = flags | platform::kCentred};
}

constexpr ControlSpec Choice(const char* name, double left, double top, double width = 1650,
                             double height = 315) {
    return {.name = name,
            .kind = ControlKind::Combo,
            .left = left,
            .top = top,
            .width = width,
            .height = height};
}

// The summary blocks of the Geothermal and Conventional tabs: a caption at 240, then the
// cooling, heating and total values, each followed by its unit.
inline constexpr std::array<double, 3> kSummaryColumn = {2280, 3780, 5280};

constexpr ControlSpec SummaryValue(const char* name, int column, double top,
                                   ControlFont font = kSummary,
                                   std::optional<uint32_t> colour = {}) {
    return Caption(name, kSummaryColumn[column], top, 900, 240, font, platform::kCentred, colour);
}
constexpr ControlSpec SummaryUnit(const char* name, int column, double top) {
    return Caption(name, kSummaryColumn[column] + 870, top, 630, 240, kSummary);
}

// The detail rows: a caption, then a cooling and a heating control, each with its unit.
inline constexpr std::array<double, 2> kDetailColumn = {2880, 4620};
inline constexpr std::array<double, 2> kDetailUnitWidth = {720, 900};

constexpr ControlSpec DetailCaption(const char* name, double top, double left = 120) {
    return Caption(name, left, top + 30, 2820 - left);
}
constexpr ControlSpec DetailBox(const char* name, int mode, double top) {
    return Field(name, kDetailColumn[mode], top);
}
constexpr ControlSpec DetailChoice(const char* name, int mode, double top) {
    return Choice(name, kDetailColumn[mode], top);
}
constexpr ControlSpec DetailUnit(const char* name, int mode, double top) {
    return Caption(name, kDetailColumn[mode] + 930, top + 30, kDetailUnitWidth[mode]);
}
// A computed value in an input position.
constexpr ControlSpec DetailValue(const char* name, int mode, double top) {
    return Caption(name, kDetailColumn[mode], top, 900, 315, kPlain, platform::kCentred);
}

// Builds a page's controls from its table; captions are set later by the page's procedures.
void BuildPage(QWidget& page, std::span<const ControlSpec> rows);

// An alternate-system selector: the up-down arrows beside their number label.
constexpr ControlSpec Selector(const char* name, double left, double top) {
    return platform::ControlRow(name, ControlKind::UpDown, left, top, 255, 285);
}
// Steps the selectors through the alternates, from the first.
void SetUpSelectors(const QWidget& window);

}  // namespace finance_layout
