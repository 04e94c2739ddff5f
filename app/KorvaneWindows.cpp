// The main window's window-opening commands: the numbered design windows and the
// single-instance windows, each created and shown after its kind in WindowKinds, and the
// design-module lookups of the finance import.
#include <QAction>
#include <QCheckBox>
#include <QMdiArea>

#include "app/Korvane.h"
#include "app/WindowKinds.h"
#include "shell/LoadsWindow.h"
#include "shell/modResource.h"
#include "loads/link/frmImport1.h"
#include "platform/Dialogs.h"
#include "platform/ErrorTrap.h"
#include "platform/ProgramFolder.h"
#include "runtime/RunTimeError.h"

namespace {

size_t slotOf(DesignKind kind) { return static_cast<size_t>(kind); }

}  // namespace

void Korvane::NewBorehole_Click() { NewDesignWindow(DesignKind::Borehole); }
void Korvane::NewHorizontal_Click() { NewDesignWindow(DesignKind::Horizontal); }
void Korvane::NewSurfaceWater_Click() { NewDesignWindow(DesignKind::SurfaceWater); }

DocumentWindow* Korvane::NewDesignWindow(DesignKind kind) {
    HideSplash();
    if (!AnyChildWindowOpen()) registry_.setWindowCounter(0);
    DesignWindow* created = nullptr;
    platform::RunReportingOutOfMemory([&] { created = createDesignWindow(kind); }, this);
    return created;
}

DesignWindow* Korvane::createDesignWindow(DesignKind kind) {
    const int n = nextDesignIndex(kind);
    if (n > WindowRegistry::kMaxDesignWindows) {
        // Every index is taken from the top: nothing is created and the registry stays as it
        // was, so File Open cannot bind its file to a window that does not exist.
        const runtime::RunTimeError full(runtime::kSubscriptOutOfRange);
        platform::MsgBox(QString::fromStdString(full.warningText()),
                         platform::Buttons::OK, platform::Icon::Warning, {}, this);
        return nullptr;
    }
    registry_.setMarker(kind, static_cast<int16_t>(n));
    registry_.setExists(kind, n, true);
    auto& windows = designWindows_[slotOf(kind)];
    windows.resize(n + 1);
    DesignWindow* window = CreateDesignWindow(kind, *this);
    windows[n] = window;
    try {
        if (openDesignWindow(*window, n)) return window;
    } catch (...) {
        // A window that failed before it was shown is not left registered as open.
        if (!window->subWindow()) discardUnshownWindow(*window, n);
        throw;
    }
    // The load step has said why the file could not be read; an empty window would only
    // stand in the file's place.
    discardUnshownWindow(*window, n);
    return nullptr;
}

void Korvane::discardUnshownWindow(DesignWindow& window, int n) {
    registry_.setExists(window.designKind(), n, false);
    delete &window;
    // The load step offered Save for the window.
    if (!AnyChildWindowOpen()) {
        for (QAction* command : {mnuFileSave_, mnuFileSaveAs_, tbrButtons_[3], tbrButtons_[4]}) {
            command->setEnabled(false);
        }
    }
}

int Korvane::nextDesignIndex(DesignKind kind) {
    std::array<int, 3> highestOpen{};
    for (int index = 1; index <= WindowRegistry::kMaxDesignWindows; ++index) {
        for (const auto& info : kDesignKinds) {
            if (registry_.exists(info.kind, index)) highestOpen[slotOf(info.kind)] = index;
        }
    }
    releaseClosedDesignWindows(highestOpen);
    // Indexes of closed windows below the highest open one are not reused.
    return highestOpen[slotOf(kind)] + 1;
}

bool Korvane::openDesignWindow(DesignWindow& window, int n) {
    const DesignKindInfo& info = Info(window.designKind());
    window.setCounter(static_cast<int16_t>(n));
    // Known to the load step: an opened design takes its loads window's zones under its own
    // link id, so that unsaved changes made there find their way back to it, before any
    // activation, when another design opens its zone file in that window.
    window.setMyID(static_cast<int16_t>(n + info.linkIdOffset));
    Metric_->setEnabled(true);
    English_->setEnabled(true);
    // The load step sees the count without this window.
    window.Form_Load();
    window.MetricCheck()->setChecked(MetricTicked());
    if (registry_.openCall()) {
        // Caption, folder and file name come from the load step, which names the window only
        // when it read the file.
        if (window.FileName().isEmpty()) return false;
        window.setCurrentFileCheck(true);
    } else {
        window.setCaption(modResource::ResourceQText(info.captionTextId) + QStringLiteral(" #") +
                          QString::number(n));
        window.setDirectoryName(platform::ProgramPath("\\work files"));
        window.setCurrentFileCheck(false);
    }
    registry_.setWindowCounter(static_cast<int16_t>(registry_.windowCounter() + 1));
    window.Show();
    return true;
}

