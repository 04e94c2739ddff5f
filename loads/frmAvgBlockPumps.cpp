// The heat-pump catalogue lists and the selection panel of the average block loads window: the
// manufacturer, series and model lists, taking a model for the zone, the details frame with the
// load-side temperatures, re-rating at new design conditions, and clearing the pump.
//
// Two series of the catalogue are loaded at a time: slot 0 holds the active series, from which
// the zone's pump is rated again; slot 1 the series shown in the lists. A series file that
// cannot be read is reported by its reader and leaves the slot as it was.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "shell/MainWindow.h"
#include "shell/modResource.h"
#include "heatpumps/ModPumpsIO.h"
#include "heatpumps/PumpIndexFile.h"
#include "loads/LoadsComboText.h"
#include "loads/LoadsSeriesChoice.h"
#include "loads/PanelControls.h"
#include "loads/RaisedFlag.h"
#include "loads/frmAvgBlock.h"
#include "platform/Dialogs.h"
#include "platform/TrappedConnection.h"
#include "runtime/Rounding.h"
#include "runtime/Val.h"

namespace {

constexpr int kEditionAddressText = 108;
constexpr int kZoneText = 2815;          // "Zone"
constexpr int kPumpNotFoundText = 2875;  // "pump not found in pump list.  No changes made."

using modLoads::Entry;
using modLoads::SetComboText;

}  // namespace

void frmAvgBlock::InitializeHeatPumpLists() {
    if (!rereadCatalogueIndex()) return;
    modLoads::LoadsPanel& state = loadsPanel();
    const heatpumps::LoadsPumpIndex& catalogue = state.catalogue;

    std::string& activeSeries = state.conditions().activeSeries;
    // While File Open reopens a design, the series comes with its zone file.
    if (!korvane().registry().openCall() && activeSeries.empty()) {
        if (const auto first = modLoads::FirstSeries(catalogue)) {
            activeSeries = modLoads::SeriesKey(catalogue, *first);
        }
    }
    auto active = modLoads::FirstSeriesWithKey(catalogue, activeSeries);
    if (!active) {
        // A series the catalogue lacks gives way to the edition's default, else the first.
        active = modLoads::DefaultSeries(catalogue, modResource::ResourceText(kEditionAddressText),
                                         modLoads::EditionTable());
        if (active) activeSeries = modLoads::SeriesKey(catalogue, *active);
    }
    if (active) readPumps(modLoads::SeriesAt(catalogue, *active).FileName, 0);

    QComboBox& manufacturers = combo("LOMfgCombo");
    fillManufacturers(manufacturers);
    if (modLoads::ManufacturerCount(catalogue) == 0) return;
    const modLoads::SeriesPosition shown =
        modLoads::LastSeriesWithKey(catalogue, activeSeries).value_or(modLoads::SeriesPosition{});
    const QString manufacturer =
        Entry(catalogue.zavPumpNames[static_cast<std::size_t>(shown.manufacturer)].mfgInfo.mfgName);
    SetComboText(manufacturers, manufacturer);
    SetUpLoadsSeriesList(manufacturer);
    // The series' own name, without the blank its list entry has.
    SetComboText(combo("LOSeriesCombo"),
                 QString::fromStdString(modLoads::SeriesAt(catalogue, shown).seriesName));
}

void frmAvgBlock::loadZonePumpSeries(const MiniPump& pump) {
    const heatpumps::LoadsPumpRows& rows = panel().PumpList;
    // Loaded when slot 0 holds the same maker's series of that name; an empty slot holds none.
    if (rows.Size(0) > 0 && rows.PumpList(0, 0).seriesInfo.seriesName == pump.seriesName() &&
        rows.PumpList(0, 0).mfgInfo.mfgName == pump.mfgName()) {
        return;
    }
    if (const std::optional<std::string> file = seriesFileOf(pump)) readPumps(*file, 0);
}

int frmAvgBlock::findPump(int slot, const std::string& name) const {
    const heatpumps::LoadsPumpRows& rows = panel().PumpList;
    for (int k = 0; k < rows.Size(slot); ++k) {
        if (rows.PumpList(slot, k).name == name) return k;
    }
    return -1;
}

