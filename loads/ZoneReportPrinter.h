// The zone report the loads windows' print command starts: the reports set ZoneReportPrinter
// (reports::InstallPrintCommands), so that the loads windows need not know the reports.
#pragma once

#include <functional>

class LoadsWindowBase;
class MainWindow;

namespace modLoads {

extern std::function<void(MainWindow& main, LoadsWindowBase& window)> ZoneReportPrinter;

// Starts the zone report of `window`, a child of `main`; without a printer set, nothing.
void PrintZoneReport(MainWindow& main, LoadsWindowBase& window);

}  // namespace modLoads
