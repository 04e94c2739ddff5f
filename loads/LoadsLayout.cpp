/*
 * Holds the layout steps that the loads windows share: filling the table of control rows, dressing
 * the finished controls, and managing frames that lie over other controls. Apart from the table
 * and the font, the steps mostly find controls by name on a form, so the controls must have been
 * created first. Frames that come and go are followed through WatchVisibility, on which
 * HideWhileShown builds.
 */
#include "loads/LoadsLayout.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <memory>

#include "shell/ToolbarImages.h"
#include "loads/PanelControls.h"
#include "loads/PanelTexts.h"
#include "platform/FocusReturn.h"

namespace loads_layout {

using platform::ControlKind;

void LayoutTable::add(std::string name, ControlKind kind, double left, double top, double width,
                      double height, const char* container, unsigned flags, int32_t captionId,
                      const char* designCaption) {
    names_.push_back(std::move(name));
    // The row keeps a pointer into the string just stored, not a copy. That string must stay where
    // it is, and names_ must live, for as long as the row is used.
    platform::ControlSpec row{names_.back().c_str(), kind, left, top, width, height};
    row.container = container;
    row.flags = flags;
    row.captionId = captionId;
    row.designCaption = designCaption;
    rows_.push_back(row);
}

void LayoutTable::add(const char* name, int index, ControlKind kind, double left, double top,
                      double width, double height, const char* container, unsigned flags,
                      int32_t captionId, const char* designCaption) {
    add(modLoads::Element(name, index), kind, left, top, width, height, container, flags,
        captionId, designCaption);
}

void UseDesignFont(QWidget& form) {
    QFont designFont = form.font();
    designFont.setPointSizeF(8.25);
    form.setFont(designFont);
}

// Labels start 30 below the text boxes and are 30 less high, so both end at top + 285. Only the
// units label's width differs between callers.
void AddDesignConditions(LayoutTable& t, double top, const char* container, double unitsWidth) {
    constexpr auto kLabel = ControlKind::Label;
    constexpr auto kText = ControlKind::Text;
    t.add("LOSpecLabel", 5, kLabel, 60, top + 30, 1380, 255, container);
    t.add("LOInletTempText", 0, kText, 1440, top, 720, 285, container);
    t.add("LOInletTempText", 1, kText, 2220, top, 720, 285, container);
    t.add("LOFlowRateLabel", kLabel, 3060, top + 30, 900, 255, container);
    t.add("FLFlowRateText", kText, 3960, top, 720, 285, container);
    t.add("LOFlowRateUnitsLabel", kLabel, 4740, top + 30, unitsWidth, 255, container);
}

void SetCommandPictures(const QWidget& form,
                        std::initializer_list<std::pair<const char*, QIcon>> pictures) {
    QStyle* style = QApplication::style();
    const std::pair<const char*, QIcon> zoneFileCommands[] = {
        {"LONewCommand", style->standardIcon(QStyle::SP_FileIcon)},
        {"LOOpenCommand", imlMainToolbar(4)},
        {"LOSaveCommand", imlMainToolbar(5)},
        {"LOPrintCommand", imlMainToolbar(6)},
        {"LOClearCommand", style->standardIcon(QStyle::SP_DialogResetButton)},
        {"LOImportCommand", style->standardIcon(QStyle::SP_ArrowDown)},
    };
    const auto show = [&form](const char* name, const QIcon& icon) {
        auto& button = static_cast<QPushButton&>(modLoads::ControlNamed(form, name));
        button.setIcon(icon);
        // Taken from the button's present size, so the buttons need their final size before this
        // runs; 32 x 32 gives a 24 x 24 icon.
        button.setIconSize(button.size() - QSize(8, 8));
    };
    for (const auto& [name, icon] : zoneFileCommands) show(name, icon);
    // Comes second, so a form's own picture replaces the common one when both name the same
    // button.
    for (const auto& [name, icon] : pictures) show(name, icon);
}

void ShowLinkLights(const QWidget& form, int size) {
    for (int element = 0; element < kLinkLights; ++element) {
        // Dark places, then lit: linked green, loads moving amber, not linked red.
        const QColor colour = element % 2 == 1 ? QColor(90, 90, 90)
                              : element == 0   ? QColor(40, 190, 60)
                              : element == 6   ? QColor(210, 40, 40)
                                               : QColor(240, 180, 30);
        QPixmap light(size, size);
        // A new pixmap's contents are undefined, so the corners around the circle have to be
        // cleared.
        light.fill(Qt::transparent);
        QPainter painter(&light);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(30, 30, 30), 1));
        painter.setBrush(colour);
        // The half-pixel inset keeps the outline inside the pixmap: at size 16 the circle runs
        // from 0.5 to 15.5 and its pen from 0 to 16.
        painter.drawEllipse(QRectF(0.5, 0.5, size - 1, size - 1));
        painter.end();
        static_cast<QLabel&>(
            modLoads::ControlNamed(form, modLoads::Element("imgLinkLight", element)))
            .setPixmap(light);
    }
}

