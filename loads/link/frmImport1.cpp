#include "loads/link/frmImport1.h"

#include <QAction>
#include <QCheckBox>

#include "app/Korvane.h"
#include "app/WindowFont.h"
#include "app/modResource.h"

frmImport1::frmImport1(Korvane& main) : ChildWindow(main, QStringLiteral("frmImport1")) {
    createMetricCheck();
}

Qt::WindowFlags frmImport1::subWindowFlags() const {
    return Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint;
}

void frmImport1::Form_Load() {
    ApplyWindowFont(this);
    setFormSize(4800, 7245);
    const QSizeF client = korvane().ScaleSize();
    setFormPosition(0.9 * client.width() - 4720,
                    client.height() / 2 - 3622.5 - 0.05 * client.height());
    setCaption(modResource::ResourceQText(1501));
}

void frmImport1::Form_Activate() {
    korvane().setDocumentCommandsEnabled(false);
    korvane().setUnitChecks(MetricCheck()->isChecked());
}

void frmImport1::Form_Unload(bool&) {
    WindowRegistry& registry = korvane().registry();
    registry.setFrmImport1Exists(false);
    registry.setWindowCounter(static_cast<int16_t>(registry.windowCounter() - 1));
}
