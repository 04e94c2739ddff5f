// Helpers of the design windows' control tables: rows, title strips, the builder, widgets the
// tables do not hold, and the link lights of the status strip.
#pragma once

#include <span>

#include "platform/FormBuilder.h"

class QGroupBox;
class QString;
class QWidget;

namespace design_layout {

using platform::ControlKind;
using platform::ControlSpec;

inline constexpr auto kLabel = ControlKind::Label;
inline constexpr auto kText = ControlKind::Text;
inline constexpr auto kCommand = ControlKind::Command;
inline constexpr auto kCombo = ControlKind::Combo;
inline constexpr auto kCheck = ControlKind::Check;
inline constexpr auto kOption = ControlKind::Option;
inline constexpr auto kFrame = ControlKind::Frame;
inline constexpr auto kPicture = ControlKind::Picture;

inline constexpr platform::ControlFont kBold{nullptr, 0, true};

// One control inside `container` (nullptr: the page or form itself).
constexpr ControlSpec C(const char* name, ControlKind kind, double left, double top, double width,
                        double height, const char* container = nullptr, unsigned flags = 0,
                        const char* designCaption = nullptr, platform::ControlFont font = {}) {
    return platform::ControlRow(name, kind, left, top, width, height, container, flags,
                                designCaption, font);
}

// A title strip over a frame of a page.
constexpr ControlSpec Title(const char* name, double top, const char* container) {
    return C(name, kLabel, 120, top, 6000, 255, container, 0, nullptr, kBold);
}

// Lays a table out on a page or the form. A frame under a title strip (a "...TitleLabel(n)"
// row) leaves its caption to the strip.
void Build(QWidget& where, std::span<const ControlSpec> rows);

// A frame that holds a title strip with its own title leaves the title to the strip, so that
// no page shows a section title twice. Runs once the captions are written.
void LeaveRepeatedTitlesToStrips(QWidget& form);

// Creates a widget of a kind the tables do not hold, names it and places it in twips.
template <typename Widget>
Widget* Place(QWidget& parent, const char* name, double left, double top, double width,
              double height);

void PlaceWidget(QWidget& widget, const char* name, double left, double top, double width,
                 double height);

template <typename Widget>
Widget* Place(QWidget& parent, const char* name, double left, double top, double width,
              double height) {
    auto* widget = new Widget(&parent);
    PlaceWidget(*widget, name, left, top, width, height);
    return widget;
}

// The page frame or frame named `name` on `form`.
QWidget& Frame(const QWidget& form, const char* name);

// Places and sizes in twips of a design window, its tab strip and status strip, without or
// with the summary panels beside the tabs.
struct FormPlace {
    double width, height;
    double tabsLeft, tabsTop;
    double statusLeft, statusTop;
};

// The link lights of a status strip, four places in a row, each a grey unlit lamp (1, 3, 5, 7)
// under its lit ones: 0 zone manager and 8 average block loads linked, 2 taking and 4 pushing
// loads, 6 unlinked.
void AddLinkLights(QWidget& status);

}  // namespace design_layout
