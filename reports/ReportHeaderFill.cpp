/*
 * Fills report controls by name with texts, dates and logos, and opens the finished report's
 * preview. The fills go through ForEachReportControl, which visits the controls of each section,
 * so a control is found in whichever section the layout puts it. Captions are written with
 * SetReportLabel, which also sets the font, and fixed wording comes from the resource library by
 * id. ShowReportOrSayWhy stands apart: it takes a function that makes the report and turns the
 * failures it knows into a message or a quiet false.
 */
#include "reports/ReportLabels.h"
#include "reports/ReportHeaderFill.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <new>
#include <string_view>

#include "shell/modResource.h"
#include "platform/Dialogs.h"
#include "platform/ErrorTrap.h"
#include "reports/ModDEGlobal.h"
#include "runtime/RunTimeError.h"

namespace reports {
namespace {

constexpr int32_t kReportFont = 1103;
constexpr int32_t kProductName = 1001;
constexpr int32_t kReportWord = 9101;
constexpr int32_t kLogoPicture = 32010;

// One caption and value pair of the project block. Exactly one of the two member pointers must be
// set, because the fill follows the date pointer whenever the text pointer is null.
struct HeaderRow {
    const char* caption;
    const char* value;
    int32_t captionId;
    std::string ProjectHeader::*text;  // nullptr for the two dates
    runtime::Date ProjectHeader::*date;
};

const HeaderRow kHeaderRows[] = {
    {"ProjectNameLabel", "ProjectNameTextLabel", 2902, &ProjectHeader::projectName, nullptr},
    {"DesignerNameLabel", "DesignerNameTextLabel", 2903, &ProjectHeader::designerName, nullptr},
    {"DateLabel", "DateTextLabel", 2904, nullptr, &ProjectHeader::currentDate},
    {"ProjectStartDateLabel", "ProjectStartDateTextLabel", 2905, nullptr,
     &ProjectHeader::projectStartDate},
    {"ClientNameLabel", "ClientNameTextLabel", 2906, &ProjectHeader::clientName, nullptr},
    {"AddressLine1Label", "AddressLine1TextLabel", 2907, &ProjectHeader::addressLine1, nullptr},
    {"AddressLine2Label", "AddressLine2TextLabel", 2908, &ProjectHeader::addressLine2, nullptr},
    {"CityLabel", "CityTextLabel", 2909, &ProjectHeader::city, nullptr},
    {"StateLabel", "StateTextLabel", 2910, &ProjectHeader::state, nullptr},
    {"ZipLabel", "ZipTextLabel", 2911, &ProjectHeader::zip, nullptr},
    {"PhoneLabel", "PhoneTextLabel", 2912, &ProjectHeader::phone, nullptr},
    {"FaxLabel", "FaxTextLabel", 2913, &ProjectHeader::fax, nullptr},
    {"EmailLabel", "EmailTextLabel", 2914, &ProjectHeader::email, nullptr},
};

// Handles a single control, choosing by its exact name. A name that matches nothing leaves the
// control as the layout made it.
void FillHeaderControl(const platform::Report& report, platform::ReportControl& control,
                       const ProjectHeader& project, int32_t titleId) {
    const std::string& name = control.Name();
    if (name == "imgLogo2") {
        control.SetPicture(modResource::ResourcePicture(kLogoPicture));
        control.SetVisible(true);
    } else if (name == "imgLogo") {
        // Puts the right edge of the logo on that of the report: with a report width of 9000 and a
        // logo width of 1200, the left becomes 7800.
        control.SetLeft(static_cast<float>(report.ReportWidth()) - control.Width());
        control.SetTop(0);
        control.SetVisible(true);
    } else if (name == "ZAVTitleLabel") {
        SetReportLabel(control, modResource::ResourceText(kProductName));
    } else if (name == "TitleLabel") {
        SetReportLabel(control, DatedReportTitle(titleId));
    } else {
        for (const HeaderRow& row : kHeaderRows) {
            if (name == row.caption) {
                SetReportLabel(control, modResource::ResourceText(row.captionId));
            } else if (name == row.value) {
                SetReportLabel(control, row.text != nullptr ? project.*row.text
                                                            : ShortDateText(project.*row.date));
            } else {
                // Skips the return below, so the search goes on until a row matches.
                continue;
            }
            return;
        }
    }
}

}  // namespace

void ForEachReportControl(const platform::Report& report,
                          const std::function<void(platform::ReportControl&)>& act) {
    const auto& sections = report.Sections();
    // Both collections count from 1, so the loops run up to and including Count.
    for (int section = 1; section <= sections.Count(); ++section) {
        const auto& controls = sections.Item(section).Controls();
        for (int control = 1; control <= controls.Count(); ++control) act(controls.Item(control));
    }
}

// Names in the map that no control bears are ignored, and controls missing from the map keep their
// caption.
void SetReportLabels(const platform::Report& report, const LabelTexts& texts) {
    ForEachReportControl(report, [&texts](platform::ReportControl& control) {
        const auto found = texts.find(control.Name());
        if (found != texts.end()) SetReportLabel(control, found->second);
    });
}

void SetTextBoxFonts(const platform::Report& report) {
    // Looked up once before the walk, so a lookup that raises leaves the fonts untouched.
    const std::string font = Text(kReportFont);
    ForEachReportControl(report, [&font](platform::ReportControl& control) {
        if (control.Name().starts_with("txt")) control.Font().Name = font;
    });
}

std::string Text(int32_t id) { return modResource::ResourceText(id); }

std::string ShortDateText(const runtime::Date& date) {
    // A date that is not a valid calendar day gives an empty text, so its label prints blank.
    if (!date.ok()) return {};
    const QDate day(static_cast<int>(date.year()), static_cast<int>(unsigned(date.month())),
                    static_cast<int>(unsigned(date.day())));
    return QLocale::system().toString(day, QLocale::ShortFormat).toStdString();
}

std::string DatedReportTitle(int32_t titleId) {
    // The day is read at each call, so a title shows when it was built and not a date from the
    // project.
    const QDate today = QDate::currentDate();
    const runtime::Date date{std::chrono::year{today.year()},
                             std::chrono::month{static_cast<unsigned>(today.month())},
                             std::chrono::day{static_cast<unsigned>(today.day())}};
    return modResource::ResourceText(titleId) + " " + modResource::ResourceText(kReportWord) +
           "  -  " + ShortDateText(date);
}

void FillProjectHeader(const platform::Report& report, const ProjectHeader& project,
                       int32_t titleId) {
    ForEachReportControl(report, [&](platform::ReportControl& control) {
        FillHeaderControl(report, control, project, titleId);
    });
}

bool ShowReportOrSayWhy(const std::function<std::shared_ptr<platform::Report>()>& make) {
    std::shared_ptr<platform::Report> report;
    // Making and showing are separate stages. A false result or a null pointer ends here, before
    // Show is called on it.
    if (!platform::RunReportingOutOfMemory([&] { report = make(); }) || report == nullptr) {
        return false;
    }
    try {
        report->Show();
        return true;
    } catch (const ModDEGlobal::ReportDatabaseUnavailable&) {
        // Already shown to the user.
    } catch (const runtime::RunTimeError& error) {
        platform::MsgBox(QString::fromStdString(error.warningText()), platform::Buttons::OK,
                         platform::Icon::Warning);
    } catch (const std::bad_alloc&) {
        // Builds the runtime error just for its text, so running out of memory here is worded like
        // other runtime errors.
        platform::MsgBox(
            QString::fromStdString(runtime::RunTimeError(runtime::kOutOfMemory).warningText()),
            platform::Buttons::OK, platform::Icon::Warning);
    }
    return false;
}

}  // namespace reports
