// The loads panel of the average block loads window: its zone commands and the boxes of the
// zone's block loads, days, load-side temperatures and pump values. Each box stores a
// typed value into the zone in English units, replaces a value out of range as its rule says
// (the rules the zone file reader shares, ZoneFieldRules.h) and stores its fallback for a text
// that is not a number, without a message.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <span>

#include "shell/MainWindow.h"
#include "loads/PanelControls.h"
#include "loads/PumpValueBoxes.h"
#include "loads/ZoneFieldRules.h"
#include "loads/frmAvgBlock.h"
#include "loads/modLoads.h"
#include "platform/TrappedConnection.h"
#include "runtime/Format.h"
#include "runtime/UnitFactors.h"
#include "runtime/Val.h"

namespace {

namespace ZoneFieldRules = modLoads::ZoneFieldRules;

using modLoads::PumpValueBox;
using modLoads::PumpValueBoxNamed;

// The pump value boxes that make the zone's pump a custom one; the part-load factors have
// their own steps.
constexpr std::span<const PumpValueBox> kCustomValueBoxes =
    std::span(modLoads::kPumpValueBoxes).first(4);

QString Shown(double value, const char* pattern) {
    return QString::fromStdString(runtime::Format(value, pattern));
}

std::optional<double> Typed(const QLineEdit& box) {
    return runtime::ParseNumber(box.text().toStdString());
}

}  // namespace

void frmAvgBlock::connectPanelInputs() {
    for (int mode = 0; mode <= 1; ++mode) {
        for (const PumpValueBox& row : kCustomValueBoxes) {
            const char* name = row.name;
            onTyping(box(name, mode), [this, name, mode] { pumpValueChange(name, mode); });
            onLeave(box(name, mode), [this, name, mode] { pumpValueLeave(name, mode); });
        }
        QLineEdit& plf = box("LOPLFText", mode);
        onTyping(plf, [this, mode] { LOPLFText_Change(mode); });
        onLeave(plf, [this, mode] { LOPLFText_Leave(mode); });
        onKeyPress(plf, [this](int key, Qt::KeyboardModifiers) {
            if (key == Qt::Key_Return || key == Qt::Key_Enter) LOUpdatePumpsCommand_Click();
            return false;
        });
    }
    for (int index = 0; index < 4; ++index) {
        onTyping(box("LOInletLoadsTempText", index),
                 [this, index] { LOInletLoadsTempText_Change(index); });
        onLeave(box("LOInletLoadsTempText", index),
                [this, index] { LOInletLoadsTempText_Leave(index); });
    }
}

void frmAvgBlock::LONewCommand_Click() {
    modLoads::AddZone(*this);
    calculateTotalsAndPeakMax();
}

void frmAvgBlock::LOClearCommand_Click() { clearZonesAfterPrompt(); }

void frmAvgBlock::ShowSelectedZone(int16_t index) {
    LoadsWindowBase::ShowSelectedZone(index);
    // The hidden unit counts, from which Select Pump and Return take the number of units.
    const FillingControls filling(*this);
    const QString units = QString::number(zoneAt(index).pump()->number());
    writeBox(box("LONumberOfUnitsText", 0), units);
    writeBox(box("LONumberOfUnitsText", 1), units);
}

void frmAvgBlock::LOInletLoadsTempText_Change(int index) {
    Zone* zone = selectedZone();
    if (settingUnits() || zone == nullptr) return;
    // The water and the air box of a mode share the one stored value.
    const int mode = index < 2 ? index : index - 2;
    MiniPump& pump = *zone->pump();
    double temperature = 0;
    const bool typed = storeTypedTemperature(box("LOInletLoadsTempText", index), temperature,
                                             ZoneFieldRules::kLoadTemperature);
    pump.setElt(mode, temperature);
    if (typed) setUnsaved();
}

void frmAvgBlock::LOInletLoadsTempText_Leave(int index) {
    if (settingUnits() || zoneNumber() == 0) return;
    const QListWidget& list = modLoads::ZoneListBox(*this);
    if (list.count() == 0 || !list.item(0)->isSelected()) return;
    const int mode = index < 2 ? index : index - 2;
    writeBox(box("LOInletLoadsTempText", index),
             temperatureText(panel().zones().ZoneList.front().pump()->elt(mode)));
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
    const double kept = ZoneFieldRules::AppliedPartLoadFactor(*typed);
    pump.setPlf(mode, kept);
    if (kept != *typed) writeBox(edit, Shown(kept, "###0.00"));
    setUnsaved();
}

void frmAvgBlock::LOPLFText_Leave(int mode) {
    Zone* zone = selectedZone();
    if (!settingUnits() && zone != nullptr && zone->pump()->plf(mode) == 0) {
        writeBox(box("LOPLFText", mode), Shown(0, "###0.00"));
    }
    LOUpdatePumpsCommand_Click();
}
