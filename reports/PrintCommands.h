// The windows' print commands reach their reports through a printer each window class keeps;
// the main window sets them all here when it starts, so that no window needs to know the
// reports.
#pragma once

namespace reports {

void InstallPrintCommands();

}  // namespace reports
