/*
 * Builds a window's controls from a table: each row becomes a Qt widget with its name, place,
 * caption, font, colour and flags. Rows are handled in table order, and a row may name as its
 * container a frame that an earlier row built. After the last row the Tab order is worked out from
 * the designed positions, then the optional font rule runs, and auto-sized labels take their size
 * at the end. A separate function hides a group box's own title and keeps a strip text on it as a
 * property.
 */
#include "platform/FormBuilder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>
#include <vector>

#include "platform/OptionButton.h"
#include "platform/Twips.h"
#include "platform/TypedUpDown.h"
#include "platform/UpDownArrows.h"
#include "platform/VbColor.h"

namespace platform {
namespace {

// The new control is a child of `container`, which owns and deletes it. A kind without a case
// gives nullptr, which BuildForm does not expect, so a new kind needs its case here.
QWidget* createControl(ControlKind kind, QWidget* container) {
    switch (kind) {
        case ControlKind::Label: {
            auto* label = new QLabel(container);
            // Fixed-size labels wrap their words inside their width, as the designed ones did.
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            return label;
        }
        case ControlKind::Text:
            return new QLineEdit(container);
        case ControlKind::Command:
            return new QPushButton(container);
        case ControlKind::Combo:
            return new QComboBox(container);
        case ControlKind::Check:
            return new QCheckBox(container);
        case ControlKind::Option:
            return new OptionButton(container);
        case ControlKind::Frame:
            return new QGroupBox(container);
        case ControlKind::Picture: {
            auto* picture = new QLabel(container);
            picture->setScaledContents(true);
            return picture;
        }
        case ControlKind::Line: {
            auto* line = new QFrame(container);
            line->setFrameShape(QFrame::NoFrame);
            // The frame draws no shape of its own: what shows is its filled background, in the
            // palette colour that applyColour sets.
            line->setAutoFillBackground(true);
            return line;
        }
        case ControlKind::List:
            return new QListWidget(container);
        case ControlKind::UpDown: {
            auto* upDown = new TypedUpDown(container);
            ShowOnlyArrows(*upDown);
            return upDown;
        }
    }
    return nullptr;
}

// The casts are unchecked, so `kind` must be the one createControl was given for this control.
void setCaption(QWidget* control, ControlKind kind, const QString& caption) {
    switch (kind) {
        case ControlKind::Label:
            static_cast<QLabel*>(control)->setText(caption);
            break;
        case ControlKind::Text:
            static_cast<QLineEdit*>(control)->setText(caption);
            break;
        case ControlKind::Command:
        case ControlKind::Check:
        case ControlKind::Option:
            static_cast<QAbstractButton*>(control)->setText(caption);
            break;
        case ControlKind::Frame:
            static_cast<QGroupBox*>(control)->setTitle(caption);
            break;
        default:
            break;  // pictures, lines, lists and combos carry no caption
    }
}

void applyDesignFont(QWidget* control, const ControlFont& design) {
    // A row that asks for nothing leaves the control without a font of its own, so it goes on
    // inheriting its parent's.
    if (design.family == nullptr && design.pointSize <= 0 && !design.bold && !design.italic) {
        return;
    }
    QFont font = control->font();
    if (design.family != nullptr) font.setFamily(QString::fromUtf8(design.family));
    if (design.pointSize > 0) font.setPointSizeF(design.pointSize);
    // Once a row sets anything about the font, weight and slant are both set outright: a row that
    // names just a family also turns inherited bold off.
    font.setBold(design.bold);
    font.setItalic(design.italic);
    control->setFont(font);
}

void applyColour(QWidget* control, ControlKind kind, uint32_t bbggrr) {
    QPalette palette = control->palette();
    palette.setColor(kind == ControlKind::Line ? QPalette::Window : QPalette::WindowText,
                     VbColor(bbggrr));
    control->setPalette(palette);
}

void placeControl(QWidget* control, const ControlSpec& row) {
    // setGeometry counts from the parent's corner, so the position of a row inside a frame is
    // relative to that frame.
    const QRect place = TwipsRect(row.left, row.top, row.width, row.height);
    // A line of less than a pixel still shows.
    control->setGeometry(place.x(), place.y(), std::max(place.width(), 1),
                         std::max(place.height(), 1));
}

// Pairs a widget with its table row, so that ordering can use the designed position. The row
// pointer refers to the caller's table and is used only while BuildForm runs.
struct PlacedControl {
    QWidget* widget;
    const ControlSpec* row;
};

// `controls` in the order a reader takes them: line by line from the top, left to right along
// a line. Two controls share a line when the lower one starts above the middle of the shorter.
std::vector<PlacedControl> InReadingOrder(std::vector<PlacedControl> controls) {
    // Sorting by top first means that a line's members stand next to each other, and the first of
    // them is the highest.
    std::stable_sort(controls.begin(), controls.end(),
                     [](const auto& a, const auto& b) { return a.row->top < b.row->top; });
    std::vector<PlacedControl> ordered;
    for (auto line = controls.begin(); line != controls.end();) {
        const ControlSpec& first = *line->row;
        const auto end =
            std::find_if(std::next(line), controls.end(), [&first](const PlacedControl& c) {
                // Each candidate is measured against the line's first control, not its neighbour.
                // With a first control at top 100 and height 300 and another of height 200, the
                // limit is 100 + 200 / 2 = 200: a top of 190 joins the line, a top of 200 starts
                // the next one.
                return c.row->top >= first.top + std::min(first.height, c.row->height) / 2;
            });
        std::vector<PlacedControl> along(line, end);
        std::stable_sort(along.begin(), along.end(),
                         [](const auto& a, const auto& b) { return a.row->left < b.row->left; });
        ordered.insert(ordered.end(), along.begin(), along.end());
        // The search began one past `line`, so every pass takes at least one control and the loop
        // ends.
        line = end;
    }
    return ordered;
}

// Appends the controls of `container` that Tab reaches, a frame's with the frame, in reading
// order.
void AppendTabStops(const QWidget* container, const std::vector<PlacedControl>& placed,
                    std::vector<QWidget*>& stops) {
    std::vector<PlacedControl> inside;
    for (const PlacedControl& control : placed) {
        // Only direct children are taken here; what lies in a frame is ordered when the recursion
        // reaches that frame, so Tab finishes a frame before it moves on.
        if (control.widget->parentWidget() == container) inside.push_back(control);
    }
    for (const PlacedControl& control : InReadingOrder(std::move(inside))) {
        if (control.row->kind == ControlKind::Frame) {
            // The frame itself is not added as a stop, only what it contains. Hidden and disabled
            // controls elsewhere do count, as focus policy alone decides, so they have their place
            // if they are shown or enabled later.
            AppendTabStops(control.widget, placed, stops);
        } else if ((control.widget->focusPolicy() & Qt::TabFocus) != 0) {
            stops.push_back(control.widget);
        }
    }
}

// Tab follows the page as it reads, whatever order the table lists the controls in.
void ChainTabOrder(const QWidget& form, const std::vector<PlacedControl>& placed) {
    std::vector<QWidget*> stops;
    AppendTabStops(&form, placed, stops);
    // Links are made front to back, a to b and then b to c, as setTabOrder needs for a chain. With
    // fewer than two stops there is nothing to link.
    for (std::size_t k = 1; k < stops.size(); ++k) QWidget::setTabOrder(stops[k - 1], stops[k]);
}

}  // namespace

void BuildForm(QWidget& form, std::span<const ControlSpec> controls, const FormServices& services) {
    QHash<QString, QWidget*> containers;
    std::vector<QLabel*> autoSized;
    std::vector<PlacedControl> placed;
    for (const ControlSpec& row : controls) {
        QWidget* container = &form;
        if (row.container != nullptr) {
            container = containers.value(QString::fromUtf8(row.container), nullptr);
            // Only frames from earlier rows can be found, so a frame's row must come before the
            // rows placed in it; an unknown name raises an error.
            if (container == nullptr) runtime::Raise(runtime::kMemberNotFound);
        }
        QWidget* control = createControl(row.kind, container);
        control->setObjectName(QString::fromUtf8(row.name));
        placeControl(control, row);
        // The text service wins when the row has an id and the service is set; otherwise the
        // design caption is used, and with neither the control keeps its empty caption.
        if (row.captionId != 0 && services.text) {
            setCaption(control, row.kind, services.text(row.captionId));
        } else if (row.designCaption != nullptr) {
            setCaption(control, row.kind, QString::fromUtf8(row.designCaption));
        }
        applyDesignFont(control, row.font);
        if (row.foreColor) applyColour(control, row.kind, *row.foreColor);
        if ((row.flags & kCentred) != 0) {
            if (auto* label = qobject_cast<QLabel*>(control)) {
                // Replaces the left alignment that createControl gave the label, keeping its text
                // at the top.
                label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            } else if (auto* text = qobject_cast<QLineEdit*>(control)) {
                text->setAlignment(Qt::AlignHCenter);
            }
        }
        // An explicit hide also keeps the control hidden when the form itself is shown later.
        if ((row.flags & kHidden) != 0) control->setVisible(false);
        if ((row.flags & kDisabled) != 0) control->setEnabled(false);
        if ((row.flags & kAutoSize) != 0) {
            if (auto* label = qobject_cast<QLabel*>(control)) {
                // With wrapping off, the final adjustSize fits the caption's unwrapped width, and
                // the size given in the row no longer counts.
                label->setWordWrap(false);
                autoSized.push_back(label);
            }
        }
        if (row.kind == ControlKind::Frame) containers.insert(control->objectName(), control);
        placed.push_back({control, &row});
    }
    ChainTabOrder(form, placed);
    // Runs once every control exists, and after the design fonts, so the rule has the last word on
    // them.
    if (services.applyFontRule) services.applyFontRule(&form);
    // Sized last, so that the size fits the font the rule chose.
    for (QLabel* label : autoSized) label->adjustSize();
}

}  // namespace platform

namespace platform {

void LeaveTitleToStrip(QGroupBox& frame, const QString& strip) {
    frame.setProperty("titleStrip", strip);
    // The selector names this one box, so group boxes nested in it keep their visible titles. The
    // object name is copied into the rule, so it must be set before this call and stay unchanged.
    // The title text itself remains set and is merely drawn transparent.
    frame.setStyleSheet(
        QStringLiteral("QGroupBox[objectName=\"%1\"]::title { color: transparent; }")
            .arg(frame.objectName()));
}

}  // namespace platform
