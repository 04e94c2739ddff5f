// The zone column and loads panel of the zone manager: the list commands, the zone shown on
// selection, the reference and pump name boxes, the design-day loads of the four times of day,
// the hours (as running time in the residential view) and days, the run-time help, the
// equivalent hours commands and Print. Each box stores a typed value into the selected zone in
// English units, replaces a value out of range by its reset value and stores its fallback for a
// text that is not a number, without a message.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "shell/MainWindow.h"
#include "shell/frmBrowser.h"
#include "loads/PanelControls.h"
#include "loads/ZoneFieldRules.h"
#include "loads/frmZoneManage.h"
#include "loads/modLoads.h"
#include "platform/TrappedConnection.h"
#include "loads/ZoneReportPrinter.h"
#include "runtime/Format.h"
#include "runtime/Rounding.h"
#include "runtime/UnitFactors.h"
#include "runtime/Val.h"

namespace {

namespace ZoneFieldRules = modLoads::ZoneFieldRules;

constexpr double kHelpWidth = 11000;  // twips

QString Shown(double value, const char* pattern) {
    return QString::fromStdString(runtime::Format(value, pattern));
}

}  // namespace

void frmZoneManage::LOHoursText_Change(int mode) {
    Zone* zone = selectedZone();
    if (settingUnits() || zone == nullptr) return;
    QLineEdit& edit = box("LOHoursText", mode);
    const double typed = runtime::Val(edit.text().toStdString());
    const bool residential = korvane().ResidentialView();
    // The residential view shows the hours as a share of the year's 8760; the range test takes
    // the entry rounded to a whole percent, so 100.4 passes.
    const runtime::FieldRule& rule =
        residential ? ZoneFieldRules::kRunningTimePercent : ZoneFieldRules::kZoneManagerHours;
    if (!rule.Holds(runtime::RoundHalfEven(typed))) {
        zone->setHours(mode, rule.reset);
        writeBox(edit, Shown(rule.reset, residential ? "###0.0" : "###0"));
    } else {
        zone->setHours(mode, residential ? typed * ZoneFieldRules::kHoursPerPercent : typed);
    }
    setUnsaved();
}

void frmZoneManage::LOHelpRunTimeButton_Click() {
    auto* browser = new frmBrowser(korvane());
    browser->setStartingAddress(
        MainWindow::ReferencePageAddress(QStringLiteral("RunTimeHelp"), korvane().MetricTicked()));
    browser->setWidth(kHelpWidth);
    browser->Show();
}

void frmZoneManage::LOPrintCommand_Click() { modLoads::PrintZoneReport(korvane(), *this); }
