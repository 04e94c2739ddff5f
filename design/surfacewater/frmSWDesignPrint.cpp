// The surface-water window's printing and the end of its close step.
#include "app/Korvane.h"
#include "design/surfacewater/frmSWDesign.h"
#include "reports/modProjectReports.h"

std::function<void(frmSWDesign&, frmSWDesign::Report)> frmSWDesign::ReportPrinter =
    modProjectReports::PrintSurfaceWaterReport;

void frmSWDesign::Print_Click() {
    Report report;
    switch (korvane().registry().PrintOption()) {
        case 0:
            report = korvane().ResidentialView() ? Report::Residential : Report::Short;
            break;
        case 1:
            report = Report::Detailed;
            break;
        default:
            return;
    }
    if (ReportPrinter) ReportPrinter(*this, report);
}

void frmSWDesign::CleanUpLinkAfterClose(bool closes) {
    if (closes) korvane().cleanupLinks(*LoadsHome());
}
