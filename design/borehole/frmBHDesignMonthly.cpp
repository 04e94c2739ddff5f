// The Monthly Data command of the borehole window: simulate the sized field month by month on
// the linked average block loads, keep the extremes and seasonal COPs, fill the time-step
// arrays and write the Monthly Data report. A run that cannot start or write says why.
#include <QAbstractButton>
#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <filesystem>

#include "shell/MainWindow.h"
#include "shell/modResource.h"
#include "design/borehole/MonthlySimulation.h"
#include "design/borehole/frmBHDesign.h"
#include "loads/frmAvgBlock.h"
#include "loads/link/modFun.h"
#include "platform/Dialogs.h"
#include "platform/EventWait.h"
#include "platform/TrappedConnection.h"
#include "runtime/RunTimeError.h"
#include "runtime/TextFile.h"

void frmBHDesign::connectMonthlyData() {
    for (int index = 0; index <= 1; ++index) {
        platform::ConnectTrapped(&Button("CATimeDataCommand", index), &QAbstractButton::clicked,
                                 this, [this] { CATimeDataCommand_Click(); });
    }
    connectHourlyData();
    connectGraph();
}

void frmBHDesign::CATimeDataCommand_Click() {
    RunSimulation([this] { RunMonthlySimulation(); });
}

void frmBHDesign::RunMonthlySimulation() {
    frmAvgBlock* loads = AverageBlockLoads();
    if (loads == nullptr) return;

    borehole::MonthlyInputs in;
    static_cast<borehole::FieldInputs&>(in) = SimulationField();
    const Zone& own = ZoneList(0);
    const Zone& linked = loads->ZoneList(0);
    for (int m = 0; m < 2; ++m) {
        in.hoursAtPeak[m] = own.hoursAtPeak(m);
        for (int month = 0; month < 12; ++month) {
            in.totalLoads[month][m] = own.totalLoads(month, m);
            in.peakLoads[month][m] = linked.peakLoads(month, m);
        }
    }
    // Before the pump is asked for: a run that cannot start says why and nothing else.
    borehole::CheckMonthlyRun(in);
    BuildSimulationGFunction(in);
    const borehole::PumpPower power = SimulationPump(*loads);
    // Every five simulated years the lights show that the run goes on.
    const borehole::MonthlyResult result = borehole::SimulateMonths(in, power, [this] {
        modFun::AnimateLinkLights(*this, 0);
        modFun::AnimateLinkLights(*this, 1);
        platform::LetPendingEventsRun();
    });

    KeepExtremes(result);
    const std::filesystem::path report = WriteMonthlyReport(result);

    for (const char* row : {"CAUnitInletLabel", "CAUnitOutletLabel"}) {
        for (int index : {3, 4, 8, 9}) Label(row, index).setVisible(true);
    }
    const bool compact = Control<QWidget>(QStringLiteral("CATopFrame(0)")).isVisible();
    Button("CATimeGraphCommand", compact ? 1 : 0).setVisible(true);
    ShowResults();
    SayReportWritten(report);
}

std::filesystem::path frmBHDesign::WriteMonthlyReport(const borehole::MonthlyResult& result) {
    const QDateTime now = QDateTime::currentDateTime();
    const std::filesystem::path path = NewReportPath("Monthly Data", "MonthlyData_", now);
    runtime::TextFileWriter report(path);
    WriteReportOpening(report, now, 9011, false);

    const int n = static_cast<int>(result.rows.size());
    std::vector<std::array<double, 8>> shown(n);
    for (int m = 1; m <= n; ++m) {
        const borehole::MonthRow& row = result.rows[m - 1];
        shown[m - 1] = {ShownHeatRate(row.Q),         row.power,
                        ShownTemperature(row.TBore),  ShownTemperature(row.Tf),
                        ShownTemperature(row.ExWT),   ShownTemperature(row.EWT),
                        ShownTemperature(row.minEWT), ShownTemperature(row.maxEWT)};
        report.WriteLine(ReportRow(m, shown[m - 1]));
    }
    // The window keeps the rows only once the report is whole.
    report.Commit();
    ResizeTimeSteps(n, false);
    for (int m = 1; m <= n; ++m) StoreTimeStep(m, shown[m - 1]);
    return path;
}
