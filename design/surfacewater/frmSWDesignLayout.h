// The controls of the surface-water design window with their places in twips: the tab strip
// with its seven pages, the results summary and compact panel above it and the status picture
// with the link lights. Every control the pages, the sizing and the reports reach by name gets
// that name.
#pragma once

class QTabWidget;
class QWidget;

// Creates the controls on `form` and returns the tab strip SWTabs.
QTabWidget* LayOutSurfaceWaterWindow(QWidget& form);

// Places and sizes in twips of the window, its tab strip and status picture, in the normal
// layout and in the compact one.
struct SurfaceWaterFormPlace {
    double width, height;
    double tabsLeft, tabsTop;
    double statusLeft, statusTop;
};
inline constexpr SurfaceWaterFormPlace kNormalLayout{6600, 7170, 0, 120, 40, 6400};
inline constexpr SurfaceWaterFormPlace kCompactLayout{8880, 8250, 2400, 1200, 2500, 7500};

// Tops of the circuit flow row of the results page in the commercial and residential views.
inline constexpr double kCircuitFlowTop = 5505;
inline constexpr double kCircuitFlowTopResidential = 5265;
