// The loads transfers of the design windows: the pull takes the design conditions of the
// design's zone set into its own boxes and notes a change of its loads; the push makes the
// linked loads window show the design's set, which it then edits in place. Both write the
// design's project information into the loads window and light the link lights for a moment.
#include <QAbstractButton>
#include <QPointer>
#include <algorithm>
#include <memory>

#include "shell/ChildWindow.h"
#include "shell/MainWindow.h"
#include "shell/LoadsWindow.h"
#include "shell/modResource.h"
#include "design/DesignWindow.h"
#include "loads/LoadsPanel.h"
#include "loads/PanelControls.h"
#include "loads/link/modFun.h"
#include "loads/modLoads.h"
#include "platform/EventWait.h"
#include "platform/TextWhenLeft.h"
#include "runtime/RunTimeError.h"

namespace {

constexpr int kUntitledText = 1204;  // "Untitled"
constexpr int kPauseMilliseconds = 250;

// Lets pending events of every window run while the lights are on.
void Pause() { platform::LetEventsRun(kPauseMilliseconds); }

QWidget& FormOf(LoadsWindow& loads) { return modLoads::FormOf(loads); }

// The members whose difference makes the taken loads new to the sizing.
bool SameLoads(const Zone& a, const Zone& b) {
    for (int mode = 0; mode <= 1; ++mode) {
        for (int period = 0; period <= 3; ++period) {
            if (a.gains(period, mode) != b.gains(period, mode)) return false;
        }
        if (a.hours(mode) != b.hours(mode)) return false;
    }
    if (a.days() != b.days()) return false;
    const MiniPump* p = a.pump().get();
    const MiniPump* q = b.pump().get();
    if (p == nullptr || q == nullptr) return p == q;
    for (int mode = 0; mode <= 1; ++mode) {
        if (p->efficiency(mode) != q->efficiency(mode) || p->watts(mode) != q->watts(mode) ||
            p->capacity(mode) != q->capacity(mode) || p->flowRate(mode) != q->flowRate(mode) ||
            p->plf(mode) != q->plf(mode) || p->elt(mode) != q->elt(mode) ||
            p->elf(mode) != q->elf(mode)) {
            return false;
        }
    }
    return p->number() == q->number() && p->nominalFlow() == q->nominalFlow();
}

bool SameLoads(const std::vector<Zone>& a, const std::vector<Zone>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const Zone& x, const Zone& y) { return SameLoads(x, y); });
}

// The loads window of the link; run-time error 91 without one.
LoadsWindow& LinkedLoads(const DesignWindow& window) {
    LoadsWindow* home = window.LoadsHome();
    if (home == nullptr) runtime::Raise(runtime::kObjectNotSet);
    return *home;
}

// False when the loads window went away, or stopped being this window's, while the lights were
// on and other windows' events ran.
bool StillLoadsHome(const DesignWindow& window, LoadsWindow* home) {
    if (window.LoadsHome() != home) return false;
    const auto* child = dynamic_cast<const ChildWindow*>(home);
    return child == nullptr || !child->Unloaded();
}

QDate QDateOf(const runtime::Date& date) {
    return QDate(static_cast<int>(date.year()), static_cast<int>(unsigned(date.month())),
                 static_cast<int>(unsigned(date.day())));
}

}  // namespace

void DesignWindow::LightLoadsSignal(LoadsWindow& loads, int own, int theirs, bool on) {
    modFun::SetLinkLight(*this, own, on);
    modFun::SetLinkLight(FormOf(loads), theirs, on);
}

void DesignWindow::AnimateCalculateLights() {
    // The animation lets events through, among them one that closes the loads window.
    const QPointer<QWidget> loads = dynamic_cast<QWidget*>(LoadsHome());
    modFun::AnimateLinkLights(*this, 0);
    if (loads) modFun::AnimateLinkLights(*loads, 0);
    modFun::AnimateLinkLights(*this, 1);
}

void DesignWindow::ShowLoadsHoursAndDays(QWidget& loadsForm, bool visible) {
    for (const char* name : {"LOHoursText(0)", "LOHoursText(1)", "LODaysperWeekText",
                             "LOLoadsLabel(1)", "LODaysperWeekLabel(0)"}) {
        if (auto* control = loadsForm.findChild<QWidget*>(QString::fromUtf8(name))) {
            control->setVisible(visible);
        }
    }
}

void DesignWindow::UpdateLoadsHoursAndDays(QWidget& loadsForm) {
    if (constants_.usesLoadsHoursInBothViews || !korvane().ResidentialView()) {
        ShowLoadsHoursAndDays(loadsForm, true);
    }
}

