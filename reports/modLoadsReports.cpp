/*
 * Runs a zone report request from the options dialog to the preview, and reads from a loads window
 * what the report needs. ShowZoneReport opens the dialog, takes the choice back out of the loads
 * window and passes it to Report. Report collects the labels and settings, writes zones to the
 * database tables, then makes the form and shows it. Errors thrown on the way are turned into a
 * message in ShowZoneReport, so the helpers simply let them pass.
 */
#include "reports/modLoadsReports.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <exception>
#include <new>
#include <vector>

#include "shell/MainWindow.h"
#include "loads/LoadsWindowBase.h"
#include "platform/Dialogs.h"
#include "platform/FormBuilder.h"
#include "platform/Report.h"
#include "reports/ModDEGlobal.h"
#include "reports/ZoneReportForms.h"
#include "reports/ZoneReportTables.h"
#include "reports/frmZNOptions.h"
#include "runtime/RunTimeError.h"

namespace modLoadsReports {
namespace {

constexpr int kGridLabels = 26;

std::string Text(const QString& text) { return text.toStdString(); }

std::string Caption(const QWidget& window, const char* name, int index) {
    return Text(platform::Control<QLabel>(
                    window, QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index))
                    .text());
}

// Pairs each line of the zone list with the zone of the same index, so the list and ZoneList must
// be in step. The entries hold pointers to the window's zones and are meant for immediate use
// only.
std::vector<reports::ZoneReportEntry> ZoneEntries(LoadsWindowBase& window) {
    const auto& list = platform::Control<QListWidget>(window, u"LOZoneList");
    std::vector<reports::ZoneReportEntry> entries;
    for (int index = 0; index < list.count(); ++index) {
        entries.push_back({Text(list.item(index)->text()), &window.ZoneList(index)});
    }
    return entries;
}

void Report(LoadsWindowBase& window, reports::ZoneReportForm form) {
    // Inputs are read first, so a failure there leaves the tables untouched. The zones are not
    // passed to MakeZoneReport, so the tables must be filled before it runs.
    const reports::ZoneReportInputs inputs = ReadReportInputs(window);
    reports::FillZoneReportTables(ZoneEntries(window), inputs.metric);
    reports::MakeZoneReport(form, inputs)->Show();
}

void ShowFailure(const std::string& text, QWidget* parent) {
    platform::MsgBox(QString::fromStdString(text), platform::Buttons::OK, platform::Icon::Warning,
                     {}, parent);
}

}  // namespace

int16_t PrintOption(const QWidget* window) {
    // The cast gives null for a null pointer as well as for another kind of window, so both yield
    // 0.
    const auto* loads = dynamic_cast<const LoadsWindowBase*>(window);
    return loads != nullptr ? loads->LOPrintOption() : 0;
}

void SetPrintOption(QWidget* window, int16_t value) {
    if (auto* loads = dynamic_cast<LoadsWindowBase*>(window)) loads->setLOPrintOption(value);
}

reports::ZoneReportInputs ReadReportInputs(LoadsWindowBase& window) {
    reports::ZoneReportInputs inputs;
    inputs.formName = Text(window.Name());
    // A window without a metric check box counts as not metric.
    inputs.metric = window.MetricCheck() != nullptr && window.MetricCheck()->isChecked();
    // Whether the window itself hides the box, as in the zone manager's residential layout.
    const auto& days = platform::Control<QLineEdit>(window, u"LODaysperWeekText");
    // isVisible would also be false whenever a window further up is hidden; isVisibleTo asks only
    // about the box within its parent.
    inputs.daysPerWeekShown = days.isVisibleTo(days.parentWidget());
    for (int mode = 0; mode <= 1; ++mode) {
        inputs.inletTemperature[mode] = Text(
            platform::Control<QLineEdit>(window, QStringLiteral("LOInletTempText(%1)").arg(mode))
                .text());
    }
    // Only the average block window has these labels; for any other window the monthly texts keep
    // their initial values.
    if (window.Name() == QLatin1String("frmAvgBlock")) {
        for (int cell = 0; cell < kGridLabels; ++cell) {
            inputs.monthlyTotal[cell] = Caption(window, "lblTotal", cell);
            inputs.monthlyPeak[cell] = Caption(window, "lblPeak", cell);
        }
    }
    inputs.project = window.projectInformation();
    return inputs;
}

void ShowZoneReport(MainWindow& main, LoadsWindowBase& window) {
    {
        // The inner block destroys the dialog before the report is made. The result of exec is not
        // needed, since the dialog leaves 0 in the window when cancelled.
        frmZNOptions options(main);
        options.Form_Load();
        options.exec();
    }
    const int16_t choice = PrintOption(&window);
    // Stops on 0 from a cancelled dialog and keeps the later cast within the named forms, 1 to 5.
    if (choice < static_cast<int16_t>(reports::ZoneReportForm::Short) ||
        choice > static_cast<int16_t>(reports::ZoneReportForm::Names)) {
        return;
    }
    try {
        Report(window, static_cast<reports::ZoneReportForm>(choice));
    } catch (const ModDEGlobal::ReportDatabaseUnavailable&) {
        // The database failure has been shown already.
    } catch (const runtime::RunTimeError& error) {
        ShowFailure(error.warningText(), &window);
    } catch (const std::bad_alloc&) {
        ShowFailure(runtime::RunTimeError(runtime::kOutOfMemory).warningText(), &window);
    } catch (const std::exception& error) {
        ShowFailure(error.what(), &window);
    }
}

}  // namespace modLoadsReports
