#include "conductivity/frmConductivity.h"

#include "app/Korvane.h"
#include "app/WindowFont.h"
#include "app/modResource.h"

frmConductivity::frmConductivity(Korvane& main)
    : ChildWindow(main, QStringLiteral("frmConductivity")) {
    createMetricCheck();
}

void frmConductivity::Form_Load() {
    ApplyWindowFont(this);
    setFormSize(6350, 7170);
    const double clientWidth = korvane().ScaleSize().width();
    setFormLeft(clientWidth - 9000 - 0.1 * clientWidth);
    setCaption(modResource::ResourceQText(11500));
}

void frmConductivity::Form_Unload(bool&) {
    WindowRegistry& registry = korvane().registry();
    registry.setFrmThermalConductivityWindowExists(false);
    registry.setWindowCounter(static_cast<int16_t>(registry.windowCounter() - 1));
}
