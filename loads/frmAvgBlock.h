// The average block loads window: a single-instance loads window in which loads are entered
// per zone as block loads, and a catalogue heat pump chosen for each zone.
#pragma once

#include "loads/LoadsWindowBase.h"

class frmAvgBlock : public LoadsWindowBase {
    Q_OBJECT

public:
    explicit frmAvgBlock(Korvane& main);

    void Form_Load() override;

protected:
    void Form_Unload(bool& cancel) override;
};
