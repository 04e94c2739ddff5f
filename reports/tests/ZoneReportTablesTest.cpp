// The zone and pump rows of a zone report: one of each per zone, in the window's units, in
// place of whatever rows an earlier report or anything else left, or none of it at all.
#include "shell/modResource.h"
#include "platform/Locale.h"
#include "reports/tests/ReportDatabaseFixture.h"
#include "reports/tests/ZoneReportSamples.h"
#include "runtime/RunTimeError.h"

namespace reports {
namespace {

using Table = std::vector<std::vector<std::string>>;

// Each test gets a fixture of its own, and so its own zones to alter. The locale is set before the
// resource library is created, and the destructor releases the library before lifting the
// override. 1033 is 0x409, the locale the library's name carries, so the texts in the rows do not
// depend on the machine's setting.
class ZoneReportTables : public testing::ReportDatabaseTest {
protected:
    ZoneReportTables() {
        platform::SetUserLocaleOverride(1033);
        modResource::CreateResourceLibrary();
        ModDEGlobal::OpenReportDatabases();
    }
    ~ZoneReportTables() override {
        modResource::ReleaseResourceLibrary();
        platform::SetUserLocaleOverride(std::nullopt);
    }

    // Compares rows in rowid order, so a test that expects the zones in the order of its entries
    // fails when they stand in another. The columns are a sample that covers texts, hours and
    // loads.
    static Table ZoneRows() {
        return Rows("zav.db",
                    "SELECT \"Project ID\", \"Zone ID\", Title, Name, \"Cooling Hours\", "
                    "\"Heating Hours\", \"Days per Week\", \"Loads 0 Cool\", \"Loads 3 Heat\" "
                    "FROM \"Zone Table\" ORDER BY rowid");
    }
    // Rows come in rowid order here too. "Zone ID" leads because it ties a pump to its zone, and
    // the performance columns mix cooling and heating figures so that a swapped pair would show.
    static Table PumpRows() {
        return Rows("zav.db",
                    "SELECT \"Zone ID\", \"Pump ID\", Name, Manufacturer, Series, PumpType, "
                    "PumpTypeLabel, UnitNumber, \"Watts Cool\", \"PLF Heat\", \"COP Cool\", "
                    "\"COP Heat\", \"Capacity Cool\", \"FlowRate Heat\", \"LoadTemp Cool\", "
                    "\"LoadFlow Cool\", NominalFlow FROM \"Pump Table\" ORDER BY rowid");
    }

    std::vector<Zone> zones{testing::FrontOffice(), testing::Shop()};
};

TEST_F(ZoneReportTables, HoldOneZoneAndOnePumpRowPerZoneInTheWindowsUnits) {
    const struct {
        bool metric;
        Table zones;
        Table pumps;
    } cases[] = {
        {false,
         {{"1", "1", "Front office", "Zone 1", "1000", "1500", "5.0", "12.0", "30.0"},
          {"1", "2", " ", "Zone 2", "800", "600", "6.0", "5.0", "7.5"}},
         // Cooling as EER (4.0 x 3.412); air flow in CFM, water flow in gpm with a decimal.
         {{"1", "1", "WA-036", "Aster", "AX Series", "0", "Water to Air", "2", "2.50", "0.75",
           "13.6", "3.5", "36.0", "9.0", "80.0", "1200", "1200"},
          {"2", "1", " ", "Custom Pump", " ", "1", " ", "1", "1.25", "0.50", "10.2", "3.3", "12.0",
           "3.0", "50.0", "12.0", "12"}}},
        {true,
         {{"1", "1", "Front office", "Zone 1", "1000", "1500", "5.0", "3.5", "8.8"},
          {"1", "2", " ", "Zone 2", "800", "600", "6.0", "1.5", "2.2"}},
         {{"1", "1", "WA-036", "Aster", "AX Series", "0", "Water to Air", "2", "2.50", "0.75",
           "4.0", "3.5", "10.6", "34.1", "26.7", "566", "566"},
          {"2", "1", " ", "Custom Pump", " ", "1", " ", "1", "1.25", "0.50", "3.0", "3.3", "3.5",
           "11.4", "10.0", "45.4", "45"}}},
    };
    // The metric round fills the tables the English round has just filled, without clearing them,
    // so it also proves replacement: two rows each, not four. Loads divide by 3.412 (12.0 gives
    // 3.5, 30.0 gives 8.8), 80.0 degrees becomes 26.7, and a water flow of 12.0 becomes 45.4. The
    // heating COP stays 3.5 in both.
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.metric ? "metric" : "English");
        FillZoneReportTables(testing::Entries(zones), expected.metric);
        EXPECT_EQ(ZoneRows(), expected.zones);
        EXPECT_EQ(PumpRows(), expected.pumps);
    }
}

