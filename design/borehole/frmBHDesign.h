// The borehole design window: a document window of the main window, opened any number of times
// under a registry index 1-50 by New or File Open.
#pragma once

#include "design/DesignWindow.h"

class frmBHDesign : public DesignWindow {
    Q_OBJECT

public:
    explicit frmBHDesign(Korvane& main) : DesignWindow(main, DesignKind::Borehole) {}
};
