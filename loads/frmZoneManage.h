// The zone manager ("Project Loads"): a single-instance loads window in which loads are
// entered per zone and time of day, and a catalogue heat pump chosen for each zone.
#pragma once

#include "loads/LoadsWindowBase.h"

class frmZoneManage : public LoadsWindowBase {
    Q_OBJECT

public:
    explicit frmZoneManage(Korvane& main);

    void Form_Load() override;

protected:
    void Form_Unload(bool& cancel) override;
};
