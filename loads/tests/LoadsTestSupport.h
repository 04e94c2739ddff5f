// Shared helpers of the loads tests: the resource texts as the string table holds them, zones
// with a distinct value in every member a zone file keeps, file lines, the example catalogue
// in the program folder and the texts a panel procedure wrote.
#pragma once

#include <gtest/gtest.h>

#include <QString>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "heatpumps/PumpRecords.h"
#include "heatpumps/PumpSeriesFile.h"
#include "loads/PanelTexts.h"
#include "loads/ZoneFile.h"
#include "platform/ProgramFolder.h"
#include "platform/testing/ExampleCatalogue.h"
#include "platform/testing/TypeKeys.h"
#include "runtime/TextFile.h"
#include "runtime/testing/RaisedError.h"
#include "zones/Zone.h"

namespace loads_tests {

using runtime::tests::RaisedNumber;

// A Kestrel pump whose curves are constants, so that every rating is a hand calculation: one
// unit gives `cooling` kBtu/h for 3 kW in cooling and `heating` kBtu/h for 2.5 kW in heating at
// any temperature; between the rating flows of 6 and 9 gpm capacity rises by 10 % and power
// falls by 5 %.
inline heatpumps::pump ConstantPump(const char* name = "K036", double cooling = 36,
                                    double heating = 30) {
    heatpumps::pump p;
    p.name = name;
    p.mfgInfo.mfgName = "Kestrel";
    p.seriesInfo.seriesName = "K Series";
    const double capacity[] = {cooling, heating};
    const double power[] = {3.0, 2.5};
    for (int mode = 0; mode <= 1; ++mode) {
        p.coefficients.capacity(0, mode) = capacity[mode];
        p.coefficients.watts(0, mode) = power[mode];
        p.coefficients.capacityCorrection(0, mode) = 1;
        p.coefficients.wattsCorrection(0, mode) = 1;
        p.coefficients.capacityFlowCorrection(0, mode) = 1;
        p.coefficients.wattsFlowCorrection(0, mode) = 1;
        p.flowCf(0, mode) = 1.1;
        p.flowCf(1, mode) = 0.95;
    }
    p.ewt(3).flowRate(0).flowRate = 6;
    p.ewt(3).flowRate(1).flowRate = 9;
    p.nominalFlow = 1200;
    return p;
}

// A zone loaded at `peak` kBtu/h per mode (cooling in the afternoon, heating at night) whose
// units are `units` of the catalogue's `model`.
inline Zone ZoneRatedBy(const heatpumps::pump& model, const std::array<double, 2>& peak,
                        int16_t units = 1) {
    Zone zone;
    zone.setPump(std::make_shared<MiniPump>());
    zone.setGains(1, 0, peak[0]);
    zone.setGains(3, 1, peak[1]);
    MiniPump& unit = *zone.pump();
    unit.setMfgName(model.mfgInfo.mfgName);
    unit.setSeriesName(model.seriesInfo.seriesName);
    unit.setName(model.name);
    unit.setNumber(units);
    unit.setCustomPump(0);
    return zone;
}

// Text `id` of the program's string table; "<id>" for an id the table lacks.
inline std::string TableText(int id) {
    static const std::map<int, std::string> table = [] {
        std::map<int, std::string> texts;
        std::ifstream file(std::filesystem::path(KORVANE_SOURCE_DIR) / "resources" / "strings.tsv");
        for (std::string line; std::getline(file, line);) {
            const auto tab = line.find('\t');
            if (tab == std::string::npos || tab == 0) continue;
            try {
                texts[std::stoi(line.substr(0, tab))] = line.substr(tab + 1);
            } catch (const std::exception&) {
            }
        }
        return texts;
    }();
    const auto found = table.find(id);
    return found != table.end() ? found->second : "<" + std::to_string(id) + ">";
}

inline Zone ZoneWithPump() {
    Zone zone;
    zone.setPump(std::make_shared<MiniPump>());
    return zone;
}

// A zone whose every member that a zone file keeps holds its own value, so that a value read
// from the wrong line shows; each value meets the rule of its box (seed 1 to 7), so that
// reading it back keeps it.
inline Zone DistinctZone(int seed) {
    Zone zone = ZoneWithPump();
    MiniPump& pump = *zone.pump();
    double next = seed * 1000 + 0.25;
    auto value = [&next] { return next += 1.5; };
    for (int mode = 0; mode <= 1; ++mode) {
        for (int period = 0; period < 4; ++period) zone.setGains(period, mode, value());
        zone.setHours(mode, 100 * seed + 10 * mode + 7);
        zone.setHoursAtPeak(mode, 2 + seed + 0.5 * mode);
        for (int month = 0; month < 12; ++month) {
            zone.setTotalLoads(month, mode, value());
            zone.setPeakLoads(month, mode, value());
        }
        pump.setEfficiency(mode, value());
        pump.setWatts(mode, value());
        pump.setCapacity(mode, value());
        pump.setFlowRate(mode, value());
        pump.setPlf(mode, 0.5 + seed / 16.0 + mode / 64.0);
        pump.setElt(mode, 60 + 4 * seed + 1.5 * mode);
        pump.setElf(mode, value());
    }
    zone.setDays(1.25 + 0.5 * seed);
    zone.setTitle("  Office wing " + std::to_string(seed) + ", east ");
    pump.setMfgName("Northfield Thermal");
    pump.setSeriesName("NW Series");
    pump.setName("NW0" + std::to_string(seed));
    pump.setPumpType(static_cast<int16_t>(seed % 2));
    pump.setNumber(static_cast<int16_t>(seed + 1));
    pump.setCustomPump(static_cast<int16_t>(seed % 2));
    pump.setNominalFlow(static_cast<int16_t>(400 + seed));
    return zone;
}

// True when every member that a zone file keeps is equal; names are not kept.
inline void ExpectSameFileContents(const Zone& a, const Zone& b) {
    const MiniPump& p = *a.pump();
    const MiniPump& q = *b.pump();
    for (int mode = 0; mode <= 1; ++mode) {
        for (int period = 0; period < 4; ++period) {
            EXPECT_EQ(a.gains(period, mode), b.gains(period, mode));
        }
        EXPECT_EQ(a.hours(mode), b.hours(mode));
        EXPECT_EQ(a.hoursAtPeak(mode), b.hoursAtPeak(mode));
        for (int month = 0; month < 12; ++month) {
            EXPECT_EQ(a.totalLoads(month, mode), b.totalLoads(month, mode));
            EXPECT_EQ(a.peakLoads(month, mode), b.peakLoads(month, mode));
        }
        EXPECT_EQ(p.efficiency(mode), q.efficiency(mode));
        EXPECT_EQ(p.watts(mode), q.watts(mode));
        EXPECT_EQ(p.capacity(mode), q.capacity(mode));
        EXPECT_EQ(p.flowRate(mode), q.flowRate(mode));
        EXPECT_EQ(p.plf(mode), q.plf(mode));
        EXPECT_EQ(p.elt(mode), q.elt(mode));
        EXPECT_EQ(p.elf(mode), q.elf(mode));
    }
    EXPECT_EQ(a.days(), b.days());
    EXPECT_EQ(a.title(), b.title());
    EXPECT_EQ(p.mfgName(), q.mfgName());
    EXPECT_EQ(p.seriesName(), q.seriesName());
    EXPECT_EQ(p.name(), q.name());
    EXPECT_EQ(p.pumpType(), q.pumpType());
    EXPECT_EQ(p.number(), q.number());
    EXPECT_EQ(p.customPump(), q.customPump());
    EXPECT_EQ(p.nominalFlow(), q.nominalFlow());
}

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

inline std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::istringstream in(ReadBytes(path));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

inline void WriteLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    WriteBytes(path, bytes);
}

