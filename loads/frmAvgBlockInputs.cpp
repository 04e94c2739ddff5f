// The loads panel of the average block loads window: its zone commands and the boxes of the
// zone's block loads, hours, days, load-side temperatures and pump values. Each box stores a
// typed value into the zone in English units, replaces a value out of range by its reset value
// and stores its fallback for a text that is not a number, without a message.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <cmath>

#include "shell/MainWindow.h"
#include "loads/PanelControls.h"
#include "loads/frmAvgBlock.h"
#include "loads/modLoads.h"
#include "platform/TrappedConnection.h"
#include "runtime/Format.h"
#include "runtime/UnitFactors.h"
#include "runtime/Val.h"

namespace {

constexpr double kHoursPerPercent = 87.6;
constexpr double kLoadTemperatureReset = 67;  // deg F, whichever box was typed in
constexpr double kHighestTemperature = 212;

// The pump value boxes that make the zone's pump a custom one.
struct PumpValueBox {
    const char* name;
    double (MiniPump::*get)(int) const;
    void (MiniPump::*set)(int, double);
    const char* leavePattern;
};
constexpr PumpValueBox kPumpValueBoxes[] = {
    {"LOCapacityText", &MiniPump::capacity, &MiniPump::setCapacity, "###0.0"},
    {"LOPowerText", &MiniPump::watts, &MiniPump::setWatts, "###0.00"},
    {"LOCOPText", &MiniPump::efficiency, &MiniPump::setEfficiency, "###0.0"},
    {"LOFlowRateText", &MiniPump::flowRate, &MiniPump::setFlowRate, "###0.0"},
};

const PumpValueBox& PumpValueBoxNamed(const char* name) {
    for (const PumpValueBox& row : kPumpValueBoxes) {
        if (std::string_view(row.name) == name) return row;
    }
    runtime::Raise(runtime::kMemberNotFound);
}

QString Shown(double value, const char* pattern) {
    return QString::fromStdString(runtime::Format(value, pattern));
}

std::optional<double> Typed(const QLineEdit& box) {
    return runtime::ParseNumber(box.text().toStdString());
}

}  // namespace

void frmAvgBlock::connectPanelInputs() {
    const auto onChange = [this](QLineEdit& edit, std::function<void()> handler) {
        platform::ConnectTrapped(&edit, &QLineEdit::textChanged, this,
                                 [this, handler = std::move(handler)] { handle(handler); });
    };
    for (int mode = 0; mode <= 1; ++mode) {
        for (const PumpValueBox& row : kPumpValueBoxes) {
            const char* name = row.name;
            onChange(box(name, mode), [this, name, mode] { pumpValueChange(name, mode); });
            onLeave(box(name, mode), [this, name, mode] { pumpValueLeave(name, mode); });
        }
        QLineEdit& plf = box("LOPLFText", mode);
        onChange(plf, [this, mode] { LOPLFText_Change(mode); });
        onLeave(plf, [this, mode] { LOPLFText_Leave(mode); });
        onKeyPress(plf, [this](int key, Qt::KeyboardModifiers) {
            if (key == Qt::Key_Return || key == Qt::Key_Enter) LOUpdatePumpsCommand_Click();
            return false;
        });
    }
    for (int index = 0; index < 4; ++index) {
        onChange(box("LOInletLoadsTempText", index),
                 [this, index] { LOInletLoadsTempText_Change(index); });
        onLeave(box("LOInletLoadsTempText", index),
                [this, index] { LOInletLoadsTempText_Leave(index); });
    }
}

void frmAvgBlock::LONewCommand_Click() {
    modLoads::AddZone(*this);
    calculateTotalsAndPeakMax();
}

void frmAvgBlock::LOClearCommand_Click() { modLoads::ClearZonesAfterPrompt(*this); }

void frmAvgBlock::ShowSelectedZone(int16_t index) {
    LoadsWindowBase::ShowSelectedZone(index);
    // The hidden unit counts, from which Select Pump and Return take the number of units.
    const FillingControls filling(*this);
    const QString units = QString::number(zoneAt(index).pump()->number());
    writeBox(box("LONumberOfUnitsText", 0), units);
    writeBox(box("LONumberOfUnitsText", 1), units);
}

