// The main window's switches (units, Commercial/Residential view, toolbar) and its Help menu
// commands that belong to the shell (About, Check for Updates).
#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QToolBar>

#include "app/Korvane.h"
#include "app/WindowKinds.h"
#include "app/frmAbout.h"
#include "shell/modResource.h"
#include "platform/ErrorTrap.h"
#include "platform/Process.h"
#include "platform/ProgramFolder.h"

// The tick doubles as the guard, so a click on the unit already in force does nothing. The menu
// marks change before the window checks, so the choice is kept even with no window open. This
// handler then alters only the active window, and only if its object name is in the kind tables.
void Korvane::Metric_Click() {
    if (Metric_->isChecked()) return;
    setUnitChecks(true);
    if (registry_.windowCounter() == 0) return;
    QWidget* active = ActiveForm();
    if (active == nullptr || !IsUnitsAware(active->objectName())) return;
    // Ticking the box is what passes the unit on; a box already ticked emits no toggle signal.
    if (auto* box = active->findChild<QCheckBox*>(QStringLiteral("MetricCheck"))) {
        box->setChecked(true);
    }
}

void Korvane::English_Click() {
    if (English_->isChecked()) return;
    setUnitChecks(false);
    if (registry_.windowCounter() == 0) return;
    QWidget* active = ActiveForm();
    if (active == nullptr || !IsUnitsAware(active->objectName())) return;
    if (auto* box = active->findChild<QCheckBox*>(QStringLiteral("MetricCheck"))) {
        box->setChecked(false);
    }
}

// The Commercial tick is passed as the residential flag: a ticked item gives true and turns the
// Residential view on, an unticked one gives false.
void Korvane::mnuCommercial_Click() {
    setResidentialView(mnuCommercial_->isChecked());
    QWidget* active = ActiveForm();
    if (registry_.windowCounter() != 0 && active != nullptr &&
        FollowsTheView(active->objectName())) {
        ActivateCurrentChild();
    }
}

// Negated because this mark is the opposite of Commercial's: a ticked Residential gives false,
// back to the Commercial view.
void Korvane::mnuResidential_Click() {
    setResidentialView(!mnuResidential_->isChecked());
    QWidget* active = ActiveForm();
    if (registry_.windowCounter() != 0 && active != nullptr &&
        FollowsTheView(active->objectName())) {
        ActivateCurrentChild();
    }
}

// Both marks are set here as opposites, which the two click handlers rely on when they derive the
// new view from their own mark.
void Korvane::setResidentialView(bool residential) {
    mnuCommercial_->setChecked(!residential);
    mnuResidential_->setChecked(residential);
    // The Residential view leaves out what a residential design does not use.
    const bool shown = !residential;
    for (const char* name :
         {"mnuAvgBlock", "mnuHeatPumps", "mnuEqvHours", "mnuMonthlyLoadsImport", "Split4"}) {
        menuItem(QString::fromUtf8(name))->setVisible(shown);
    }
    // The buttons are picked by position, so a change in the toolbar's order must be matched here.
    tbrButtons_[10]->setVisible(shown);
    tbrButtons_[15]->setVisible(shown);
}

void Korvane::mnuShowToolbar_Click() {
    const bool show = !mnuShowToolbar_->isChecked();
    tbrMain_->setVisible(show);
    mnuShowToolbar_->setChecked(show);
}

void Korvane::mnuAbout_Click() {
    HideSplash();
    platform::RunReportingOutOfMemory(
        [this] {
            frmAbout about(*this);
            about.Form_Load();
            about.exec();
        },
        this);
    // Reached only after the modal dialog has closed, since exec() blocks.
    ActivateCurrentChild();
}

void Korvane::mnuCheckForUpdates_Click() {
    // The updater is outside the program; when it is missing nothing happens.
    platform::StartProgram(
        {platform::ProgramPath("ZAVUpdater.exe"), {}, platform::WindowState::Minimized});
}
