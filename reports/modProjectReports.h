// The project reports of the design windows: one launcher per report, the time-step table of
// the borehole temperature reports, and each design window's print dispatch.
//
// A launcher builds a new report object of its layout, fills it from the design window and
// opens it in a modeless preview, from which the user pages, zooms, prints or saves a PDF;
// several previews may be open at once. When a report cannot be made, the user is told why and
// no preview opens: a database failure has been shown already, a loads report without its
// average block window says it needs one, every other error shows its description, " - " and
// its number. Nothing of a failed report reaches the caller.
#pragma once

#include "design/borehole/frmBHDesign.h"
#include "design/horizontal/frmHZDesign.h"
#include "design/surfacewater/frmSWDesign.h"

class DesignWindow;

namespace modProjectReports {

void PrintBHShortReport(DesignWindow& window);
void PrintBHReport(DesignWindow& window);
void PrintBHLoadsReport(DesignWindow& window);
void PrintBHLoadsTempsReport(DesignWindow& window);
void PrintBHTempReport(DesignWindow& window);
void PrintBHTemp2Report(DesignWindow& window);
void PrintBHResidentialReport(DesignWindow& window);
void PrintSWShortReport(DesignWindow& window);
void PrintSWReport(DesignWindow& window);
void PrintSWResidentialReport(DesignWindow& window);
void PrintHZShortReport(DesignWindow& window);
void PrintHZReport(DesignWindow& window);
void PrintHZResidentialReport(DesignWindow& window);

// Rewrites the field temperature table with the window's time steps 1 to numberOfTimeSteps,
// each value in the display pattern of its field, in one transaction: afterwards the table
// holds exactly those rows (none after a run without steps), or, when a write fails, the rows
// it held before, and the error is raised.
void FillFieldTempTable(const frmBHDesign& window);

// The borehole window's print: the time-step table first where the report lists it, then the
// report's launcher, all under the launchers' error handling.
void PrintBoreholeReport(frmBHDesign& window, frmBHDesign::Report report,
                         bool fillFieldTemperatures);

// The surface-water and horizontal windows' print: the chosen report's launcher.
void PrintSurfaceWaterReport(frmSWDesign& window, frmSWDesign::Report report);
void PrintHorizontalReport(frmHZDesign& window, frmHZDesign::Report report);

// The preview height in twips for a main window `mainHeight` twips high: 1600 less, but never
// below a height that shows a page's worth of toolbar and text.
float PreviewHeight(float mainHeight);

}  // namespace modProjectReports
