/*
 * Lets the user choose a project report and hands the choice over through the print option in the
 * main window's registry. Form_Load builds the controls, reads the remembered option, then at once
 * stores kCancelled in its place, so a caller finds a report number only after cmdOK_Click has
 * written one. Which options can be chosen depends on the active window and the view at load time;
 * offersLoadsReports decides for the loads and temperature reports. Showing or activating the
 * dialog switches the document commands off.
 */
#include "app/frmPROptions.h"

#include <QEvent>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "shell/DocumentWindow.h"
#include "shell/FormLayout.h"
#include "app/Korvane.h"
#include "shell/LoadsWindow.h"
#include "shell/modResource.h"
#include "platform/Twips.h"

namespace {

using platform::ControlKind;

// Concise, detailed, and the borehole window's four loads and temperature reports.
const std::array<platform::ControlSpec, 9> kControls{{
    {.name = "ProjectReportSelectionFrame",
     .kind = ControlKind::Frame,
     .left = 120,
     .top = 120,
     .width = 4575,
     .height = 2895,
     .captionId = 9316},
    {.name = "PrintOption(0)",
     .kind = ControlKind::Option,
     .left = 240,
     .top = 360,
     .width = 4095,
     .height = 300,
     .captionId = 9303,
     .container = "ProjectReportSelectionFrame"},
    {.name = "PrintOption(1)",
     .kind = ControlKind::Option,
     .left = 240,
     .top = 780,
     .width = 4095,
     .height = 300,
     .captionId = 9304,
     .container = "ProjectReportSelectionFrame"},
    {.name = "PrintOption(2)",
     .kind = ControlKind::Option,
     .left = 240,
     .top = 1200,
     .width = 4095,
     .height = 300,
     .captionId = 9043,
     .container = "ProjectReportSelectionFrame"},
    {.name = "PrintOption(3)",
     .kind = ControlKind::Option,
     .left = 240,
     .top = 1620,
     .width = 4095,
     .height = 300,
     .captionId = 9044,
     .container = "ProjectReportSelectionFrame"},
    {.name = "PrintOption(4)",
     .kind = ControlKind::Option,
     .left = 240,
     .top = 2040,
     .width = 4095,
     .height = 300,
     .captionId = 9045,
     .container = "ProjectReportSelectionFrame"},
    {.name = "PrintOption(5)",
     .kind = ControlKind::Option,
     .left = 240,
     .top = 2460,
     .width = 4095,
     .height = 300,
     .captionId = 9046,
     .container = "ProjectReportSelectionFrame"},
    {.name = "cmdOK",
     .kind = ControlKind::Command,
     .left = 840,
     .top = 3180,
     .width = 1335,
     .height = 375,
     .captionId = 9310},
    {.name = "cmdCancel",
     .kind = ControlKind::Command,
     .left = 2640,
     .top = 3180,
     .width = 1335,
     .height = 375,
     .captionId = 2861},
}};

}  // namespace

// Sets window properties only; Form_Load must follow before any PrintOption button exists.
frmPROptions::frmPROptions(Korvane& main) : QDialog(&main), main_(main) {
    setObjectName(QStringLiteral("frmPROptions"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
}

// Finds a button by the name it has in kControls, such as "PrintOption(3)" for 3, so index must
// lie within 0 to kOptions - 1.
QRadioButton& frmPROptions::PrintOption(int index) const {
    return platform::Control<QRadioButton>(*this, QStringLiteral("PrintOption(%1)").arg(index));
}

// True only while frmBHDesign is the active form, and then unless its loads come from
// frmZoneManage. A design window with an empty link type, or with a link but no loads window,
// still offers the reports.
bool frmPROptions::offersLoadsReports() const {
    const QWidget* active = main_.ActiveForm();
    if (active == nullptr || active->objectName() != QLatin1String("frmBHDesign")) return false;
    const auto* design = dynamic_cast<const DocumentWindow*>(active);
    if (design == nullptr || design->linkType().isEmpty()) return true;
    const LoadsWindow* loads = design->LoadsHome();
    return loads == nullptr || loads->Name() != QLatin1String("frmZoneManage");
}

void frmPROptions::Form_Load() {
    LayOutForm(*this, kControls);
    setWindowTitle(modResource::ResourceQText(9315));

    WindowRegistry& registry = main_.registry();
    const int16_t remembered = registry.PrintOption();
    // The stored value may be kCancelled (100) from an earlier run, which matches no button; the
    // range check then leaves all of them unchecked.
    if (remembered >= 0 && remembered < kOptions) PrintOption(remembered).setChecked(true);
    // From here until OK, any way of closing the dialog counts as Cancel.
    registry.setPrintOption(kCancelled);

    setFixedSize(platform::TwipsSize(4950, 4095));
    const QSizeF client = main_.ScaleSize();
    const QPoint corner = main_.frameGeometry().topLeft();
    // Offsets in twips are taken from the main window's outer corner. For a client area of 14400
    // by 9000, left is 7200 - 1837.5 = 5362.5 and top is 4500 - 1132.5 - 900 = 2467.5, before
    // conversion to pixels.
    move(
        corner.x() + platform::TwipsToPixels(client.width() / 2 - 1837.5),
        corner.y() + platform::TwipsToPixels(client.height() / 2 - 1132.5 - 0.1 * client.height()));

    const bool loadsReports = offersLoadsReports();
    // Starts at 2 because the concise and detailed reports stay available for any window.
    for (int index = 2; index < kOptions; ++index) PrintOption(index).setEnabled(loadsReports);
    // A remembered report this window cannot print would print nothing: start from the first.
    for (int index = 0; index < kOptions; ++index) {
        // If report 4 was remembered but is now disabled, index 4 meets both conditions and the
        // choice moves to 0. This has to follow the enabling above.
        if (PrintOption(index).isChecked() && !PrintOption(index).isEnabled()) {
            PrintOption(0).setChecked(true);
        }
    }
    // Comes after the remembered choice was restored and overrides it, so that no hidden button
    // stays checked.
    if (main_.ResidentialView()) {
        PrintOption(0).setChecked(true);
        for (int index = 1; index < kOptions; ++index) PrintOption(index).setVisible(false);
    }

    auto& ok = platform::Control<QPushButton>(*this, u"cmdOK");
    ok.setDefault(true);
    connect(&ok, &QPushButton::clicked, this, &frmPROptions::cmdOK_Click);
    connect(&platform::Control<QPushButton>(*this, u"cmdCancel"), &QPushButton::clicked, this,
            &frmPROptions::cmdCancel_Click);
}

bool frmPROptions::event(QEvent* event) {
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) {
        Form_Activate();
    }
    return QDialog::event(event);
}

void frmPROptions::Form_Activate() { main_.setDocumentCommandsEnabled(false); }

// Replaces the kCancelled left by Form_Load with the checked index. Without an active document, or
// with no button checked, kCancelled stays and the caller sees a cancelled dialog, although accept
// is still called.
void frmPROptions::cmdOK_Click() {
    if (main_.ActiveDocument() != nullptr) {
        for (int index = 0; index < kOptions; ++index) {
            if (PrintOption(index).isChecked()) {
                main_.registry().setPrintOption(static_cast<int16_t>(index));
            }
        }
    }
    accept();
}

// Stores the same value Form_Load left, so Cancel and the title bar's close button look alike to a
// reader of the print option.
void frmPROptions::cmdCancel_Click() {
    main_.setDocumentCommandsEnabled(true);
    main_.registry().setPrintOption(kCancelled);
    reject();
}
