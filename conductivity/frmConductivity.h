// The thermal conductivity window: a single-instance child window of the main window that
// evaluates thermal response test data. Unlike the other units-aware windows it leaves the
// main menu's unit check marks alone when it becomes active.
#pragma once

#include "app/ChildWindow.h"

class frmConductivity : public ChildWindow {
    Q_OBJECT

public:
    explicit frmConductivity(Korvane& main);

    void Form_Load() override;
    void Form_Activate() override {}

protected:
    void Form_Unload(bool& cancel) override;
};
