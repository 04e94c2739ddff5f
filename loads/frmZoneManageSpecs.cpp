// The zone manager's pump detail boxes: capacity, power, COP (EER in English cooling),
// source flow and part-load factor per mode, the number of units, the load-side entering
// temperatures and flows, and the Custom Pump box. A typed pump value or unit count
// makes the zone's pump a custom one; the load-side values are used at the next catalogue
// rating. Values are stored in English units; a text that is not a number stores 0 (or the
// marker -1 on the load side), a value out of range its reset value (the rules the zone file
// reader shares, ZoneFieldRules.h), without a message.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <string_view>

#include "loads/PumpValueBoxes.h"
#include "loads/ZoneFieldRules.h"
#include "loads/frmZoneManage.h"
#include "platform/TrappedConnection.h"
#include "platform/TypedCount.h"
#include "runtime/Format.h"
#include "runtime/UnitFactors.h"
#include "runtime/Val.h"
#include "shell/modResource.h"

namespace {

namespace ZoneFieldRules = modLoads::ZoneFieldRules;

constexpr double kLitresPerSecondPerCfm = 0.4719474;
constexpr double kNotANumber = -1;  // a load-side text that is not a number, until left

using modLoads::kPumpValueBoxes;
using modLoads::PumpValueBox;

QString Shown(double value, const char* pattern) {
    return QString::fromStdString(runtime::Format(value, pattern));
}

bool WaterToAir(const MiniPump& pump) { return pump.pumpType() == 0; }

}  // namespace

void frmZoneManage::connectPumpDetails() {
    for (int mode = 0; mode <= 1; ++mode) {
        for (const PumpValueBox& row : kPumpValueBoxes) {
            const char* name = row.name;
            onTyping(box(name, mode), [this, name, mode] { pumpValueChange(name, mode); });
            onLeave(box(name, mode), [this, name, mode] { pumpValueLeave(name, mode); });
        }
        onTyping(box("LONumberOfUnitsText", mode),
                 [this, mode] { LONumberOfUnitsText_Change(mode); });
    }
    for (int index = 0; index < 4; ++index) {
        onTyping(box("LOInletLoadsTempText", index),
                 [this, index] { LOInletLoadsTempText_Change(index); });
        onLeave(box("LOInletLoadsTempText", index),
                [this, index] { LOInletLoadsTempText_Leave(index); });
        onTyping(box("LOInletLoadsFlowText", index),
                 [this, index] { LOInletLoadsFlowText_Change(index); });
        onLeave(box("LOInletLoadsFlowText", index),
                [this, index] { LOInletLoadsFlowText_Leave(index); });
    }
}

void frmZoneManage::LOInletLoadsTempText_Change(int index) {
    Zone* zone = selectedZone();
    if (settingUnits() || zone == nullptr) return;
    const int mode = index % 2;
    MiniPump& pump = *zone->pump();
    double temperature = 0;
    if (!storeTypedTemperature(box("LOInletLoadsTempText", index), temperature,
                               ZoneFieldRules::kLoadTemperature)) {
        pump.setElt(mode, kNotANumber);
        return;
    }
    pump.setElt(mode, temperature);
    setUnsaved();
}

void frmZoneManage::LOInletLoadsTempText_Leave(int index) {
    Zone* zone = selectedZone();
    if (settingUnits() || zone == nullptr) return;
    const int mode = index % 2;
    MiniPump& pump = *zone->pump();
    // A marker left by an emptied box is no temperature: it takes the reset value, as any
    // temperature below 0 deg F does.
    if (pump.elt(mode) == kNotANumber) {
        pump.setElt(mode, ZoneFieldRules::kLoadTemperature.reset);
        setUnsaved();
    }
    writeBox(box("LOInletLoadsTempText", index), temperatureText(pump.elt(mode)));
}

void frmZoneManage::LOInletLoadsFlowText_Change(int index) {
    Zone* zone = selectedZone();
    if (settingUnits() || zone == nullptr) return;
    const int mode = index % 2;
    MiniPump& pump = *zone->pump();
    QLineEdit& edit = box("LOInletLoadsFlowText", index);
    const auto typed = runtime::ParseNumber(edit.text().toStdString());
    if (!typed) {
        pump.setElf(mode, kNotANumber);
        return;
    }
    // The unit follows the pump's type: air in CFM (L/s), water in gpm (L/min).
    const bool air = WaterToAir(pump);
    double value = *typed;
    if (metric()) value /= air ? kLitresPerSecondPerCfm : runtime::kLitresPerGallon;
    if (runtime::ApplyFieldRule(ZoneFieldRules::kLoadFlow, value)) {
        writeBox(edit, Shown(value, air ? "###0" : "###0.0"));
    }
    pump.setElf(mode, value);
    setUnsaved();
}

void frmZoneManage::LOInletLoadsFlowText_Leave(int index) {
    Zone* zone = selectedZone();
    if (zone == nullptr) return;
    const int mode = index % 2;
    MiniPump& pump = *zone->pump();
    if (pump.elf(mode) != kNotANumber) return;
    pump.setElf(mode, pump.nominalFlow());
    const bool air = WaterToAir(pump);
    const double factor =
        metric() ? (air ? kLitresPerSecondPerCfm : runtime::kLitresPerGallon) : 1.0;
    writeBox(box("LOInletLoadsFlowText", index),
             Shown(pump.elf(mode) * factor, air ? "###0" : "###0.0"));
}

void frmZoneManage::LONumberOfUnitsText_Change(int index) {
    Zone* zone = selectedZone();
    if (settingUnits() || zone == nullptr) return;
    MiniPump& pump = *zone->pump();
    QLineEdit& edit = box("LONumberOfUnitsText", index);
    const double count =
        platform::TypedCount(edit, runtime::Val(edit.text().toStdString()), pump.number());
    const double units = ZoneFieldRules::kUnits.Applied(count);
    pump.setNumber(static_cast<int16_t>(units));
    if (units != count) writeBox(edit, Shown(units, "###0"));
    setUnsaved();
    if (index == 0) markCustomPump(pump);
}
