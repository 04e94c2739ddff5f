// The entry boxes of the rating, correction and Test pages: every typed change is stored at
// once, and leaving a box runs its range check and marks what is out of date.
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

#include "heatpumps/editor/frmHPEdit.h"
#include "platform/TrappedConnection.h"
#include "platform/WindowSwitches.h"

void frmHPEdit::connectEntryBoxes() {
    for (const hpeditor::EntryArray& array : hpeditor::EntryArrays()) {
        for (int i = 0; i < std::max(array.count, 1); ++i) {
            auto& box = control<QLineEdit>(QString::fromStdString(hpeditor::BoxName(array, i)));
            entryBoxes_.insert(&box, {array.member, i});
            platform::ConnectTrapped(&box, &QLineEdit::textChanged, this,
                                     [this, member = array.member, i] { entryChanged(member, i); });
            box.installEventFilter(this);
        }
    }
}

void frmHPEdit::entryChanged(hpeditor::EntryMember member, int index) {
    if (settingUnits_ || fillingControls_) return;
    handle([this, member, index] {
        const QString text =
            control<QLineEdit>(QString::fromStdString(hpeditor::BoxName(member, index))).text();
        hpeditor::EntryChange(state_, member, index, text.toStdString(), metric());
        applyCommands();
    });
}

void frmHPEdit::entryLeft(hpeditor::EntryMember member, int index) {
    if (settingUnits_ || fillingControls_) return;
    handle([this, member, index] {
        const QString text =
            control<QLineEdit>(QString::fromStdString(hpeditor::BoxName(member, index))).text();
        writeBoxes(hpeditor::EntryLeave(state_, member, index, text.toStdString(), metric()));
        applyCommands();
    });
}

bool frmHPEdit::eventFilter(QObject* watched, QEvent* event) {
    // Typing into a list's text chooses nothing, Enter included.
    if (event->type() == QEvent::KeyPress &&
        qobject_cast<QComboBox*>(watched->parent()) != nullptr) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
    }
    // Switching to another window keeps a box's focus inside this one: no LostFocus.
    if (platform::Leaving(*watched, *event)) {
        const auto entry = entryBoxes_.constFind(watched);
        if (entry != entryBoxes_.constEnd()) {
            entryLeft(entry->first, entry->second);
        } else if (watched->objectName().startsWith(QLatin1String("SeriesInfoText("))) {
            handle([this] { SeriesInfoText_LostFocus(); });
        }
    }
    return ChildWindow::eventFilter(watched, event);
}
