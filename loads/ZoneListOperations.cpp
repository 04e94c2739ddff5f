/*
 * Edits a panel's zone list in place and reports what the window has to show. An operation first
 * tests whether it applies, builds a new zone as a local value where it needs one, then brings
 * ZoneList and ListIndex into step and fills a ListOutcome. zoneCount is a counter for names, not
 * the size of the list: adding and copying raise it, while removing leaves it alone until the list
 * is empty. ListIndex is the entry the next copy or removal works on, and -1 once the list is
 * emptied.
 */
#include "loads/ZoneListOperations.h"

#include <algorithm>
#include <memory>

#include "heatpumps/ModPumpsIO.h"
#include "runtime/Rounding.h"

namespace modLoads {

namespace {

constexpr int kCooling = 0;
constexpr int kHeating = 1;
constexpr double kNewZoneDays = 7;
// Zones from files older than version 5.0 get the same 3 hours in ZoneFile.cpp, so the two
// constants belong together.
constexpr double kNewZoneHoursAtPeak = 3;

// The next zone's name; raises 6 before anything changes when the counter is full.
int16_t NextZoneNumber(const ZonePanel& panel) { return runtime::Int16Add(panel.zoneCount, 1); }

// The catalogue series whose manufacturer and series names, joined, are the active series.
// Loads its pumps into row 1 and takes the pump type of the first; a later manufacturer that
// matches as well wins. No match leaves a water-to-air pump without manufacturer and series.
std::optional<heatpumps::CatalogueMessage> ApplyActiveSeries(
    MiniPump& pump, const heatpumps::LoadsPumpIndex& catalogue, heatpumps::LoadsPumpRows& rows,
    const std::string& activeSeries) {
    std::optional<heatpumps::CatalogueMessage> message;
    // The smaller of the two bounds the loop, so a count above the list's size cannot index past
    // its end.
    const int manufacturers =
        std::min<int>(catalogue.zavMfgCount, static_cast<int>(catalogue.zavPumpNames.size()));
    for (int m = 0; m < manufacturers; ++m) {
        const heatpumps::PumpList& entry = catalogue.zavPumpNames[static_cast<std::size_t>(m)];
        for (int k = 0; k < entry.seriesCount; ++k) {
            const heatpumps::PumpSeriesInfo& series = entry.seriesInfo(k);
            // With nothing between the names, "AB" with "C" and "A" with "BC" both match "ABC", so
            // more than one manufacturer can match.
            if (entry.mfgInfo.mfgName + series.seriesName != activeSeries) continue;
            // Overwrites the message of an earlier match, so the last matching manufacturer
            // decides the message as well as row 1 and the pump's type and names.
            message = heatpumps::ModPumpsIO::ReadPumpSeriesFile(series.FileName, 1, rows);
            // A series that yields no pump (or a stale row after a failed read) has no type to
            // give; the pump stays water-to-air.
            const bool loaded = !message && rows.Size(1) > 0;
            pump.setPumpType(loaded ? rows.PumpList(1, 0).pumpType : heatpumps::kWaterToAir);
            // The names are set even when the load failed, so the pump still carries those of the
            // active series.
            pump.setMfgName(entry.mfgInfo.mfgName);
            pump.setSeriesName(series.seriesName);
            // Leaves only the series loop: a manufacturer's first matching series counts, and the
            // next manufacturer is still tried.
            break;
        }
    }
    return message;
}

// What is not set here keeps the values that Zone and MiniPump start with. The custom-pump flag of
// 1 stays until a catalogue selection, as in RateZoneManagerPump, sets it to 0.
Zone NewZone(std::string name, const TextLookup& lookup) {
    Zone zone;
    zone.setPump(std::make_shared<MiniPump>());
    zone.setName(std::move(name));
    zone.setDays(kNewZoneDays);
    for (int mode = kCooling; mode <= kHeating; ++mode) {
        zone.setHoursAtPeak(mode, kNewZoneHoursAtPeak);
    }
    MiniPump& pump = *zone.pump();
    pump.setName(lookup(kSelectText));
    pump.setNumber(1);
    pump.setCustomPump(1);
    return zone;
}

// What a copy takes of its source: everything but the name, the hours at peak and the months.
Zone CopyOf(const Zone& source, std::string name) {
    // The copy gets a pump of its own, filled value by value, so that a later change to one zone's
    // pump does not reach the other's. A field added to Zone or MiniPump is copied only if it is
    // added here too.
    Zone copy;
    copy.setPump(std::make_shared<MiniPump>());
    copy.setName(std::move(name));
    for (int mode = kCooling; mode <= kHeating; ++mode) {
        for (int period = 0; period < 4; ++period) {
            copy.setGains(period, mode, source.gains(period, mode));
        }
        copy.setHours(mode, source.hours(mode));
    }
    copy.setDays(source.days());
    copy.setTitle(source.title());

    const MiniPump& from = *source.pump();
    MiniPump& to = *copy.pump();
    for (int mode = kCooling; mode <= kHeating; ++mode) {
        to.setCapacity(mode, from.capacity(mode));
        to.setEfficiency(mode, from.efficiency(mode));
        to.setWatts(mode, from.watts(mode));
        to.setElt(mode, from.elt(mode));
        to.setElf(mode, from.elf(mode));
        to.setFlowRate(mode, from.flowRate(mode));
        to.setPlf(mode, from.plf(mode));
    }
    to.setMfgName(from.mfgName());
    to.setSeriesName(from.seriesName());
    to.setName(from.name());
    to.setPumpType(from.pumpType());
    to.setNumber(from.number());
    to.setCustomPump(from.customPump());
    to.setNominalFlow(from.nominalFlow());
    return copy;
}

// Guards the indexing in CopyZone and RemoveZone: -1, an empty list and an index past the end all
// count as no selection.
bool HasSelectedZone(const ZonePanel& panel) {
    return panel.ListIndex >= 0 && panel.ListIndex < panel.zoneNumber();
}

std::string UntitledZoneFile(const TextLookup& lookup) {
    return lookup(ModLoadsIO::kUntitledText) + ".zon";
}

}  // namespace

std::string ZoneName(const TextLookup& lookup, int number) {
    return lookup(kZoneText) + " " + std::to_string(number);
}

ListOutcome AddZone(ZonePanel& panel, LoadsForm form, const heatpumps::LoadsPumpIndex& catalogue,
                    heatpumps::LoadsPumpRows& PumpList,
                    const ModLoadsIO::ZoneDesignConditions& conditions, const TextLookup& lookup) {
    // The list's entries, not its selection, tell whether it is empty: a list that holds
    // zones without a selected entry keeps them.
    const bool first = panel.ZoneList.empty();
    if (form == LoadsForm::frmAvgBlock && !first) return {};
    // Taken before the active series is applied, so a full counter raises before the catalogue
    // rows are loaded, not just before the panel changes.
    const int16_t number = NextZoneNumber(panel);

    ListOutcome outcome;
    Zone zone = NewZone(ZoneName(lookup, number), lookup);
    MiniPump& pump = *zone.pump();
    // A message does not stop the operation: the zone is still added, and the window gets the
    // message with the outcome.
    outcome.message = ApplyActiveSeries(pump, catalogue, PumpList, conditions.activeSeries);
    // The load temperature depends on the pump type, so the active series has to be applied first.
    // With the defaults of an old zone file, a water-to-air pump gets 67 and 70, any other type 55
    // and 100.
    const bool air = pump.pumpType() == heatpumps::kWaterToAir;
    for (int mode = kCooling; mode <= kHeating; ++mode) {
        const auto m = static_cast<std::size_t>(mode);
        pump.setElt(mode, air ? conditions.inletLoadAirTemp[m] : conditions.inletLoadWaterTemp[m]);
        pump.setElf(mode, 0);
    }

    panel.ZoneList.push_back(std::move(zone));
    // Stores the counter, not the list's size. When Zone 2 of three is removed, two zones remain
    // but the counter is still 3, so the next one is Zone 4 and not a second Zone 3.
    panel.zoneCount = number;
    panel.ListIndex = panel.zoneNumber() - 1;
    outcome.selectEntry = panel.ListIndex;
    outcome.snapshot = true;
    if (first) {
        // Only the first zone gives the working file its untitled name; later ones leave the name
        // alone.
        panel.workingFile.workingZoneFile = UntitledZoneFile(lookup);
        outcome.workingZoneText = panel.workingFile.workingZoneFile;
        outcome.change = ListChange::kFirstZone;
    } else {
        outcome.change = ListChange::kChanged;
    }
    return outcome;
}

ListOutcome CopyZone(ZonePanel& panel, const TextLookup& lookup) {
    if (!HasSelectedZone(panel)) return {};
    const int16_t number = NextZoneNumber(panel);
    // The copy is a finished value before push_back, which may move the list's storage and with it
    // the source zone.
    Zone copy =
        CopyOf(panel.ZoneList[static_cast<std::size_t>(panel.ListIndex)], ZoneName(lookup, number));
    panel.ZoneList.push_back(std::move(copy));
    panel.zoneCount = number;
    panel.ListIndex = panel.zoneNumber() - 1;

    ListOutcome outcome;
    outcome.change = ListChange::kChanged;
    outcome.selectEntry = panel.ListIndex;
    outcome.snapshot = true;
    return outcome;
}

ListOutcome RemoveZone(ZonePanel& panel, const TextLookup& lookup) {
    if (!HasSelectedZone(panel)) return {};
    int selected = panel.ListIndex;
    panel.ZoneList.erase(panel.ZoneList.begin() + selected);

    ListOutcome outcome;
    if (panel.ZoneList.empty()) {
        panel.ListIndex = -1;
        panel.zoneCount = 0;
        panel.workingFile.workingFileCheck = false;
        // The stored name is cleared while the window gets the untitled name as text; AddZone
        // stores a name again with the next first zone.
        panel.workingFile.workingZoneFile.clear();
        outcome.change = ListChange::kEmptied;
        outcome.workingZoneText = UntitledZoneFile(lookup);
        return outcome;
    }
    // After the removal the index already points at the zone that moved up. Only the last entry
    // needs a step back: with entry 2 of three removed, two zones remain, 2 equals 2, and entry 1
    // is selected.
    if (selected == panel.zoneNumber()) --selected;
    panel.ListIndex = selected;
    outcome.change = ListChange::kChanged;
    outcome.selectEntry = selected;
    outcome.snapshot = true;
    return outcome;
}

ListOutcome RenumberZones(ZonePanel& panel, const TextLookup& lookup) {
    if (panel.ZoneList.empty()) return {};
    for (std::size_t i = 0; i < panel.ZoneList.size(); ++i) {
        panel.ZoneList[i].setName(ZoneName(lookup, static_cast<int>(i) + 1));
    }
    // The snapshot flag stays false here, so the outcome asks for a new selection but not for the
    // zone frame.
    panel.ListIndex = 0;
    ListOutcome outcome;
    outcome.change = ListChange::kChanged;
    outcome.selectEntry = 0;
    return outcome;
}

ListOutcome ClearZones(ZonePanel& panel) {
    panel.ZoneList.clear();
    panel.ListIndex = -1;
    panel.zoneCount = 0;
    panel.workingFile.workingFileCheck = false;
    panel.workingFile.workingZoneFile.clear();
    ListOutcome outcome;
    outcome.change = ListChange::kCleared;
    // An empty text that is present blanks the window's text; leaving the optional unset would
    // give no new text at all.
    outcome.workingZoneText = std::string();
    return outcome;
}

ListOutcome TakeZonesFromFile(ZonePanel& panel, std::vector<Zone> zones, const TextLookup& lookup) {
    for (std::size_t k = 0; k < zones.size(); ++k) {
        zones[k].setName(ZoneName(lookup, static_cast<int>(k) + 1));
    }
    panel.ZoneList = std::move(zones);
    // Has to follow the move, so that it counts the new zones: after a file of 5 zones, the next
    // one added is Zone 6.
    panel.zoneCount = panel.zoneNumber();
    // A file without zones still counts as opened, but selects nothing and brings up no zone
    // frame.
    panel.ListIndex = panel.ZoneList.empty() ? -1 : 0;

    ListOutcome outcome;
    outcome.change = ListChange::kOpened;
    outcome.selectEntry = panel.ListIndex;
    outcome.snapshot = !panel.ZoneList.empty();
    return outcome;
}

}  // namespace modLoads
