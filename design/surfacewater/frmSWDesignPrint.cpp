// The surface-water window's printing.
#include "design/surfacewater/frmSWDesign.h"

// Print hands the window and the chosen report to an installed function; without a choice or a
// function, nothing happens.
std::function<void(frmSWDesign&, frmSWDesign::Report)> frmSWDesign::ReportPrinter;

void frmSWDesign::Print_Click() {
    const std::optional<Report> report =
        ChosenReport(Report::Residential, {Report::Short, Report::Detailed});
    if (report && ReportPrinter) ReportPrinter(*this, *report);
}
