// Lays a window out from a declarative table of its controls.
//
// Each row names a control, its kind, its place and size in twips inside its container, its
// caption (a resource text id, or the caption the window was designed with where the control
// has no text id), its design font and a few flags. BuildForm creates the widgets, sets each
// objectName to the row's name exactly (indexed controls included: "PrintOption(3)"), converts
// twips to logical pixels, fetches captions through the given lookup and last applies the
// window font rule. An unknown text id propagates the lookup's error; a row whose container is
// not an earlier Frame row raises run-time error 438, as a missing member would.
#pragma once

#include <QString>
#include <QStringView>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "runtime/RunTimeError.h"

class QGroupBox;
class QString;

namespace platform {

// Label -> QLabel, Text -> QLineEdit, Command -> QPushButton, Combo -> QComboBox,
// Check -> QCheckBox, Option -> QRadioButton (an OptionButton: Tab enters its group at the
// checked option), Frame -> QGroupBox, Picture -> QLabel showing a pixmap, Line -> a thin
// filled QFrame, List -> QListWidget, UpDown -> a TypedUpDown showing only its arrows (the number
// it steps stands beside it).
enum class ControlKind {
    Label,
    Text,
    Command,
    Combo,
    Check,
    Option,
    Frame,
    Picture,
    Line,
    List,
    UpDown
};

struct ControlFont {
    const char* family = nullptr;  // nullptr keeps the window's font
    double pointSize = 0;          // 0 keeps the window's size
    bool bold = false;
    bool italic = false;
};

enum ControlFlag : unsigned {
    kHidden = 1u << 0,
    kDisabled = 1u << 1,
    kAutoSize = 1u << 2,  // a label sized to its text: width and height are ignored
    kCentred = 1u << 3,   // centred text
};

struct ControlSpec {
    const char* name;
    ControlKind kind;
    double left = 0;  // twips, inside the container
    double top = 0;
    double width = 0;
    double height = 0;
    int32_t captionId = 0;                // resource text id; 0 for none
    const char* designCaption = nullptr;  // only for a control that has no text id
    ControlFont font = {};
    const char* container = nullptr;  // name of an earlier Frame row; nullptr is the form
    unsigned flags = 0;
    std::optional<uint32_t> foreColor = {};  // 0x00BBGGRR; lines and label text
};

// A row of a control table: a control of `kind` at its place inside `container` (nullptr: the
// form itself).
constexpr ControlSpec ControlRow(const char* name, ControlKind kind, double left, double top,
                                 double width, double height, const char* container = nullptr,
                                 unsigned flags = 0, const char* designCaption = nullptr,
                                 ControlFont font = {}) {
    return {.name = name,
            .kind = kind,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .designCaption = designCaption,
            .font = font,
            .container = container,
            .flags = flags};
}

struct FormServices {
    std::function<QString(int32_t)> text;         // caption by resource text id
    std::function<void(QWidget*)> applyFontRule;  // run once every control exists
};

void BuildForm(QWidget& form, std::span<const ControlSpec> controls, const FormServices& services);

// `frame` draws no title of its own: the title strip or label named `strip` inside it shows it.
// The frame keeps its caption for those who read it and names the strip in its "titleStrip"
// property, where the layout checks look for it.
void LeaveTitleToStrip(QGroupBox& frame, const QString& strip);

// The control named `name` on `form`; run-time error 438 when there is none of that type.
template <typename T>
T& Control(const QWidget& form, QStringView name) {
    T* control = form.findChild<T*>(name.toString());
    if (control == nullptr) runtime::Raise(runtime::kMemberNotFound);
    return *control;
}

}  // namespace platform