inline std::filesystem::path TestData(const std::string& name) {
    return std::filesystem::path(KORVANE_TEST_DATA_DIR) / name;
}

using platform::testing::InstallExampleCatalogue;

// The message that `unit` has no first rating flow, with the outcome text `outcome` (none: the
// cause alone).
inline QString NoFirstRatingFlowText(const QString& unit, int outcome) {
    const QString told = outcome == 0 ? QString() : QString::fromStdString(TableText(outcome));
    return QString::fromStdString(TableText(11840)).arg(unit, told).trimmed();
}

// `model` as a message names the unit of zone `zone` (from 0) of a window of several zones.
inline QString UnitOfZone(const char* model, int zone) {
    return QString::fromStdString(TableText(11846))
        .arg(QString::fromLatin1(model), QString::number(zone + 1));
}

// Model `name` of the installed series file `file` without a first rating flow, as an edited
// catalogue can hold it.
inline void WithoutFirstRatingFlow(const char* file, const std::string& name) {
    const std::filesystem::path path = heatpumps::PumpSeriesPath(file);
    runtime::TextFileReader reader(path);
    heatpumps::PumpSeriesContents series = heatpumps::ParsePumpSeries(reader);
    for (heatpumps::pump& p : series.pumps) {
        if (p.name == name) p.ewt(3).flowRate(0).flowRate = 0;
    }
    heatpumps::WritePumpSeries(path, series.mfgInfo, series.seriesInfo, series.pumps,
                               static_cast<int16_t>(series.pumps.size()));
}

