#include "finance/frmFinance.h"

#include <QCheckBox>

#include "app/Korvane.h"
#include "app/WindowFont.h"

frmFinance::frmFinance(Korvane& main) : ChildWindow(main, QStringLiteral("frmFinance")) {
    createMetricCheck();
}

void frmFinance::Form_Load() {
    ApplyWindowFont(this);
    setFormSize(7250, 8000);
    const double clientWidth = korvane().ScaleSize().width();
    setFormLeft(clientWidth - 9000 - 0.1 * clientWidth);
    projectDirectory_ = korvane().registry().MainDirectory() / "finance";
}

void frmFinance::Form_Activate() {
    korvane().setDocumentCommandsEnabled(false);
    korvane().setUnitChecks(MetricCheck()->isChecked());
}

void frmFinance::Form_Unload(bool&) {
    WindowRegistry& registry = korvane().registry();
    registry.setFrmFinanceWindowExists(false);
    registry.setWindowCounter(static_cast<int16_t>(registry.windowCounter() - 1));
}
