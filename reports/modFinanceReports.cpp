/*
 * Turns the number chosen in the finance options dialog into a filled report and its preview.
 * ShowFinanceReport checks the number, has WriteSystemRows rewrite the database rows for the forms
 * that print them, and only then builds the report, because a bound report prints whatever rows
 * the tables hold. MakeFinanceReport picks the layout and fills header and labels in memory,
 * without writing those rows itself.
 */
#include "reports/modFinanceReports.h"

#include <QString>

#include "platform/Dialogs.h"
#include "platform/ErrorTrap.h"
#include "reports/FinanceAltSystemLabels.h"
#include "reports/FinanceAltSystemsTable.h"
#include "reports/FinanceInputsLabels.h"
#include "reports/FinanceReportLayouts.h"
#include "reports/FinanceResultsLabels.h"
#include "reports/ModDEGlobal.h"
#include "reports/deZAV.h"
#include "runtime/RunTimeError.h"

namespace reports {
namespace {

constexpr int32_t kFinanceModule = 11000;

const platform::ReportLayoutSpec& LayoutOf(FinanceReportForm form) {
    switch (form) {
        case FinanceReportForm::kShort:
            return rptFIShort();
        case FinanceReportForm::kLong:
            return rptFI();
        case FinanceReportForm::kInputsConcise:
            return rptFIInputsShort();
        case FinanceReportForm::kInputsDetailed:
            // Leaves the switch for the return below, which also serves as the result for a value
            // outside the enumeration.
            break;
    }
    return rptFIInputs();
}

// Rewrites the rows the form prints; false, after saying why, when the database refuses.
bool WriteSystemRows(FinanceReportForm form, const FinanceReportSource& source) {
    // The other two forms print no system rows, so they succeed at once without touching the
    // database.
    if (form != FinanceReportForm::kLong && form != FinanceReportForm::kInputsDetailed) {
        return true;
    }
    try {
        FillAltSystemsTable(
            source.model, source.metric,
            form == FinanceReportForm::kLong ? AltSystemsFor::kResults : AltSystemsFor::kInputs);
        return true;
    } catch (const ModDEGlobal::ReportDatabaseUnavailable&) {
        // Already shown to the user.
    } catch (const runtime::RunTimeError& error) {
        platform::MsgBox(QString::fromStdString(error.warningText()), platform::Buttons::OK,
                         platform::Icon::Warning);
    }
    return false;
}

}  // namespace

std::shared_ptr<platform::Report> MakeFinanceReport(FinanceReportForm form,
                                                    const FinanceReportSource& source) {
    auto report = NewReport(LayoutOf(form));
    const bool inputs =
        form == FinanceReportForm::kInputsConcise || form == FinanceReportForm::kInputsDetailed;
    // Fonts are set only on the two inputs forms, ahead of the fills.
    if (inputs) SetTextBoxFonts(*report);
    FillProjectHeader(*report, ProjectHeaderOf(source.model), kFinanceModule);
    if (inputs) {
        // The inputs forms show what could be filled, whatever stopped the fill.
        platform::RunReportingOutOfMemory([&] { FillFinanceInputsLabels(source, *report); });
    } else {
        // Unlike the inputs fill, this one is not wrapped, so running out of memory here ends the
        // making of the report.
        FillFinanceResultsLabels(source, *report);
    }
    if (form == FinanceReportForm::kLong) FillAltResultsLabels(source, *report);
    if (form == FinanceReportForm::kInputsDetailed) FillAltInputsLabels(source, *report);
    // Read after the fills, so the preview's caption shows the title as they left it. A layout
    // without a TitleLabel keeps its own caption.
    if (const platform::ReportControl* title = report->FindControl("TitleLabel")) {
        report->SetCaption(title->Caption());
    }
    report->SetWidth(13500);
    report->SetHeight(10500);
    return report;
}

void ShowFinanceReport(int16_t option, const FinanceReportSource& source) {
    // The range test comes before the cast, so only the four named forms get past it; option 2,
    // for example, becomes kLong.
    if (option < 1 || option > 4) return;
    const auto form = static_cast<FinanceReportForm>(option);
    if (!WriteSystemRows(form, source)) return;
    ShowReportOrSayWhy([&] { return MakeFinanceReport(form, source); });
}

}  // namespace reports
