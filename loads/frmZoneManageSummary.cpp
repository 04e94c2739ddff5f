// The zone manager's summary page: one row per zone and mode with its loads and pump rating,
// and the building's totals per mode. Read only; computed afresh on every display.
#include <QLabel>
#include <QListWidget>

#include "shell/modResource.h"
#include "loads/PanelControls.h"
#include "loads/ZoneSummary.h"
#include "loads/frmZoneManage.h"
#include "runtime/Format.h"
#include "runtime/UnitFactors.h"

namespace {

constexpr int kFirstPeriodText = 2824;  // "8 a.m. - Noon", then the three later periods

}  // namespace

// Works as a toggle: while the page is up, a second press goes back to the zone list. When
// settingUnits() holds, the visible page is refilled instead, so a caller that wants fresh figures
// does not close it by accident.
void frmZoneManage::LOSummaryCommand_Click() {
    QWidget& page = control(QStringLiteral("LOSummaryPicture"));
    if (page.isVisibleTo(this) && !settingUnits()) {
        LOReturnFromSummaryCommand_Click();
        return;
    }
    const std::vector<Zone>& zones = panel().zones().ZoneList;
    const bool inMetric = metric();
    // Scales the capacity and the peak load. The peak demand below is formatted as it comes, in
    // both unit systems.
    const double load = inMetric ? runtime::kKilowattsPerKBtuPerHour : 1.0;
    const auto put = [this](const char* name, int mode, const std::string& text) {
        static_cast<QLabel&>(control(name, mode)).setText(QString::fromStdString(text));
    };
    for (int mode = 0; mode <= 1; ++mode) {
        const modLoads::ModeSummary summary = modLoads::SummariseMode(zones, mode);
        put("LOTotalCapacityLabel", mode, runtime::Format(summary.totalCapacity * load, "###0.0"));
        put("LOPeakLoadLabel", mode, runtime::Format(summary.peakLoad * load, "###0.0"));
        put("LOPeakDemandLabel", mode, runtime::Format(summary.peakDemand, "##0.0"));
        // Only cooling in English units is shown as EER: a COP of 4 reads about 13.6 there, and
        // 4.0 in metric or for heating.
        const bool eer = mode == 0 && !inMetric;
        put("LOPumpCOPLabel", mode,
            runtime::Format(eer ? summary.cop * runtime::kEerPerCop : summary.cop, "####0.0"));
        // The period is an offset from the first text, so period 2 takes text 2826; the four texts
        // must stay consecutive.
        static_cast<QLabel&>(control("LOPeakLoadPeriodLabel", mode))
            .setText(modResource::ResourceQText(kFirstPeriodText + summary.peakPeriod));
    }
    page.show();
    // The rows are computed once per display, so the commands that change the zone list stay off
    // until the page is left.
    setListCommandsEnabled(false);
    FillZoneSummaryLists();
}

void frmZoneManage::LOReturnFromSummaryCommand_Click() {
    control(QStringLiteral("LOSummaryPicture")).hide();
    setListCommandsEnabled(true);
}

void frmZoneManage::setListCommandsEnabled(bool enabled) {
    for (const char* name : {"LONewCommand", "LOCopyCommand", "LORemoveCommand",
                             "LORenumberCommand", "LOClearCommand"}) {
        control(QString::fromLatin1(name)).setEnabled(enabled);
    }
}

// Rebuilds both modes' lists from the zones. Clearing first keeps a refill from appending a second
// set of rows, and the zone at index 0 is numbered 1.
void frmZoneManage::FillZoneSummaryLists() {
    const std::vector<Zone>& zones = panel().zones().ZoneList;
    for (int mode = 0; mode <= 1; ++mode) {
        auto& rows = static_cast<QListWidget&>(control("LOZoneSummaryList", mode));
        rows.clear();
        for (std::size_t k = 0; k < zones.size(); ++k) {
            rows.addItem(QString::fromStdString(
                modLoads::SummaryRow(zones[k], static_cast<int>(k) + 1, mode, metric())));
        }
    }
}
