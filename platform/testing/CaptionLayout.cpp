#include "platform/testing/CaptionLayout.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStyleOptionSpinBox>
#include <QTabWidget>
#include <algorithm>
#include <map>
#include <optional>

namespace platform::testing {

namespace {


// Pixels at the top and bottom of a line of text that its letters leave blank.
constexpr int kBlankEdge = 2;

// A caption as drawn: without its mnemonic marks.
QString Shown(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
        shown += caption[i];
    }
    return shown;
}

// Where a control draws its caption, in the control's own coordinates, and the room it has;
// nothing for a control without a caption.
struct CaptionPlace {
    QRect room;
    QRect drawn;
};

std::optional<CaptionPlace> LabelCaption(const QLabel& label) {
    if (!label.pixmap().isNull() || label.text().isEmpty()) return std::nullopt;
    if (Qt::mightBeRichText(label.text()) && label.textFormat() != Qt::PlainText) {
        return std::nullopt;
    }
    const QRect room = label.contentsRect().adjusted(label.margin(), label.margin(),
                                                      -label.margin(), -label.margin());
    const int flags = static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    return CaptionPlace{room, label.fontMetrics().boundingRect(room, flags, label.text())};
}

std::optional<CaptionPlace> ButtonCaption(const QAbstractButton& button) {
    const QString text = Shown(button.text());
    if (text.isEmpty()) return std::nullopt;
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(&button) != nullptr) contents = QStyle::SE_CheckBoxContents;
    if (qobject_cast<const QRadioButton*>(&button) != nullptr) {
        contents = QStyle::SE_RadioButtonContents;
    }
    QRect room = button.style()->subElementRect(contents, &option, &button);
    if (contents == QStyle::SE_PushButtonContents && !button.icon().isNull()) {
        room.setLeft(room.left() + button.iconSize().width() + 4);
    }
    const QFontMetrics metrics = button.fontMetrics();
    QRect drawn(room.topLeft(), QSize(metrics.horizontalAdvance(text), metrics.height()));
    if (contents == QStyle::SE_PushButtonContents) {
        drawn.moveCenter(room.center());
    } else {
        drawn.moveTop(room.center().y() - metrics.height() / 2);
    }
    return CaptionPlace{room, drawn};
}

// An up-down box's number, which must show whole.
std::optional<CaptionPlace> SpinBoxNumber(const QAbstractSpinBox& box) {
    const QLineEdit* edit = box.findChild<QLineEdit*>();
    if (edit == nullptr || box.text().isEmpty()) return std::nullopt;
    // An up-down that shows only its arrows draws its number in no colour.
    if (edit->palette().color(QPalette::Text).alpha() == 0) return std::nullopt;
    const QRect room = edit->contentsRect().translated(edit->pos());
    const QFontMetrics metrics = edit->fontMetrics();
    // QLineEdit keeps a margin of two pixels each side of its text.
    const QRect drawn(room.topLeft(), QSize(metrics.horizontalAdvance(box.text()) + 4,
                                            metrics.height()));
    return CaptionPlace{room, drawn};
}

std::optional<CaptionPlace> CaptionOf(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control)) return LabelCaption(*label);
    if (const auto* box = qobject_cast<const QAbstractSpinBox*>(&control)) return SpinBoxNumber(*box);
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        return ButtonCaption(*button);
    }
    return std::nullopt;
}

// What of an input box a caption must leave free, in its container's coordinates: the whole
// box, or only the arrows of an up-down that shows only its arrows (its value label may stand
// over the rest, as designed).
std::optional<QRect> InputPlace(const QWidget& control) {
    if (const auto* box = qobject_cast<const QAbstractSpinBox*>(&control)) {
        if (SpinBoxNumber(*box)) return std::nullopt;  // a shown number is a caption
        QStyleOptionSpinBox option;
        option.initFrom(box);
        option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
        option.buttonSymbols = box->buttonSymbols();
        const QRect up = box->style()->subControlRect(QStyle::CC_SpinBox, &option,
                                                      QStyle::SC_SpinBoxUp, box);
        const QRect down = box->style()->subControlRect(QStyle::CC_SpinBox, &option,
                                                        QStyle::SC_SpinBoxDown, box);
        return up.united(down).translated(box->pos());
    }
    if (qobject_cast<const QLineEdit*>(&control) != nullptr ||
        qobject_cast<const QComboBox*>(&control) != nullptr ||
        qobject_cast<const QListWidget*>(&control) != nullptr) {
        return control.geometry();
    }
    return std::nullopt;
}

