/*
 * Asks the user for one of the finance report forms and keeps the answer as a number for the
 * caller. The constructor makes only the bare window; Form_Load builds the controls from
 * kControls, so it has to run before the dialog is shown. OK turns the checked radio button into a
 * number counted from 1, Cancel sets 0, and choice() hands the result over once the dialog has
 * closed. Each time the dialog becomes the active window it disables the main window's save and
 * print commands.
 */
#include "reports/frmFinanceOptions.h"

#include <QAction>
#include <QEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "shell/FormLayout.h"
#include "shell/MainWindow.h"
#include "shell/modResource.h"
#include "platform/Twips.h"

namespace {

using platform::ControlKind;

constexpr int kOptions = 5;  // the fifth, "Names", is never shown
constexpr char kFrame[] = "frmFinanceReportSelection";

const platform::ControlSpec kControls[] = {
    {.name = kFrame,
     .kind = ControlKind::Frame,
     .left = 120,
     .top = 120,
     .width = 3855,
     .height = 2655,
     .captionId = 11284},
    {.name = "FIPrintOption(0)",
     .kind = ControlKind::Option,
     .left = 1200,
     .top = 480,
     .width = 1575,
     .height = 255,
     .captionId = 9303,
     .container = kFrame},
    {.name = "FIPrintOption(1)",
     .kind = ControlKind::Option,
     .left = 1200,
     .top = 840,
     .width = 1695,
     .height = 255,
     .captionId = 9304,
     .container = kFrame},
    {.name = "FIPrintOption(2)",
     .kind = ControlKind::Option,
     .left = 1200,
     .top = 1200,
     .width = 1815,
     .height = 255,
     .captionId = 11306,
     .container = kFrame},
    {.name = "FIPrintOption(3)",
     .kind = ControlKind::Option,
     .left = 1200,
     .top = 1560,
     .width = 2055,
     .height = 255,
     .captionId = 11307,
     .container = kFrame},
    {.name = "FIPrintOption(4)",
     .kind = ControlKind::Option,
     .left = 2760,
     .top = 120,
     .width = 1695,
     .height = 255,
     .captionId = 9217,
     .container = kFrame,
     .flags = platform::kHidden},
    {.name = "cmdOK",
     .kind = ControlKind::Command,
     .left = 720,
     .top = 2040,
     .width = 1095,
     .height = 315,
     .captionId = 9310,
     .container = kFrame},
    {.name = "cmdCancel",
     .kind = ControlKind::Command,
     .left = 2160,
     .top = 2040,
     .width = 1095,
     .height = 315,
     .captionId = 2861,
     .container = kFrame},
};

// Buttons are found by their object names, so the index must be one that kControls lists, 0 to 4.
QRadioButton& Option(const QWidget& dialog, int index) {
    return platform::Control<QRadioButton>(dialog, QStringLiteral("FIPrintOption(%1)").arg(index));
}

}  // namespace

frmFinanceOptions::frmFinanceOptions(MainWindow& main) : QDialog(&main), main_(main) {
    setObjectName(QStringLiteral("frmFinanceOptions"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
}

void frmFinanceOptions::Form_Load() {
    LayOutForm(*this, kControls);
    setWindowTitle(modResource::ResourceQText(11305));
    // Checked before the dialog appears, so pressing OK straight away gives form 1.
    Option(*this, 0).setChecked(true);
    setFixedSize(platform::TwipsSize(4170, 3360));
    const QSizeF client = main_.ScaleSize();
    const QPoint corner = main_.frameGeometry().topLeft();
    // The arithmetic is in twips and only the result is turned into pixels. For a client area of
    // 12000 by 9000 the offsets are 6000 - 2422.5 = 3577.5 across and 4500 - 1335 - 900 = 2265
    // down, both counted from the corner of the main window's frame.
    move(corner.x() + platform::TwipsToPixels(client.width() / 2 - 2422.5),
         corner.y() + platform::TwipsToPixels(client.height() / 2 - 1335 - 0.1 * client.height()));

    auto& ok = platform::Control<QPushButton>(*this, u"cmdOK");
    ok.setDefault(true);
    connect(&ok, &QPushButton::clicked, this, &frmFinanceOptions::cmdOK_Click);
    connect(&platform::Control<QPushButton>(*this, u"cmdCancel"), &QPushButton::clicked, this,
            &frmFinanceOptions::cmdCancel_Click);
}

void frmFinanceOptions::changeEvent(QEvent* event) {
    // Qt sends ActivationChange when a window loses activation as well as when it gains it, hence
    // the second test.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
    QDialog::changeEvent(event);
}

void frmFinanceOptions::Form_Activate() {
    // No project may be saved or printed while the choice is open.
    for (int button : {3, 4}) {
        if (QAction* action = main_.tbrMainButton(button)) action->setEnabled(false);
    }
    for (QAction* item : {main_.mnuFilePrint(), main_.mnuFilePrintSetup(), main_.mnuFileSaveAs(),
                          main_.mnuFileSave()}) {
        if (item != nullptr) item->setEnabled(false);
    }
}

void frmFinanceOptions::cmdOK_Click() {
    // The hidden button is looked up too, so its entry in kControls must stay. A check at index 1
    // leaves 2 in choice_.
    for (int index = 0; index < kOptions; ++index) {
        if (Option(*this, index).isChecked()) choice_ = static_cast<int16_t>(index + 1);
    }
    accept();
}

void frmFinanceOptions::cmdCancel_Click() {
    // Escape and the close box reach QDialog::reject without passing here; they give 0 because
    // choice_ starts at 0 and only OK raises it.
    choice_ = 0;
    reject();
}
