/*
 * Makes the borehole, surface-water and horizontal design reports and shows them in previews. Each
 * window's print function looks up a launcher by report kind; the launcher adds a layout name and
 * a title, and Launch builds, fills and shows the report inside RunReport, which turns failures
 * into messages. For borehole reports that list temperatures, FillFieldTempTable first replaces
 * the time-step rows in the database. That order matters, since the report takes its rows from the
 * table.
 */
#include "reports/modProjectReports.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <algorithm>
#include <functional>
#include <map>
#include <new>

#include "shell/modResource.h"
#include "design/DesignWindow.h"
#include "platform/DataAccessErrors.h"
#include "platform/Dialogs.h"
#include "platform/Twips.h"
#include "reports/FillProjectReport.h"
#include "reports/ModDEGlobal.h"
#include "reports/ProjectReportLayouts.h"
#include "reports/deZAV.h"
#include "runtime/Format.h"

namespace modProjectReports {
namespace {

constexpr int32_t kBoreholeTitle = 2001;
constexpr int32_t kSurfaceWaterTitle = 3001;
constexpr int32_t kHorizontalTitle = 5001;
constexpr int32_t kReportText = 9101;
constexpr float kPreviewWidth = 13500;
constexpr float kPreviewMargin = 1600;
constexpr float kMinimumPreviewHeight = 6000;

void Warn(const std::string& text, QWidget* parent) {
    platform::MsgBox(QString::fromStdString(text), platform::Buttons::OK,
                     platform::Icon::Warning, {}, parent);
}

// Runs the making of a report; a failure is shown, and nothing of it reaches the caller.
// True when the body finished.
bool RunReport(DesignWindow& window, const std::function<void()>& body) {
    try {
        body();
        return true;
    } catch (const ModDEGlobal::ReportDatabaseUnavailable&) {
        // The database failure has been shown where it happened.
    } catch (const ReportNeedsAverageBlock& error) {
        Warn(error.what(), &window);
    } catch (const runtime::RunTimeError& error) {
        Warn(error.warningText(), &window);
    } catch (const std::bad_alloc&) {
        Warn(runtime::RunTimeError(runtime::kOutOfMemory).warningText(), &window);
    } catch (const std::exception& error) {
        Warn(error.what(), &window);
    }
    return false;
}

void Launch(DesignWindow& window, const char* layout, int32_t titleId) {
    // The tag is the design type's title and the common report text, joined by a space.
    const std::string tag =
        modResource::ResourceText(titleId) + " " + modResource::ResourceText(kReportText);
    auto report = NewReport(reports::ProjectReportLayout(layout));
    report->SetTag(tag);
    FillProjectReport(*report, window);
    report->SetWidth(kPreviewWidth);
    // The design window sits in the main window, whose height the preview follows.
    report->SetHeight(
        PreviewHeight(static_cast<float>(platform::PixelsToTwips(window.window()->height()))));
    report->Show();
}

void Print(DesignWindow& window, const char* layout, int32_t titleId) {
    // The result is dropped because this is the last step: a failure has already been reported and
    // nothing follows.
    RunReport(window, [&window, layout, titleId] { Launch(window, layout, titleId); });
}

void PrintBorehole(DesignWindow& window, const char* layout) {
    Print(window, layout, kBoreholeTitle);
}

// The nine value fields of a step, in the order of the table, with their arrays.
struct StepField {
    const char* name;
    // A pointer to member, so one constant table serves any TimeSteps object; WriteSteps applies
    // it with steps.*field.values.
    const std::vector<double> frmBHDesign::TimeSteps::*values;
};
// Each name must be a column of the field temperature table. A further value column needs an entry
// here and no change to the loop in WriteSteps.
constexpr StepField kStepFields[] = {
    {"Power", &frmBHDesign::TimeSteps::powerIn},  {"Q", &frmBHDesign::TimeSteps::QIn},
    {"TBorehole", &frmBHDesign::TimeSteps::TBoreIn}, {"Tf", &frmBHDesign::TimeSteps::TfIn},
    {"ExWT", &frmBHDesign::TimeSteps::ExWTIn},    {"EWT", &frmBHDesign::TimeSteps::EWTIn},
    {"MinEWT", &frmBHDesign::TimeSteps::minEWTIn}, {"MaxEWT", &frmBHDesign::TimeSteps::maxEWTIn},
};

double Step(const std::vector<double>& values, int k) {
    // The sign is tested before the cast, because a negative index would turn into a huge unsigned
    // number. An index at or past the end raises the subscript error instead of reading outside
    // the vector.
    if (k < 0 || static_cast<size_t>(k) >= values.size()) {
        runtime::Raise(runtime::kSubscriptOutOfRange);
    }
    return values[static_cast<size_t>(k)];
}

void WriteSteps(platform::Recordset& rows, const frmBHDesign::TimeSteps& steps) {
    // With no rows the whole loop is skipped, MoveFirst included.
    if (rows.RecordCount() > 0) {
        for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) rows.Delete();
    }
    // Steps count from 1 and element 0 is never written, so three steps need vectors of at least
    // four elements. With no steps the loop does nothing and the table stays empty.
    for (int k = 1; k <= steps.numberOfTimeSteps; ++k) {
        if (static_cast<size_t>(k) >= steps.timeCountIn.size()) {
            runtime::Raise(runtime::kSubscriptOutOfRange);
        }
        // A short vector can raise while this new row is half filled. The caller's rollback then
        // discards it together with the deletions above.
        rows.AddNew();
        rows.Fields("Project ID") = int16_t{1};
        // The values are stored as formatted text: the time without decimals, the others with two,
        // so 12.3 is written as 12.30.
        rows.Fields("Time") = runtime::Format(steps.timeCountIn[static_cast<size_t>(k)], "###0");
        for (const StepField& field : kStepFields) {
            rows.Fields(field.name) = runtime::Format(Step(steps.*field.values, k), "###0.00");
        }
        rows.Update();
    }
}

}  // namespace

