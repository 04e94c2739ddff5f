// The zone manager's zone file commands (Open, Save, Import) and the residential paste of
// maximum loads and running times from the clipboard into the selected zone.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>

#include "shell/MainWindow.h"
#include "loads/ModLoadsIO.h"
#include "loads/PanelControls.h"
#include "loads/ResidentialLoads.h"
#include "loads/ResidentialPaste.h"
#include "loads/ZoneFieldRules.h"
#include "loads/frmZoneManage.h"
#include "loads/modLoads.h"
#include "platform/TrappedConnection.h"
#include "runtime/Rounding.h"

namespace {

namespace ZoneFieldRules = modLoads::ZoneFieldRules;

// The zone's hours for a running time; a running time the hours box refuses gives 0.
double RunningTimeHours(double percent) {
    if (!ZoneFieldRules::kRunningTimePercent.Holds(runtime::RoundHalfEven(percent))) return 0;
    return percent * ZoneFieldRules::kHoursPerPercent;
}

}  // namespace

void frmZoneManage::LOOpenZoneFile(bool flag, const std::filesystem::path& folder,
                                   const std::string& file) {
    loadsPanel().zones().workingFile = {flag, file, folder};
    // A cancelled dialog leaves the list, its selection and its display as they were.
    if (!ModLoadsIO::OpenZoneFile(*this)) return;
    if (modLoads::ZoneListBox(*this).count() > 0) {
        // The read closes the summary page; New comes back with the other list commands.
        control(QStringLiteral("LONewCommand")).setEnabled(true);
        modLoads::SnapshotZone(0, *this);
        control(QStringLiteral("LOPrintCommand")).setEnabled(true);
        control(QStringLiteral("LOImportCommand")).setEnabled(true);
        SetFluidsTabbedPaneSwitchVariables();
        // The file stays as it is; the window's copy loses units its loads cannot rate.
        rateForLoadsThatCame();
    }
    // Units the loads cleared leave the zones unsaved: the Save button says so.
    ZonesFiled(false);
    // A link clean-up may have hidden them; the residential view keeps its own layout.
    if (!korvane().ResidentialView()) {
        for (const char* name :
             {"LOHoursText(0)", "LOHoursText(1)", "LODaysperWeekText", "LOLoadsLabel(1)",
              "LODaysperWeekLabel(0)", "LODaysperWeekLabel(1)"}) {
            control(QString::fromLatin1(name)).setVisible(true);
        }
    }
}

void frmZoneManage::LOImportCommand_Click() {
    if (ModLoadsIO::ImportLoadProgramFile(*this)) rateForLoadsThatCame();
    const int zone = selectedZoneIndex();
    if (zone >= 0 && zone < zoneNumber()) ShowSelectedZone(static_cast<int16_t>(zone));
}

void frmZoneManage::PasteResidentialLoads() {
    const auto loads =
        modLoads::ParseResidentialLoads(QApplication::clipboard()->text().toStdString());
    if (!loads) return;
    Zone* zone = selectedZone();
    if (zone == nullptr) return;
    const Zone before = *zone;
    for (int mode = 0; mode <= 1; ++mode) {
        const auto i = static_cast<std::size_t>(mode);
        modLoads::SetMaximumLoad(*zone, mode,
                                 ZoneFieldRules::kGains.Applied(loads->maximumLoad[i]));
        zone->setHours(mode, RunningTimeHours(loads->runningTime[i]));
    }
    // Whatever the paste changed is the zone file's to keep.
    bool changed = false;
    for (int mode = 0; mode <= 1; ++mode) {
        changed = changed || before.hours(mode) != zone->hours(mode);
        for (int period = 0; period < 4; ++period) {
            changed = changed || before.gains(period, mode) != zone->gains(period, mode);
        }
    }
    ShowSelectedZone(static_cast<int16_t>(selectedZoneIndex()));
    if (changed) setUnsaved();
    rateForLoadsThatCame();
}
