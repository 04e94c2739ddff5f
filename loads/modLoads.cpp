#include "loads/modLoads.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <algorithm>

#include "shell/LoadsWindow.h"
#include "loads/LoadsPanel.h"
#include "loads/LoadsPanelCaptions.h"
#include "loads/ModLoadsIO.h"
#include "loads/MonthlyLoadBuffers.h"
#include "loads/PanelControls.h"
#include "loads/ZoneDisplay.h"
#include "loads/ZoneListOperations.h"
#include "platform/Dialogs.h"
#include "platform/TextWhenLeft.h"

namespace modLoads {

namespace {

// The zone manager's list buttons.
constexpr const char* kListCommands[] = {"LOCopyCommand",          "LORemoveCommand",
                                         "LORenumberCommand",      "LOSummaryCommand",
                                         "LOAutoSelectAllCommand", "LOUpdatePumpsCommand"};
// The buttons that need zones in either window.
constexpr const char* kZoneCommands[] = {"LOClearCommand", "LOPrintCommand", "LOImportCommand"};

LoadsForm FormKind(const LoadsWindow& window) {
    return LoadsFormNamed(window.Name().toStdString());
}

bool IsMetric(const LoadsWindow& window) {
    const QCheckBox* metric = window.MetricCheck();
    if (metric == nullptr) runtime::Raise(runtime::kMemberNotFound);
    return metric->isChecked();
}

// Sets settingUnits while code fills the panel; a flag that was already set stays for the
// caller that set it.
class FillingPanel {
public:
    explicit FillingPanel(LoadsWindow& window) : window_(window), wasSet_(window.settingUnits()) {
        if (!wasSet_) window_.setSettingUnits(true);
    }
    ~FillingPanel() {
        if (!wasSet_) window_.setSettingUnits(false);
    }
    FillingPanel(const FillingPanel&) = delete;
    FillingPanel& operator=(const FillingPanel&) = delete;

private:
    LoadsWindow& window_;
    bool wasSet_;
};

void SetAll(const QWidget& form, const auto& names, bool enabled) {
    for (const char* name : names) SetEnabled(form, name, enabled);
}

// The list shows the panel's zone names; the entries' selection goes with the rebuild, so the
// window's list handler does not run for it.
void FillZoneList(const QWidget& form, const ZonePanel& zones) {
    QListWidget& list = ZoneListBox(form);
    const QSignalBlocker blocker(list);
    list.clear();
    for (const Zone& zone : zones.ZoneList) list.addItem(QString::fromStdString(zone.name()));
}

// Marks `entry` as the one selected entry; the window's list handler shows it.
void SelectEntry(const QWidget& form, int entry) {
    if (entry < 0) return;
    ZoneListBox(form).setCurrentRow(entry, QItemSelectionModel::ClearAndSelect);
}

void SetWorkingZoneText(const QWidget& form, const std::string& text) {
    SetControlText(ControlNamed(form, "LOWorkingZoneText"), QString::fromStdString(text));
}

// The inputs of a set beside its zones: the design loop conditions and the zone manager's
// catalogue page (the series and the entering load temperatures).
constexpr const char* kSetInputs[] = {"LOInletTempText(0)", "LOInletTempText(1)", "FLFlowRateText",
                                      "HPFrame(1)", "HPFrame(2)"};
// The frames of the zone shown: its loads, hours and days, its unit's rows, lists and load-side
// boxes, and the average block loads window's monthly grid.
constexpr const char* kZoneInputs[] = {"LOZoneFrame", "LOMonthlyLoadsFrame"};

// Empties the boxes of `frame` without running a Change handler; a list keeps the entry it
// names.
void EmptyBoxes(const QWidget& frame) {
    for (QLineEdit* box : frame.findChildren<QLineEdit*>()) {
        if (qobject_cast<QComboBox*>(box->parentWidget()) != nullptr) continue;
        const QSignalBlocker blocker(box);
        box->clear();
    }
}

// The list's selected entry as the operations take it: the current entry while it is
// selected, else the first selected one, else none.
void TakeSelection(LoadsWindow& window) {
    const QListWidget& list = ZoneListBox(FormOf(window));
    int selected = -1;
    if (list.currentItem() != nullptr && list.currentItem()->isSelected()) {
        selected = list.currentRow();
    } else {
        for (int row = 0; row < list.count() && selected < 0; ++row) {
            if (list.item(row)->isSelected()) selected = row;
        }
    }
    window.loadsPanel().zones().ListIndex = selected;
}

}  // namespace

KeysTaken KeysTakenFor(LoadsWindow& window) {
    const ZoneSet& shown = *window.loadsPanel().shown;
    if (shown.leftBehind) return {};
    const QListWidget& list = ZoneListBox(FormOf(window));
    const int zones = std::min<int>(list.count(), shown.zones.zoneNumber());
    bool selected = false;
    for (int row = 0; row < zones && !selected; ++row) selected = list.item(row)->isSelected();
    return {.conditions = true, .zone = selected};
}

void EnableInputsForSet(LoadsWindow& window) {
    const QWidget& form = FormOf(window);
    const KeysTaken keys = KeysTakenFor(window);
    for (const char* name : kSetInputs) {
        if (auto* input = form.findChild<QWidget*>(QString::fromLatin1(name))) {
            input->setEnabled(keys.conditions);
        }
    }
    for (const char* name : kZoneInputs) {
        auto* frame = form.findChild<QWidget*>(QString::fromLatin1(name));
        if (frame == nullptr) continue;
        frame->setEnabled(keys.zone);
        if (!keys.zone) EmptyBoxes(*frame);
    }
}

bool ShowsValue(LoadsWindow& window, const QWidget& box) {
    const QWidget& form = FormOf(window);
    for (const char* name : kZoneInputs) {
        const auto* frame = form.findChild<const QWidget*>(QString::fromLatin1(name));
        if (frame != nullptr && frame->isAncestorOf(&box)) return KeysTakenFor(window).zone;
    }
    return true;
}

void ApplyListOutcome(LoadsWindow& window, const ListOutcome& outcome) {
    const QWidget& form = FormOf(window);
    // A list operation (New, Open) starts a set the user keys into.
    if (outcome.change != ListChange::kNone) window.loadsPanel().shown->leftBehind = false;
    const bool zoneManager = FormKind(window) == LoadsForm::frmZoneManage;
    const ZonePanel& zones = window.loadsPanel().zones();
    if (outcome.message) {
        ShowCatalogueFault(*outcome.message, window.loadsPanel().faultsTold, &FormOf(window));
    }

    switch (outcome.change) {
        case ListChange::kNone:
            return;
        case ListChange::kFirstZone:
            if (zoneManager) SetAll(form, kListCommands, true);
            SetAll(form, kZoneCommands, true);
            if (!zoneManager) SetEnabled(form, "LONewCommand", false);
            break;
        case ListChange::kEmptied:
            SetVisible(form, "LOZoneFrame", false);
            SetAll(form, kListCommands, false);
            SetAll(form, kZoneCommands, false);
            break;
        case ListChange::kCleared:
            if (zoneManager) {
                SetAll(form, kListCommands, false);
            } else {
                SetVisible(form, "LOMonthlyLoadsFrame", false);
            }
            SetEnabled(form, "LONewCommand", true);
            SetAll(form, kZoneCommands, false);
            SetVisible(form, "LOZoneFrame", false);
            break;
        case ListChange::kChanged:
        case ListChange::kOpened:
            break;
    }
    FillZoneList(form, zones);
    if (outcome.workingZoneText) SetWorkingZoneText(form, *outcome.workingZoneText);
    const bool zonesRemain =
        outcome.change == ListChange::kFirstZone || outcome.change == ListChange::kChanged;
    if (zonesRemain) {
        window.MarkZonesEdited();
    } else {
        // No zones are left to save.
        window.setZonesEdit({false, ModLoadsIO::NextZonesEdit()});
    }
    SelectEntry(form, outcome.selectEntry);
    if (outcome.snapshot) SnapshotZone(static_cast<int16_t>(outcome.selectEntry), window);
    EnableInputsForSet(window);
}

void ShowZone(int16_t index, LoadsWindow& window) {
    const QWidget& form = FormOf(window);
    const LoadsPanel& panel = window.loadsPanel();
    if (index < 0 || index >= panel.zones().zoneNumber()) {
        runtime::Raise(runtime::kSubscriptOutOfRange);
    }
    ZoneDisplayOptions options;
    options.form = FormKind(window);
    options.metric = IsMetric(window);
    options.residential = window.ResidentialView();
    options.yearTotal = panel.yearTotal;
    const ModLoadsIO::MonthlyLoadBuffers& buffers = ModLoadsIO::MonthlyBuffers();
    options.monthlyPeakMax = {buffers.monthlyPeakMax(0), buffers.monthlyPeakMax(1)};
    const ZoneDisplay display = BuildZoneDisplay(
        panel.zones().ZoneList[static_cast<std::size_t>(index)], options, ResourceText);

    SetVisible(form, "LOSelectFrame", false);
    SetVisible(form, "LODetailsFrame", false);
    const FillingPanel filling(window);
    WritePanelTexts(form, display.texts);
    auto* custom = qobject_cast<QCheckBox*>(&ControlNamed(form, "LOCustomPumpCheck"));
    if (custom == nullptr) runtime::Raise(runtime::kMemberNotFound);
    custom->setChecked(display.customPumpValue == 1);
    SetVisible(form, "LOInletAirFrame", display.airFrameVisible);
    SetVisible(form, "LOInletWaterFrame", display.waterFrameVisible);
    for (const auto& [name, bold] : display.peakBold) {
        QWidget& peak = ControlNamed(form, name);
        QFont font = peak.font();
        font.setBold(bold);
        peak.setFont(font);
    }
}

void SnapshotZone(int16_t index, LoadsWindow& window) {
    SetVisible(FormOf(window), "LOZoneFrame", true);
    ShowZone(index, window);
}

void AddZone(LoadsWindow& window) {
    // The zone shown gives way to the new one with what its box in use keeps.
    window.CommitBoxInUse();
    TakeSelection(window);
    LoadsPanel& panel = window.loadsPanel();
    ApplyListOutcome(window, modLoads::AddZone(panel.zones(), FormKind(window), panel.catalogue,
                                               panel.PumpList, panel.conditions(), ResourceText));
}

void CopyZone(LoadsWindow& window) {
    TakeSelection(window);
    ApplyListOutcome(window, modLoads::CopyZone(window.loadsPanel().zones(), ResourceText));
}

void RemoveZone(LoadsWindow& window) {
    TakeSelection(window);
    ApplyListOutcome(window, modLoads::RemoveZone(window.loadsPanel().zones(), ResourceText));
}

void RenumberZones(LoadsWindow& window) {
    TakeSelection(window);
    ApplyListOutcome(window, modLoads::RenumberZones(window.loadsPanel().zones(), ResourceText));
}

void ClearZones(LoadsWindow& window) {
    ApplyListOutcome(window, modLoads::ClearZones(window.loadsPanel().zones()));
    window.SetFluidsTabbedPaneVariables();
    window.SetFluidsTabbedPaneSwitchVariables();
}

void ShowZoneSet(LoadsWindow& window, std::shared_ptr<ZoneSet> set) {
    // What was typed for the set shown so far is that set's, by its box's rule.
    window.CommitBoxInUse();
    LoadsPanel& panel = window.loadsPanel();
    const QWidget& form = FormOf(window);
    // The set left keeps the entry selected in it.
    TakeSelection(window);
    panel.shown = std::move(set);
    const FillingPanel filling(window);
    const ZonePanel& zones = panel.zones();
    const bool any = zones.zoneNumber() != 0;
    const bool zoneManager = FormKind(window) == LoadsForm::frmZoneManage;
    if (zoneManager) SetAll(form, kListCommands, any);
    SetAll(form, kZoneCommands, any);
    if (!zoneManager) SetEnabled(form, "LONewCommand", !any);
    SetVisible(form, "LOZoneFrame", any);
    FillZoneList(form, zones);
    SetWorkingZoneText(form, zones.workingFile.workingZoneFile);
    window.SetFluidsTabbedPaneSwitchVariables();
    // The conditions the zone manager's catalogue page shows are the set's too.
    if (zoneManager) window.SetHeatPumpTabbedPaneSwitchVariables();
    if (any) {
        const int entry = std::clamp(zones.ListIndex, 0, zones.zoneNumber() - 1);
        SelectEntry(form, entry);
        SnapshotZone(static_cast<int16_t>(entry), window);
    }
    EnableInputsForSet(window);
    ShowFiling(window);
    // A box typed in and not left shows the value of the set now shown: its text went with
    // the set it was typed for.
    platform::DropTypingAway(const_cast<QWidget&>(form));
}

void ShowFiling(LoadsWindow& window) {
    const ZoneSet& shown = *window.loadsPanel().shown;
    // Nothing to save without zones.
    SetEnabled(FormOf(window), "LOSaveCommand", shown.unsaved && shown.zones.zoneNumber() != 0);
}

void ShowFiled(LoadsWindow& window) {
    ShowFiling(window);
    SetWorkingZoneText(FormOf(window), window.loadsPanel().zones().workingFile.workingZoneFile);
}

void SetLoadsPanelCaptions(LoadsWindow& window) {
    const QWidget& form = FormOf(window);
    const FillingPanel filling(window);
    WritePanelTexts(form, LoadsPanelCaptions(FormKind(window), ResourceText));
    // While a design reopens its zone file an empty pump name stays empty for the file to fill,
    // and so does the name of no zone.
    QWidget& pumpName = ControlNamed(form, "LOPumpNameText");
    if (CurrentText(pumpName).isEmpty() && !window.openCall() && ShowsValue(window, pumpName)) {
        SetControlText(pumpName, QString::fromStdString(ResourceText(kSelectText)));
    }
}

void SetLoadsPanelUnitCaptions(LoadsWindow& window) {
    WritePanelTexts(FormOf(window), LoadsPanelUnitCaptions(FormKind(window), IsMetric(window),
                                                           window.ResidentialView(), ResourceText));
}

}  // namespace modLoads