void DesignWindow::WriteProjectInformationToLoads(LoadsWindow& loads) {
    const ProjectInformation& info = projectInformation();
    LoadsProjectInformation& to = loads.projectInformation();
    const auto q = [](const std::string& text) { return QString::fromStdString(text); };
    to.projectName = q(info.projectName);
    to.designerName = q(info.designerName);
    to.clientName = q(info.clientName);
    to.addressLine1 = q(info.addressLine1);
    to.addressLine2 = q(info.addressLine2);
    to.city = q(info.city);
    to.state = q(info.state);
    to.zip = q(info.zip);
    to.country = q(info.country);
    to.phone = q(info.phone);
    to.fax = q(info.fax);
    to.email = q(info.email);
    to.currentDate = QDateOf(info.currentDate);
    to.projectStartDate = QDateOf(info.projectStartDate);
}

// A transfer asked for while one of the same window runs (from the events let through while
// the lights are on) is not started.
void DesignWindow::TransferLoadsVariablesIn() {
    if (transferRunning_) return;
    const Running running(transferRunning_);
    LoadsWindow& loads = LinkedLoads(*this);
    LightLoadsSignal(loads, 2, 4, true);
    Pause();
    if (!StillLoadsHome(*this, &loads)) {
        modFun::SetLinkLight(*this, 2, false);
        return;
    }

    // The design takes what a box typed there and not left keeps, never the keys on the way.
    loads.CommitBoxInUse();
    TakeLoadsZones();
    LightLoadsSignal(loads, 2, 4, false);
    if (!ShowsOwnZonesIn(loads)) return;
    UpdateLoadsHoursAndDays(FormOf(loads));
    WriteProjectInformationToLoads(loads);
}

void DesignWindow::TakeLoadsZones() {
    const std::vector<Zone>& zones = zoneSet_->zones.ZoneList;
    const bool changed = zones.empty() || !SameLoads(zonesTaken_, zones);
    zonesTaken_ = modLoads::OwnCopies(zones);
    zonesCounted_.reset();
    {
        const Running pulling(transferringLoads_);
        TakeDesignConditions(zoneSet_->conditions.flowRate, zoneSet_->conditions.inletTemp);
    }
    if (changed) {
        MarkResultsStale();
        // Changed zones are told again which of them are still short.
        zonesBeyondCapacitySaid_ = {};
    }
}

void DesignWindow::TakeTypedZoneConditions() {
    const Running pulling(transferringLoads_);
    TakeDesignConditions(zoneSet_->conditions.flowRate, zoneSet_->conditions.inletTemp);
}

void DesignWindow::KeepOwnConditionsInSet() {
    const DesignConditions own = zoneConditions();
    zoneSet_->conditions.flowRate = own.flowRate;
    zoneSet_->conditions.inletTemp = own.inletTemp;
}

void DesignWindow::TransferLoadsVariablesOut() {
    if (transferRunning_) return;
    const Running running(transferRunning_);
    LoadsWindow& loads = LinkedLoads(*this);
    LightLoadsSignal(loads, 4, 2, true);
    Pause();
    if (!StillLoadsHome(*this, &loads)) {
        modFun::SetLinkLight(*this, 4, false);
        return;
    }

    ShowZonesIn(loads);
    LightLoadsSignal(loads, 4, 2, false);
}

void DesignWindow::ShowZonesIn(LoadsWindow& loads) {
    modLoads::ShowZoneSet(loads, zoneSet_);
    loads.setDesignLinkID(myID());
    loads.setLinkedDesign(this);
    const QString untitled = modResource::ResourceQText(kUntitledText) + QStringLiteral(".zon");
    if (constants_.namesLoadsFiles) {
        loads.setFileName(FileName().isEmpty() ? untitled : FileName());
        if (workingZoneFile().isEmpty()) {
            modLoads::SetControlText(modLoads::ControlNamed(FormOf(loads), "LOWorkingZoneText"),
                                     untitled);
        }
    }
    UpdateLoadsHoursAndDays(FormOf(loads));
    WriteProjectInformationToLoads(loads);
}

void DesignWindow::HandTypedConditionsToLoads() {
    if (settingUnits() || transferringLoads_) return;
    ModLoadsIO::ZoneDesignConditions& own = zoneSet_->conditions;
    const DesignConditions typed = zoneConditions();
    if (own.flowRate == typed.flowRate && own.inletTemp == typed.inletTemp) return;
    own.flowRate = typed.flowRate;
    own.inletTemp = typed.inletTemp;
    MarkZoneSetEdited();
    LoadsWindow* loads = LoadsShowingOwnZones();
    if (loads == nullptr) return;
    loads->SetFluidsTabbedPaneSwitchVariables();
    // A box left typed in there shows the value typed here now, the later of the two.
    platform::DropTypingAway(FormOf(*loads));
}
