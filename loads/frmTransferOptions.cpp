/*
 * Asks for one of two options and leaves the answer as a number in the main window's links, where
 * the caller reads it. The constructor builds the controls from a table and connects the buttons.
 * Form_Load is a separate step that adds title, colours and the earlier choice, so it belongs
 * between construction and showing. Select stores the checked index, while a dismissal stores
 * kCancelled through reject.
 */
#include "loads/frmTransferOptions.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "shell/FormLayout.h"
#include "shell/MainWindow.h"
#include "shell/modResource.h"
#include "platform/TrappedConnection.h"
#include "platform/Twips.h"
#include "platform/VbColor.h"

namespace {

using platform::ControlKind;

// Visual Basic colours are ordered blue, green, red from the high byte down: 0x00C00000 is blue at
// 192, and 0x000000C0 below is red at 192.
constexpr uint32_t kCoolingColour = 0x00C00000;
constexpr uint32_t kHeatingColour = 0x000000C0;

// The names become the keys by which the constructor and optMode find the controls, index in
// parentheses included, so a renamed entry must be renamed there too.
const platform::ControlSpec kControls[] = {
    {.name = "fraTransferOption",
     .kind = ControlKind::Frame,
     .left = 120,
     .top = 120,
     .width = 3480,
     .height = 1500,
     .captionId = 1517},
    {.name = "lblTransferSelect(0)",
     .kind = ControlKind::Label,
     .left = 120,
     .top = 300,
     .width = 3240,
     .height = 255,
     .captionId = 1516,
     .container = "fraTransferOption"},
    {.name = "optMode(0)",
     .kind = ControlKind::Option,
     .left = 360,
     .top = 660,
     .width = 1200,
     .height = 285,
     .captionId = 2839,
     .container = "fraTransferOption"},
    {.name = "optMode(1)",
     .kind = ControlKind::Option,
     .left = 360,
     .top = 1020,
     .width = 1200,
     .height = 285,
     .captionId = 2840,
     .container = "fraTransferOption"},
    {.name = "cmdSelect",
     .kind = ControlKind::Command,
     .left = 360,
     .top = 1770,
     .width = 1320,
     .height = 375,
     .captionId = 2835},
    {.name = "cmdCancel",
     .kind = ControlKind::Command,
     .left = 2040,
     .top = 1770,
     .width = 1320,
     .height = 375,
     .captionId = 2861},
};

}  // namespace

frmTransferOptions::frmTransferOptions(MainWindow& main, QWidget* parent)
    : QDialog(parent), main_(main) {
    setObjectName(QStringLiteral("frmTransferOptions"));
    setModal(true);
    LayOutForm(*this, kControls);
    // In twips: the width is the frame's 120 + 3480 plus 120 again at the right; the buttons end
    // at 1770 + 375 = 2145, which leaves 195 below them.
    setFixedSize(platform::TwipsSize(3720, 2340));
    platform::ConnectTrapped(findChild<QPushButton*>(QStringLiteral("cmdSelect")),
                             &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
    platform::ConnectTrapped(findChild<QPushButton*>(QStringLiteral("cmdCancel")),
                             &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

// An index other than 0 gives the second option.
QRadioButton& frmTransferOptions::optMode(int index) const {
    return platform::Control<QRadioButton>(*this, index == 0 ? u"optMode(0)" : u"optMode(1)");
}

void frmTransferOptions::Form_Load() {
    setWindowTitle(modResource::ResourceQText(1518));
    const uint32_t colours[] = {kCoolingColour, kHeatingColour};
    for (int index = 0; index <= 1; ++index) {
        QRadioButton& option = optMode(index);
        QFont font = option.font();
        font.setBold(true);
        option.setFont(font);
        QPalette palette = option.palette();
        // Styles differ in the palette role they paint a button's text with, so both roles get the
        // colour.
        palette.setColor(QPalette::WindowText, platform::VbColor(colours[index]));
        palette.setColor(QPalette::ButtonText, platform::VbColor(colours[index]));
        option.setPalette(palette);
    }
    // After a cancelled dialog the link holds 100, which is no option index, so no option is
    // checked here.
    const int16_t last = main_.links().TransferOption();
    if (last == 0 || last == 1) optMode(last).setChecked(true);
}

void frmTransferOptions::cmdSelect_Click() {
    for (int index = 0; index <= 1; ++index) {
        if (optMode(index).isChecked()) main_.links().setTransferOption(static_cast<int16_t>(index));
    }
    accept();
}

void frmTransferOptions::cmdCancel_Click() { reject(); }

void frmTransferOptions::reject() {
    // Stored before the base call, because QDialog::reject ends the modal loop and signals the
    // result, and whoever reacts to that may read the link at once.
    main_.links().setTransferOption(kCancelled);
    QDialog::reject();
}
