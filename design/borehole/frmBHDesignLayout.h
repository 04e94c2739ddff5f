// The controls of the borehole design window with their places in twips: the tab strip with
// its seven pages, the compact panel beside it and the status picture with the link lights.
// Every control the window's pages, the sizing and the reports reach by name gets that name.
#pragma once

#include "design/DesignLayout.h"

class QTabWidget;
class QWidget;

// Creates the controls on `form` and returns the tab strip BHTabs.
QTabWidget* LayOutBoreholeWindow(QWidget& form);

// Places and sizes in twips of the window, its tab strip and status picture, without and with
// the compact panel.
inline constexpr design_layout::FormPlace kPlainForm{6600, 7170, 0, 120, 20, 6320};
inline constexpr design_layout::FormPlace kCompactForm{8880, 8250, 2400, 1200, 2450, 7380};

// Heights in twips of the pipe parameters frame PIFrame(2) in the commercial and residential
// views: each ends above the borehole diameter frame below it.
inline constexpr double kCommercialPipeFrameHeight = 2340;
inline constexpr double kResidentialPipeFrameHeight = 1650;
