// The hourly run ("H") of the borehole window: choose the hourly loads file, simulate the sized
// field hour by hour over at most one year, keep the extremes and seasonal COPs, fill the
// time-step arrays and write the Hourly Data report. The results panel is not refreshed.
#include <QAbstractButton>
#include <QDateTime>
#include <QStringList>
#include <algorithm>

#include "shell/modResource.h"
#include "design/borehole/frmBHDesign.h"
#include "loads/frmAvgBlock.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include "platform/TrappedConnection.h"
#include "runtime/RunTimeError.h"
#include "runtime/TextFile.h"

namespace {

const char* const kDateForms =
    "Dates must read m/d/yyyy h:mm or yyyy-mm-dd h:mm (seconds and AM/PM may follow).";
// The common dialog's error for Cancel.
constexpr int32_t kCancelSelected = 32755;

// What the run does with hours it has no loads for: none beyond one year, zero load beyond the
// loads file. Empty when the file covers the run.
QString UncoveredHoursText(int32_t askedHours, int runHours, int fileHours) {
    QStringList notes;
    if (askedHours > runHours) {
        notes << QStringLiteral("An hourly run covers one year at most: %1 hours are simulated.")
                     .arg(runHours);
    }
    if (fileHours < runHours) {
        notes << QStringLiteral(
                     "The hourly loads hold %1 hours: the other %2 hours of the run are taken as "
                     "zero load.")
                     .arg(fileHours)
                     .arg(runHours - fileHours);
    }
    return notes.join(QLatin1Char('\n'));
}

}  // namespace

void frmBHDesign::connectHourlyData() {
    platform::ConnectTrapped(&Control<QAbstractButton>(QStringLiteral("CATimeDataHourlyCommand")),
                             &QAbstractButton::clicked, this,
                             [this] { CATimeDataHourlyCommand_Click(); });
}

void frmBHDesign::CATimeDataHourlyCommand_Click() {
    RunSimulation([this] { RunHourlySimulation(); });
}

void frmBHDesign::RunHourlySimulation() {
    // The file comes first, whatever the link; a failed read has said so and the run goes on
    // with the loads the table holds.
    ReadHourlyLoadsFile();
    frmAvgBlock* loads = AverageBlockLoads();
    if (loads == nullptr) return;
    const int32_t askedHours = borehole::HourCount(design_.numberOfYears);
    borehole::FieldInputs field = SimulationField();
    // Before the pump is asked for: a run that cannot start says why and nothing else.
    borehole::CheckHourlyRun(field, askedHours);
    // The loads table holds one year.
    const int hours = std::min(askedHours, borehole::kHoursPerYear);
    const QString uncovered = UncoveredHoursText(askedHours, hours, hourlyLoadRows_);
    if (!uncovered.isEmpty()) {
        platform::MsgBox(uncovered, platform::Buttons::OK, platform::Icon::Information);
    }
    BuildSimulationGFunction(field);
    const borehole::PumpPower power = SimulationPump(*loads);
    const borehole::HourlyResult result =
        borehole::SimulateHours(field, *hourlyLoads_, hours, power);
    KeepExtremes(result);
    SayReportWritten(WriteHourlyReport(result));
}

void frmBHDesign::ReadHourlyLoadsFile() {
    platform::FileDialogRequest request;
    request.filter = QStringLiteral(
        "All Files (*.*)|*.*|Text Files(*.txt)|*.txt|CSV Files (*.csv)|*.csv");
    request.filterIndex = 3;
    request.initialDirectory = QString::fromStdString(
        platform::ProgramPath("\\Hourly Data\\Hourly Data Files").string());
    try {
        const platform::FileDialogResult chosen = platform::GetOpenFileName(request, this);
        if (!chosen) throw runtime::RunTimeError(kCancelSelected, "Cancel was selected.");
        borehole::ReadHourlyLoadsFile(chosen->toStdString(), *hourlyLoads_, hourlyLoadRows_);
    } catch (const runtime::RunTimeError& error) {
        QString text = QString::fromStdString(error.description());
        // A date the reader does not know: say which forms it reads.
        if (error.number() == runtime::kTypeMismatch) {
            text += QStringLiteral("\n") + QString::fromLatin1(kDateForms);
        }
        platform::MsgBox(text);
    }
}

std::filesystem::path frmBHDesign::WriteHourlyReport(const borehole::HourlyResult& result) {
    const QDateTime now = QDateTime::currentDateTime();
    const std::filesystem::path path = NewReportPath("Hourly Data", "HourlyData_", now);
    runtime::TextFileWriter report(path);
    WriteReportOpening(report, now, 9207, true);

    const int hours = static_cast<int>(result.rows.size());
    for (int h = 1; h <= hours; ++h) {
        const borehole::HourRow& row = result.rows[h - 1];
        const double EWT = ShownTemperature(row.EWT);
        const double values[] = {ShownHeatRate(row.Q),       row.power,
                                 row.heating,                row.cooling,
                                 ShownTemperature(row.TBore), ShownTemperature(row.Tf),
                                 ShownTemperature(row.ExWT), EWT,
                                 EWT,                        EWT};
        report.WriteLine(ReportRow(h, values));
    }
    // The window keeps the rows only once the report is whole.
    report.Commit();
    ResizeTimeSteps(hours, true);
    for (int h = 1; h <= hours; ++h) {
        const borehole::HourRow& row = result.rows[h - 1];
        const double EWT = ShownTemperature(row.EWT);
        StoreTimeStep(h, {ShownHeatRate(row.Q), row.power, ShownTemperature(row.TBore),
                          ShownTemperature(row.Tf), ShownTemperature(row.ExWT), EWT, EWT, EWT});
    }
    return path;
}
