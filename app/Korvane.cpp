#include "app/Korvane.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopeGuard>
#include <QToolBar>

#include "shell/BrowserHelpViewer.h"
#include "shell/BuiltInLogo.h"
#include "shell/ChildWindow.h"
#include "shell/LoadsWindow.h"
#include "app/frmSplash.h"
#include "shell/modResource.h"
#include "calc/frmDiffusivityCalc.h"
#include "calc/frmEqvHoursCalc.h"
#include "calc/frmPumpPowerCalc.h"
#include "conductivity/frmConductivity.h"
#include "design/DesignWindow.h"
#include "finance/frmFinance.h"
#include "heatpumps/editor/frmHPEdit.h"
#include "links/ShownZoneSets.h"
#include "loads/frmAvgBlock.h"
#include "loads/frmZoneManage.h"
#include "loads/link/frmImport1.h"
#include "platform/ProgramFolder.h"
#include "platform/TrappedConnection.h"
#include "reports/PrintCommands.h"
#include "reports/deZAV.h"
#include "platform/EventWait.h"
#include "platform/FocusReturn.h"
#include "platform/Twips.h"
#include "platform/WindowSwitches.h"
#include "platform/VbColor.h"

Korvane::Korvane(QWidget* parent) : MainWindow(parent), mdiArea_(new QMdiArea(this)) {
    setObjectName(QStringLiteral("Korvane"));
    // Every window of the program, children and dialogs too, shows the program's icon.
    QGuiApplication::setWindowIcon(ProgramIcon());
    // The windows' print commands start their reports through the printers set here.
    reports::InstallPrintCommands();
    mdiArea_->setObjectName(QStringLiteral("mdiArea"));
    mdiArea_->setBackground(platform::VbColor(platform::RGB(0, 0, 64)));
    mdiArea_->viewport()->installEventFilter(this);
    setCentralWidget(mdiArea_);
    // The toolbar's visibility is the Show Toolbar item's business alone.
    setContextMenuPolicy(Qt::NoContextMenu);
    resize(1024, 720);
    createMenus();
    createToolbar();
    connectCommands();
    platform::ConnectTrapped(mdiArea_, &QMdiArea::subWindowActivated, this,
                             [this](QMdiSubWindow* child) { onSubWindowActivated(child); });
    helpViewer_ = std::make_unique<BrowserHelpViewer>(*this);
    platform::SetHelpViewer(helpViewer_.get());
    Form_Load();
}

Korvane::~Korvane() {
    if (&platform::CurrentHelpViewer() == helpViewer_.get()) platform::SetHelpViewer(nullptr);
    // The report databases' connections must close before the application object does.
    ReleaseDataEnvironment();
    // The children go after this destructor; their activations must not reach it.
    disconnect(mdiArea_, nullptr, this, nullptr);
    // The area's viewport sends events while ~QMdiArea runs; by then this window is half gone.
    mdiArea_->viewport()->removeEventFilter(this);
    delete mdiArea_;
}

void Korvane::Form_Load() {
    // Nothing depends on the current directory: every path is built from the program folder.
    modResource::CreateResourceLibrary();
    HelpFile_ = platform::ProgramPath("\\OnlineHelp\\zav.chm");
    setWindowTitle(modResource::ResourceQText(1001));
    // One name to the user: a message box without a title of its own shows the program's name.
    QCoreApplication::setApplicationName(windowTitle());
    setMenuCaptions();
    setToolTips();
    setUnitChecks(modResource::ResourceText(1101) != ".");
    setResidentialView(mnuResidential_->isChecked());

    splash_ = new frmSplash(*this);
    splash_->Form_Load();
    splash_->Show();
    MDIForm_Resize();

    registry_.setMainDirectory(platform::ProgramFolder());
    registry_.setOpenCall(false);
    registry_.setSaveCancelled(false);
    registry_.setPrintOption(0);
}

void Korvane::MDIForm_Resize() {
    frmSplash* open = splash();
    if (open == nullptr || open->subWindow() == nullptr || open->subWindow()->isHidden()) return;
    open->Centre();
}

QSizeF Korvane::ScaleSize() const {
    const QSize client = mdiArea_->viewport()->size();
    return {platform::PixelsToTwips(client.width()), platform::PixelsToTwips(client.height())};
}

bool Korvane::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mdiArea_->viewport() && event->type() == QEvent::Resize) MDIForm_Resize();
    return QMainWindow::eventFilter(watched, event);
}

void Korvane::mnuFileExit_Click() { close(); }

