/*
 * Copies the zones of a loads window into the report database as text and numbers ready to print.
 * FillZoneReportTables opens the recordset and the transaction, RewriteRows clears the old rows
 * and adds the new ones, and WriteZone and WritePump set the fields of a row that has just been
 * added. Pump rows are reached through the zone row they belong to, which dictates the order of
 * both deleting and adding.
 */
#include "reports/ZoneReportTables.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <exception>

#include "shell/modResource.h"
#include "platform/DataAccessErrors.h"
#include "platform/Recordset.h"
#include "reports/ModDEGlobal.h"
#include "reports/deZAV.h"
#include "runtime/Format.h"
#include "runtime/UnitFactors.h"

namespace reports {
namespace {

constexpr double kLpsPerCfm = 0.4719474;

constexpr int32_t kWaterToAirText = 2862;
constexpr int32_t kWaterToWaterText = 2863;
constexpr int32_t kCustomPumpText = 2864;

// Indexed by mode, 0 for cooling and 1 for heating. The leading space is part of the field name,
// as in "Loads 0 Cool".
const char* const kModeSuffix[] = {" Cool", " Heat"};

// Empty text becomes a single space, so the field never receives an empty string.
std::string OrBlank(const std::string& text) { return text.empty() ? std::string(" ") : text; }

// Multiplying by 5 before dividing by 9 keeps the arithmetic in double; a bracketed 5 / 9 would be
// integer division and give 0. For example, 50 becomes 18 * 5 / 9 = 10.
double Celsius(double fahrenheit) { return (fahrenheit - 32) * 5 / 9; }

// Sets fields of the current row, so the caller must call AddNew before and Update after. The
// entry's zone pointer is dereferenced unchecked and must not be null.
void WriteZone(platform::Recordset& zones, const ZoneReportEntry& entry, int32_t zoneId,
               bool metric) {
    const Zone& zone = *entry.zone;
    zones.Fields("Project ID") = int32_t{1};
    zones.Fields("Zone ID") = zoneId;
    zones.Fields("Title") = OrBlank(zone.title());
    zones.Fields("Name") = entry.listText;
    zones.Fields("Cooling Hours") = zone.hours(0);
    zones.Fields("Heating Hours") = zone.hours(1);
    zones.Fields("Days per Week") = runtime::Format(zone.days(), "###0.0");
    // Gains are held in kBtu/h, so English reports take them unscaled.
    const double factor = metric ? runtime::kKilowattsPerKBtuPerHour : 1.0;
    for (int mode = 0; mode <= 1; ++mode) {
        for (int period = 0; period < 4; ++period) {
            zones.Fields("Loads " + std::to_string(period) + kModeSuffix[mode]) =
                runtime::Format(zone.gains(period, mode) * factor, "###0.0");
        }
    }
}

// Like WriteZone, it relies on the caller for AddNew and Update. A custom pump prints a fixed text
// as its manufacturer and blanks for series and type.
void WritePump(platform::Recordset& pumps, const MiniPump& pump, int32_t zoneId, bool metric) {
    auto field = [&pumps](const char* quantity, int mode) {
        return pumps.Fields(std::string(quantity) + kModeSuffix[mode]);
    };
    pumps.Fields("Project ID") = int32_t{1};
    pumps.Fields("Zone ID") = zoneId;
    pumps.Fields("Pump ID") = int32_t{1};
    pumps.Fields("Name") = OrBlank(pump.name());
    const bool custom = pump.customPump() == 1;
    pumps.Fields("Manufacturer") =
        custom ? modResource::ResourceText(kCustomPumpText) : OrBlank(pump.mfgName());
    pumps.Fields("Series") = custom ? std::string(" ") : OrBlank(pump.seriesName());
    pumps.Fields("PumpType") = pump.customPump();
    pumps.Fields("PumpTypeLabel") =
        custom
            ? std::string(" ")
            : modResource::ResourceText(pump.pumpType() == 0 ? kWaterToAirText : kWaterToWaterText);
    pumps.Fields("UnitNumber") = pump.number();

    // Air flow of a water-to-air pump in CFM (L/s), water flow of the others in gpm (L/min).
    const bool airFlow = pump.pumpType() == 0;
    // Used for the load flow of both modes and for the nominal flow. In metric, 1000 CFM of air
    // becomes about 472 L/s, while 10 gpm of water becomes about 38 L/min.
    const double loadFlowFactor = metric ? (airFlow ? kLpsPerCfm : runtime::kLitresPerGallon) : 1.0;
    for (int mode = 0; mode <= 1; ++mode) {
        field("Watts", mode) = runtime::Format(pump.watts(mode), "###0.00");
        field("PLF", mode) = runtime::Format(pump.plf(mode), "###0.00");
        field("Capacity", mode) = runtime::Format(
            pump.capacity(mode) * (metric ? runtime::kKilowattsPerKBtuPerHour : 1.0), "###0.0");
        field("FlowRate", mode) = runtime::Format(
            pump.flowRate(mode) * (metric ? runtime::kLitresPerGallon : 1.0), "###0.0");
        field("LoadTemp", mode) =
            runtime::Format(metric ? Celsius(pump.elt(mode)) : pump.elt(mode), "###0.0");
        // Air flow prints as a whole number, water flow with one decimal.
        field("LoadFlow", mode) =
            runtime::Format(pump.elf(mode) * loadFlowFactor, airFlow ? "###0" : "###0.0");
    }
    // English reports rate cooling as EER; heating is a COP in both unit systems.
    field("COP", 0) =
        runtime::Format(pump.efficiency(0) * (metric ? 1.0 : runtime::kEerPerCop), "###0.0");
    field("COP", 1) = runtime::Format(pump.efficiency(1), "###0.0");
    pumps.Fields("NominalFlow") = runtime::Format(pump.nominalFlow() * loadFlowFactor, "###0");
}

// Goes back to the first row on each pass, so it does not depend on where a delete leaves the
// cursor; it ends because every delete lowers the count.
void DeleteEveryRow(platform::Recordset& rows) {
    while (rows.RecordCount() > 0) {
        rows.MoveFirst();
        rows.Delete();
    }
}

// Turns Qt's true or false result into an exception carrying the database's own message, so that a
// refused step cannot pass unnoticed.
void RaiseUnlessDone(bool done, const QSqlDatabase& database) {
    if (!done) {
        platform::RaiseDataAccessError(platform::kProviderError,
                                       database.lastError().text().toStdString());
    }
}

void RewriteRows(platform::Recordset& projects, std::span<const ZoneReportEntry> entries,
                 bool metric) {
    // Every zone of the report project goes, with the pump rows related to it.
    std::shared_ptr<platform::Recordset> zones = projects.Fields("Zones").Chapter();
    // The pumps go first, because they are reached through the zone row that is about to be
    // deleted.
    while (zones->RecordCount() > 0) {
        zones->MoveFirst();
        DeleteEveryRow(*zones->Fields("Pumps").Chapter());
        zones->Delete();
    }
    // A zone without a pump still gets a pump row, filled from this default pump.
    static const MiniPump kNoPump;
    for (size_t index = 0; index < entries.size(); ++index) {
        // Zone IDs follow the list order from 1: index 0 becomes 1.
        const auto zoneId = static_cast<int32_t>(index + 1);
        zones->AddNew();
        WriteZone(*zones, entries[index], zoneId, metric);
        // The zone row is saved before its pump chapter is opened, so the chapter is taken from a
        // row that already has its Zone ID.
        zones->Update();
        // Pumps relate to zones by Zone ID alone: rows another project left under this number
        // would print as further pumps of this zone.
        std::shared_ptr<platform::Recordset> pumps = zones->Fields("Pumps").Chapter();
        DeleteEveryRow(*pumps);
        pumps->AddNew();
        const std::shared_ptr<MiniPump>& pump = entries[index].zone->pump();
        WritePump(*pumps, pump != nullptr ? *pump : kNoPump, zoneId, metric);
        pumps->Update();
    }
}

}  // namespace

void FillZoneReportTables(std::span<const ZoneReportEntry> zones, bool metric) {
    ModDEGlobal::ReopenZoneReportRecordset();
    deZAV& environment = DataEnvironment();
    // A QSqlDatabase is a handle, so this copy works on the same connection as the environment.
    QSqlDatabase database = environment.ZAV.Database();
    // Stays outside the try: when no transaction could be started, there is nothing to roll back.
    RaiseUnlessDone(database.transaction(), database);
    try {
        RewriteRows(*environment.rsProjectID, zones, metric);
        // A failed commit throws inside the try and so takes the same rollback path as a failed
        // write.
        RaiseUnlessDone(database.commit(), database);
    } catch (...) {
        database.rollback();
        // The fetched copy still shows the rows that were rolled back.
        if (environment.rsProjectID->State() == platform::adStateOpen) {
            environment.rsProjectID->Close();
        }
        // Passes the original error on unchanged once the rollback is done.
        throw;
    }
}

}  // namespace reports
