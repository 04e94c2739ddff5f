// The zone manager's heat-pump page: the active catalogue series chosen by manufacturer and
// series with the models it lists, and the design load-side entering temperatures at which
// catalogue pumps are rated. Choosing here re-rates nothing. Temperatures are kept in deg F
// within 0 to 212; a value outside, or a box left at 0 (or 32), takes the box's default.
//
// A missing catalogue index or series file is reported by its reader and changes nothing
// loaded.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

#include "shell/MainWindow.h"
#include "shell/modResource.h"
#include "heatpumps/ModPumpsIO.h"
#include "heatpumps/PumpIndexFile.h"
#include "loads/LoadsComboText.h"
#include "loads/LoadsSeriesChoice.h"
#include "loads/PanelControls.h"
#include "loads/ZoneFieldRules.h"
#include "loads/frmZoneManage.h"
#include "platform/TrappedConnection.h"
#include "runtime/Format.h"
#include "runtime/Val.h"

namespace {

// 0 deg C is 32 deg F, so in metric units this is the stored form of a box that reads 0.
constexpr double kFreezing = 32;

// Boxes 0 and 1 hold the load air temperatures, 2 and 3 the load water temperatures.
const runtime::FieldRule& LoadInletRule(int index) {
    namespace rules = modLoads::ZoneFieldRules;
    // Index 3, for example, gives kLoadWaterTemp[1]. The index is not checked, so callers must
    // stay within 0 to 3.
    return index < 2 ? rules::kLoadAirTemp[index] : rules::kLoadWaterTemp[index - 2];
}

// Captions of the page: control, text id.
constexpr std::pair<const char*, int> kPageCaptions[] = {
    {"HPFrame(0)", 2701},          {"HPFrame(1)", 2702},          {"HPFrame(3)", 2703},
    {"HPFrame(2)", 2704},          {"HPFrame(4)", 2705},          {"HPFrame(5)", 2708},
    {"HPLoadInletLabel(0)", 2706}, {"HPLoadInletLabel(1)", 2707}, {"HPLoadInletLabel(2)", 2203},
    {"HPLoadInletLabel(3)", 2204},
};

using modLoads::Entry;
using modLoads::SetComboText;

}  // namespace

void frmZoneManage::connectHeatPumpPage() {
    // A user's choice in a list; lists filled by code run nothing.
    platform::ConnectTrapped(&combo("HPManufacturerCombo"), &QComboBox::activated, this,
                             [this] { HPManufacturerCombo_Click(); });
    platform::ConnectTrapped(&combo("HPSeriesCombo"), &QComboBox::activated, this,
                             [this] { HPSeriesCombo_Click(); });
    // Each handler captures its own copy of index, so one pair of methods serves all four boxes
    // and still knows which box called.
    for (int index = 0; index < 4; ++index) {
        QLineEdit& edit = box("HPLoadInletText", index);
        onTyping(edit, [this, index] { HPLoadInletText_Change(index); });
        onLeave(edit, [this, index] { HPLoadInletText_Leave(index); });
    }
}

// Controls are found by their full element name, such as HPFrame(4), so layOutControls must have
// made them before this runs.
void frmZoneManage::SetHeatPumpTabbedPaneVariables() {
    for (const auto& [name, id] : kPageCaptions) {
        modLoads::SetControlText(control(QString::fromLatin1(name)),
                                 modResource::ResourceQText(id));
    }
}

// Run when the unit system changes or new conditions are loaded: it rewrites the unit labels and
// the box texts from the stored deg F values and stores nothing itself.
void frmZoneManage::SetHeatPumpTabbedPaneSwitchVariables() {
    const bool inMetric = metric();
    for (int index = 0; index < 4; ++index) {
        static_cast<QLabel&>(control("HPLoadInletUnitsLabel", index))
            .setText(modResource::ResourceQText(inMetric ? 2205 : 2206));
        // Shown only: the stored temperatures keep every digit.
        writeBox(box("HPLoadInletText", index), temperatureText(loadInletTemperature(index)));
    }
}