void Korvane::closeEvent(QCloseEvent* event) {
    // Children close one by one in the order they were opened, the loads windows last; the
    // first that cancels, at any of its questions, stops the shut-down and every window not
    // yet closed stays open.
    // A loads window's close unlinks every design still linked to it, which would leave those
    // designs differing from their files: they close first, while their links still hold.
    QList<QPointer<QMdiSubWindow>> children;
    QList<QPointer<QMdiSubWindow>> loadsWindows;
    for (QMdiSubWindow* child : mdiArea_->subWindowList(QMdiArea::CreationOrder)) {
        (dynamic_cast<LoadsWindow*>(child->widget()) != nullptr ? loadsWindows : children)
            .append(child);
    }
    children.append(loadsWindows);
    // What the user typed and did not leave is filed by its box's rule, whichever window asks.
    links().CommitBoxesInUse();
    registry_.setClosingProgram(true);
    const auto closed = qScopeGuard([this] { registry_.setClosingProgram(false); });
    const QPointer<QMdiSubWindow> activeBefore = mdiArea_->activeSubWindow();
    const QPointer<QWidget> focusBefore =
        activeBefore ? platform::ControlInUse(*activeBefore) : nullptr;
    const ShownZoneSets shownBefore(*this);
    for (const QPointer<QMdiSubWindow>& child : children) {
        if (!child) continue;
        // A save prompt answered Yes saves the active window, so the one asking must be it.
        if (!child->isHidden()) mdiArea_->setActiveSubWindow(child);
        if (!child->close()) {
            // A Cancel leaves the windows as they were: the loads windows show the sets they
            // showed, and the one the user worked in is active again. Where that one closed,
            // the one active now shows its set in its loads window, as its activation does.
            shownBefore.Restore();
            // A closed child lingers hidden until it is deleted.
            if (activeBefore && !activeBefore->isHidden()) {
                mdiArea_->setActiveSubWindow(activeBefore);
                platform::GiveFocusBack(focusBefore);
            } else {
                ActivateCurrentChild();
            }
            event->ignore();
            return;
        }
    }
    event->accept();
}

void Korvane::HideSplash() {
    if (frmSplash* open = splash()) open->Hide();
}

frmSplash* Korvane::splash() const {
    // A closed splash is gone for good, even before Qt has deleted it.
    return splash_ && !splash_->Unloaded() ? splash_.data() : nullptr;
}

QWidget* Korvane::ActiveForm() const {
    QMdiSubWindow* current = mdiArea_->currentSubWindow();
    return current != nullptr ? current->widget() : nullptr;
}

DocumentWindow* Korvane::ActiveDocument() const {
    QWidget* active = ActiveForm();
    if (active == nullptr || !DesignKindOfForm(active->objectName().toStdString())) {
        return nullptr;
    }
    return dynamic_cast<DocumentWindow*>(active);
}

void Korvane::onSubWindowActivated(QMdiSubWindow* window) {
    // Qt also reports the same window again when the program regains the focus; the activation
    // step runs only when another child becomes active.
    if (window == nullptr || window == lastActivated_) return;
    runActivation(window);
}

void Korvane::ActivateCurrentChild() {
    if (QMdiSubWindow* current = mdiArea_->currentSubWindow()) runActivation(current);
}

void Korvane::runActivation(QMdiSubWindow* window) {
    lastActivated_ = window;
    // The click or key that made the window active may bring a command of it right behind:
    // it waits until the activation has taken the linked loads.
    const platform::HeldUserInput held;
    auto* child = qobject_cast<ChildWindow*>(window->widget());
    if (child == nullptr) return;
    // Whatever the step shows again, the box the user is typing in keeps its text and focus.
    const platform::TypingKept typing(*child);
    child->Form_Activate();
}

bool Korvane::MetricTicked() const { return Metric_->isChecked(); }

bool Korvane::ResidentialView() const { return mnuResidential_->isChecked(); }

void Korvane::setUnitChecks(bool metric) {
    Metric_->setChecked(metric);
    English_->setChecked(!metric);
}

void Korvane::setDocumentCommandsEnabled(bool enabled) {
    tbrButtons_[3]->setEnabled(enabled);
    tbrButtons_[4]->setEnabled(enabled);
    mnuFileSave_->setEnabled(enabled);
    mnuFileSaveAs_->setEnabled(enabled);
    mnuFilePrint_->setEnabled(enabled);
    mnuFilePrintSetup_->setEnabled(enabled);
}

QAction* Korvane::tbrMainButton(int position) const {
    if (position < 1 || position > kToolbarPositions) return nullptr;
    return tbrButtons_[position];
}

QAction* Korvane::menuItem(const QString& name) const { return findChild<QAction*>(name); }

frmZoneManage* Korvane::NewFrmZoneManage() const {
    return singleInstance<frmZoneManage>(SingleWindow::ZoneManage);
}
frmAvgBlock* Korvane::NewFrmAvgBlock() const {
    return singleInstance<frmAvgBlock>(SingleWindow::AvgBlock);
}
frmConductivity* Korvane::NewFrmThermalConductivity() const {
    return singleInstance<frmConductivity>(SingleWindow::ThermalConductivity);
}
frmHPEdit* Korvane::NewFrmHPEdit() const { return singleInstance<frmHPEdit>(SingleWindow::HPEdit); }
frmFinance* Korvane::NewFrmFinance() const {
    return singleInstance<frmFinance>(SingleWindow::Finance);
}
frmDiffusivityCalc* Korvane::NewFrmDiffusivityCalc() const {
    return singleInstance<frmDiffusivityCalc>(SingleWindow::DiffusivityCalc);
}
frmEqvHoursCalc* Korvane::NewFrmEqvHoursCalc() const {
    return singleInstance<frmEqvHoursCalc>(SingleWindow::EqvHoursCalc);
}
frmPumpPowerCalc* Korvane::NewFrmPumpPowerCalc() const {
    return singleInstance<frmPumpPowerCalc>(SingleWindow::PumpPowerCalc);
}
frmImport1* Korvane::NewFrmImport1() const {
    return singleInstance<frmImport1>(SingleWindow::Import1);
}
