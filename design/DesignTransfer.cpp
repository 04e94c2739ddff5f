// The loads transfers of the design windows: the pull takes the linked loads window's zones,
// zone file and design conditions into the window's own copy; the push puts the copy back into
// the loads window. Both write the design's project information into the loads window and
// light the link lights for a moment.
#include <QAbstractButton>
#include <QListWidget>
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

constexpr int kZoneText = 2815;      // "Zone"
constexpr int kUntitledText = 1204;  // "Untitled"
constexpr int kPauseMilliseconds = 250;

// Lets pending events of every window run while the lights are on.
void Pause() { platform::LetEventsRun(kPauseMilliseconds); }

QWidget& FormOf(LoadsWindow& loads) { return modLoads::FormOf(loads); }

// Each side names its zones by position: "Zone 1", "Zone 2", ...
std::string ZoneName(int number) {
    return modResource::ResourceText(kZoneText) + " " + std::to_string(number);
}

// Every member of a zone and its pump that the transfers carry, in both directions.
void CopyZoneMembers(const Zone& from, Zone& to) {
    for (int mode = 0; mode <= 1; ++mode) {
        for (int period = 0; period <= 3; ++period) {
            to.setGains(period, mode, from.gains(period, mode));
        }
        to.setHoursAtPeak(mode, from.hoursAtPeak(mode));
        for (int month = 0; month <= 11; ++month) {
            to.setTotalLoads(month, mode, from.totalLoads(month, mode));
            to.setPeakLoads(month, mode, from.peakLoads(month, mode));
        }
    }
    for (int mode = 0; mode <= 1; ++mode) to.setHours(mode, from.hours(mode));
    auto pump = std::make_shared<MiniPump>();
    if (const auto& source = from.pump()) {
        for (int mode = 0; mode <= 1; ++mode) {
            pump->setEfficiency(mode, source->efficiency(mode));
            pump->setWatts(mode, source->watts(mode));
            pump->setCapacity(mode, source->capacity(mode));
            pump->setFlowRate(mode, source->flowRate(mode));
            pump->setPlf(mode, source->plf(mode));
            pump->setElt(mode, source->elt(mode));
            pump->setElf(mode, source->elf(mode));
        }
        pump->setMfgName(source->mfgName());
        pump->setSeriesName(source->seriesName());
        pump->setName(source->name());
        pump->setPumpType(source->pumpType());
        pump->setNumber(source->number());
        pump->setCustomPump(source->customPump());
        pump->setNominalFlow(source->nominalFlow());
    }
    to.setDays(from.days());
    to.setTitle(from.title());
    to.setPump(std::move(pump));
}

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

// Zone `from` as the design's own copy holds it, named by its position `number` (from 1).
Zone PulledZone(const Zone& from, int number) {
    Zone copy;
    copy.setName(ZoneName(number));
    CopyZoneMembers(from, copy);
    return copy;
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
    loads.setDesignLinkID(myID());
    LightLoadsSignal(loads, 2, 4, true);
    Pause();
    if (!StillLoadsHome(*this, &loads)) {
        modFun::SetLinkLight(*this, 2, false);
        return;
    }

    TakeLoadsZones(loads);
    LightLoadsSignal(loads, 2, 4, false);
    UpdateLoadsHoursAndDays(FormOf(loads));
    WriteProjectInformationToLoads(loads);
}

void DesignWindow::TakeLoadsZones(LoadsWindow& loads) {
    const QListWidget& list = modLoads::ZoneListBox(FormOf(loads));
    const int count = list.count();
    bool changed = !(zoneCount() == count && zoneCount() != 0);
    for (int zone = 0; !changed && zone < count; ++zone) {
        changed = !SameLoads(ZoneList(zone), loads.ZoneList(zone));
    }
    ReDimZoneList(static_cast<int16_t>(count));
    setZoneCount(0);
    for (int zone = 0; zone < count; ++zone) {
        zoneAt(zone) = PulledZone(loads.ZoneList(zone), zoneCount() + 1);
        setZoneCount(static_cast<int16_t>(zoneCount() + 1));
    }

    const modLoads::LoadsPanel& panel = loads.loadsPanel();
    setZoneNumber(loads.zoneNumber());
    setActiveSeries(QString::fromStdString(panel.conditions.activeSeries));
    setWorkingZoneDirectory(loads.workingZoneDirectory());
    setWorkingFileCheck(loads.workingFileCheck());
    setWorkingZoneFile(loads.workingZoneFile());

    {
        const Running pulling(transferringLoads_);
        TakeDesignConditions(panel.conditions.flowRate, panel.conditions.inletTemp);
    }

    for (int entry = 0; entry < count; ++entry) {
        if (list.item(entry)->isSelected()) loadsSelectedZone_ = static_cast<int16_t>(entry);
    }
    // What the user changed there since it was filed is this design's change.
    zonesEdit_ = loads.zonesEdit();
    if (changed) {
        MarkResultsStale();
        // Changed zones are told again which of them are still short.
        zonesBeyondCapacitySaid_ = {};
    }
}

