// Choosing a zone's catalogue heat pump in the zone manager: by hand in the selection frame,
// re-rated from the details frame at edited load-side conditions, cleared; and automatically,
// for one zone or all, from the active series, with Update re-choosing every catalogue pump
// within its own series at the current design conditions.
//
// Two series are loaded at a time: row 0 holds the active series (Update borrows it while it
// works), row 1 the series the selection lists show. A series file that cannot be read is
// reported by its reader and leaves the row as it was. A search that finds no model covering a
// zone's loads with 100 units is reported and leaves that zone's pump as it was.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "loads/LoadsComboText.h"
#include "loads/LoadsSeriesChoice.h"
#include "loads/PanelControls.h"
#include "loads/RaisedFlag.h"
#include "loads/frmZoneManage.h"
#include "platform/Dialogs.h"
#include "platform/TrappedConnection.h"
#include "runtime/Rounding.h"
#include "runtime/Val.h"
#include "shell/MainWindow.h"
#include "shell/modResource.h"

namespace {

constexpr int kZoneText = 2815;          // "Zone"
constexpr int kPumpNotFoundText = 2875;  // "pump not found in pump list.  No changes made."

using modLoads::Entry;

int16_t UnitsIn(const QLineEdit& box) {
    return runtime::CInt(runtime::Val(box.text().toStdString()));
}

}  // namespace

void frmZoneManage::connectAutomaticSelection() {
    connectCommands({
        {"LOAutoSelectCommand", [this] { LOAutoSelectCommand_Click(); }},
        {"LOAutoSelectAllCommand", [this] { LOAutoSelectAllCommand_Click(); }},
        {"LOUpdatePumpsCommand", [this] { LOUpdatePumpsCommand_Click(); }},
    });
}

void frmZoneManage::SetPumpValues(const heatpumps::pump& pump, int16_t number, int16_t zoneIndex) {
    Zone& zone = zoneAt(zoneIndex);
    const MiniPump& current = *zone.pump();
    const ModLoadsIO::ZoneDesignConditions& conditions = panel().conditions();
    modLoads::ZoneLoadSide loadSide;
    const bool inTransit = returningFromDetails_ || updating_ || selectingPump_;
    for (int m = 0; m <= 1; ++m) {
        const auto i = static_cast<std::size_t>(m);
        if (inTransit) {
            loadSide.temperature[i] = temporaryInletTemp_[i];
            loadSide.flow[i] = samePumpUpdated_ ? temporaryInletFlow_[i] : 0.0;
        } else {
            loadSide.temperature[i] = pump.pumpType != heatpumps::kWaterToAir
                                          ? conditions.inletLoadWaterTemp[i]
                                          : conditions.inletLoadAirTemp[i];
            loadSide.flow[i] = current.elf(m);
        }
    }
    refuseRating(pump, modLoads::RateZoneManagerPump(pump, number, zone, conditions.inletTemp,
                                                     conditions.flowRate, loadSide));
    noteRatedForLoads(zone);
    ShowSelectedZone(zoneIndex);
    setUnsaved();
}

void frmZoneManage::loadActiveSeries(int16_t slot) {
    readPumpsWithKey(panel().conditions().activeSeries, slot);
}

void frmZoneManage::LOSeriesCombo_Click() {
    const int zone = selectedZoneIndex();
    if (zone < 0 || zone >= zoneNumber()) return;
    const QString chosen = combo("LOSeriesCombo").currentText();
    const heatpumps::LoadsPumpIndex& catalogue = panel().catalogue;
    // Matched on the series name alone: of two manufacturers' series of one name the later
    // stays loaded.
    for (int m = 0; m < modLoads::ManufacturerCount(catalogue); ++m) {
        for (int s = 0; s < catalogue.zavPumpNames[static_cast<std::size_t>(m)].seriesCount; ++s) {
            if (Entry(modLoads::SeriesAt(catalogue, {m, s}).seriesName) != chosen) continue;
            readPumps(modLoads::SeriesAt(catalogue, {m, s}).FileName, 1);
            showLoadsPumps(static_cast<int16_t>(zone));
        }
    }
}

