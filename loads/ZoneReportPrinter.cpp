/*
 * Keeps the one replaceable print function and tests it before the call, since calling an empty
 * std::function throws.
 */
#include "loads/ZoneReportPrinter.h"

namespace modLoads {

std::function<void(MainWindow& main, LoadsWindowBase& window)> ZoneReportPrinter;

void PrintZoneReport(MainWindow& main, LoadsWindowBase& window) {
    if (ZoneReportPrinter) ZoneReportPrinter(main, window);
}

}  // namespace modLoads
