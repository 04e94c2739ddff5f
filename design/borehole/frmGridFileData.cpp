/*
 * Lays out a fixed-size modal dialog with a heading, a list and an OK button from a table of
 * controls, then fills in its texts. The list starts without lines and is reached through List1().
 */
#include "design/borehole/frmGridFileData.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "shell/FormLayout.h"
#include "shell/modResource.h"
#include "platform/TrappedConnection.h"
#include "platform/Twips.h"

namespace {

using platform::ControlKind;
using platform::ControlRow;

const platform::ControlSpec kControls[] = {
    ControlRow("lblTitle", ControlKind::Label, 240, 120, 2655, 255),
    ControlRow("List1", ControlKind::List, 240, 480, 3015, 3900, nullptr, 0, nullptr,
               {"Arial", 9.75}),
    ControlRow("cmdOK", ControlKind::Command, 2040, 4560, 1215, 375, nullptr, 0, "OK",
               {"MS Sans Serif", 8.25}),
};

}  // namespace

frmGridFileData::frmGridFileData(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmGridFileData"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(9);
    setFont(font);
    setModal(true);
    move(platform::TwipsPoint(2760, 3630));
    setFixedSize(platform::TwipsSize(3510, 5100));
    LayOutForm(*this, kControls);
    // Looked up by the name given in kControls, so it must follow LayOutForm. The dialog owns the
    // list; this pointer only refers to it.
    list_ = findChild<QListWidget*>(QStringLiteral("List1"));
    platform::ConnectTrapped(findChild<QPushButton*>(QStringLiteral("cmdOK")),
                             &QPushButton::clicked, this, [this] { accept(); });
    Form_Load();
}

void frmGridFileData::Form_Load() {
    // The window title and the heading share one resource text; the title alone gets two leading
    // spaces.
    setWindowTitle(QStringLiteral("  ") + modResource::ResourceQText(9071));
    findChild<QLabel*>(QStringLiteral("lblTitle"))->setText(modResource::ResourceQText(9071));
}