QString Describe(const QWidget& control) {
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(&control)) text = label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) text = button->text();
    if (const auto* box = qobject_cast<const QAbstractSpinBox*>(&control)) text = box->text();
    return QStringLiteral("%1 \"%2\"").arg(control.objectName(), text);
}


// What a control covers in its container: the drawn caption of a label, else the whole control.
QRect Occupied(const QWidget& control) {
    if (qobject_cast<const QLabel*>(&control) != nullptr) {
        const auto caption = CaptionOf(control);
        if (!caption) return {};
        return caption->drawn.intersected(caption->room).translated(control.pos());
    }
    return control.geometry();
}

// Where a frame draws its title, in its own coordinates; nothing when it draws none (no
// title, or a title strip above it shows the title instead).
std::optional<QRect> TitlePlace(const QGroupBox& frame) {
    if (frame.title().isEmpty() || frame.property("titleStrip").isValid()) return std::nullopt;
    QStyleOptionGroupBox option;
    option.initFrom(&frame);
    option.text = frame.title();
    option.textAlignment = frame.alignment();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.lineWidth = 1;
    return frame.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                         &frame);
}

// The inside of a frame's border, in its own coordinates.
QRect InsideBorder(const QGroupBox& frame) {
    QStyleOptionGroupBox option;
    option.initFrom(&frame);
    option.text = frame.title();
    option.subControls = QStyle::SC_GroupBoxFrame;
    option.lineWidth = 1;
    return frame.style()
        ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, &frame)
        .adjusted(1, 1, -1, -1);
}

// A section title as read: without blanks around it and a closing colon.
QString TitleText(QString text) {
    text = text.trimmed();
    if (text.endsWith(u':')) text.chop(1);
    return text;
}

class Inspection {
public:
    Inspection(const QWidget& window, CaptionChecks checks) : window_(window), checks_(checks) {}

    std::vector<QString> findings;

    void run() {
        std::map<QString, QString> titles;  // title text -> first control showing it
        for (const QWidget* control : window_.findChildren<QWidget*>()) {
            if (!control->isVisible()) continue;
            checkFit(*control);
            checkNeighbours(*control);
            if (!checks_.frames) continue;
            if (const auto* frame = qobject_cast<const QGroupBox*>(control)) checkFrame(*frame);
            const QString title = SectionTitle(*control);
            if (title.isEmpty()) continue;
            const auto [first, added] = titles.emplace(title, control->objectName());
            if (!added) {
                report(Describe(*control) + QStringLiteral(" repeats the title of ") +
                       first->second);
            }
        }
    }

private:
    const QWidget& window_;
    CaptionChecks checks_;

    static QString SectionTitle(const QWidget& control) {
        if (const auto* strip = qobject_cast<const QLabel*>(&control)) {
            if (!strip->objectName().contains(QLatin1String("TitleLabel("))) return {};
            return TitleText(strip->text());
        }
        if (const auto* frame = qobject_cast<const QGroupBox*>(&control)) {
            if (!TitlePlace(*frame)) return {};
            return TitleText(frame->title());
        }
        return {};
    }

    void checkFit(const QWidget& control) {
        // A frame that runs past the edge of its page or frame is cut off there.
        const QWidget* container = control.parentWidget();
        if (container != nullptr && container != &window_ &&
            qobject_cast<const QGroupBox*>(&control) != nullptr &&
            !container->rect().contains(control.geometry())) {
            report(Describe(control) + QStringLiteral(" is cut off by ") +
                   container->objectName());
        }
        const auto* button = qobject_cast<const QPushButton*>(&control);
        if (button != nullptr && button->text().isEmpty() && button->icon().isNull()) {
            report(Describe(control) + QStringLiteral(" has no caption"));
        }
        const auto caption = CaptionOf(control);
        if (!caption) return;
        if (caption->drawn.width() > caption->room.width() ||
            caption->drawn.height() > caption->room.height()) {
            report(QStringLiteral("%1 needs %2x%3 in %4x%5")
                       .arg(Describe(control))
                       .arg(caption->drawn.width())
                       .arg(caption->drawn.height())
                       .arg(caption->room.width())
                       .arg(caption->room.height()));
        }
    }

