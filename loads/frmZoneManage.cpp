/*
 * Runs the window in which zones are edited, given heat pumps and totalled. Construction lays out
 * the controls and connects their handlers, Form_Load fills in the texts, and each activation fits
 * the layout to the residential or commercial view and shows the selected zone again. Texts are
 * split in two groups: fixed captions, and those set by the members with Switch in their names,
 * which showInUnits runs again. Design conditions live in the loads panel's state, which the
 * accessors here expose.
 */
#include "loads/frmZoneManage.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include "shell/DocumentWindow.h"
#include "shell/MainWindow.h"
#include "shell/modResource.h"
#include "loads/LoadsSeriesChoice.h"
#include "loads/PanelControls.h"
#include "loads/modLoads.h"
#include "platform/Dialogs.h"
#include "platform/TrappedConnection.h"
#include "platform/Twips.h"

namespace {

constexpr int kHeatPumpsTabText = 2008;
constexpr int kLoadsTabText = 2009;
constexpr int kFlowRateText = 3213;

// Residential view: the loads panel's captions for one maximum load and running time per mode.
constexpr std::pair<const char*, int> kResidentialCaptions[] = {
    {"LOLoadsLabel(1)", 582},  {"LOLoadsLabel(2)", 581},  {"LODesignLoadsFrame", 580},
    {"LOGainsLabel(0)", 2839}, {"LOGainsLabel(1)", 2840},
};

}  // namespace

// The controls must exist before connectHandlers runs, since handlers are attached to controls
// looked up by name.
frmZoneManage::frmZoneManage(MainWindow& main)
    : LoadsWindowBase(main, QStringLiteral("frmZoneManage")) {
    layOutControls();
    connectHandlers();
}

void frmZoneManage::connectHandlers() {
    connectButtons();
    connectFileCommands();
    connectDesignBoxes();
    connectZoneInputs();
    connectHeatPumpPage();
    connectPumpSelection();
    connectAutomaticSelection();
    connectPumpDetails();
}

// The zone commands are functions in modLoads that receive this window as argument; the others are
// members of the window.
void frmZoneManage::connectButtons() {
    connectCommands({
        {"LONewCommand", [this] { modLoads::AddZone(*this); }},
        {"LOCopyCommand", [this] { modLoads::CopyZone(*this); }},
        {"LORemoveCommand", [this] { modLoads::RemoveZone(*this); }},
        {"LORenumberCommand", [this] { modLoads::RenumberZones(*this); }},
        {"LOClearCommand", [this] { clearZonesAfterPrompt(); }},
        {"cmdImport(0)", [this] { PasteResidentialLoads(); }},
        {"LOSummaryCommand", [this] { LOSummaryCommand_Click(); }},
        {"LOReturnFromSummaryCommand", [this] { LOReturnFromSummaryCommand_Click(); }},
        {"LOHelpRunTimeButton", [this] { LOHelpRunTimeButton_Click(); }},
    });
}

// The texts are set between startLoading and finishLoading. The choice between residential and
// commercial layout is not made here but in Form_Activate.
void frmZoneManage::Form_Load() {
    startLoading(7080, 7170, 1900);
    auto& tabs = static_cast<QTabWidget&>(control(QStringLiteral("tabLoads")));
    tabs.setTabText(0, modResource::ResourceQText(kHeatPumpsTabText));
    tabs.setTabText(1, modResource::ResourceQText(kLoadsTabText));
    SetFluidsTabbedPaneVariables();
    SetFluidsTabbedPaneSwitchVariables();
    SetHeatPumpTabbedPaneVariables();
    SetHeatPumpTabbedPaneSwitchVariables();
    finishLoading();
}

void frmZoneManage::Form_Activate() {
    LoadsWindowBase::Form_Activate();
    // The view setting belongs to the main window and can change while this window is inactive, so
    // the layout is redone at each activation.
    layOutForView(korvane().ResidentialView());
    // Lives to the end of the function, so the zone and unit texts written below count as filling
    // and are not stored as if the user had typed them.
    const FillingControls filling(*this);
    showSelectedZoneInView();
    // Values a design wrote while the window was inactive.
    SetFluidsTabbedPaneSwitchVariables();
    // Only where the user is in no control yet.
    if (activationMovesFocus()) moveFocusOffDesignBoxes();
}

