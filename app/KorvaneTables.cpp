// The main window's Tables menu, Web Resources and Help: pages shown in browser windows, and
// the part-load factor the equivalent hours calculator leaves for the loads windows.
#include "shell/HTMLHelp.h"
#include "app/Korvane.h"
#include "shell/frmBrowser.h"
#include "shell/modResource.h"
#include "platform/ErrorTrap.h"
#include "platform/ProgramFolder.h"

void Korvane::openBrowser(const QString& address) {
    HideSplash();
    platform::RunReportingOutOfMemory(
        [&] {
            auto* browser = new frmBrowser(*this);
            browser->setStartingAddress(address);
            browser->Show();
        },
        this);
}

void Korvane::FluidProperties_Click() {
    openBrowser(ReferencePageAddress(QStringLiteral("FluidTables"), MetricTicked()));
}

void Korvane::SoilProperties_Click() {
    openBrowser(ReferencePageAddress(QStringLiteral("SoilTables"), MetricTicked()));
}

void Korvane::PipeProperties_Click() {
    openBrowser(ReferencePageAddress(QStringLiteral("PipeTables"), MetricTicked()));
}

void Korvane::Conversions_Click() {
    openBrowser(ReferencePageAddress(QStringLiteral("ConversionTable"), false));
}

void Korvane::mnuWebResources_Click() { openBrowser(modResource::ResourceQText(153)); }

void Korvane::mnuHelp_Click() {
    // The wrapper reports a missing help file itself.
    HTMLHelp help;
    help.setCHMFile(platform::PathText(HelpFile_));
    help.HHDisplayContents(nullptr);
}
