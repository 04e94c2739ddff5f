// The row writers' sequences on reopened report commands: the time-step table, the zone and
// pump tables and the conventional systems table keep exactly the rows of the last report.
#include "platform/Recordset.h"
#include "reports/tests/ReportDatabaseFixture.h"
#include "runtime/Format.h"
#include "runtime/RunTimeError.h"

namespace reports {
namespace {

using Table = std::vector<std::vector<std::string>>;

class ReportRowWriting : public testing::ReportDatabaseTest {
protected:
    ReportRowWriting() { ModDEGlobal::OpenReportDatabases(); }

    // The time-step writer: empty the chapter down to its first row from the end, overwrite
    // that row with step 1 and append the others.
    static void WriteTimeSteps(int steps) {
        ModDEGlobal::ReopenProjectReportRecordset();
        auto rows = DataEnvironment().rsProjID->Fields("FieldTemp").Chapter();
        rows->AddNew();
        rows->AddNew();
        rows->MoveLast();
        while (rows->RecordCount() > 1) {
            rows->Delete();
            rows->Update();
            rows->MoveLast();
        }
        for (int step = 1; step <= steps; ++step) {
            rows->Fields("Project ID") = int16_t{1};
            rows->Fields("Time") = runtime::Format(step, "###0");
            rows->Fields("Power") = runtime::Format(step * -1.2345, "###0.00");
            rows->Update();
            if (step != steps) rows->AddNew();
        }
    }

    // The zone writer: delete zone rows (and their pumps) from the end down to the first,
    // then overwrite it with zone 1 and add one row per further zone, each with one pump.
    static void WriteZones(const std::vector<std::string>& names) {
        ModDEGlobal::ReopenZoneReportRecordset();
        platform::Recordset& projects = *DataEnvironment().rsProjectID;
        auto zones = projects.Fields("Zones").Chapter();
        zones->MoveLast();
        while (zones->RecordCount() > 1) {
            auto pumps = zones->Fields("Pumps").Chapter();
            if (pumps->RecordCount() > 0) {
                for (pumps->MoveFirst(); !pumps->IsEOF(); pumps->MoveNext()) {
                    pumps->Delete();
                    pumps->Update();
                }
            }
            zones->Delete();
            zones->Update();
            zones->MovePrevious();
        }
        zones = projects.Fields("Zones").Chapter();
        for (size_t index = 0; index < names.size(); ++index) {
            zones->Fields("Project ID") = 1;
            zones->Fields("Zone ID") = static_cast<int32_t>(index + 1);
            zones->Fields("Name") = names[index];
            zones->Fields("Cooling Hours") = 1000.0;
            auto pumps = zones->Fields("Pumps").Chapter();
            if (pumps->RecordCount() == 0) pumps->AddNew();
            pumps->Fields("Zone ID") = static_cast<int32_t>(index + 1);
            pumps->Fields("Pump ID") = 1;
            pumps->Fields("Name") = "Pump of " + names[index];
            pumps->Update();
            if (index + 1 != names.size()) zones->AddNew();
        }
        zones->Update();
    }
};

TEST_F(ReportRowWriting, FiveHundredOldTimeStepsGiveWayToTwelveNewOnes) {
    std::string values;
    for (int row = 0; row < 500; ++row) values += std::string(row ? "," : "") + "(1, 'old')";
    Execute("zav2.db", "INSERT INTO \"Field Temp Table\" (\"Project ID\", Time) VALUES " + values);
    WriteTimeSteps(12);
    const Table rows = Rows("zav2.db",
                            "SELECT \"Project ID\", Time, Power FROM \"Field Temp "
                            "Table\" ORDER BY rowid");
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows.front(), (std::vector<std::string>{"1", "1", "-1.23"}));
    EXPECT_EQ(rows.back(), (std::vector<std::string>{"1", "12", "-14.81"}));
    // Rows of another project are never touched.
    Execute("zav2.db", "INSERT INTO \"Field Temp Table\" (\"Project ID\", Time) VALUES (2, 'x')");
    WriteTimeSteps(3);
    EXPECT_EQ(Rows("zav2.db",
                   "SELECT \"Project ID\", Time FROM \"Field Temp Table\" ORDER BY "
                   "rowid"),
              (Table{{"1", "1"}, {"2", "x"}, {"1", "2"}, {"1", "3"}}));
}

TEST_F(ReportRowWriting, NoStepsOnAnEmptyTableLeaveOneRowOfTheProject) {
    // A row added to the chapter belongs to its project although no step was written into it.
    Execute("zav2.db", "DELETE FROM \"Field Temp Table\"");
    WriteTimeSteps(0);
    EXPECT_EQ(Rows("zav2.db", "SELECT \"Project ID\", Time FROM \"Field Temp Table\""),
              (Table{{"1", ""}}));
}

TEST_F(ReportRowWriting, ThreeZonesAfterFiveLeaveThreeZonesWithOnePumpEach) {
    WriteZones({"North", "South", "East", "West", "Core"});
    EXPECT_EQ(Rows("zav.db", "SELECT COUNT(*) FROM \"Pump Table\""), (Table{{"5"}}));
    WriteZones({"Office", "Shop", "Store"});
    EXPECT_EQ(Rows("zav.db",
                   "SELECT \"Project ID\", \"Zone ID\", Name, \"Cooling Hours\" FROM "
                   "\"Zone Table\" ORDER BY rowid"),
              (Table{{"1", "1", "Office", "1000"},
                     {"1", "2", "Shop", "1000"},
                     {"1", "3", "Store", "1000"}}));
    EXPECT_EQ(Rows("zav.db",
                   "SELECT \"Zone ID\", \"Pump ID\", Name FROM \"Pump Table\" ORDER BY "
                   "\"Zone ID\""),
              (Table{{"1", "1", "Pump of Office"},
                     {"2", "1", "Pump of Shop"},
                     {"3", "1", "Pump of Store"}}));
}

TEST_F(ReportRowWriting, EmptyingAChapterEmptiedOutsideFailsAtTheFirstMove) {
    Execute("zav3.db", "DELETE FROM \"Conventional Systems Data Table\"");
    ModDEGlobal::ReopenFinanceReportRecordset();
    auto systems = DataEnvironment().rsAltProjectID->Fields("SystemDetails").Chapter();
    EXPECT_THROW(systems->MoveLast(), runtime::RunTimeError);
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace reports
