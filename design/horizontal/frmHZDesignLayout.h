// The controls of the horizontal design window with their places in twips.
#pragma once

#include "design/DesignLayout.h"

class QTabWidget;
class QWidget;

// Creates the controls on `form` and returns the tab strip HZTabs.
QTabWidget* LayOutHorizontalWindow(QWidget& form);

// Places and sizes in twips of the window, its tab strip and status strip, without and with
// the summary panels.
inline constexpr design_layout::FormPlace kPlainForm{6600, 7170, 0, 120, 20, 6320};
inline constexpr design_layout::FormPlace kSummaryForm{8880, 8250, 2400, 1200, 2450, 7500};