// Returns a reference into the design conditions, so the Change and Leave steps of the boxes write
// straight to what is stored. Boxes 0 and 1 map to the air elements 0 and 1, boxes 2 and 3 to the
// water elements 0 and 1, the same split as LoadInletRule.
double& frmZoneManage::loadInletTemperature(int index) {
    ModLoadsIO::ZoneDesignConditions& conditions = loadsPanel().conditions();
    return index < 2 ? conditions.inletLoadAirTemp[static_cast<std::size_t>(index)]
                     : conditions.inletLoadWaterTemp[static_cast<std::size_t>(index - 2)];
}

// FillSeriesCombo and HPManufacturerCombo_Click find a manufacturer again by comparing this text
// with the combo's, so the combo entries must be written in the same form. The index must lie
// within the catalogue.
QString frmZoneManage::manufacturerEntry(int manufacturer) const {
    return Entry(
        panel().catalogue.zavPumpNames[static_cast<std::size_t>(manufacturer)].mfgInfo.mfgName);
}

void frmZoneManage::InitializeHeatPumpLists() {
    if (!rereadCatalogueIndex()) return;
    modLoads::LoadsPanel& state = loadsPanel();
    const heatpumps::LoadsPumpIndex& catalogue = state.catalogue;
    // A catalogue without series leaves the combos, the pump list and the active series as they
    // are.
    if (catalogue.zavTotalSeriesCount == 0) return;

    // Held by reference: the assignment below replaces the active series in the design conditions
    // themselves, not in a copy.
    std::string& activeSeries = state.conditions().activeSeries;
    auto active = modLoads::FirstSeriesWithKey(catalogue, activeSeries);
    if (!active) {
        // Also for a manufacturer 0 without series: the first series there is.
        active = modLoads::FirstSeries(catalogue);
        if (active) activeSeries = modLoads::SeriesKey(catalogue, *active);
    }
    // The pumps are read before the lists are filled, because FillSeriesPumpList shows whatever
    // rows are loaded at that moment.
    if (active) readPumps(modLoads::SeriesAt(catalogue, *active).FileName, 0);

    QComboBox& manufacturers = combo("HPManufacturerCombo");
    fillManufacturers(manufacturers);
    // The last series with the key is taken, as in the loop of FillSeriesCombo, so the two combos
    // agree when a key occurs twice. Without a match a default position stands in.
    const modLoads::SeriesPosition shown =
        modLoads::LastSeriesWithKey(catalogue, activeSeries).value_or(modLoads::SeriesPosition{});
    SetComboText(manufacturers, manufacturerEntry(shown.manufacturer));
    FillSeriesCombo(manufacturerEntry(shown.manufacturer));
    FillSeriesPumpList();
}

// Refills the series combo for one manufacturer and shows the active series, or the first one if
// the active series belongs elsewhere. It changes neither the active series nor the loaded pumps;
// the callers do that. A name that matches no manufacturer leaves the combo untouched.
void frmZoneManage::FillSeriesCombo(const QString& manufacturer) {
    settingItems_ = true;
    const heatpumps::LoadsPumpIndex& catalogue = panel().catalogue;
    const std::string& activeSeries = panel().conditions().activeSeries;
    QComboBox& series = combo("HPSeriesCombo");
    for (int m = 0; m < modLoads::ManufacturerCount(catalogue); ++m) {
        if (manufacturerEntry(m) != manufacturer) continue;
        const heatpumps::PumpList& entry = catalogue.zavPumpNames[static_cast<std::size_t>(m)];
        {
            // Clearing and adding items move the combo's current index, which would otherwise send
            // change signals for a half-filled list. The inner block ends the silence before the
            // text is set.
            const QSignalBlocker blocker(series);
            series.clear();
            for (int s = 0; s < entry.seriesCount; ++s) {
                series.addItem(Entry(entry.seriesInfo(s).seriesName));
            }
        }
        // The first series is shown to begin with; the loop below replaces it when the active
        // series is in this list. With the third series active, s = 2 matches and item 2 is shown
        // instead.
        if (series.count() > 0) SetComboText(series, series.itemText(0));
        for (int s = 0; s < entry.seriesCount; ++s) {
            if (modLoads::SeriesKey(catalogue, {m, s}) == activeSeries) {
                // The items were added in catalogue order, so item s is series s.
                SetComboText(series, series.itemText(s));
            }
        }
    }
    settingItems_ = false;
}