void Korvane::releaseClosedDesignWindows(const std::array<int, 3>& highestOpen) {
    for (const auto& info : kDesignKinds) {
        auto& windows = designWindows_[slotOf(info.kind)];
        const int last = highestOpen[slotOf(info.kind)];
        for (int index = 1; index < last && index < static_cast<int>(windows.size()); ++index) {
            if (!registry_.exists(info.kind, index)) windows[index] = nullptr;
        }
    }
}

DesignWindow* Korvane::designWindow(DesignKind kind, int index) const {
    // Only a window the registry holds as open: a closed one is on its way out.
    const auto& windows = designWindows_[slotOf(kind)];
    if (index < 1 || index >= static_cast<int>(windows.size())) return nullptr;
    if (!registry_.exists(kind, index) || !windows[index] || windows[index]->Unloaded()) {
        return nullptr;
    }
    return windows[index];
}

frmBHDesign* Korvane::NewFrmBHDesign(int index) const {
    return static_cast<frmBHDesign*>(designWindow(DesignKind::Borehole, index));
}

frmHZDesign* Korvane::NewFrmHZDesign(int index) const {
    return static_cast<frmHZDesign*>(designWindow(DesignKind::Horizontal, index));
}

frmSWDesign* Korvane::NewFrmSWDesign(int index) const {
    return static_cast<frmSWDesign*>(designWindow(DesignKind::SurfaceWater, index));
}

QString Korvane::Get_Design_Module_Caption(int16_t formType, int16_t Index) const {
    const DocumentWindow* window = Get_Design_Module_Form(formType, Index);
    return window != nullptr ? window->Caption() : QString();
}

DocumentWindow* Korvane::Get_Design_Module_Form(int16_t formType, int16_t Index) const {
    const auto kind = DesignKindOfModule(formType);
    if (!kind) return nullptr;
    return designWindow(*kind, Index);
}

bool Korvane::AnyChildWindowOpen() const { return registry_.AnyChildWindowOpen(); }

void Korvane::openSingleInstance(SingleWindow kind,
                                 const std::function<void(ChildWindow&)>& handOver) {
    HideSplash();
    const SingleWindowKind& info = KindOf(kind);
    QPointer<ChildWindow>& reference = singleWindows_[static_cast<size_t>(kind)];
    if ((registry_.*info.isOpen)()) {
        if (reference) {
            if (handOver) handOver(*reference);
            if (reference->subWindow()) mdiArea_->setActiveSubWindow(reference->subWindow());
        }
        return;
    }
    if (!AnyChildWindowOpen()) registry_.setWindowCounter(0);
    platform::RunReportingOutOfMemory(
        [&] {
            reference = info.create(*this);
            Metric_->setEnabled(true);
            English_->setEnabled(true);
            reference->Form_Load();
            reference->MetricCheck()->setChecked(MetricTicked());
            showSingleInstance(info, *reference, handOver);
        },
        this);
}

void Korvane::showSingleInstance(const SingleWindowKind& info, ChildWindow& window,
                                 const std::function<void(ChildWindow&)>& handOver) {
    registry_.setWindowCounter(static_cast<int16_t>(registry_.windowCounter() + 1));
    if (info.captionTextId != 0) window.setCaption(modResource::ResourceQText(info.captionTextId));
    if (handOver) handOver(window);
    if (info.needsCatalogue && dynamic_cast<LoadsWindow&>(window).zavTotalSeriesCount() == 0) {
        // Without a catalogue the window is closed unseen; its close step uncounts it.
        window.Unload();
        return;
    }
    window.Show();
    if (info.setOpen != nullptr) (registry_.*info.setOpen)(true);
}

void Korvane::EditAdd_Click() { openSingleInstance(SingleWindow::HPEdit); }
void Korvane::mnuZoneManage_Click() { openSingleInstance(SingleWindow::ZoneManage); }
void Korvane::mnuAvgBlock_Click() { openSingleInstance(SingleWindow::AvgBlock); }
void Korvane::mnuFinance_Click() { openSingleInstance(SingleWindow::Finance); }
void Korvane::mnuThermalConductivity_Click() {
    openSingleInstance(SingleWindow::ThermalConductivity);
}
void Korvane::mnuDiffCalc_Click() { openSingleInstance(SingleWindow::DiffusivityCalc); }
void Korvane::mnuEqvHours_Click() { openSingleInstance(SingleWindow::EqvHoursCalc); }
void Korvane::mnupumpPowerCalc_Click() { openSingleInstance(SingleWindow::PumpPowerCalc); }

void Korvane::Import1_Click(const QString& importFileName, int16_t fileType) {
    openSingleInstance(SingleWindow::Import1, [importFileName, fileType](ChildWindow& window) {
        auto& importer = static_cast<frmImport1&>(window);
        importer.setImportFileName(importFileName);
        importer.setFileType(fileType);
    });
}

void Korvane::mnuMonthlyLoadsImport_Click() { Import1_Click(QString(), 0); }
