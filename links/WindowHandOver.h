// The main window's hand-over of monthly results into the selected zones of a loads window:
// from the equivalent full-load hours calculator into one mode, or from the monthly loads
// importer into both. Each shows every zone it changed again.
//
// A source window that is not open transfers nothing. Hours beyond the whole-hour field raise
// overflow (6) from the zone, after its block loads were written.
#pragma once

class MainWindow;
class LoadsWindow;

namespace LoadsTransfers {

// The calculator's full load (kBtu/h) in the peak period of mode TransferOption, its hours, a
// seven-day week and the other periods from its part-load factor (transferPLFm(0)). True when
// a zone was written.
bool TransferEqvHourCalcValues(MainWindow& main, LoadsWindow& window);

// The importer's monthly totals and peaks, largest peak, hours and peak-month factor, both
// modes; the factor is kept as limited. True when a zone was written.
bool TransferValuesFromImport1ToLoadsModule(MainWindow& main, LoadsWindow& window);

}  // namespace LoadsTransfers
