#include "heatpumps/editor/frmHPEdit.h"

#include <QCheckBox>

#include "app/Korvane.h"
#include "app/WindowFont.h"

frmHPEdit::frmHPEdit(Korvane& main) : ChildWindow(main, QStringLiteral("frmHPEdit")) {
    createMetricCheck();
}

void frmHPEdit::Form_Load() {
    ApplyWindowFont(this);
    // The only window that sets its own registry flag.
    korvane().registry().setHPEditWindowExists(true);
    setFormSize(7620, 7320);
    // The count does not include this window yet.
    const double offset = CascadeOffset(korvane().registry().windowCounter() - 1);
    setFormPosition(500 + offset, 500 + offset);
    if (korvane().MetricTicked()) MetricCheck()->setChecked(true);
}

void frmHPEdit::Form_Activate() {
    korvane().setDocumentCommandsEnabled(false);
    korvane().setUnitChecks(MetricCheck()->isChecked());
}

void frmHPEdit::Form_Unload(bool&) {
    WindowRegistry& registry = korvane().registry();
    registry.setHPEditWindowExists(false);
    registry.setWindowCounter(static_cast<int16_t>(registry.windowCounter() - 1));
}