void frmZoneManage::LOSelectPumpCommand_Click() {
    control(QStringLiteral("LOSelectFrame")).hide();
    beenHere_ = true;
    const int zone = selectedZoneIndex();
    if (zone >= 0 && zone < zoneNumber()) {
        const MiniPump before = *zoneAt(zone).pump();
        ratingRefused_ = false;
        const QString chosen = combo("LOPumpNameCombo").currentText();
        // The name box stores what it is given, as when typed.
        {
            const FillingControls filling(*this);
            box("LOPumpNameText").setText(chosen);
        }
        MiniPump& pump = *zoneAt(zone).pump();
        pump.setName(chosen.toStdString());
        // Below 1 the units box's own rule gives 1.
        int16_t units = UnitsIn(box("LONumberOfUnitsText", 1));
        if (units <= 0) units = 1;
        writeBox(box("LONumberOfUnitsText", 0), QString::number(units));
        pump.setNumber(units);
        setUnsaved();

        const QComboBox& pumps = combo("LOPumpNameCombo");
        const ModLoadsIO::ZoneDesignConditions& conditions = panel().conditions();
        for (int j = 0; j < pumps.count() && j < panel().PumpList.Size(1); ++j) {
            if (pumps.itemText(j) != chosen) continue;
            const heatpumps::pump taken = panel().PumpList.PumpList(1, j);
            const RaisedFlag selecting(selectingPump_);
            for (int m = 0; m <= 1; ++m) {
                const auto i = static_cast<std::size_t>(m);
                // A pump of the zone's type keeps the zone's load-side temperatures.
                if (taken.pumpType == pump.pumpType()) {
                    temporaryInletTemp_[i] = pump.elt(m);
                } else {
                    temporaryInletTemp_[i] = taken.pumpType != heatpumps::kWaterToAir
                                                 ? conditions.inletLoadWaterTemp[i]
                                                 : conditions.inletLoadAirTemp[i];
                }
            }
            SetPumpValues(taken, units, static_cast<int16_t>(zone));
        }
        keepPumpWhereRefused(zone, before);
    }
    loadActiveSeries(1);
}

void frmZoneManage::enableLoadSideBoxes(bool enabled) {
    for (int index = 0; index < 4; ++index) {
        box("LOInletLoadsTempText", index).setEnabled(enabled);
        box("LOInletLoadsFlowText", index).setEnabled(enabled);
    }
}

void frmZoneManage::LOClearPumpsCommand_Click() {
    Zone* zone = selectedZone();
    if (zone == nullptr) return;
    MiniPump& pump = *zone->pump();
    forgetCatalogueModel(pump);
    // Unchecking runs the box's Click step, which leaves it checked and the pump custom; a box
    // that was unchecked already (a catalogue pump) gets the same step.
    auto& custom = static_cast<QCheckBox&>(control(QStringLiteral("LOCustomPumpCheck")));
    custom.setChecked(false);
    if (!custom.isChecked()) LOCustomPumpCheck_Click();
    writeBox(box("LONumberOfUnitsText", 0), QStringLiteral("1"));
    writeBox(box("LONumberOfUnitsText", 1), QStringLiteral("1"));
    clearPumpRatings(pump);
    setUnsaved();
}

// --- automatic selection

modLoads::PumpChoice frmZoneManage::AutoFindBestPump() {
    Zone* zone = selectedZone();
    if (zone == nullptr) {
        modLoads::PumpChoice none;
        none.chosen = 0;
        return none;
    }
    MiniPump& pump = *zone->pump();
    const ModLoadsIO::ZoneDesignConditions& conditions = panel().conditions();
    const heatpumps::LoadsPumpRows& rows = panel().PumpList;
    for (int m = 0; m <= 1; ++m) {
        const auto i = static_cast<std::size_t>(m);
        if (updating_) {
            pump.setElt(m, temporaryInletTemp_[i]);
        } else if (rows.Size(0) > 0 && rows.PumpList(0, 0).pumpType == heatpumps::kWaterToAir) {
            pump.setElt(m, conditions.inletLoadAirTemp[i]);
        } else if (rows.Size(0) > 0 && rows.PumpList(0, 0).pumpType == heatpumps::kWaterToWater) {
            pump.setElt(m, conditions.inletLoadWaterTemp[i]);
        }
        pump.setElf(m, 0);
    }
    const modLoads::PumpChoice choice = modLoads::FindBestPump(
        rows, *zone, {pump.elt(0), pump.elt(1)}, conditions.inletTemp, conditions.flowRate);
    pump.setNumber(choice.units);
    return choice;
}

