/*
 * Copies zones and link data between a design window and its loads window. Pull and push take the
 * same path: claim the transferring flag, fetch the loads home, light a pair of lamps, let events
 * run in Pause, check that the home still stands, then rebuild the receiving zones one by one
 * through CopyZoneMembers. LoadsTransferState ties the two together: the pull notes the selected
 * entry and the state of the save command, and the push puts both back. Because events run in the
 * middle, nothing learned about the loads window before the pause may be relied on after it
 * without StillLoadsHome.
 */
#include "design/DesignLoadsTransfer.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <algorithm>
#include <memory>

#include "app/ChildWindow.h"
#include "app/LoadsWindow.h"
#include "app/modResource.h"
#include "design/DesignWindow.h"
#include "loads/LoadsPanel.h"
#include "loads/PanelControls.h"
#include "loads/link/modFun.h"
#include "loads/modLoads.h"
#include "runtime/RunTimeError.h"

namespace {

constexpr int kZoneText = 2815;      // "Zone"
constexpr int kUntitledText = 1204;  // "Untitled"
constexpr int kPauseMilliseconds = 250;

// Lets pending events of every window run while the lights are on.
void Pause() {
    QElapsedTimer timer;
    timer.start();
    // processEvents returns early once nothing is pending, so the loop keeps calling it until the
    // time is up. User input is handled here too, so a handler may close a window or ask for
    // another transfer.
    while (timer.elapsed() < kPauseMilliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

// Each side names its zones by position: "Zone 1", "Zone 2", ...
std::string ZoneName(int number) {
    return modResource::ResourceText(kZoneText) + " " + std::to_string(number);
}

// Every member of a zone and its pump that the transfers carry, in both directions.
void CopyZoneMembers(const Zone& from, Zone& to) {
    // A member added to Zone that should travel has to be copied here; if a change in it should
    // also make the results stale, it has to be compared in SameLoads as well.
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
    // The pump is held by shared pointer, so the copy gets a new object; sharing it would let an
    // edit on one side change the other. A zone without a pump gives its copy a default one.
    auto pump = std::make_shared<MiniPump>();
    if (const auto& source = from.pump()) *pump = *source;
    to.setDays(from.days());
    to.setTitle(from.title());
    to.setPump(std::move(pump));
}

// The members whose difference makes the taken loads new to the sizing.
bool SameLoads(const Zone& a, const Zone& b) {
    // Compares exactly, with no tolerance. The title, hours at peak and monthly loads are copied
    // by the transfers but not compared, so a difference in those alone does not count as a
    // change.
    for (int mode = 0; mode <= 1; ++mode) {
        for (int period = 0; period <= 3; ++period) {
            if (a.gains(period, mode) != b.gains(period, mode)) return false;
        }
        if (a.hours(mode) != b.hours(mode)) return false;
    }
    if (a.days() != b.days()) return false;
    const MiniPump* p = a.pump().get();
    const MiniPump* q = b.pump().get();
    // Two zones without pumps are the same here; one with and one without differ. Past this line
    // both pointers can be followed.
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

void ShowHoursAndDays(QWidget& form, bool visible) {
    for (const char* name : {"LOHoursText(0)", "LOHoursText(1)", "LODaysperWeekText",
                             "LOLoadsLabel(1)", "LODaysperWeekLabel(0)"}) {
        // A form that lacks one of these controls is passed over.
        if (auto* control = form.findChild<QWidget*>(QString::fromUtf8(name))) {
            control->setVisible(visible);
        }
    }
}

// False when the loads window went away, or stopped being this window's, while the lights were
// on and other windows' events ran.
bool StillLoadsHome(const DesignWindow& window, LoadsWindow* home) {
    // The pointers are compared before home is used, so a window the design has already let go is
    // not touched.
    if (window.LoadsHome() != home) return false;
    const auto* child = dynamic_cast<const ChildWindow*>(home);
    // A loads window that is not a ChildWindow has no unloaded state to ask for and counts as
    // still there.
    return child == nullptr || !child->Unloaded();
}

QDate QDateOf(const runtime::Date& date) {
    // QDate turns a day that does not exist into an invalid date instead of failing.
    return QDate(static_cast<int>(date.year()), static_cast<int>(unsigned(date.month())),
                 static_cast<int>(unsigned(date.day())));
}

// Goes from the design to the loads window only; the pull calls it too, although its zones travel
// the other way.
void WriteProjectInformation(const DesignWindow& window, LoadsWindow& loads) {
    const ProjectInformation& info = window.projectInformation();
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

// The lamp numbers mirror each other: a pull lights 2 on the design and 4 on the loads window, a
// push 4 and 2.
void Lights(DesignWindow& window, LoadsWindow& loads, int own, int theirs, bool on) {
    modFun::SetLinkLight(window, own, on);
    modFun::SetLinkLight(modLoads::FormOf(loads), theirs, on);
}

// Clears the flag on every way out, exceptions included. It sets false rather than the earlier
// value, so it may only be made once the flag has been found false, as both transfers do.
struct Guard {
    bool& flag;
    explicit Guard(bool& f) : flag(f) { flag = true; }
    ~Guard() { flag = false; }
};

}  // namespace

bool PullLoads(DesignWindow& window, LoadsTransferState& state,
               const LoadsTransferOptions& options) {
    // Reached when an event run during Pause asks for a transfer again. The caller gets the same
    // false as for unchanged zones.
    if (state.transferring) return false;
    const Guard guard(state.transferring);
    LoadsWindow* home = window.LoadsHome();
    if (home == nullptr) runtime::Raise(runtime::kObjectNotSet);
    LoadsWindow& loads = *home;
    loads.setDesignLinkID(window.myID());
    Lights(window, loads, 2, 4, true);
    Pause();
    if (!StillLoadsHome(window, home)) {
        // Only the design's own lamp is put out, since the loads window may be gone.
        modFun::SetLinkLight(window, 2, false);
        return false;
    }

    const QListWidget& list = modLoads::ZoneListBox(modLoads::FormOf(loads));
    const int count = list.count();
    // Starts as changed when the counts differ or the design holds no zones; 0 held and 0 listed
    // therefore also reports a change. Only equal, non-zero counts lead to the comparison zone by
    // zone.
    bool changed = !(window.zoneCount() == count && window.zoneCount() != 0);
    for (int zone = 0; !changed && zone < count; ++zone) {
        changed = !SameLoads(window.ZoneList(zone), loads.ZoneList(zone));
    }
    // The comparison above must be finished by now, because the design's old zones are overwritten
    // from here on.
    window.ReDimZoneList(static_cast<int16_t>(count));
    window.setZoneCount(0);
    for (int zone = 0; zone < count; ++zone) {
        Zone copy;
        // The name comes from the running count, which was reset to 0 and grows with each zone, so
        // the first is number 1. The source's name is not carried over.
        copy.setName(ZoneName(window.zoneCount() + 1));
        CopyZoneMembers(loads.ZoneList(zone), copy);
        window.zoneAt(zone) = std::move(copy);
        window.setZoneCount(static_cast<int16_t>(window.zoneCount() + 1));
    }

    const modLoads::LoadsPanel& panel = loads.loadsPanel();
    // PushLoads takes its number of zones from this value, not from zoneCount.
    window.setZoneNumber(loads.zoneNumber());
    window.setActiveSeries(QString::fromStdString(panel.conditions.activeSeries));
    window.setWorkingZoneDirectory(loads.workingZoneDirectory());
    window.setWorkingFileCheck(loads.workingFileCheck());
    window.setWorkingZoneFile(loads.workingZoneFile());
    // Calling an empty std::function would throw, so a window may leave this option unset.
    if (options.takeConditions) {
        options.takeConditions(panel.conditions.flowRate, panel.conditions.inletTemp);
    }

    Lights(window, loads, 2, 4, false);
    for (int entry = 0; entry < count; ++entry) {
        // With several entries selected the last one wins: 1 and 3 give 3. With none selected the
        // index from an earlier pull stays.
        if (list.item(entry)->isSelected()) state.selectedZoneIndex = static_cast<int16_t>(entry);
    }
    state.loadsSaveEnabled = loads.LOSaveCommand()->isEnabled();
    ShowHoursAndDays(modLoads::FormOf(loads), options.showHoursAndDays);
    WriteProjectInformation(window, loads);
    return changed;
}

void PushLoads(DesignWindow& window, LoadsTransferState& state,
               const LoadsTransferOptions& options) {
    if (state.transferring) return;
    const Guard guard(state.transferring);
    LoadsWindow* home = window.LoadsHome();
    if (home == nullptr) runtime::Raise(runtime::kObjectNotSet);
    LoadsWindow& loads = *home;
    // The design whose zones the loads window shows takes their unsaved changes first.
    if (loads.LOSaveCommand()->isEnabled() && loads.designLinkID() != window.myID()) {
        loads.TransferCall(window.myID());
    }
    // TransferCall may have changed the link, so the home is checked before the lamps as well as
    // after the pause. No lamp is lit yet, so there is none to put out.
    if (!StillLoadsHome(window, home)) return;
    Lights(window, loads, 4, 2, true);
    Pause();
    if (!StillLoadsHome(window, home)) {
        modFun::SetLinkLight(window, 4, false);
        return;
    }

    // The loads window's zones can be dropped because the push reads from the design's own copy.
    modLoads::ClearZones(loads);
    QWidget& form = modLoads::FormOf(loads);
    QListWidget& list = modLoads::ZoneListBox(form);
    modLoads::ZonePanel& zones = loads.loadsPanel().zones;
    const bool zoneManager = loads.Name() == QLatin1String("frmZoneManage");
    const int count = window.zoneNumber();
    zones.ZoneList.clear();
    window.setZoneCount(0);
    for (int zone = 0; zone < count; ++zone) {
        Zone copy;
        copy.setName(ZoneName(window.zoneCount() + 1));
        CopyZoneMembers(window.ZoneList(zone), copy);
        zones.ZoneList.push_back(std::move(copy));
        list.addItem(QString::fromStdString(zones.ZoneList.back().name()));
        // Nothing in this loop selects an entry. With no zones to push, the loop is skipped and
        // these commands are not enabled here.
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
        window.setZoneCount(static_cast<int16_t>(window.zoneCount() + 1));
    }

    const QString untitled = modResource::ResourceQText(kUntitledText) + QStringLiteral(".zon");
    if (options.pushFileNames) {
        loads.setFileName(window.FileName().isEmpty() ? untitled : window.FileName());
    }
    modLoads::LoadsPanel& panel = loads.loadsPanel();
    panel.conditions.activeSeries = window.activeSeries().toStdString();
    zones.workingFile = {window.workingFileCheck(), window.workingZoneFile().toStdString(),
                         window.workingZoneDirectory()};
    // Only the text shown falls back to the untitled name; zones.workingFile above keeps the empty
    // one.
    const QString shownFile = options.pushFileNames && window.workingZoneFile().isEmpty()
                                  ? untitled
                                  : window.workingZoneFile();
    modLoads::SetControlText(modLoads::ControlNamed(form, "LOWorkingZoneText"), shownFile);
    panel.conditions.flowRate = options.flowRate;
    panel.conditions.inletTemp = options.inletTemp;
    loads.SetFluidsTabbedPaneSwitchVariables();
    Lights(window, loads, 4, 2, false);

    // Also guards the clamp, whose upper bound would be -1 for an empty list. A remembered index
    // of 5 with 3 zones shows entry 2.
    if (count != 0) {
        // An entry remembered from a longer list shows the last zone instead.
        const int shown = std::clamp<int>(state.selectedZoneIndex, 0, count - 1);
        modLoads::SnapshotZone(static_cast<int16_t>(shown), loads);
        zones.ListIndex = shown;
        list.item(shown)->setSelected(true);
    }
    // Comes after the loop, which turned the save command on; this puts back the state the last
    // pull found.
    loads.LOSaveCommand()->setEnabled(state.loadsSaveEnabled);
    ShowHoursAndDays(form, options.showHoursAndDays);
    WriteProjectInformation(window, loads);
}