void MakeListsEditable(const QWidget& form, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        auto& list = static_cast<QComboBox&>(modLoads::ControlNamed(form, name));
        list.setEditable(true);
        // Otherwise Enter in the box would add the typed text to the list as a new entry.
        list.setInsertPolicy(QComboBox::NoInsert);
    }
}

void CoverSharedPlaces(const QWidget& form, std::initializer_list<const char*> frames) {
    for (const char* frame : frames) {
        QWidget& cover = modLoads::ControlNamed(form, frame);
        // A plain child widget lets its parent show through; filled and raised, the frame hides
        // the siblings that share its place.
        cover.setAutoFillBackground(true);
        cover.raise();
    }
}

namespace {

// Calls one of two functions when a widget is shown or hidden. It is a child of the widget it
// watches and is deleted with it. Both functions are called unchecked, so neither may be empty.
class VisibilityWatch : public QObject {
public:
    VisibilityWatch(QWidget& widget, std::function<void()> shown, std::function<void()> hidden)
        : QObject(&widget), shown_(std::move(shown)), hidden_(std::move(hidden)) {
        widget.installEventFilter(this);
    }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        // The ToParent events come when the widget itself is shown or hidden, not when its whole
        // window is, so minimising the window triggers neither function.
        if (event->type() == QEvent::ShowToParent) shown_();
        if (event->type() == QEvent::HideToParent) hidden_();
        return false;
    }

private:
    std::function<void()> shown_;
    std::function<void()> hidden_;
};

}  // namespace

void WatchVisibility(QWidget& widget, std::function<void()> shown, std::function<void()> hidden) {
    new VisibilityWatch(widget, std::move(shown), std::move(hidden));
}

void ReturnFocusToOpeners(const QWidget& form,
                          std::initializer_list<std::pair<const char*, const char*>> frames) {
    for (const auto& [frame, opener] : frames) {
        platform::ReturnFocusOnClose(modLoads::ControlNamed(form, frame),
                                     modLoads::ControlNamed(form, opener));
    }
}

void HideWhileShown(QWidget& cover, std::initializer_list<const char*> covered) {
    QWidget* container = cover.parentWidget();
    std::vector<QWidget*> under;
    for (const char* name : covered) {
        under.push_back(container->findChild<QWidget*>(QString::fromLatin1(name)));
    }
    // Only what was shown when the cover came is shown again when it goes.
    auto hiddenByCover = std::make_shared<std::vector<QWidget*>>();
    WatchVisibility(
        cover,
        [under, hiddenByCover] {
            for (QWidget* widget : under) {
                // isHidden rather than !isVisible: before the window is on screen no child is
                // visible, yet those not explicitly hidden must still be noted. Names that were
                // not found are null and skipped.
                if (widget == nullptr || widget->isHidden()) continue;
                hiddenByCover->push_back(widget);
                widget->hide();
            }
        },
        [hiddenByCover] {
            for (QWidget* widget : *hiddenByCover) widget->show();
            // Without this, the next closing would also show controls noted in an earlier round.
            hiddenByCover->clear();
        });
}

void ShowTitleOnce(QGroupBox& frame, const QLabel& label) {
    if (label.text().trimmed() == frame.title().trimmed()) {
        platform::LeaveTitleToStrip(frame, label.objectName());
        return;
    }
    // An invalid QVariant removes the dynamic property. The empty style sheet drops whatever sheet
    // the frame had, so a call after the texts have come to differ brings back its plain look.
    frame.setProperty("titleStrip", QVariant());
    frame.setStyleSheet(QString());
}

}  // namespace loads_layout
