/*
 * Gives the calculator windows their common behaviour, driven by the Frame each one passes in.
 * Loading sets font, size, place and caption; activation adjusts the main window's commands;
 * unloading updates the window registry.
 */
#include "calc/CalculatorWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>

#include "shell/MainWindow.h"
#include "shell/WindowFont.h"
#include "shell/modResource.h"

// Only a reference to the frame is kept, and it is read again on load and unload, so the Frame
// must outlive the window.
CalculatorWindow::CalculatorWindow(MainWindow& main, const Frame& frame)
    : ChildWindow(main, QString::fromUtf8(frame.formName)), frame_(frame) {
    createMetricCheck();
}

Qt::WindowFlags CalculatorWindow::subWindowFlags() const {
    return Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
}

void CalculatorWindow::Form_Load() {
    ApplyWindowFont(this);
    const QSizeF client = korvane().ScaleSize();
    setFormSize(frame_.width, frame_.height);
    // In a client area of 12000 by 8000, a window of 4000 by 3000 with margin 0.05 and lift 0.1
    // lands at 7400, 1700.
    setFormPosition(client.width() - frame_.width - frame_.rightMargin * client.width(),
                    client.height() / 2 - frame_.height / 2 - frame_.lift * client.height());
    setCaption(modResource::ResourceQText(frame_.captionId));
}

void CalculatorWindow::Form_Activate() {
    korvane().setDocumentCommandsEnabled(false);
    // Comes after the document commands are switched off, so that the two unit commands end up
    // enabled whatever that call did to them.
    korvane().Metric()->setEnabled(true);
    korvane().English()->setEnabled(true);
    korvane().setUnitChecks(MetricCheck()->isChecked());
}

void CalculatorWindow::Form_Unload(bool&) {
    WindowRegistry& registry = korvane().registry();
    (registry.*frame_.setOpen)(false);
    registry.setWindowCounter(static_cast<int16_t>(registry.windowCounter() - 1));
}

QString CalculatorWindow::IndexedName(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QString::fromUtf8(name)).arg(index);
}

void CalculatorWindow::ShowAsResult(QLineEdit& box) {
    // Keys typed into it would be garbled by the result each of them recalculates.
    box.setReadOnly(true);
    QFont font = box.font();
    font.setBold(true);
    box.setFont(font);
    QPalette palette = box.palette();
    palette.setColor(QPalette::Base, QColor(0xE0, 0xE0, 0xE0));
    box.setPalette(palette);
}
