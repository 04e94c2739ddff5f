// The zone's loads boxes of both loads windows: the zone list, the reference and pump name,
// the design-day loads of the four times of day, the hours and the days per week. Each box
// stores a typed value into the selected zone in English units, replaces a value out of range
// by its reset value (the rules the zone file reader shares, ZoneFieldRules.h) and stores its
// fallback for a text that is not a number, without a message.
#include <QLineEdit>
#include <QListWidget>

#include "loads/LoadsWindowBase.h"
#include "loads/PanelControls.h"
#include "loads/ResidentialLoads.h"
#include "loads/ZoneFieldRules.h"
#include "loads/modLoads.h"
#include "platform/TrappedConnection.h"
#include "platform/TypedCount.h"
#include "runtime/FieldRule.h"
#include "runtime/Format.h"
#include "runtime/Rounding.h"
#include "runtime/UnitFactors.h"
#include "runtime/Val.h"
#include "shell/MainWindow.h"

namespace {

namespace ZoneFieldRules = modLoads::ZoneFieldRules;

constexpr double kNoDaysMarker = -1;  // a days text that is not a number, until left

QString Shown(double value, const char* pattern) {
    return QString::fromStdString(runtime::Format(value, pattern));
}

}  // namespace

void LoadsWindowBase::connectZoneInputs() {
    platform::ConnectTrapped(&modLoads::ZoneListBox(*this), &QListWidget::itemSelectionChanged,
                             this, [this] { LOZoneList_Click(); });
    onTyping(box("LOZoneReferenceText"), [this] {
        Zone* zone = selectedZone();
        if (settingUnits() || zone == nullptr) return;
        zone->setTitle(box("LOZoneReferenceText").text().toStdString());
        setUnsaved();
    });
    onTyping(box("LOPumpNameText"), [this] {
        Zone* zone = selectedZone();
        if (settingUnits() || zone == nullptr) return;
        zone->pump()->setName(box("LOPumpNameText").text().toStdString());
        setUnsaved();
    });
    for (int index = 0; index < 8; ++index) {
        onTyping(box("LOGainsText", index), [this, index] { LOGainsText_Change(index); });
        onLeave(box("LOGainsText", index), [this, index] { LOGainsText_Leave(index); });
    }
    for (int mode = 0; mode <= 1; ++mode) {
        onTyping(box("LOHoursText", mode), [this, mode] { LOHoursText_Change(mode); });
        onLeave(box("LOHoursText", mode), [this, mode] { LOHoursText_Leave(mode); });
    }
    onTyping(box("LODaysperWeekText"), [this] { LODaysperWeekText_Change(); });
    onLeave(box("LODaysperWeekText"), [this] { LODaysperWeekText_Leave(); });
    connectCommands({
        {"LOEqvHoursCommand(0)", [this] { LOEqvHoursCommand_Click(0); }},
        {"LOEqvHoursCommand(1)", [this] { LOEqvHoursCommand_Click(1); }},
    });
}

void LoadsWindowBase::LOEqvHoursCommand_Click(int index) {
    if (index == 0) korvane().mnuEqvHours_Click();
    if (index == 1) transferMonthlyResults();
}

void LoadsWindowBase::SetLoadsTabbedPaneSwitchVariables() {
    modLoads::SetLoadsPanelUnitCaptions(*this);
}

void LoadsWindowBase::ShowSelectedZone(int16_t index) { modLoads::ShowZone(index, *this); }

void LoadsWindowBase::LOZoneList_Click() {
    const int index = selectedZoneIndex();
    if (index >= 0 && index < zoneNumber()) ShowSelectedZone(static_cast<int16_t>(index));
    modLoads::EnableInputsForSet(*this);
}

