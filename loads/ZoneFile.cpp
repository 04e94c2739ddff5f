/*
 * Turns a panel's zones and conditions into the lines of a zone file and back. The lines are
 * collected in memory first, and both the text and the file on disk come from that one collection.
 * Reading goes strictly forward: the version decides which blocks follow, the count how often the
 * zone blocks repeat, and both are checked against the lines left before a record is read. Values
 * carry no labels, so the order of the calls is the format: a change in a write function needs the
 * same change in its read function and in the line counts.
 */
#include "loads/ZoneFile.h"

#include <array>

#include <memory>

#include "loads/ZoneFieldRules.h"
#include "runtime/FieldRule.h"
#include "runtime/ProgramVersion.h"
#include "runtime/RuledFileLines.h"
#include "runtime/TextFile.h"

namespace ModLoadsIO {

namespace {

// The modes index the two-element arrays, and loops from one to the other put the cooling lines
// before the heating lines.
constexpr int kCooling = 0;
constexpr int kHeating = 1;
constexpr int kPeriods = 4;
constexpr int kMonths = 12;

// Blocks added by later versions.
constexpr double kLoadFlowVersion = 1.1;
constexpr double kDesignConditionsVersion = 2.0;
constexpr double kRatingConditionsVersion = 2.1;
constexpr double kMonthlyVersion = 5.0;

// What files older than the blocks above get.
constexpr double kDefaultFlowRate = 3.0;
// Indexed by mode: 85 goes with cooling and 50 with heating. The two pairs below are laid out
// alike.
constexpr std::array<double, 2> kDefaultInletTemp = {85, 50};
constexpr std::array<double, 2> kDefaultLoadAirTemp = {67, 70};
constexpr std::array<double, 2> kDefaultLoadWaterTemp = {55, 100};
constexpr double kDefaultHoursAtPeak = 3;

// Collects lines in memory. Each number goes out as a list of one element and so takes a line of
// its own; the whole numbers have a separate method so that counts and flags are passed on as
// integers, not as doubles.
class ZoneFileWriter {
public:
    void Number(double value) { lines_.WriteList({value}); }
    void WholeNumber(int64_t value) { lines_.WriteList({value}); }
    void Text(const std::string& text) { lines_.WriteLine(text); }
    const runtime::TextLines& lines() const { return lines_; }

private:
    runtime::TextLines lines_;
};

using ZoneFileLines = runtime::RuledFileLines;

// A part-load factor as its pump keeps it: typed (a custom pump's) or rated.
double PartLoadFactor(ZoneFileLines& in, double value, bool typed) {
    const double kept = modLoads::ZoneFieldRules::KeptPartLoadFactor(value, typed);
    // The factor was read without a rule, so the replacement has to be marked here, or
    // valuesReplaced would miss it.
    if (kept != value) in.MarkReplaced();
    return kept;
}

// Writes 30 lines: 8 gains, 2 hours, 12 pump values (6 a mode), the days, 4 texts and 3 whole
// numbers. LinesPerZone relies on that sum and ReadZoneRecord on this order. The zone must have a
// pump.
void WriteZoneRecord(ZoneFileWriter& out, const Zone& zone) {
    const MiniPump& pump = *zone.pump();
    for (int mode = kCooling; mode <= kHeating; ++mode) {
        for (int period = 0; period < kPeriods; ++period) out.Number(zone.gains(period, mode));
    }
    for (int mode = kCooling; mode <= kHeating; ++mode) out.WholeNumber(zone.hours(mode));
    for (int mode = kCooling; mode <= kHeating; ++mode) {
        out.Number(pump.efficiency(mode));
        out.Number(pump.watts(mode));
        out.Number(pump.capacity(mode));
        out.Number(pump.flowRate(mode));
        out.Number(pump.plf(mode));
        out.Number(pump.elt(mode));
    }
    out.Number(zone.days());
    out.Text(zone.title());
    out.Text(pump.mfgName());
    out.Text(pump.seriesName());
    out.Text(pump.name());
    out.WholeNumber(pump.pumpType());
    out.WholeNumber(pump.number());
    out.WholeNumber(pump.customPump());
}

// Takes the 30 lines in the order WriteZoneRecord puts them. The pump is set first because the
// values go straight into it through the reference. The zone gets no name here; TakeZonesFromFile
// gives it one.
Zone ReadZoneRecord(ZoneFileLines& in, const runtime::FieldRule& hoursRule) {
    using namespace modLoads::ZoneFieldRules;
    Zone zone;
    zone.setPump(std::make_shared<MiniPump>());
    MiniPump& pump = *zone.pump();
    for (int mode = kCooling; mode <= kHeating; ++mode) {
        for (int period = 0; period < kPeriods; ++period) {
            zone.setGains(period, mode, in.Number(kGains));
        }
    }
    for (int mode = kCooling; mode <= kHeating; ++mode) zone.setHours(mode, in.Number(hoursRule));
    std::array<double, 2> plf{};  // its rule depends on the custom-pump flag, read last
    for (int mode = kCooling; mode <= kHeating; ++mode) {
        pump.setEfficiency(mode, in.Number(kPumpAmount));
        pump.setWatts(mode, in.Number(kPumpAmount));
        pump.setCapacity(mode, in.Number(kPumpAmount));
        pump.setFlowRate(mode, in.Number(kPumpAmount));
        // Read without a rule, so a factor out of range passes here unmarked until PartLoadFactor
        // judges it below.
        plf[static_cast<std::size_t>(mode)] = in.Number();
        pump.setElt(mode, in.Number(kLoadTemperature));
    }
    zone.setDays(in.Number(kDays));
    zone.setTitle(in.Text());
    pump.setMfgName(in.Text());
    pump.setSeriesName(in.Text());
    pump.setName(in.Text());
    pump.setPumpType(in.WholeNumber(kPumpType));
    pump.setNumber(in.WholeNumber(kUnits));
    pump.setCustomPump(in.WholeNumber(kCustomPump));
    for (int mode = kCooling; mode <= kHeating; ++mode) {
        pump.setPlf(mode,
                    PartLoadFactor(in, plf[static_cast<std::size_t>(mode)], pump.customPump() != 0));
    }
    return zone;
}

// Writes 50 lines: for each mode the hours at peak, then a total and a peak load for each month, 2
// x (1 + 2 x 12).
void WriteMonthlyLoads(ZoneFileWriter& out, const Zone& zone) {
    for (int mode = kCooling; mode <= kHeating; ++mode) {
        out.Number(zone.hoursAtPeak(mode));
        for (int month = 0; month < kMonths; ++month) {
            out.Number(zone.totalLoads(month, mode));
            out.Number(zone.peakLoads(month, mode));
        }
    }
}

void ReadMonthlyLoads(ZoneFileLines& in, Zone& zone) {
    using namespace modLoads::ZoneFieldRules;
    for (int mode = kCooling; mode <= kHeating; ++mode) {
        zone.setHoursAtPeak(mode, in.Number(kHoursAtPeak));
        for (int month = 0; month < kMonths; ++month) {
            zone.setTotalLoads(month, mode, in.Number(kMonthlyLoad));
            zone.setPeakLoads(month, mode, in.Number(kMonthlyLoad));
        }
    }
}

// The lines one zone takes in a file of `version`: its record, its load flows and its months.
int LinesPerZone(double version) {
    // A version below 1.1 gives 30 lines, 2.1 gives 33 and 5.0 gives 83. When a block gains or
    // loses a line, this sum must follow, or ReadZoneFile judges the zone count wrongly.
    return 30 + (version >= kLoadFlowVersion ? 3 : 0) + (version >= kMonthlyVersion ? 50 : 0);
}

// The lines after the zones' records and blocks: the design and rating conditions.
int ConditionLines(double version) {
    // A version below 2.0 gives 0 lines, 2.0 gives 3 (flow rate and two inlet temperatures), and
    // 2.1 gives 8, with the active series and four load temperatures.
    return (version >= kDesignConditionsVersion ? 3 : 0) +
           (version >= kRatingConditionsVersion ? 5 : 0);
}

// A new record's months are 0 already.
void DefaultMonthlyLoads(Zone& zone) {
    for (int mode = kCooling; mode <= kHeating; ++mode) {
        zone.setHoursAtPeak(mode, kDefaultHoursAtPeak);
    }
}

}  // namespace

namespace {

runtime::TextLines ZoneFileLinesOf(const std::vector<Zone>& zones,
                                   const ZoneDesignConditions& conditions) {
    ZoneFileWriter out;
    // The version has to end this line, since the reader takes it from the last characters.
    out.Text(kZoneFileHeader + runtime::ProgramVersionText());
    out.WholeNumber(static_cast<int64_t>(zones.size()));
    for (const Zone& zone : zones) WriteZoneRecord(out, zone);
    // A pass of its own, because the reader takes the records of all zones before the first load
    // flow. That keeps a record the same 30 lines whatever the version.
    for (const Zone& zone : zones) {
        out.WholeNumber(zone.pump()->nominalFlow());
        out.Number(zone.pump()->elf(kCooling));
        out.Number(zone.pump()->elf(kHeating));
    }
    out.Number(conditions.flowRate);
    for (const double t : conditions.inletTemp) out.Number(t);
    out.Text(conditions.activeSeries);
    for (std::size_t mode = 0; mode < 2; ++mode) {
        out.Number(conditions.inletLoadAirTemp[mode]);
        out.Number(conditions.inletLoadWaterTemp[mode]);
    }
    for (const Zone& zone : zones) WriteMonthlyLoads(out, zone);
    return out.lines();
}

}  // namespace

std::string ZoneFileText(const std::vector<Zone>& zones, const ZoneDesignConditions& conditions) {
    return ZoneFileLinesOf(zones, conditions).text();
}

void WriteZoneFile(const std::filesystem::path& target, const std::vector<Zone>& zones,
                   const ZoneDesignConditions& conditions) {
    // The lines are complete before the file writer exists, so a failure while building them
    // cannot touch the target.
    const runtime::TextLines lines = ZoneFileLinesOf(zones, conditions);
    runtime::TextFileWriter file(target);
    file.WriteLines(lines);
    file.Commit();
}

ZoneFileContents ReadZoneFile(const std::filesystem::path& path,
                              const std::string& defaultActiveSeries, modLoads::LoadsForm reader) {
    using namespace modLoads::ZoneFieldRules;
    ZoneFileLines in(path);
    ZoneFileContents contents;
    // Comes first because the version decides how many lines the zones and conditions need.
    contents.version = runtime::FileVersion(in.Text());
    const int16_t count = in.Count(kZoneCount);
    // A file that lacks whole zones' lines was not cut short: its count is too high.
    const int missing =
        count * LinesPerZone(contents.version) + ConditionLines(contents.version) - in.LinesLeft();
    // Version 5.0 with a count of 3 needs 3 x 83 + 8 = 257 lines. If the file holds two zones, 174
    // are left and 83 are missing, a whole zone, so the count is refused. With 82 or fewer
    // missing, reading goes on and runs out of lines later; a negative number means surplus lines.
    if (missing >= LinesPerZone(contents.version)) {
        in.RefuseCount("is more than the zones the file holds");
    }

    const runtime::FieldRule& hoursRule = HoursRule(reader);
    for (int k = 0; k < count; ++k) contents.zones.push_back(ReadZoneRecord(in, hoursRule));

    if (contents.version >= kLoadFlowVersion) {
        for (Zone& zone : contents.zones) {
            MiniPump& pump = *zone.pump();
            pump.setNominalFlow(in.WholeNumber(kNominalFlow));
            pump.setElf(kCooling, in.Number(kLoadFlow));
            pump.setElf(kHeating, in.Number(kLoadFlow));
        }
    }

    ZoneDesignConditions& conditions = contents.conditions;
    if (contents.version >= kDesignConditionsVersion) {
        conditions.flowRate = in.Number(kFlowRate);
        for (std::size_t mode = 0; mode < 2; ++mode) {
            conditions.inletTemp[mode] = in.Number(kInletTemp[mode]);
        }
    } else {
        conditions.flowRate = kDefaultFlowRate;
        conditions.inletTemp = kDefaultInletTemp;
    }

    if (contents.version >= kRatingConditionsVersion) {
        // Here the lines alternate between air and water within each mode, cooling first, as
        // ZoneFileLinesOf writes them.
        conditions.activeSeries = in.Text();
        for (std::size_t mode = 0; mode < 2; ++mode) {
            conditions.inletLoadAirTemp[mode] = in.Number(kLoadAirTemp[mode]);
            conditions.inletLoadWaterTemp[mode] = in.Number(kLoadWaterTemp[mode]);
        }
    } else {
        conditions.activeSeries = defaultActiveSeries;
        conditions.inletLoadAirTemp = kDefaultLoadAirTemp;
        conditions.inletLoadWaterTemp = kDefaultLoadWaterTemp;
    }

    // The months stand behind the conditions in the file, so this loop cannot be merged with the
    // earlier ones over the zones.
    for (Zone& zone : contents.zones) {
        if (contents.version >= kMonthlyVersion) {
            ReadMonthlyLoads(in, zone);
        } else {
            DefaultMonthlyLoads(zone);
        }
    }
    // Lines left over mean that the count or the version does not fit the file, so the contents
    // are returned only after this check.
    in.ExpectEnd();
    contents.valuesReplaced = in.replaced();
    return contents;
}

std::string DefaultActiveSeries(const heatpumps::LoadsPumpIndex& catalogue) {
    // The count and the list are separate fields, so both are tested before front(), which needs
    // an entry.
    if (catalogue.zavMfgCount < 1 || catalogue.zavPumpNames.empty()) return {};
    const heatpumps::PumpList& first = catalogue.zavPumpNames.front();
    // Joined without a separator, because ApplyActiveSeries compares the active series with the
    // same join.
    return first.mfgInfo.mfgName + first.seriesInfo(0).seriesName;
}

}  // namespace ModLoadsIO
