/*
 * Connects each window class to the report it prints by assigning a function to the class's
 * printer variable. The design windows and the zone loads go straight to their report modules,
 * while finance and conductivity pass through local functions that first gather what their reports
 * need from the window.
 */
#include "reports/PrintCommands.h"

#include "conductivity/frmConductivity.h"
#include "design/borehole/frmBHDesign.h"
#include "design/horizontal/frmHZDesign.h"
#include "design/surfacewater/frmSWDesign.h"
#include "finance/frmFinance.h"
#include "loads/ZoneReportPrinter.h"
#include "reports/ConductivityReport.h"
#include "reports/WidgetSourceWindow.h"
#include "reports/frmFinanceOptions.h"
#include "reports/modFinanceReports.h"
#include "reports/modLoadsReports.h"
#include "reports/modProjectReports.h"

namespace reports {

namespace {

// The inner block destroys the options dialog before the report opens. The result of exec is not
// consulted: choice() is stored in the finance window however the dialog closes, and the report
// then reads it back from there.
void PrintFinanceReport(MainWindow& main, frmFinance& finance) {
    {
        frmFinanceOptions options(main);
        options.Form_Load();
        options.exec();
        // The choice comes back to this window, whichever child is active meanwhile.
        finance.setFIPrintOption(options.choice());
    }
    const WidgetSourceWindow window(finance);
    ShowFinanceReport(finance.FIPrintOption(), {finance.model(), finance.metric(), window});
}

void PrintConductivityReport(const frmConductivity& conductivity) {
    ShowTCReport(WidgetSourceWindow(conductivity), conductivity.resultInterval().hours,
                 ProjectHeaderOf(conductivity.project().information));
}

}  // namespace

// Each assignment replaces the printer held before, so a repeated call changes nothing.
void InstallPrintCommands() {
    frmBHDesign::ReportPrinter = modProjectReports::PrintBoreholeReport;
    frmHZDesign::ReportPrinter = modProjectReports::PrintHorizontalReport;
    frmSWDesign::ReportPrinter = modProjectReports::PrintSurfaceWaterReport;
    modLoads::ZoneReportPrinter = modLoadsReports::ShowZoneReport;
    frmFinance::ReportPrinter = PrintFinanceReport;
    frmConductivity::ReportPrinter = PrintConductivityReport;
}

}  // namespace reports
