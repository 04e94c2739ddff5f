/*
 * Builds a modal dialog with two options and stores the answer in the main window's links. The
 * constructor creates the controls; Form_Load, which it leaves to the caller, checks the earlier
 * choice and sets size and place. Showing the dialog disables print and save commands, and done,
 * through which accept and reject both pass, enables the save commands again.
 */
#include "loads/link/frmLinkOptions.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>

#include "shell/DocumentWindow.h"
#include "shell/FormLayout.h"
#include "shell/MainWindow.h"
#include "shell/modResource.h"
#include "platform/TrappedConnection.h"
#include "platform/Twips.h"

namespace {

using platform::ControlKind;

constexpr double kWidth = 4035;
constexpr double kHeight = 2925;

const platform::ControlSpec kControls[] = {
    {.name = "fraLinkOption",
     .kind = ControlKind::Frame,
     .left = 120,
     .top = 120,
     .width = 3675,
     .height = 2295,
     .captionId = 5147},
    {.name = "lblLinkSelect",
     .kind = ControlKind::Label,
     .left = 180,
     .top = 420,
     .width = 3375,
     .height = 315,
     .captionId = 5146,
     .container = "fraLinkOption",
     .flags = platform::kCentred},
    {.name = "optLink(0)",
     .kind = ControlKind::Option,
     .left = 960,
     .top = 840,
     .width = 2295,
     .height = 315,
     .captionId = 1030,
     .container = "fraLinkOption"},
    {.name = "optLink(1)",
     .kind = ControlKind::Option,
     .left = 960,
     .top = 1200,
     .width = 2295,
     .height = 315,
     .captionId = 1031,
     .container = "fraLinkOption"},
    {.name = "cmdSelect",
     .kind = ControlKind::Command,
     .left = 480,
     .top = 1740,
     .width = 1155,
     .height = 315,
     .captionId = 2835,
     .container = "fraLinkOption"},
    {.name = "cmdCancel",
     .kind = ControlKind::Command,
     .left = 1980,
     .top = 1740,
     .width = 1215,
     .height = 315,
     .captionId = 2861,
     .container = "fraLinkOption"},
};

}  // namespace

frmLinkOptions::frmLinkOptions(MainWindow& main) : QDialog(&main), main_(main) {
    setObjectName(QStringLiteral("frmLinkOptions"));
    setModal(true);
    setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
    LayOutForm(*this, kControls);
    platform::ConnectTrapped(findChild<QPushButton*>(QStringLiteral("cmdSelect")),
                             &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
    platform::ConnectTrapped(findChild<QPushButton*>(QStringLiteral("cmdCancel")),
                             &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

QRadioButton& frmLinkOptions::optLink(int index) const {
    return platform::Control<QRadioButton>(*this, index == 0 ? u"optLink(0)" : u"optLink(1)");
}

void frmLinkOptions::Form_Load() {
    setWindowTitle(modResource::ResourceQText(5145));
    // After an earlier Cancel the stored value is 100, which matches neither option, so neither
    // gets checked here.
    const int16_t last = main_.links().LinkOption();
    if (last == 0 || last == 1) optLink(last).setChecked(true);
    setFixedSize(platform::TwipsSize(kWidth, kHeight));
    // Centred on the main window's client area, raised by a tenth of its height.
    const QSizeF inner = main_.ScaleSize();
    // geometry leaves out the window frame, so the offset counts from the corner of the area
    // inside it.
    const QPoint origin = main_.geometry().topLeft();
    // For an inner area of 12000 by 9000, left is 6000 - 2017.5 = 3982.5 and top is 4500 - 1462.5
    // - 900 = 2137.5, before the conversion from twips.
    const QPoint place = platform::TwipsPoint(
        inner.width() / 2 - kWidth / 2, inner.height() / 2 - kHeight / 2 - 0.1 * inner.height());
    move(origin + place);
}

void frmLinkOptions::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Form_Activate();
}

void frmLinkOptions::Form_Activate() {
    main_.tbrMainButton(3)->setEnabled(false);
    main_.tbrMainButton(4)->setEnabled(false);
    main_.mnuFilePrint()->setEnabled(false);
    main_.mnuFilePrintSetup()->setEnabled(false);
    main_.mnuFileSaveAs()->setEnabled(false);
    main_.mnuFileSave()->setEnabled(false);
}

// Escape and the close box also end here through reject, so restoring the commands in the two
// button handlers alone would miss them.
void frmLinkOptions::done(int result) {
    // Whichever way the dialog closes, Save and Save As come back. The design window it was
    // asked for stays active and sees no new activation, so its printing comes back here too.
    main_.mnuFileSaveAs()->setEnabled(true);
    main_.mnuFileSave()->setEnabled(true);
    // The cast gives null both for no active form and for another kind of window; the print
    // commands then stay as they are.
    if (dynamic_cast<DocumentWindow*>(main_.ActiveForm()) != nullptr) {
        main_.setDocumentCommandsEnabled(true);
    }
    QDialog::done(result);
}

void frmLinkOptions::cmdSelect_Click() {
    // With neither option checked nothing is stored and LinkOption keeps its value, though the
    // dialog still closes as accepted.
    for (int index = 0; index <= 1; ++index) {
        if (optLink(index).isChecked()) main_.links().setLinkOption(static_cast<int16_t>(index));
    }
    accept();
}

void frmLinkOptions::cmdCancel_Click() {
    // Stored before reject closes the dialog, so code that waits for the dialog finds 100 when it
    // goes on.
    main_.links().setLinkOption(kCancelled);
    reject();
}
