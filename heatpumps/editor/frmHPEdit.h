// The heat-pump catalogue editor: a single-instance child window of the main window. Its load
// step registers it itself and takes a cascaded start position.
#pragma once

#include "app/ChildWindow.h"

class frmHPEdit : public ChildWindow {
    Q_OBJECT

public:
    explicit frmHPEdit(Korvane& main);

    void Form_Load() override;
    void Form_Activate() override;

protected:
    void Form_Unload(bool& cancel) override;
};
