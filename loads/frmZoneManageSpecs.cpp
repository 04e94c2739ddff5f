// The zone manager's pump detail boxes: capacity, power, COP (EER in English cooling),
// source flow and part-load factor per mode, the number of units, the load-side entering
// temperatures and flows, and the Custom Pump box. A typed pump value or unit count
// makes the zone's pump a custom one; the load-side values are used at the next catalogue
// rating. Values are stored in English units; a text that is not a number stores 0 (or the
// marker -1 on the load side), a value out of range its reset value, without a message.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <string_view>

#include "shell/modResource.h"
#include "loads/frmZoneManage.h"
#include "platform/TrappedConnection.h"
#include "runtime/Format.h"
#include "runtime/Rounding.h"
#include "runtime/UnitFactors.h"
#include "runtime/Val.h"

namespace {

constexpr double kLitresPerSecondPerCfm = 0.4719474;
constexpr double kLoadTemperatureReset = 67;  // deg F, whichever box was typed in
constexpr double kHighestTemperature = 212;
constexpr double kHighestFlow = 1000000;
constexpr double kNotANumber = -1;  // a load-side text that is not a number, until left
constexpr int kCustomPumpText = 2864;

struct PumpDetailBox {
    const char* name;
    double (MiniPump::*get)(int) const;
    void (MiniPump::*set)(int, double);
    const char* leavePattern;
};
constexpr PumpDetailBox kPumpDetailBoxes[] = {
    {"LOCapacityText", &MiniPump::capacity, &MiniPump::setCapacity, "###0.0"},
    {"LOPowerText", &MiniPump::watts, &MiniPump::setWatts, "###0.00"},
    {"LOCOPText", &MiniPump::efficiency, &MiniPump::setEfficiency, "###0.0"},
    {"LOFlowRateText", &MiniPump::flowRate, &MiniPump::setFlowRate, "###0.0"},
    {"LOPLFText", &MiniPump::plf, &MiniPump::setPlf, "###0.00"},
};

const PumpDetailBox& PumpDetailBoxNamed(std::string_view name) {
    for (const PumpDetailBox& row : kPumpDetailBoxes) {
        if (name == row.name) return row;
    }
    runtime::Raise(runtime::kMemberNotFound);
}

QString Shown(double value, const char* pattern) {
    return QString::fromStdString(runtime::Format(value, pattern));
}

bool WaterToAir(const MiniPump& pump) { return pump.pumpType() == 0; }

}  // namespace

void frmZoneManage::connectPumpDetails() {
    const auto onChange = [this](QLineEdit& edit, std::function<void()> handler) {
        platform::ConnectTrapped(&edit, &QLineEdit::textChanged, this, std::move(handler));
    };
    for (int mode = 0; mode <= 1; ++mode) {
        for (const PumpDetailBox& row : kPumpDetailBoxes) {
            const char* name = row.name;
            onChange(box(name, mode), [this, name, mode] { pumpDetailChange(name, mode); });
            onLeave(box(name, mode), [this, name, mode] { pumpDetailLeave(name, mode); });
        }
        onChange(box("LONumberOfUnitsText", mode),
                 [this, mode] { LONumberOfUnitsText_Change(mode); });
    }
    for (int index = 0; index < 4; ++index) {
        onChange(box("LOInletLoadsTempText", index),
                 [this, index] { LOInletLoadsTempText_Change(index); });
        onLeave(box("LOInletLoadsTempText", index),
                [this, index] { LOInletLoadsTempText_Leave(index); });
        onChange(box("LOInletLoadsFlowText", index),
                 [this, index] { LOInletLoadsFlowText_Change(index); });
        onLeave(box("LOInletLoadsFlowText", index),
                [this, index] { LOInletLoadsFlowText_Leave(index); });
    }
}

void frmZoneManage::pumpDetailChange(const char* name, int mode) {
    Zone* zone = selectedZone();
    if (settingUnits() || zone == nullptr) return;
    const PumpDetailBox& row = PumpDetailBoxNamed(name);
    MiniPump& pump = *zone->pump();
    QLineEdit& edit = box(name, mode);
    const auto typed = runtime::ParseNumber(edit.text().toStdString());
    if (!typed) {
        (pump.*row.set)(mode, 0);
        return;
    }
    double value = *typed;
    const std::string_view kind(name);
    if (kind == "LOCapacityText" && metric()) value /= runtime::kKilowattsPerKBtuPerHour;
    if (kind == "LOFlowRateText" && metric()) value /= runtime::kLitresPerGallon;
    // The English cooling box shows the energy efficiency ratio.
    if (kind == "LOCOPText" && mode == 0 && !metric()) value /= runtime::kEerPerCop;
    if (value < 0) {
        value = 0;
        writeBox(edit, Shown(0, "###0.0"));
    } else if (kind == "LOPLFText" && value > 1) {
        value = 1;
        writeBox(edit, Shown(1, "###0.0"));
    }
    (pump.*row.set)(mode, value);
    setUnsaved();
    markCustomPump(pump);
}

void frmZoneManage::pumpDetailLeave(const char* name, int mode) {
    Zone* zone = selectedZone();
    if (settingUnits() || zone == nullptr) return;
    const PumpDetailBox& row = PumpDetailBoxNamed(name);
    if ((zone->pump().get()->*row.get)(mode) == 0) {
        writeBox(box(name, mode), Shown(0, row.leavePattern));
    }
}

void frmZoneManage::markCustomPump(MiniPump& pump) {
    // Checking the box runs its Click step, which makes the zone's pump a custom one.
    static_cast<QCheckBox&>(control(QStringLiteral("LOCustomPumpCheck"))).setChecked(true);
    pump.setCustomPump(1);
}

void frmZoneManage::LOInletLoadsTempText_Change(int index) {
    Zone* zone = selectedZone();
    if (settingUnits() || zone == nullptr) return;
    const int mode = index % 2;
    MiniPump& pump = *zone->pump();
    QLineEdit& edit = box("LOInletLoadsTempText", index);
    const auto typed = runtime::ParseNumber(edit.text().toStdString());
    if (!typed) {
        pump.setElt(mode, kNotANumber);
        return;
    }
    pump.setElt(mode, metric() ? *typed * 9 / 5 + 32 : *typed);
    if (pump.elt(mode) < 0 || pump.elt(mode) > kHighestTemperature) {
        pump.setElt(mode, kLoadTemperatureReset);
        writeBox(edit, temperatureText(kLoadTemperatureReset));
    }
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
        pump.setElt(mode, kLoadTemperatureReset);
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
    if (value < 0 || value > kHighestFlow) {
        value = 0;
        writeBox(edit, Shown(0, air ? "###0" : "###0.0"));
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
    const double typed = runtime::RoundHalfEven(runtime::Val(edit.text().toStdString()));
    // A count beyond the 16-bit range is no count either: it resets as one below 1 does.
    if (typed <= 0 || typed > 32767) {
        pump.setNumber(1);
        writeBox(edit, Shown(1, "###0"));
    } else {
        pump.setNumber(static_cast<int16_t>(typed));
    }
    setUnsaved();
    if (index == 0) markCustomPump(pump);
}