void frmAvgBlock::LOSeriesCombo_Click() {
    const int zone = selectedZoneIndex();
    if (zone < 0 || zone >= zoneNumber()) return;
    const QString manufacturer = combo("LOMfgCombo").currentText();
    const QString chosen = combo("LOSeriesCombo").currentText();
    const heatpumps::LoadsPumpIndex& catalogue = panel().catalogue;
    // The series of the manufacturer shown: two makers may name a series alike.
    for (int m = 0; m < modLoads::ManufacturerCount(catalogue); ++m) {
        const heatpumps::PumpList& entry = catalogue.zavPumpNames[static_cast<std::size_t>(m)];
        if (Entry(entry.mfgInfo.mfgName) != manufacturer) continue;
        for (int s = 0; s < entry.seriesCount; ++s) {
            if (Entry(entry.seriesInfo(s).seriesName) != chosen) continue;
            readPumps(entry.seriesInfo(s).FileName, 1);
            showLoadsPumps(static_cast<int16_t>(zone));
            loadsPanel().conditions().activeSeries = modLoads::SeriesKey(catalogue, {m, s});
            return;
        }
    }
}

void frmAvgBlock::LOSelectPumpCommand_Click() {
    control(QStringLiteral("LOSelectFrame")).hide();
    beenHere_ = true;
    const int zone = selectedZoneIndex();
    if (zone < 0 || zone >= zoneNumber()) return;
    const MiniPump before = *zoneAt(zone).pump();
    ratingRefused_ = false;
    const QString chosen = combo("LOPumpNameCombo").currentText();
    // The name box stores what it is given, as when typed.
    box("LOPumpNameText").setText(chosen);
    const QString unitsText = box("LONumberOfUnitsText", 1).text();
    writeBox(box("LONumberOfUnitsText", 0), unitsText);
    const int16_t units = runtime::CInt(runtime::Val(unitsText.toStdString()));
    MiniPump& pump = *zoneAt(zone).pump();
    pump.setNumber(units);

    const QComboBox& pumps = combo("LOPumpNameCombo");
    const ModLoadsIO::ZoneDesignConditions& conditions = panel().conditions();
    for (int j = 0; j < pumps.count() && j < panel().PumpList.Size(1); ++j) {
        if (pumps.itemText(j) != chosen) continue;
        const RaisedFlag selecting(selectingPump_);
        const heatpumps::pump taken = panel().PumpList.PumpList(1, j);
        for (int m = 0; m <= 1; ++m) {
            const auto i = static_cast<std::size_t>(m);
            if (taken.pumpType == pump.pumpType()) {
                temporaryInletTemp_[i] = pump.elt(m);
            } else {
                temporaryInletTemp_[i] = taken.pumpType == heatpumps::kWaterToWater
                                             ? conditions.inletLoadWaterTemp[i]
                                             : conditions.inletLoadAirTemp[i];
            }
            pump.setPlf(m, 1.0);
        }
        SetPumpValues(taken, units, static_cast<int16_t>(zone));
    }
    keepPumpWhereRefused(zone, before);
}

void frmAvgBlock::LOUpdatePumpsCommand_Click() {
    forEachZoneShown([this](int z) {
        MiniPump& pump = *zoneAt(z).pump();
        if (pump.customPump() == 1) return;
        loadZonePumpSeries(pump);
        const int found = findPump(0, pump.name());
        if (found >= 0) {
            // The zone keeps its pump and load-side conditions.
            for (int m = 0; m <= 1; ++m) {
                temporaryInletTemp_[static_cast<std::size_t>(m)] = pump.elt(m);
                temporaryInletFlow_[static_cast<std::size_t>(m)] = pump.elf(m);
            }
            const RaisedFlag updating(updating_);
            const RaisedFlag samePump(samePumpUpdated_);
            SetPumpValues(panel().PumpList.PumpList(0, found), pump.number(),
                          static_cast<int16_t>(z));
        } else {
            // The zone by the name the user knows it by.
            const std::string& name = zoneAt(z).name();
            const QString zoneName = name.empty() ? modResource::ResourceQText(kZoneText) +
                                                        QStringLiteral(" ") + QString::number(z + 1)
                                                  : QString::fromStdString(name);
            platform::MsgBox(
                zoneName + QStringLiteral(" ") + modResource::ResourceQText(kPumpNotFoundText),
                platform::Buttons::OK, platform::Icon::None, {}, this);
        }
        setUnsaved();
    });
}

void frmAvgBlock::LOClearPumpsCommand_Click() {
    if (Zone* zone = selectedZone()) {
        MiniPump& pump = *zone->pump();
        forgetCatalogueModel(pump);
        // A change of the box runs its Click step.
        static_cast<QCheckBox&>(control(QStringLiteral("LOCustomPumpCheck"))).setChecked(false);
        clearPumpRatings(pump);
        setUnsaved();
    }
    calculateTotalsAndPeakMax();
}

void frmAvgBlock::enableLoadSideBoxes(bool enabled) {
    for (int index = 0; index < 4; ++index) box("LOInletLoadsTempText", index).setEnabled(enabled);
}
