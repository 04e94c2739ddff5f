#include "design/borehole/frmGridFileData.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "app/FormLayout.h"
#include "app/modResource.h"
#include "platform/TrappedConnection.h"
#include "platform/Twips.h"

namespace {

using platform::ControlKind;

const platform::ControlSpec kControls[] = {
    {.name = "lblTitle",
     .kind = ControlKind::Label,
     .left = 240,
     .top = 120,
     .width = 2655,
     .height = 255},
    {.name = "List1",
     .kind = ControlKind::List,
     .left = 240,
     .top = 480,
     .width = 3015,
     .height = 3900,
     .font = {"Arial", 9.75}},
    {.name = "cmdOK",
     .kind = ControlKind::Command,
     .left = 2040,
     .top = 4560,
     .width = 1215,
     .height = 375,
     .designCaption = "OK",
     .font = {"MS Sans Serif", 8.25}},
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
    list_ = findChild<QListWidget*>(QStringLiteral("List1"));
    platform::ConnectTrapped(findChild<QPushButton*>(QStringLiteral("cmdOK")),
                             &QPushButton::clicked, this, [this] { accept(); });
    Form_Load();
}

void frmGridFileData::Form_Load() {
    setWindowTitle(QStringLiteral("  ") + modResource::ResourceQText(9071));
    findChild<QLabel*>(QStringLiteral("lblTitle"))->setText(modResource::ResourceQText(9071));
}