// Lists row 0 of the loaded pump rows. It reads no file, so readPumps has to come first; if that
// read fails, the list still shows the pumps loaded before.
void frmZoneManage::FillSeriesPumpList() {
    const heatpumps::LoadsPumpRows& rows = panel().PumpList;
    auto& list = static_cast<QListWidget&>(control(QStringLiteral("HPPumpList")));
    list.clear();
    for (int i = 0; i < rows.Size(0); ++i) {
        list.addItem(QString::fromStdString(rows.PumpList(0, i).name));
    }
}

// Choosing a manufacturer also chooses its first series: the pumps are read, listed and made
// active together, so that the page and the stored key name the same series.
void frmZoneManage::HPManufacturerCombo_Click() {
    settingItems_ = true;
    const QString manufacturer = combo("HPManufacturerCombo").currentText();
    FillSeriesCombo(manufacturer);
    const heatpumps::LoadsPumpIndex& catalogue = panel().catalogue;
    for (int m = 0; m < modLoads::ManufacturerCount(catalogue); ++m) {
        const heatpumps::PumpList& entry = catalogue.zavPumpNames[static_cast<std::size_t>(m)];
        // A manufacturer without series is passed over. If no other entry has the same name, the
        // loaded pumps and the active series stay as they were.
        if (manufacturerEntry(m) != manufacturer || entry.seriesCount <= 0) continue;
        readPumps(entry.seriesInfo(0).FileName, 0);
        FillSeriesPumpList();
        loadsPanel().conditions().activeSeries = modLoads::SeriesKey(catalogue, {m, 0});
        // The list names the series now active.
        SetComboText(combo("HPSeriesCombo"), Entry(entry.seriesInfo(0).seriesName));
        break;
    }
    setUnsavedWhenZones();
    settingItems_ = false;
}

void frmZoneManage::HPSeriesCombo_Click() {
    // While code is refilling the series list, a click step would take a passing text for the
    // user's choice.
    if (settingItems_) return;
    const QString chosen = combo("HPSeriesCombo").currentText();
    const heatpumps::LoadsPumpIndex& catalogue = panel().catalogue;
    // Matched on the series name alone: of two manufacturers' series of one name the first
    // in the catalogue is taken.
    bool found = false;
    // The break below leaves the inner loop alone; found is what stops the search through the
    // manufacturers.
    for (int m = 0; m < modLoads::ManufacturerCount(catalogue) && !found; ++m) {
        for (int s = 0; s < catalogue.zavPumpNames[static_cast<std::size_t>(m)].seriesCount; ++s) {
            if (Entry(modLoads::SeriesAt(catalogue, {m, s}).seriesName) != chosen) continue;
            readPumps(modLoads::SeriesAt(catalogue, {m, s}).FileName, 0);
            FillSeriesPumpList();
            // The key is built from the position found, so it carries the manufacturer as well,
            // although the match was made on the series name.
            loadsPanel().conditions().activeSeries = modLoads::SeriesKey(catalogue, {m, s});
            found = true;
            break;
        }
    }
    setUnsavedWhenZones();
}

// With an empty zone list, a change on this page does not mark anything as unsaved.
void frmZoneManage::setUnsavedWhenZones() {
    if (modLoads::ZoneListBox(*this).count() > 0) setUnsaved();
}

void frmZoneManage::HPLoadInletText_Change(int index) {
    // Texts rewritten for a change of units are not typing; storing them would replace the full
    // stored value with its rounded display.
    if (settingUnits()) return;
    // A text that is not stored returns false and leaves the unsaved mark alone.
    if (!storeTypedTemperature(box("HPLoadInletText", index), loadInletTemperature(index),
                               LoadInletRule(index))) {
        return;
    }
    setUnsavedWhenZones();
}

void frmZoneManage::HPLoadInletText_Leave(int index) {
    if (settingUnits()) return;
    double& stored = loadInletTemperature(index);
    // In metric units a box at 0 is stored as 0 x 1.8 + 32 = 32, in the other units as 0, so both
    // values are tested.
    if (stored == kFreezing || stored == 0) {
        // The default is dereferenced without a test, so each of the four rules must carry one.
        stored = *LoadInletRule(index).zero;
        writeBox(box("HPLoadInletText", index), temperatureText(stored));
    }
    setUnsavedWhenZones();
}

