// The zone manager's own loads panel commands: the run-time help of the residential view and
// Print. The loads boxes are both loads windows' (LoadsWindowBaseInputs.cpp).
#include "shell/MainWindow.h"
#include "shell/frmBrowser.h"
#include "loads/frmZoneManage.h"
#include "loads/ZoneReportPrinter.h"

namespace {

constexpr double kHelpWidth = 11000;  // twips

}  // namespace

void frmZoneManage::LOHelpRunTimeButton_Click() {
    auto* browser = new frmBrowser(korvane());
    browser->setStartingAddress(
        MainWindow::ReferencePageAddress(QStringLiteral("RunTimeHelp"), korvane().MetricTicked()));
    browser->setWidth(kHelpWidth);
    browser->Show();
}

void frmZoneManage::LOPrintCommand_Click() { modLoads::PrintZoneReport(korvane(), *this); }
