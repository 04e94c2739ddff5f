/*
 * Writes a report label in the report font and shows the logo in the editions entitled to it.
 * SetEditionLogo reads the web address from the resources and lets IsEditionAddress decide before
 * it touches a control.
 */
#include "reports/ReportLabels.h"

#include <algorithm>
#include <array>

#include "shell/modResource.h"

namespace reports {
namespace {

constexpr int32_t kReportFace = 1103;
constexpr int32_t kWebAddress = 108;
constexpr int32_t kReportLogo = 32010;

// The web addresses of the editions that print the logo.
constexpr std::array<const char*, 7> kEditionAddresses{
    "www.korvane.example",    "www.korvane.example.de", "www.korvane.example.jp",
    "www.korvane.example.tw", "www.korvane.example.cn", "www.korvane.example.kr",
    "www.korvane-geo.example",
};

}  // namespace

void SetReportLabel(platform::ReportControl& label, const std::string& text) {
    label.SetCanGrow(true);
    label.SetCaption(text);
    label.Font().Name = modResource::ResourceText(kReportFace);
}

bool IsEditionAddress(const std::string& address) {
    // Compares contents, not pointers. The array's stated size must equal the number of addresses,
    // since a spare element would be a null pointer, which a string cannot be compared with.
    return std::any_of(kEditionAddresses.begin(), kEditionAddresses.end(),
                       [&address](const char* edition) { return address == edition; });
}

void SetEditionLogo(platform::Report& report) {
    if (!IsEditionAddress(modResource::ResourceText(kWebAddress))) return;
    for (const auto& section : report.Sections()) {
        for (const auto& control : section->Controls()) {
            if (control->Name() != "imgLogo2") continue;
            control->SetPicture(modResource::ResourcePicture(kReportLogo));
            control->SetVisible(true);
            // Leaves only this section's controls; the next section is still searched.
            break;
        }
    }
}

}  // namespace reports
