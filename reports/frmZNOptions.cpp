/*
 * Asks for a zone report form and stores the answer in the main window's active form rather than
 * in the dialog. Form_Load builds the controls and must come before the dialog is shown. OK stores
 * the checked button's index plus one through modLoadsReports::SetPrintOption, while every kind of
 * cancelling runs through reject, which stores 0. The caller therefore reads the choice from the
 * loads window afterwards, which works only if that window is the active form while the dialog is
 * open.
 */
#include "reports/frmZNOptions.h"

#include <QEvent>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "shell/FormLayout.h"
#include "shell/MainWindow.h"
#include "shell/modResource.h"
#include "platform/TrappedConnection.h"
#include "platform/Twips.h"
#include "reports/modLoadsReports.h"

namespace {

using platform::ControlKind;

constexpr platform::ControlFont kTahoma{.family = "Tahoma", .pointSize = 8.25};
constexpr double kWidth = 4845;
constexpr double kHeight = 2670;
constexpr int kEquipmentOption = 2;
constexpr int kNameOption = 4;

// Builds the table entry of one radio button; the buttons differ only in name, position and
// caption. The number inside the name, not the place on screen, decides the stored choice:
// LOPrintOption(3) stands above LOPrintOption(2) but stores 4.
constexpr platform::ControlSpec Option(const char* name, double left, double top,
                                       int32_t captionId) {
    return {.name = name,
            .kind = ControlKind::Option,
            .left = left,
            .top = top,
            .width = 1695,
            .height = 255,
            .captionId = captionId,
            .font = kTahoma,
            .container = "ZoneReportSelectionFrame"};
}

// Short and Long Form on the left; Loads, Equipment and Name on the right.
const std::array<platform::ControlSpec, 8> kControls{{
    {.name = "ZoneReportSelectionFrame",
     .kind = ControlKind::Frame,
     .left = 60,
     .top = 60,
     .width = 4575,
     .height = 2115,
     .captionId = 9302,
     .font = kTahoma},
    Option("LOPrintOption(0)", 720, 420, 9303),
    Option("LOPrintOption(1)", 720, 780, 9304),
    Option("LOPrintOption(3)", 2460, 420, 2009),
    Option("LOPrintOption(2)", 2460, 780, 9215),
    Option("LOPrintOption(4)", 2460, 1140, 9217),
    {.name = "cmdOK",
     .kind = ControlKind::Command,
     .left = 840,
     .top = 1680,
     .width = 1095,
     .height = 315,
     .captionId = 9310,
     .font = kTahoma},
    {.name = "cmdCancel",
     .kind = ControlKind::Command,
     .left = 2580,
     .top = 1680,
     .width = 1095,
     .height = 315,
     .captionId = 2861,
     .font = kTahoma},
}};

}  // namespace

frmZNOptions::frmZNOptions(MainWindow& main) : QDialog(&main), main_(main) {
    setObjectName(QStringLiteral("frmZNOptions"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
}

QRadioButton& frmZNOptions::LOPrintOption(int index) const {
    return platform::Control<QRadioButton>(*this, QStringLiteral("LOPrintOption(%1)").arg(index));
}

void frmZNOptions::Form_Load() {
    LayOutForm(*this, kControls);
    setWindowTitle(modResource::ResourceQText(9301));
    // Selected on each load, so a choice left in the loads window by an earlier request has no
    // effect on the starting state.
    LOPrintOption(0).setChecked(true);

    // Centred on the main window's client area, lifted by a tenth of its height.
    setFixedSize(platform::TwipsSize(kWidth, kHeight));
    const QSizeF client = main_.ScaleSize();
    const QPoint corner = main_.frameGeometry().topLeft();
    // In twips, a client area 12000 wide and 9000 high gives 6000 - 2422.5 = 3577.5 across and
    // 4500 - 1335 - 900 = 2265 down.
    move(corner.x() + platform::TwipsToPixels(client.width() / 2 - kWidth / 2),
         corner.y() +
             platform::TwipsToPixels(client.height() / 2 - kHeight / 2 - 0.1 * client.height()));

    const QWidget* active = main_.ActiveForm();
    if (active != nullptr && active->objectName() == QLatin1String("frmAvgBlock")) {
        // Hidden, not removed: cmdOK_Click still looks up all the buttons by index.
        LOPrintOption(kEquipmentOption).setVisible(false);
        LOPrintOption(kNameOption).setVisible(false);
    }

    auto& ok = platform::Control<QPushButton>(*this, u"cmdOK");
    // Push buttons in a QDialog are auto-default unless told otherwise. With this off for both
    // buttons, Enter pressed on a radio button triggers neither of them.
    ok.setAutoDefault(false);
    platform::ConnectTrapped(&ok, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    auto& cancel = platform::Control<QPushButton>(*this, u"cmdCancel");
    cancel.setAutoDefault(false);
    platform::ConnectTrapped(&cancel, &QPushButton::clicked, this, [this] { reject(); });
}

bool frmZNOptions::event(QEvent* event) {
    // Opening the dialog can deliver both events; running Form_Activate twice does no harm, as it
    // only disables the same commands again.
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) {
        Form_Activate();
    }
    return QDialog::event(event);
}

void frmZNOptions::Form_Activate() { main_.setDocumentCommandsEnabled(false); }

void frmZNOptions::cmdOK_Click() {
    for (int index = 0; index < kOptions; ++index) {
        if (LOPrintOption(index).isChecked()) {
            modLoadsReports::SetPrintOption(main_.ActiveForm(), static_cast<int16_t>(index + 1));
        }
    }
    accept();
}

void frmZNOptions::reject() {
    // QDialog sends Esc and the title-bar box through this virtual method, so storing 0 here
    // covers them along with the Cancel button.
    modLoadsReports::SetPrintOption(main_.ActiveForm(), 0);
    QDialog::reject();
}
