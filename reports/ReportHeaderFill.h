// What the finance and conductivity reports share: the label helper every fill writes through,
// the walk over every control of every section, the printing date, and the project header
// block with its logos.
//
// The header fill raises the lookup's error for a text the resource library lacks; the caller's
// trap decides what that ends.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/Report.h"
#include "reports/ReportLabels.h"
#include "runtime/TextFile.h"

namespace reports {

// The project block of a report header, as the window holds it.
struct ProjectHeader {
    std::string projectName, designerName, clientName, addressLine1, addressLine2, city, state, zip,
        phone, fax, email;
    runtime::Date currentDate{};
    runtime::Date projectStartDate{};
};

// The project block of a record that names its members as the windows do.
template <typename Information>
ProjectHeader ProjectHeaderOf(const Information& info) {
    return {.projectName = info.projectName,
            .designerName = info.designerName,
            .clientName = info.clientName,
            .addressLine1 = info.addressLine1,
            .addressLine2 = info.addressLine2,
            .city = info.city,
            .state = info.state,
            .zip = info.zip,
            .phone = info.phone,
            .fax = info.fax,
            .email = info.email,
            .currentDate = info.currentDate,
            .projectStartDate = info.projectStartDate};
}

// Runs `act` on every control of every section, in section and control order.
void ForEachReportControl(const platform::Report& report,
                          const std::function<void(platform::ReportControl&)>& act);

// Writes each label whose name the map holds with its text, wherever it stands.
using LabelTexts = std::map<std::string, std::string, std::less<>>;
void SetReportLabels(const platform::Report& report, const LabelTexts& texts);

// Gives the report font to every control whose name begins with "txt".
void SetTextBoxFonts(const platform::Report& report);

// The resource text of an id.
std::string Text(int32_t id);

// A date in the system's short date form.
std::string ShortDateText(const runtime::Date& date);
// "<text titleId> Report  -  <today>", the report title with the date of printing.
std::string DatedReportTitle(int32_t titleId);

// Fills the header controls wherever they stand: the logo picture into imgLogo2, imgLogo moved
// to the right edge, the product and report titles, the caption labels and the project values.
void FillProjectHeader(const platform::Report& report, const ProjectHeader& project,
                       int32_t titleId);

// Makes a report through `make` and opens its modeless preview. Out of memory while making it
// warns and any other failure there ends quietly; a failure to read its rows (a report database
// that cannot be read) warns with the error's description and number. Either way no preview
// opens and the program goes on. True when the preview opened.
bool ShowReportOrSayWhy(const std::function<std::shared_ptr<platform::Report>()>& make);

}  // namespace reports