void frmAvgBlock::LOHoursText_Change(int mode) {
    Zone* zone = selectedZone();
    if (settingUnits() || zone == nullptr) return;
    QLineEdit& edit = box("LOHoursText", mode);
    double hours = runtime::Val(edit.text().toStdString());
    // The Residential view shows the hours as a share of the year's 8760.
    if (korvane().ResidentialView()) hours *= kHoursPerPercent;
    if (std::fabs(hours) > 32768 || hours >= 32767.5) {
        zone->setHours(mode, 0);
        writeBox(edit, Shown(0, "###0"));
        return;
    }
    zone->setHours(mode, hours);
    if (zone->hours(mode) < 0) {
        zone->setHours(mode, 0);
        writeBox(edit, Shown(0, "###0"));
    }
    setUnsaved();
}

void frmAvgBlock::LOInletLoadsTempText_Change(int index) {
    Zone* zone = selectedZone();
    if (settingUnits() || zone == nullptr) return;
    // The water and the air box of a mode share the one stored value.
    const int mode = index < 2 ? index : index - 2;
    MiniPump& pump = *zone->pump();
    QLineEdit& edit = box("LOInletLoadsTempText", index);
    const auto typed = Typed(edit);
    if (!typed) {
        pump.setElt(mode, 0);
        return;
    }
    pump.setElt(mode, metric() ? *typed * 9 / 5 + 32 : *typed);
    if (pump.elt(mode) < 0 || pump.elt(mode) > kHighestTemperature) {
        pump.setElt(mode, kLoadTemperatureReset);
        writeBox(edit, temperatureText(kLoadTemperatureReset));
    }
    setUnsaved();
}

void frmAvgBlock::LOInletLoadsTempText_Leave(int index) {
    if (settingUnits() || zoneNumber() == 0) return;
    const QListWidget& list = modLoads::ZoneListBox(*this);
    if (list.count() == 0 || !list.item(0)->isSelected()) return;
    const int mode = index < 2 ? index : index - 2;
    writeBox(box("LOInletLoadsTempText", index),
             temperatureText(panel().zones.ZoneList.front().pump()->elt(mode)));
}

void frmAvgBlock::pumpValueChange(const char* name, int mode) {
    Zone* zone = selectedZone();
    if (settingUnits() || zone == nullptr) return;
    const PumpValueBox& row = PumpValueBoxNamed(name);
    MiniPump& pump = *zone->pump();
    QLineEdit& edit = box(name, mode);
    const auto typed = Typed(edit);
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
    (pump.*row.set)(mode, value);
    if (value < 0) {
        (pump.*row.set)(mode, 0);
        writeBox(edit, Shown(0, "###0.0"));
    }
    setUnsaved();
    markCustomPump();
    pump.setCustomPump(1);
}

void frmAvgBlock::pumpValueLeave(const char* name, int mode) {
    Zone* zone = selectedZone();
    if (settingUnits() || zone == nullptr) return;
    const PumpValueBox& row = PumpValueBoxNamed(name);
    if ((zone->pump().get()->*row.get)(mode) == 0) {
        writeBox(box(name, mode), Shown(0, row.leavePattern));
    }
}

void frmAvgBlock::markCustomPump() {
    // Checking the box runs its Click step, which makes the zone's pump a custom one.
    static_cast<QCheckBox&>(control(QStringLiteral("LOCustomPumpCheck"))).setChecked(true);
}

void frmAvgBlock::LOPLFText_Change(int mode) {
    Zone* zone = selectedZone();
    if (settingUnits() || zone == nullptr) return;
    MiniPump& pump = *zone->pump();
    QLineEdit& edit = box("LOPLFText", mode);
    const auto typed = Typed(edit);
    if (!typed) {
        pump.setPlf(mode, 0);
        return;
    }
    pump.setPlf(mode, *typed);
    if (pump.plf(mode) < 0) {
        pump.setPlf(mode, 0);
        writeBox(edit, Shown(0, "###0.00"));
    }
    if (pump.plf(mode) > 1) {
        pump.setPlf(mode, 1);
        writeBox(edit, Shown(1, "###0.00"));
    }
    setUnsaved();
}

void frmAvgBlock::LOPLFText_Leave(int mode) {
    Zone* zone = selectedZone();
    if (!settingUnits() && zone != nullptr && zone->pump()->plf(mode) == 0) {
        writeBox(box("LOPLFText", mode), Shown(0, "###0.00"));
    }
    LOUpdatePumpsCommand_Click();
}
