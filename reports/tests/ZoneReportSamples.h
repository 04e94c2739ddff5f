// The small zone set the zone report tests print: a front office with a catalogue
// water-to-air pump, and a shop without a reference label whose pump is a custom
// water-to-water unit without a name. Values are chosen so that each unit conversion and
// pattern shows: a cooling COP of 4.0 is an EER of 13.6, 1200 CFM is 566 L/s, 12 gpm is 45.4
// L/min, 80 F is 26.7 C, 12.0 kBtu/h is 3.5 kW.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "zones/Zone.h"
#include "reports/ZoneReportForms.h"
#include "reports/ZoneReportTables.h"

namespace reports::testing {

inline Zone FrontOffice() {
    Zone zone;
    zone.setName("Zone 1");
    zone.setTitle("Front office");
    const double gains[2][4] = {{12.0, 14.5, 10.25, 3.0}, {20.0, 18.0, 22.0, 30.0}};
    for (int mode = 0; mode <= 1; ++mode) {
        for (int period = 0; period < 4; ++period) zone.setGains(period, mode, gains[mode][period]);
    }
    zone.setHours(0, 1000);
    zone.setHours(1, 1500);
    zone.setDays(5);
    auto pump = std::make_shared<MiniPump>();
    pump->setName("WA-036");
    pump->setMfgName("Aster");
    pump->setSeriesName("AX Series");
    pump->setPumpType(0);
    pump->setNumber(2);
    pump->setNominalFlow(1200);
    const double efficiency[] = {4.0, 3.5}, watts[] = {2.5, 3.125}, capacity[] = {36.0, 30.0},
                 plf[] = {0.8, 0.75}, elt[] = {80.0, 70.0};
    for (int mode = 0; mode <= 1; ++mode) {
        pump->setEfficiency(mode, efficiency[mode]);
        pump->setWatts(mode, watts[mode]);
        pump->setCapacity(mode, capacity[mode]);
        pump->setFlowRate(mode, 9.0);
        pump->setPlf(mode, plf[mode]);
        pump->setElt(mode, elt[mode]);
        pump->setElf(mode, 1200);
    }
    zone.setPump(pump);
    return zone;
}

inline Zone Shop() {
    Zone zone;
    zone.setName("Zone 2");
    for (int period = 0; period < 4; ++period) {
        zone.setGains(period, 0, 5.0 + period);
        zone.setGains(period, 1, 7.5);
    }
    zone.setHours(0, 800);
    zone.setHours(1, 600);
    zone.setDays(6);
    auto pump = std::make_shared<MiniPump>();
    pump->setCustomPump(1);
    pump->setMfgName("left over");
    pump->setPumpType(1);
    pump->setNumber(1);
    pump->setNominalFlow(12);
    const double efficiency[] = {3.0, 3.25}, elt[] = {50.0, 105.0};
    for (int mode = 0; mode <= 1; ++mode) {
        pump->setEfficiency(mode, efficiency[mode]);
        pump->setWatts(mode, 1.25);
        pump->setCapacity(mode, 12.0);
        pump->setFlowRate(mode, 3.0);
        pump->setPlf(mode, 0.5);
        pump->setElt(mode, elt[mode]);
        pump->setElf(mode, 12);
    }
    zone.setPump(pump);
    return zone;
}

inline std::vector<ZoneReportEntry> Entries(const std::vector<Zone>& zones) {
    std::vector<ZoneReportEntry> entries;
    for (const Zone& zone : zones) entries.push_back({zone.name(), &zone});
    return entries;
}

// What a window with these zones shows beside them.
inline ZoneReportInputs SampleInputs(const std::string& formName, bool metric) {
    ZoneReportInputs inputs;
    inputs.formName = formName;
    inputs.metric = metric;
    inputs.inletTemperature = {metric ? "32.2" : "90.0", metric ? "4.4" : "40.0"};
    for (int cell = 0; cell < 26; ++cell) {
        inputs.monthlyTotal[cell] = std::to_string(10000 + cell);
        inputs.monthlyPeak[cell] = std::to_string(500 + cell);
    }
    inputs.project.projectName = QStringLiteral("Harbour Clinic");
    inputs.project.designerName = QStringLiteral("R. Okafor");
    inputs.project.city = QStringLiteral("Duluth");
    inputs.project.email = QStringLiteral("design@clinic.example");
    inputs.project.currentDate = QDate(2026, 3, 4);
    return inputs;
}

}  // namespace reports::testing
