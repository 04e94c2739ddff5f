#include "shell/ChildWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "shell/MainWindow.h"
#include "platform/FocusByClick.h"
#include "platform/TrappedConnection.h"
#include "platform/Twips.h"
#include "runtime/Rounding.h"

ChildWindow::ChildWindow(MainWindow& main, const QString& formName) : QWidget(&main), main_(main) {
    setObjectName(formName);
    platform::FollowFocusReasons();
    // Not shown inside the main window before it has a sub-window of its own.
    hide();
}

void ChildWindow::createMetricCheck() {
    metricCheck_ = new QCheckBox(QStringLiteral("Metric On/Off"), this);
    metricCheck_->setObjectName(QStringLiteral("MetricCheck"));
    metricCheck_->setVisible(false);
    platform::ConnectTrapped(metricCheck_, &QCheckBox::toggled, this,
                             [this] { MetricCheck_Click(); });
}

bool ChildWindow::focusJustClicked() const { return platform::FocusGivenByClick(focusWidget()); }

void ChildWindow::setFormSize(double widthTwips, double heightTwips) {
    formSize_ = platform::TwipsSize(widthTwips, heightTwips);
    if (subWindow_) subWindow_->resize(*formSize_);
}

void ChildWindow::setFormPosition(double leftTwips, double topTwips) {
    startPosition_ = platform::TwipsPoint(leftTwips, topTwips);
    if (subWindow_) subWindow_->move(*startPosition_);
}

void ChildWindow::setFormLeft(double leftTwips) {
    startLeft_ = platform::TwipsToPixels(leftTwips);
    if (subWindow_) subWindow_->move(*startLeft_, subWindow_->y());
}

double ChildWindow::CascadeOffset(int n) {
    const double k = n - 4 * runtime::RoundHalfEven(n / 4.0);
    return 300 * k;
}

void ChildWindow::Show() {
    QMdiArea* area = korvane().mdiArea();
    if (!subWindow_) subWindow_ = area->addSubWindow(this, subWindowFlags());
    setVisible(true);
    if (formSize_) subWindow_->resize(*formSize_);
    if (startPosition_) subWindow_->move(*startPosition_);
    subWindow_->show();
    if (startLeft_) subWindow_->move(*startLeft_, subWindow_->y());
    area->setActiveSubWindow(subWindow_);
}

void ChildWindow::Hide() {
    if (subWindow_) subWindow_->hide();
}

bool ChildWindow::Unload() {
    if (subWindow_) return subWindow_->close();
    // Never shown: close through the close step and release it.
    if (!close()) return false;
    deleteLater();
    return true;
}

void ChildWindow::closeEvent(QCloseEvent* event) {
    bool cancel = false;
    Form_Unload(cancel);
    if (cancel) {
        event->ignore();
    } else {
        unloaded_ = true;
        event->accept();
    }
}
