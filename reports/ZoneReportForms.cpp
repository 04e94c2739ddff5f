/*
 * Turns a form choice into a filled report. One table pairs each form with its layout and its
 * fill, and MakeZoneReport builds the report from the first and passes it with the second to
 * FillZoneReport.
 */
#include "reports/ZoneReportForms.h"

#include "platform/Report.h"
#include "reports/ZoneReportFillers.h"
#include "reports/ZoneReportLayouts.h"
#include "reports/deZAV.h"
#include "runtime/RunTimeError.h"

namespace reports {

std::shared_ptr<platform::Report> MakeZoneReport(ZoneReportForm form,
                                                 const ZoneReportInputs& inputs) {
    // Holds functions rather than their results, so only the chosen form's layout and fill are
    // fetched. A new form needs a row here as well as its enum value.
    const struct {
        ZoneReportForm form;
        const platform::ReportLayoutSpec& (*layout)();
        const ZoneReportFormFill& (*fill)();
    } forms[] = {
        {ZoneReportForm::Short, &rptZoneSM, &ShortFormFill},
        {ZoneReportForm::Long, &rptZone, &LongFormFill},
        {ZoneReportForm::Equipment, &rptZoneEQ, &EquipmentFormFill},
        {ZoneReportForm::Loads, &rptZoneLO, &LoadsFormFill},
        {ZoneReportForm::Names, &rptZoneNM, &NamesFormFill},
    };
    for (const auto& entry : forms) {
        if (entry.form != form) continue;
        std::shared_ptr<platform::Report> report = NewReport(entry.layout());
        FillZoneReport(*report, inputs, entry.fill());
        return report;
    }
    // Reached when the value matches no row, such as 0 or 6 cast to the enum.
    runtime::Raise(runtime::kInvalidProcedureCall);
}

}  // namespace reports