    // A caption drawn over another caption or an input box of the same container.
    void checkNeighbours(const QWidget& control) {
        const auto caption = CaptionOf(control);
        if (!caption || control.parentWidget() == nullptr) return;
        const QRect drawn = caption->drawn.intersected(caption->room).translated(control.pos());
        for (const QObject* child : control.parentWidget()->children()) {
            const auto* other = qobject_cast<const QWidget*>(child);
            if (other == nullptr || other == &control || !other->isVisible()) continue;
            QRect occupied;
            if (const auto otherCaption = CaptionOf(*other)) {
                occupied =
                    otherCaption->drawn.intersected(otherCaption->room).translated(other->pos());
            } else if (const auto input = InputPlace(*other)) {
                occupied = *input;
            } else {
                continue;
            }
            if (Touch(drawn, occupied)) {
                report(Describe(control) + QStringLiteral(" is drawn over ") + Describe(*other));
            }
        }
    }

    // Nothing inside a frame runs over its border or its title, and nothing beside it over its
    // title.
    void checkFrame(const QGroupBox& frame) {
        const QRect inside = InsideBorder(frame);
        const auto title = TitlePlace(frame);
        for (const QObject* child : frame.children()) {
            const auto* control = qobject_cast<const QWidget*>(child);
            if (control == nullptr || !control->isVisible()) continue;
            const QRect occupied = Occupied(*control);
            // What lies wholly outside the frame is cut away, not drawn over its edge.
            if (occupied.isEmpty() || !frame.rect().intersects(occupied)) continue;
            if (!inside.contains(occupied)) {
                report(Describe(*control) + QStringLiteral(" runs over the edge of ") +
                       frame.objectName());
            }
            if (title && Touch(occupied, *title)) {
                report(Describe(*control) + QStringLiteral(" is drawn over the title of ") +
                       frame.objectName());
            }
        }
        if (!title || frame.parentWidget() == nullptr) return;
        const QRect shownTitle = title->translated(frame.pos());
        for (const QObject* child : frame.parentWidget()->children()) {
            const auto* other = qobject_cast<const QWidget*>(child);
            if (other == nullptr || other == &frame || !other->isVisible()) continue;
            if (Touch(Occupied(*other), shownTitle)) {
                report(Describe(*other) + QStringLiteral(" is drawn over the title of ") +
                       frame.objectName());
            }
        }
    }

    // Lines of text that share only their blank edges (leading, descent) do not touch.
    static bool Touch(const QRect& one, const QRect& other) {
        const QRect shared = one.intersected(other);
        return shared.height() > kBlankEdge && shared.width() > 0;
    }

    void report(const QString& finding) {
        const QString line = window_.objectName() + QStringLiteral(": ") + finding;
        if (std::find(findings.begin(), findings.end(), line) == findings.end()) {
            findings.push_back(line);
        }
    }
};

void Settle() {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

std::vector<QString> CaptionFindings(const QWidget& window, CaptionChecks checks) {
    Inspection inspection(window, checks);
    inspection.run();
    return inspection.findings;
}

std::vector<QString> FindingsOnEveryPage(QWidget& window,
                                         const std::function<std::vector<QString>()>& findingsNow) {
    std::vector<QString> findings;
    const auto collect = [&] {
        for (const QString& finding : findingsNow()) {
            if (std::find(findings.begin(), findings.end(), finding) == findings.end()) {
                findings.push_back(finding);
            }
        }
    };
    collect();
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        if (!tabs->isVisible()) continue;
        const int shown = tabs->currentIndex();
        for (int page = 0; page < tabs->count(); ++page) {
            if (!tabs->isTabEnabled(page) || !tabs->isTabVisible(page)) continue;
            tabs->setCurrentIndex(page);
            Settle();
            collect();
        }
        tabs->setCurrentIndex(shown);
    }
    return findings;
}

std::vector<QString> CaptionFindingsOnEveryPage(QWidget& window, CaptionChecks checks) {
    return FindingsOnEveryPage(window, [&] { return CaptionFindings(window, checks); });
}

}  // namespace platform::testing
