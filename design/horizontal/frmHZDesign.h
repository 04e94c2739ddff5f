// The horizontal design window: a document window of the main window, opened any number of times
// under a registry index 1-50 by New or File Open.
#pragma once

#include "design/DesignWindow.h"

class frmHZDesign : public DesignWindow {
    Q_OBJECT

public:
    explicit frmHZDesign(Korvane& main) : DesignWindow(main, DesignKind::Horizontal) {}
};