bool frmZoneManage::pumpChosen(const modLoads::PumpChoice& choice, int zone) {
    const int count = panel().PumpList.Size(0);
    if (choice.chosen >= 0 && choice.chosen < count) return true;
    if (choice.passedOver >= 0 && choice.passedOver < count) {
        sayNotRatable(panel().PumpList.PumpList(0, choice.passedOver).name, choice.whyPassedOver,
                      false);
        return false;
    }
    // No model of the series covers the zone's loads with the most units there may be; the
    // zone keeps its pump.
    platform::MsgBox(modResource::ResourceQText(kZoneText) + QStringLiteral(" ") +
                         QString::number(zone + 1) + QStringLiteral(" ") +
                         modResource::ResourceQText(kPumpNotFoundText),
                     platform::Buttons::OK, platform::Icon::Warning, {}, this);
    return false;
}

void frmZoneManage::LOAutoSelectCommand_Click() {
    const int zone = selectedZoneIndex();
    if (zone < 0 || zone >= zoneNumber()) return;
    const MiniPump before = *zoneAt(zone).pump();
    const modLoads::PumpChoice choice = AutoFindBestPump();
    if (!pumpChosen(choice, zone)) {
        *zoneAt(zone).pump() = before;
        return;
    }
    SetPumpValues(panel().PumpList.PumpList(0, choice.chosen), zoneAt(zone).pump()->number(),
                  static_cast<int16_t>(zone));
    setUnsaved();
}

void frmZoneManage::LOAutoSelectAllCommand_Click() {
    forEachZoneShown([this](int z) {
        const MiniPump before = *zoneAt(z).pump();
        const modLoads::PumpChoice choice = AutoFindBestPump();
        if (pumpChosen(choice, z)) {
            SetPumpValues(panel().PumpList.PumpList(0, choice.chosen), zoneAt(z).pump()->number(),
                          static_cast<int16_t>(z));
        } else {
            *zoneAt(z).pump() = before;
        }
        setUnsaved();
    });
    if (control(QStringLiteral("LOSummaryPicture")).isVisibleTo(this)) {
        const FillingControls filling(*this);
        LOSummaryCommand_Click();
    }
}

void frmZoneManage::LOUpdatePumpsCommand_Click() {
    const heatpumps::LoadsPumpIndex& catalogue = panel().catalogue;
    forEachZoneShown([this](int z) {
        MiniPump& pump = *zoneAt(z).pump();
        if (pump.customPump() == 1) return;
        const std::optional<std::string> series = seriesFileOf(pump);
        if (series) {
            const heatpumps::LoadsPumpRows& rows = panel().PumpList;
            if (rows.Size(0) == 0 ||
                rows.PumpList(0, 0).seriesInfo.seriesName != pump.seriesName()) {
                readPumps(*series, 0);
            }
            const MiniPump before = pump;
            const RaisedFlag updating(updating_);
            for (int m = 0; m <= 1; ++m) {
                temporaryInletTemp_[static_cast<std::size_t>(m)] = pump.elt(m);
                temporaryInletFlow_[static_cast<std::size_t>(m)] = pump.elf(m);
            }
            const modLoads::PumpChoice choice = AutoFindBestPump();
            if (pumpChosen(choice, z)) {
                const heatpumps::pump& best = panel().PumpList.PumpList(0, choice.chosen);
                samePumpUpdated_ = best.name == before.name();
                SetPumpValues(best, zoneAt(z).pump()->number(), static_cast<int16_t>(z));
                samePumpUpdated_ = false;
            } else {
                *zoneAt(z).pump() = before;
            }
        } else {
            // The zone's position counted from 0, as the message has always named it.
            platform::MsgBox(modResource::ResourceQText(kZoneText) + QStringLiteral(" ") +
                                 QString::number(z) + QStringLiteral(" ") +
                                 modResource::ResourceQText(kPumpNotFoundText),
                             platform::Buttons::OK, platform::Icon::None, {}, this);
        }
        setUnsaved();
    });
    // The active series back into row 0.
    const heatpumps::LoadsPumpRows& rows = panel().PumpList;
    for (int m = 0; m < modLoads::ManufacturerCount(catalogue); ++m) {
        for (int s = 0; s < catalogue.zavPumpNames[static_cast<std::size_t>(m)].seriesCount; ++s) {
            if (modLoads::SeriesKey(catalogue, {m, s}) != panel().conditions().activeSeries) continue;
            const std::string& name = modLoads::SeriesAt(catalogue, {m, s}).seriesName;
            if (rows.Size(0) > 0 && rows.PumpList(0, 0).seriesInfo.seriesName == name) continue;
            readPumps(modLoads::SeriesAt(catalogue, {m, s}).FileName, 0);
        }
    }
    if (control(QStringLiteral("LOSummaryPicture")).isVisibleTo(this)) {
        const FillingControls filling(*this);
        LOSummaryCommand_Click();
    }
}