void DesignWindow::TransferLoadsVariablesOut() {
    if (transferRunning_) return;
    const Running running(transferRunning_);
    LoadsWindow& loads = LinkedLoads(*this);
    // Zones this design counts but does not hold must not replace the loads window's.
    if (!holdsZones()) runtime::Raise(runtime::kSubscriptOutOfRange);
    const bool anotherDesigns = loads.designLinkID() != myID();
    // The design whose zones the loads window shows takes them back first, with every key
    // typed there for it, whether the Save button is lit or not.
    if (anotherDesigns) loads.TransferCall(myID());
    if (!StillLoadsHome(*this, &loads)) return;
    LightLoadsSignal(loads, 4, 2, true);
    Pause();
    if (!StillLoadsHome(*this, &loads)) {
        modFun::SetLinkLight(*this, 4, false);
        return;
    }

    modLoads::ClearZones(loads);
    QWidget& form = FormOf(loads);
    QListWidget& list = modLoads::ZoneListBox(form);
    modLoads::ZonePanel& zones = loads.loadsPanel().zones;
    const bool zoneManager = loads.Name() == QLatin1String("frmZoneManage");
    modLoads::LoadsPanel& panel = loads.loadsPanel();
    ZonesHandedOver handed = ZonesToHandOver(panel.conditions);
    const int count = static_cast<int>(handed.zones.size());
    zones.ZoneList.clear();
    for (Zone& zone : handed.zones) {
        zones.ZoneList.push_back(std::move(zone));
        list.addItem(QString::fromStdString(zones.ZoneList.back().name()));
        if (list.selectedItems().isEmpty()) {
            if (zoneManager) {
                for (const char* name :
                     {"LORemoveCommand", "LOCopyCommand", "LORenumberCommand",
                      "LOAutoSelectAllCommand", "LOUpdatePumpsCommand", "LOSummaryCommand"}) {
                    modLoads::SetEnabled(form, name, true);
                }
            }
            for (const char* name :
                 {"LOSaveCommand", "LOClearCommand", "LOPrintCommand", "LOImportCommand"}) {
                modLoads::SetEnabled(form, name, true);
            }
        }
        ++zones.zoneCount;
    }

    const QString untitled = modResource::ResourceQText(kUntitledText) + QStringLiteral(".zon");
    const bool namesFiles = constants_.namesLoadsFiles;
    if (namesFiles) loads.setFileName(FileName().isEmpty() ? untitled : FileName());
    panel.conditions = handed.conditions;
    zones.workingFile = {workingFileCheck(), workingZoneFile().toStdString(),
                         workingZoneDirectory()};
    modLoads::SetControlText(
        modLoads::ControlNamed(form, "LOWorkingZoneText"),
        namesFiles && workingZoneFile().isEmpty() ? untitled : workingZoneFile());
    loads.SetFluidsTabbedPaneSwitchVariables();
    LightLoadsSignal(loads, 4, 2, false);

    if (count != 0) {
        // An entry remembered from a longer list shows the last zone instead.
        const int shown = std::clamp<int>(loadsSelectedZone_, 0, count - 1);
        modLoads::SnapshotZone(static_cast<int16_t>(shown), loads);
        zones.ListIndex = shown;
        list.item(shown)->setSelected(true);
    }
    loads.setZonesEdit(zonesEdit_);
    // The loads window now holds this design's zones: edits made there are this design's to
    // take back before another design pushes.
    loads.setDesignLinkID(myID());
    // A box the user left typed in for the other design shows this design's value now: the
    // typing went with the other design's zones.
    if (anotherDesigns) platform::DropTypingAway(form);
    UpdateLoadsHoursAndDays(form);
    WriteProjectInformationToLoads(loads);
}

DesignWindow::ZonesHandedOver DesignWindow::ZonesToHandOver(
    const ModLoadsIO::ZoneDesignConditions& shown) const {
    ZonesHandedOver handed{{}, shown};
    for (int zone = 0; zone < zoneNumber_; ++zone) {
        handed.zones.push_back(PulledZone(zones_[static_cast<std::size_t>(zone)], zone + 1));
    }
    const DesignConditions own = const_cast<DesignWindow*>(this)->zoneConditions();
    handed.conditions.flowRate = own.flowRate;
    handed.conditions.inletTemp = own.inletTemp;
    handed.conditions.activeSeries = activeSeries_.toStdString();
    return handed;
}

void DesignWindow::HandTypedConditionsToLoads() {
    if (settingUnits() || transferringLoads_ || !isLinked()) return;
    LoadsWindow* loads = LoadsHome();
    if (loads == nullptr || !ShowsOwnZonesIn(*loads)) return;
    ModLoadsIO::ZoneDesignConditions& shown = loads->loadsPanel().conditions;
    const DesignConditions own = zoneConditions();
    if (shown.flowRate == own.flowRate && shown.inletTemp == own.inletTemp) return;
    shown.flowRate = own.flowRate;
    shown.inletTemp = own.inletTemp;
    loads->MarkZonesEdited();
    loads->SetFluidsTabbedPaneSwitchVariables();
    // A box left typed in there shows the value typed here now, the later of the two.
    platform::DropTypingAway(FormOf(*loads));
}