void LoadsWindowBase::LOGainsText_Change(int index) {
    Zone* zone = selectedZone();
    if (settingUnits() || zone == nullptr) return;
    const int mode = index / 4;
    const int period = index % 4;
    QLineEdit& edit = box("LOGainsText", index);
    const auto typed = runtime::ParseNumber(edit.text().toStdString());
    if (!typed) {
        StoreGains(*zone, period, mode, 0);
        return;
    }
    double gains = metric() ? *typed / runtime::kKilowattsPerKBtuPerHour : *typed;
    if (runtime::ApplyFieldRule(ZoneFieldRules::kGains, gains)) {
        writeBox(edit, Shown(gains, "###0.0"));
    }
    StoreGains(*zone, period, mode, gains);
    setUnsaved();
}

bool LoadsWindowBase::showsMaximumLoads() const {
    return modLoads::ShowsMaximumLoads(modLoads::LoadsFormNamed(Name().toStdString()),
                                       ResidentialView());
}

void LoadsWindowBase::StoreGains(Zone& zone, int period, int mode, double gains) {
    if (showsMaximumLoads()) {
        modLoads::SetMaximumLoad(zone, mode, gains);
    } else {
        zone.setGains(period, mode, gains);
    }
}

void LoadsWindowBase::LOGainsText_Leave(int index) {
    Zone* zone = selectedZone();
    if (settingUnits() || zone == nullptr) return;
    // What the box shows: in the residential view the largest block, not block 1's own load.
    if (modLoads::ShownBlockLoad(*zone, index % 4, index / 4, showsMaximumLoads()) == 0) {
        writeBox(box("LOGainsText", index), Shown(0, "###0.0"));
    }
    rateForLoadsThatCame();
    setUnsaved();
}

void LoadsWindowBase::LOHoursText_Change(int mode) {
    Zone* zone = selectedZone();
    if (settingUnits() || zone == nullptr) return;
    QLineEdit& edit = box("LOHoursText", mode);
    const double typed = runtime::Val(edit.text().toStdString());
    if (ResidentialView()) {
        // A share of the year's 8760 hours; the range test takes the entry rounded to a whole
        // percent, so 100.4 passes.
        const runtime::FieldRule& rule = ZoneFieldRules::kRunningTimePercent;
        if (rule.Holds(runtime::RoundHalfEven(typed))) {
            zone->setHours(mode, typed * ZoneFieldRules::kHoursPerPercent);
        } else {
            zone->setHours(mode, rule.reset);
            writeBox(edit, Shown(rule.reset, "###0.0"));
        }
    } else {
        // Whole hours, which the box shows once left however they were written ("2.5", "1e4").
        // Hours past the window's most are a count past its limit, kept as they were before the
        // typing; below 0 the window's reset applies.
        const runtime::FieldRule& rule =
            ZoneFieldRules::HoursRule(modLoads::LoadsFormNamed(Name().toStdString()));
        const double count =
            platform::TypedCount(edit, typed, zone->hours(mode), {.highest = rule.high});
        const double hours = rule.Applied(count);
        zone->setHours(mode, hours);
        if (hours != count) writeBox(edit, Shown(hours, "###0"));
    }
    setUnsaved();
}

void LoadsWindowBase::LOHoursText_Leave(int mode) {
    Zone* zone = selectedZone();
    if (zone == nullptr || zone->hours(mode) != 0) return;
    writeBox(box("LOHoursText", mode), Shown(0, "###0"));
}

void LoadsWindowBase::LODaysperWeekText_Change() {
    Zone* zone = selectedZone();
    if (settingUnits() || zone == nullptr) return;
    QLineEdit& edit = box("LODaysperWeekText");
    const auto typed = runtime::ParseNumber(edit.text().toStdString());
    if (!typed) {
        zone->setDays(kNoDaysMarker);
        return;
    }
    double days = *typed;
    if (runtime::ApplyFieldRule(ZoneFieldRules::kDays, days)) {
        writeBox(edit, Shown(days, "###0.0"));
    }
    zone->setDays(days);
    setUnsaved();
}

void LoadsWindowBase::LODaysperWeekText_Leave() {
    Zone* zone = selectedZone();
    if (zone == nullptr || zone->days() != kNoDaysMarker) return;
    // As a number outside the week would.
    zone->setDays(ZoneFieldRules::kDays.reset);
    writeBox(box("LODaysperWeekText"), Shown(zone->days(), "###0.0"));
}