// The apostrophe in O'Brien would end an SQL literal if the title were pasted into the statement
// as it stands, and the rest would then be read as SQL. Reading back the same text shows that it
// was stored as data. Zone ID 1 is zones[0], since ids count the entries from 1.
TEST_F(ZoneReportTables, KeepTextsAsTypedWhateverQuotesTheyHold) {
    const std::string title = "O'Brien's \"shop\"; DROP TABLE \"Zone Table\"; --";
    zones[0].setTitle(title);
    zones[0].pump()->setName("WA'1");
    FillZoneReportTables(testing::Entries(zones), false);
    EXPECT_EQ(Rows("zav.db", "SELECT Title FROM \"Zone Table\" WHERE \"Zone ID\" = 1"),
              (Table{{title}}));
    EXPECT_EQ(Rows("zav.db", "SELECT Name FROM \"Pump Table\" WHERE \"Zone ID\" = 1"),
              (Table{{"WA'1"}}));
}

TEST_F(ZoneReportTables, LeaveNoRowOfAnEarlierLargerSetNorAnyStrayPump) {
    // Extra pumps of the first zone, more zones, and a pump another project filed under zone 3.
    Execute("zav.db",
            "INSERT INTO \"Pump Table\" (\"Project ID\", \"Zone ID\", Name) VALUES (1, 1, "
            "'extra'), (1, 1, 'extra'), (7, 3, 'stray')");
    const std::vector<Zone> many{testing::FrontOffice(), testing::Shop(), testing::Shop(),
                                 testing::Shop()};
    // Without the clean-up zone 1 would count three pumps and zone 3 two, the second of them filed
    // under project 7. So old pump rows have to go whatever project they name.
    FillZoneReportTables(testing::Entries(many), false);
    EXPECT_EQ(Rows("zav.db", "SELECT COUNT(*) FROM \"Zone Table\""), (Table{{"4"}}));
    EXPECT_EQ(Rows("zav.db", "SELECT \"Zone ID\", COUNT(*) FROM \"Pump Table\" GROUP BY 1"),
              (Table{{"1", "1"}, {"2", "1"}, {"3", "1"}, {"4", "1"}}));

    // Shrinking from four zones to one must drop rows 2 to 4. The shop now gets Zone ID 1 but
    // keeps its name "Zone 2": the id follows the position in the entries, not the zone's own
    // name.
    FillZoneReportTables(testing::Entries({testing::Shop()}), false);
    EXPECT_EQ(Rows("zav.db", "SELECT \"Zone ID\", Name FROM \"Zone Table\""),
              (Table{{"1", "Zone 2"}}));
    EXPECT_EQ(Rows("zav.db", "SELECT \"Zone ID\", Manufacturer FROM \"Pump Table\""),
              (Table{{"1", "Custom Pump"}}));
}

// Filling must insert rows of its own and not count on finding rows to update.
TEST_F(ZoneReportTables, FillAnEmptyZoneChapter) {
    Execute("zav.db", "DELETE FROM \"Zone Table\"");
    Execute("zav.db", "DELETE FROM \"Pump Table\"");
    FillZoneReportTables(testing::Entries(zones), false);
    EXPECT_EQ(Rows("zav.db", "SELECT \"Zone ID\" FROM \"Zone Table\" ORDER BY rowid"),
              (Table{{"1"}, {"2"}}));
    EXPECT_EQ(Rows("zav.db", "SELECT \"Zone ID\" FROM \"Pump Table\" ORDER BY rowid"),
              (Table{{"1"}, {"2"}}));
}

TEST_F(ZoneReportTables, ARefusedRowLeavesTheEarlierRowsAsTheyWere) {
    FillZoneReportTables(testing::Entries(zones), false);
    const Table zonesBefore = ZoneRows();
    const Table pumpsBefore = PumpRows();
    // ABORT undoes only the failing INSERT and leaves an open transaction open, so rows written
    // before it disappear only if the fill itself rolls back.
    Execute("zav.db",
            "CREATE TRIGGER refuse BEFORE INSERT ON \"Pump Table\" WHEN NEW.Name = 'refused' "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // The refused pump stands second of three, and the shop comes first, unlike in the earlier
    // fill. Any part of this set left behind would therefore change the count or the order of the
    // rows.
    std::vector<Zone> refused{testing::Shop(), testing::FrontOffice(), testing::FrontOffice()};
    refused[1].pump()->setName("refused");
    EXPECT_THROW(FillZoneReportTables(testing::Entries(refused), false), runtime::RunTimeError);
    EXPECT_EQ(ZoneRows(), zonesBefore);
    EXPECT_EQ(PumpRows(), pumpsBefore);
    // The failure reaches the caller as an exception only; filling the tables shows no message
    // itself.
    EXPECT_TRUE(dialogs.messages.empty());

    // The next report starts from the rows in the file, not from the rolled-back copy.
    refused[1].pump()->setName("WA-048");
    // The trigger is still in the database but fires only for the name 'refused', so the renamed
    // pump passes.
    FillZoneReportTables(testing::Entries(refused), false);
    EXPECT_EQ(Rows("zav.db", "SELECT Name FROM \"Pump Table\" ORDER BY rowid"),
              (Table{{" "}, {"WA-048"}, {"WA-036"}}));
}

}  // namespace
}  // namespace reports