float PreviewHeight(float mainHeight) {
    // A main window 9000 twips high gives 7400; one of 7000 would give 5400 and is raised to 6000.
    return std::max(mainHeight - kPreviewMargin, kMinimumPreviewHeight);
}

// The launchers take the base DesignWindow so that they all share one signature and fit the
// function-pointer maps below.
void PrintBHShortReport(DesignWindow& window) { PrintBorehole(window, "rptBHShort"); }
void PrintBHReport(DesignWindow& window) { PrintBorehole(window, "rptBH"); }
void PrintBHLoadsReport(DesignWindow& window) { PrintBorehole(window, "rptBHLoads"); }
void PrintBHLoadsTempsReport(DesignWindow& window) { PrintBorehole(window, "rptBHLoadsTemps"); }
void PrintBHTempReport(DesignWindow& window) { PrintBorehole(window, "rptBHTemp"); }
void PrintBHTemp2Report(DesignWindow& window) { PrintBorehole(window, "rptBHTemp2"); }
void PrintBHResidentialReport(DesignWindow& window) {
    PrintBorehole(window, "rptBHResidential");
}

void PrintSWShortReport(DesignWindow& window) { Print(window, "rptSWShort", kSurfaceWaterTitle); }
void PrintSWReport(DesignWindow& window) { Print(window, "rptSW", kSurfaceWaterTitle); }
void PrintSWResidentialReport(DesignWindow& window) {
    Print(window, "rptSWResidential", kSurfaceWaterTitle);
}
void PrintHZShortReport(DesignWindow& window) { Print(window, "rptHZShort", kHorizontalTitle); }
void PrintHZReport(DesignWindow& window) { Print(window, "rptHZ", kHorizontalTitle); }
void PrintHZResidentialReport(DesignWindow& window) {
    Print(window, "rptHZResidential", kHorizontalTitle);
}

void FillFieldTempTable(const frmBHDesign& window) {
    // Reopened first, so that the chapter taken below comes from a freshly opened recordset and
    // not from one left by an earlier report.
    ModDEGlobal::ReopenProjectReportRecordset();
    deZAV& environment = DataEnvironment();
    // The rows of the project's first parent row, all replaced at once or not at all.
    QSqlDatabase database = environment.ZAV2.Database();
    auto rows = environment.rsProjID->Fields("FieldTemp").Chapter();
    // Begun outside the try block: if the transaction cannot start there is nothing to roll back,
    // and the recordset stays open.
    if (!database.transaction()) {
        platform::RaiseDataAccessError(platform::kProviderError,
                                       database.lastError().text().toStdString());
    }
    try {
        WriteSteps(*rows, window.ShownTimeSteps());
        // A failed commit throws inside the try block and so takes the same rollback path as a
        // failed write. The error text is read before the rollback can replace it.
        if (!database.commit()) {
            platform::RaiseDataAccessError(platform::kProviderError,
                                           database.lastError().text().toStdString());
        }
    } catch (...) {
        database.rollback();
        // The client-side copy no longer matches the file; the next user fetches it anew.
        environment.rsProjID->Close();
        // Passed on after the clean-up; PrintBoreholeReport calls this function through RunReport,
        // which shows the message.
        throw;
    }
}

void PrintBoreholeReport(frmBHDesign& window, frmBHDesign::Report report,
                         bool fillFieldTemperatures) {
    using Report = frmBHDesign::Report;
    // Each report kind needs an entry: at() throws for a missing key, and the lookup runs outside
    // RunReport, so that exception would reach the caller.
    static const std::map<Report, void (*)(DesignWindow&)> launchers{
        {Report::Residential, PrintBHResidentialReport},
        {Report::Concise, PrintBHShortReport},
        {Report::Detailed, PrintBHReport},
        {Report::InputsWithLoads, PrintBHLoadsReport},
        {Report::InputsLoadsTemperatures, PrintBHLoadsTempsReport},
        {Report::TemperaturesDetailed, PrintBHTempReport},
        {Report::TemperaturesSimple, PrintBHTemp2Report},
    };
    // The table is written only on request, and a failure ends the printing here, so no preview
    // opens over rows that were not renewed.
    if (fillFieldTemperatures && !RunReport(window, [&window] { FillFieldTempTable(window); })) {
        return;
    }
    launchers.at(report)(window);
}

void PrintSurfaceWaterReport(frmSWDesign& window, frmSWDesign::Report report) {
    using Report = frmSWDesign::Report;
    static const std::map<Report, void (*)(DesignWindow&)> launchers{
        {Report::Residential, PrintSWResidentialReport},
        {Report::Short, PrintSWShortReport},
        {Report::Detailed, PrintSWReport},
    };
    // The lookup takes place before the launcher's error handling begins, so a new report kind
    // must be added to the map too.
    launchers.at(report)(window);
}

void PrintHorizontalReport(frmHZDesign& window, frmHZDesign::Report report) {
    using Report = frmHZDesign::Report;
    // Built once, on the first call, and shared by later ones; the entries are plain functions and
    // hold no window.
    static const std::map<Report, void (*)(DesignWindow&)> launchers{
        {Report::Residential, PrintHZResidentialReport},
        {Report::Concise, PrintHZShortReport},
        {Report::Detailed, PrintHZReport},
    };
    launchers.at(report)(window);
}

}  // namespace modProjectReports