// The text written last to `control`, or "<none>".
inline std::string TextOf(const modLoads::PanelTexts& texts, const std::string& control,
                          modLoads::TextKind kind = modLoads::TextKind::kText) {
    for (auto it = texts.rbegin(); it != texts.rend(); ++it) {
        if (it->control == control && it->kind == kind) return it->text;
    }
    return "<none>";
}

// Where the zone-file tests keep their files, and the design conditions they write.
inline std::filesystem::path ZonesPath(const std::string& name) {
    return platform::ProgramFolder() / "zones" / name;
}

inline ModLoadsIO::ZoneDesignConditions ZoneConditions() {
    return {2.75, {88.5, 42.25}, "Northfield ThermalNH Series", {66.5, 71}, {54, 104.5}};
}

// The hours boxes of either loads window `window` (commercial view), typed key by key or pasted
// and left by Tab, starting from 100 hours: each shows the whole hours the zone keeps of its mode
// (`kept`), however the text wrote them. A number past the window's `mostHours` keeps the hours
// from before the typing; fewer than none are none.
inline void ExpectHoursShownAsKept(const QWidget& window, const std::function<double(int)>& kept,
                                   double mostHours) {
    // Past the most hours, typed or pasted, the hours from before the typing stay.
    const auto upTo = [mostHours](double hours) { return hours <= mostHours ? hours : 100; };
    const struct {
        const char* text;
        double hours;
    } cases[] = {
        {"2.5", 2},     {"3.5", 4},           {"0.51", 1},          {"200.5", 200}, {"1e3", 1000},
        {"8760", 8760}, {"1e4", upTo(10000)}, {"8761", upTo(8761)}, {"25000", upTo(25000)},
        {"32767", upTo(32767)}, {"32768", 100}, {"40000", 100}, {"1e308", 100},
        {"-3", 0},      {"abc", 0},
    };
    for (const int mode : {0, 1}) {
        auto* box = window.findChild<QLineEdit*>(QStringLiteral("LOHoursText(%1)").arg(mode));
        ASSERT_NE(box, nullptr);
        for (const auto& c : cases) {
            for (const bool typed : {true, false}) {
                SCOPED_TRACE(std::to_string(mode) + " " + c.text + (typed ? " typed" : " pasted"));
                platform::testing::PasteText(*box, QStringLiteral("100"));
                platform::testing::PressTab(*box);
                ASSERT_EQ(kept(mode), 100);
                if (typed) {
                    platform::testing::TypeKeys(*box, QString::fromLatin1(c.text));
                } else {
                    platform::testing::PasteText(*box, QString::fromLatin1(c.text));
                }
                ASSERT_TRUE(box->hasFocus());
                platform::testing::PressTab(*box);
                ASSERT_FALSE(box->hasFocus());
                EXPECT_EQ(kept(mode), c.hours);
                EXPECT_EQ(box->text(), QString::number(c.hours));
            }
        }
    }
}

}  // namespace loads_tests