// Each property is set for both views, and positions and sizes are absolute rather than added to
// the present ones. The member can therefore run repeatedly, and in either direction, without
// controls drifting or staying hidden.
void frmZoneManage::layOutForView(bool residential) {
    const bool commercial = !residential;
    control("cmdImport", 0).setVisible(residential);
    for (const char* name : {"LODaysperWeekLabel(0)", "LODaysperWeekLabel(1)", "LODaysperWeekText",
                             "LOImportCommand", "LOEqvHoursCommand(0)", "LOEqvHoursCommand(1)"}) {
        control(QString::fromLatin1(name)).setVisible(commercial);
    }
    for (int label = 0; label <= 4; ++label)
        control("LOTimeOfDayLabel", label).setVisible(commercial);
    // Indexes 1 and 5 are left out on purpose of the list's effect: those boxes keep their
    // visibility in both views.
    for (int index : {0, 2, 3, 4, 6, 7}) control("LOGainsText", index).setVisible(commercial);
    for (int label = 3; label <= 6; ++label)
        control("LOSummaryLabel", label).setVisible(commercial);
    if (residential) {
        for (const auto& [name, id] : kResidentialCaptions) {
            modLoads::SetControlText(control(QString::fromLatin1(name)),
                                     modResource::ResourceQText(id));
        }
    } else {
        // Puts back the captions that the residential branch replaces, which matters when the view
        // is switched back.
        modLoads::SetLoadsPanelCaptions(*this);
    }
    QWidget& loadsLabel = control("LOLoadsLabel", 2);
    // Only the horizontal position changes: the label sits 700 twips further right in the
    // residential view.
    loadsLabel.move(platform::TwipsToPixels(residential ? 3560 : 2860), loadsLabel.y());
    QWidget& hoursPanel = control(QStringLiteral("LOHoursPanel"));
    hoursPanel.move(hoursPanel.x(), platform::TwipsToPixels(residential ? 2210 : 2580));
    // The residential view keeps one row of loads: the frame ends above the raised hours.
    QWidget& designLoads = control(QStringLiteral("LODesignLoadsFrame"));
    // The frame shrinks by 1790 - 1420 = 370 twips, the same distance the hours panel rises (2580
    // - 2210), so the space between them stays equal in both views. Change the two pairs together.
    designLoads.resize(designLoads.width(), platform::TwipsToPixels(residential ? 1420 : 1790));
    auto& help = static_cast<QAbstractButton&>(control(QStringLiteral("LOHelpRunTimeButton")));
    help.setText(QStringLiteral("?"));
    help.setVisible(residential);
    // The unit captions name the maximum loads in the residential view.
    SetLoadsTabbedPaneSwitchVariables();
    showDesignLoadsTitleOnce();
}

// The result is empty when the catalogue offers no first series, so callers must test it before
// use.
std::optional<modLoads::SeriesPosition> frmZoneManage::startingSeries() const {
    return modLoads::FirstSeries(panel().catalogue);
}

// Unit captions are renewed even when there are no zones; the values need a zone and follow only
// after that test. ShowSelectedZone then writes the selected zone's figures again in the new
// units.
void frmZoneManage::showInUnits() {
    SetFluidsTabbedPaneSwitchVariables();
    SetHeatPumpTabbedPaneSwitchVariables();
    SetLoadsTabbedPaneSwitchVariables();
    if (zoneNumber() == 0) return;
    const int zone = selectedZoneIndex();
    if (zone >= 0) ShowSelectedZone(static_cast<int16_t>(zone));
    // isVisibleTo(this) asks whether the summary page is open within the window, and stays true
    // while the window itself is hidden. A plain isVisible would then skip the refresh and leave
    // the old units on the page.
    if (control(QStringLiteral("LOSummaryPicture")).isVisibleTo(this)) {
        LOSummaryCommand_Click();
    }
}

// This caption does not depend on the units, so Form_Load sets it and showInUnits leaves it alone.
void frmZoneManage::SetFluidsTabbedPaneVariables() {
    static_cast<QLabel&>(control(QStringLiteral("LOFlowRateLabel")))
        .setText(modResource::ResourceQText(kFlowRateText));
}

// Returns a reference into the panel's current conditions, not a copy: a caller that keeps it sees
// later edits, and one that needs a fixed value must copy it.
const std::array<double, 2>& frmZoneManage::inletLoadAirTemp() const {
    return panel().conditions().inletLoadAirTemp;
}

const std::array<double, 2>& frmZoneManage::inletLoadWaterTemp() const {
    return panel().conditions().inletLoadWaterTemp;
}

// Clears only the registry's mark for this window; the window itself is not destroyed here.
void frmZoneManage::clearWindowExists() {
    korvane().registry().setFrmZoneManageWindowExists(false);
}
