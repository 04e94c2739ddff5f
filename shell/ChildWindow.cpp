#include "shell/ChildWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <algorithm>
#include <utility>

#include "shell/MainWindow.h"
#include "platform/FocusReturn.h"
#include "platform/TrappedConnection.h"
#include "platform/Twips.h"
#include "platform/WindowSwitches.h"
#include "runtime/Rounding.h"

ChildWindow::ChildWindow(MainWindow& main, const QString& formName) : QWidget(&main), main_(main) {
    setObjectName(formName);
    platform::FollowWindowSwitches();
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

void ChildWindow::setFormSize(double widthTwips, double heightTwips) {
    formSize_ = platform::TwipsSize(widthTwips, heightTwips);
    if (subWindow_) placeOrKeepForRestore({}, formSize_);
}

void ChildWindow::setFormPosition(double leftTwips, double topTwips) {
    startPosition_ = platform::TwipsPoint(leftTwips, topTwips);
    if (subWindow_) placeOrKeepForRestore(startPosition_, {});
}

void ChildWindow::setFormLeft(double leftTwips) {
    startLeft_ = platform::TwipsToPixels(leftTwips);
    if (subWindow_) placeOrKeepForRestore(QPoint(*startLeft_, subWindow_->y()), {});
}

void ChildWindow::placeOrKeepForRestore(const std::optional<QPoint>& position,
                                        const std::optional<QSize>& size) {
    if (subWindow_->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)) {
        // A maximized or minimized window keeps its state: the place and size wait for its
        // restore, which would otherwise return it to a frame its state had left behind.
        if (position) keptPosition_ = position;
        if (size) keptSize_ = size;
        return;
    }
    if (size) subWindow_->resize(*size);
    // A place left of or above the area would put the title bar out of reach.
    if (position) subWindow_->move(std::max(position->x(), 0), std::max(position->y(), 0));
}

double ChildWindow::CascadeOffset(int n) {
    const double k = n - 4 * runtime::RoundHalfEven(n / 4.0);
    return 300 * k;
}

void ChildWindow::Show() {
    QMdiArea* area = korvane().mdiArea();
    if (!subWindow_) {
        // The area finds a new window a place where it is wholly inside when it can: it must
        // know the window's size before it adds it.
        auto* frame = new QMdiSubWindow(area->viewport(), subWindowFlags());
        frame->setAttribute(Qt::WA_DeleteOnClose);
        frame->setWidget(this);
        if (formSize_) frame->resize(*formSize_);
        subWindow_ = area->addSubWindow(frame);
        // One higher than the area keeps its title bar in reach; one wider keeps its right end,
        // with the close box, where the area put it.
        subWindow_->move(subWindow_->x(), std::max(subWindow_->y(), 0));
        platform::FollowFrameClicks(*subWindow_, *this);
        connect(subWindow_, &QMdiSubWindow::windowStateChanged, this,
                [this](Qt::WindowStates, Qt::WindowStates now) { takeKeptPlace(now); });
    }
    // The frame is placed before it shows: beside a maximized window the area maximizes it as
    // it shows, and the frame it had then is the one its restore returns to.
    placeOrKeepForRestore(startPosition_, formSize_);
    const int top = subWindow_->y();
    setVisible(true);
    subWindow_->show();
    // The area chose the top of a window placed by its left edge only, as it showed it.
    if (startLeft_) {
        const int shownTop = subWindow_->isMaximized() ? top : subWindow_->y();
        placeOrKeepForRestore(QPoint(*startLeft_, shownTop), {});
    }
    area->setActiveSubWindow(subWindow_);
}

void ChildWindow::takeKeptPlace(Qt::WindowStates state) {
    if (state & (Qt::WindowMaximized | Qt::WindowMinimized)) return;
    placeOrKeepForRestore(std::exchange(keptPosition_, std::nullopt),
                          std::exchange(keptSize_, std::nullopt));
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
    // A click on the close box may have left the focus on a button the frame chose.
    QWidget* beforeClick = subWindow_ ? platform::ControlBeforeFrameClick(*subWindow_) : nullptr;
    const QPointer<QWidget> inUse = beforeClick ? beforeClick : platform::ControlInUse(*this);
    bool cancel = false;
    Form_Unload(cancel);
    if (cancel) {
        event->ignore();
        // The close box or a question took the focus, and the window system may have passed
        // it on to a button: the next key goes where it went before, in the active window.
        if (subWindow_ && subWindow_->mdiArea() != nullptr &&
            subWindow_->mdiArea()->activeSubWindow() == subWindow_) {
            platform::GiveFocusBack(inUse);
        }
    } else {
        unloaded_ = true;
        event->accept();
    }
}
