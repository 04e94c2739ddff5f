/*
 * Fills the labels of a zone report from the resource texts and the printing window's values.
 * FillZoneReport walks the controls in several passes, and each control is matched by its exact
 * name against tables: first the frame that the forms share, then the form's own captions, then
 * the monthly loads, and the unit captions last. A control that no table names keeps what its
 * layout gave it. The order of the passes matters, because a later pass overwrites the text of an
 * earlier one.
 */
#include "reports/ReportLabels.h"
#include "reports/ZoneReportFrame.h"

#include <QDate>
#include <QLocale>
#include <algorithm>
#include <optional>
#include <string_view>

#include "shell/modResource.h"
#include "platform/Report.h"
#include "reports/ReportHeaderFill.h"

namespace reports {
namespace {

constexpr int32_t kWebAddressText = 108;
constexpr int32_t kLogoPicture = 32010;
// The pump column table uses the same text for its ZoneLabel heading, so rewording it changes both
// the title and that column.
constexpr int32_t kZoneText = 2815;
constexpr int32_t kReportText = 9101;
constexpr float kNarrowRuleWidth = 6660;  // twips: to the end of the last period column
constexpr float kPreviewWidth = 13500;
constexpr float kPreviewHeight = 11500;

// Captions of the project block, looked up before the form's own table, so a form cannot reword a
// label listed here.
constexpr ReportCaption kProjectCaptions[] = {
    {"ZAVTitleLabel", 1001},
    {"ProjectNameLabel", 2902},
    {"DesignerNameLabel", 2903},
    {"DateLabel", 2904},
    {"ProjectStartDateLabel", 2905},
    {"ClientNameLabel", 2906},
    {"AddressLine1Label", 2907},
    {"AddressLine2Label", 2908},
    {"CityLabel", 2909},
    {"StateLabel", 2910},
    {"ZipLabel", 2911},
    {"PhoneLabel", 2912},
    {"FaxLabel", 2913},
    {"EmailLabel", 2914},
};

// An invalid date gives an empty text, which blanks its label. Others follow the short format of
// the system's locale.
std::string ShortDate(const QDate& date) {
    if (!date.isValid()) return {};
    return QLocale::system().toString(date, QLocale::ShortFormat).toStdString();
}

// The project information a value label shows; nothing for another name.
std::optional<std::string> ProjectValue(std::string_view name,
                                        const LoadsProjectInformation& project) {
    // Points at the project's strings instead of copying them; just the matching one is converted.
    const struct {
        const char* name;
        const QString* value;
    } texts[] = {
        {"ProjectNameTextLabel", &project.projectName},
        {"DesignerNameTextLabel", &project.designerName},
        {"ClientNameTextLabel", &project.clientName},
        {"AddressLine1TextLabel", &project.addressLine1},
        {"AddressLine2TextLabel", &project.addressLine2},
        {"CityTextLabel", &project.city},
        {"StateTextLabel", &project.state},
        {"ZipTextLabel", &project.zip},
        {"PhoneTextLabel", &project.phone},
        {"FaxTextLabel", &project.fax},
        {"EmailTextLabel", &project.email},
    };
    for (const auto& text : texts) {
        if (name == text.name) return text.value->toStdString();
    }
    // The two dates stand apart from the table because they need formatting first.
    if (name == "DateTextLabel") return ShortDate(project.currentDate);
    if (name == "ProjectStartDateTextLabel") return ShortDate(project.projectStartDate);
    // No value means "not a project label". An empty project field still returns an empty string,
    // so its label is blanked rather than left at its design caption.
    return std::nullopt;
}

std::string ZoneReportText() {
    return modResource::ResourceText(kZoneText) + " " + modResource::ResourceText(kReportText);
}

// "Zone Report", the form's name when the title carries one, and today's date.
std::string ReportTitle(int32_t formTextId) {
    // With id 0 the title is just "Zone Report  -  " and the date; any other id puts that text
    // between them.
    std::string title = ZoneReportText();
    if (formTextId != 0) title += "  -  " + modResource::ResourceText(formTextId);
    return title + "  -  " + ShortDate(QDate::currentDate());
}

// The layouts' Picture helper creates images hidden, so a logo needs both a picture and
// SetVisible. Under ForEdition it is given only if the web address text passes IsEditionAddress
// and ReportLogoAllowed agrees; otherwise the image is left as it was. Any other logo rule skips
// both conditions.
void GiveLogo(platform::ReportControl& image, ReportLogo logo) {
    const bool edition = IsEditionAddress(modResource::ResourceText(kWebAddressText));
    if (logo == ReportLogo::ForEdition && !(edition && ReportLogoAllowed())) return;
    image.SetPicture(modResource::ResourcePicture(kLogoPicture));
    image.SetVisible(true);
}

// The product line, the title, the project information, the logo and the unit inlet values
// (the window's design entering water temperature boxes as they read). False when `control`
// is none of them.
bool FillFrameControl(platform::ReportControl& control, const ZoneReportInputs& inputs,
                      const ZoneReportFormFill& form) {
    // Returning true stops the caller from trying the form's captions, even when GiveLogo decided
    // against a logo. Only the last branch can return false.
    const std::string& name = control.Name();
    if (name == "imgLogo2") {
        GiveLogo(control, form.logo);
    } else if (name == "TitleLabel") {
        SetReportLabel(control, ReportTitle(form.titleTextId));
    } else if (name == "UnitInletCoolingTextLabel") {
        SetReportLabel(control, inputs.inletTemperature[0]);
    } else if (name == "UnitInletHeatingTextLabel") {
        SetReportLabel(control, inputs.inletTemperature[1]);
    } else if (const auto value = ProjectValue(name, inputs.project)) {
        SetReportLabel(control, *value);
    } else {
        return SetCaptionFrom(control, kProjectCaptions);
    }
    return true;
}

bool Named(const platform::ReportControl& control, std::span<const char* const> names) {
    return std::any_of(names.begin(), names.end(),
                       [&control](const char* name) { return control.Name() == name; });
}

// Hides the form's hours and days controls and shortens its listed rules, so that no line runs on
// under the empty columns. A form with an empty list, like Equipment's hoursAndDays, has nothing
// to hide.
void DropHoursAndDays(const platform::Report& report, const ZoneReportFormFill& form) {
    ForEachReportControl(report, [&form](platform::ReportControl& control) {
        if (Named(control, form.hoursAndDays)) control.SetVisible(false);
        if (Named(control, form.narrowedRules)) control.SetWidth(kNarrowRuleWidth);
    });
}

}  // namespace

bool ReportLogoAllowed() { return true; }

// The first entry with the control's name wins, and its suffix is added to the resource text. The
// result tells whether the name was found; when it was not, the control is untouched.
bool SetCaptionFrom(platform::ReportControl& control, std::span<const ReportCaption> captions) {
    for (const ReportCaption& caption : captions) {
        if (control.Name() != caption.name) continue;
        SetReportLabel(control, modResource::ResourceText(caption.textId) + caption.suffix);
        return true;
    }
    return false;
}

// Works like SetCaptionFrom but picks one of two texts by unit system. The brackets are added
// here, so a text "kW" marked parenthesised shows as "(kW)" and the resource itself must not
// contain them.
bool SetUnitCaptionFrom(platform::ReportControl& control,
                        std::span<const ReportUnitCaption> captions, bool metric) {
    for (const ReportUnitCaption& caption : captions) {
        if (control.Name() != caption.name) continue;
        const std::string text =
            modResource::ResourceText(metric ? caption.metricTextId : caption.englishTextId);
        SetReportLabel(control, caption.parenthesised ? "(" + text + ")" : text);
        return true;
    }
    return false;
}

void FillZoneReport(platform::Report& report, const ZoneReportInputs& inputs,
                    const ZoneReportFormFill& form) {
    // The tag joins its parts with single spaces around the dash, unlike the printed title, and
    // carries no date. It has no case for id 0, so each form needs a real tagTextId.
    report.SetTag(ZoneReportText() + " - " + modResource::ResourceText(form.tagTextId));
    SetTextBoxFonts(report);  // case-sensitive: "TXTName" keeps its design font
    if (!inputs.daysPerWeekShown) DropHoursAndDays(report, form);
    // Captioning leaves a hidden label hidden.
    ForEachReportControl(report, [&](platform::ReportControl& control) {
        // The form's table is asked only about controls the frame did not claim.
        if (!FillFrameControl(control, inputs, form)) SetCaptionFrom(control, form.captions);
    });
    // The sections are adjusted for whichever window is printing, but the monthly values are read
    // only for frmAvgBlock, the one window that supplies them.
    if (form.monthlyLoads) {
        ShowSectionsForWindow(report, inputs);
        if (inputs.formName == "frmAvgBlock") {
            ForEachReportControl(report, [&inputs](platform::ReportControl& control) {
                FillMonthlyLoadsBlock(control, inputs);
            });
        }
    }
    // Runs after the caption passes, so a label named in both a caption table and the unit table
    // ends up with the unit text.
    ForEachReportControl(report, [&](platform::ReportControl& control) {
        SetUnitCaptionFrom(control, form.units, inputs.metric);
    });
    // Sizes the preview last; the report is still not shown when this returns.
    report.SetWidth(kPreviewWidth);
    report.SetHeight(kPreviewHeight);
}

}  // namespace reports
