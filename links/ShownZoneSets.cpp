/*
 * Records what each open loads window shows when an action starts, and on request puts it back
 * where the window and its design still allow it. The shared pointer keeps a recorded set alive
 * even if its windows let go of it.
 */
#include "links/ShownZoneSets.h"

#include "design/DesignWindow.h"
#include "loads/LoadsPanel.h"
#include "loads/modLoads.h"
#include "shell/MainWindow.h"

ShownZoneSets::ShownZoneSets(const MainWindow& main) {
    for (LoadsWindow* loads : {main.NewFrmAvgBlock(), main.NewFrmZoneManage()}) {
        if (loads == nullptr) continue;
        shown_.push_back({dynamic_cast<QWidget*>(loads), loads->loadsPanel().shown,
                          dynamic_cast<QWidget*>(loads->linkedDesign()), loads->designLinkID(),
                          loads->FileName(), loads->projectInformation()});
    }
}

void ShownZoneSets::Restore() const {
    for (const Shown& before : shown_) {
        auto* loads = dynamic_cast<LoadsWindow*>(before.loads.data());
        // The guarded pointer is null once the window is destroyed. A window already showing its
        // recorded set is skipped whole, so its link id, file name and project information are not
        // rewritten either.
        if (loads == nullptr || loads->loadsPanel().shown == before.set) continue;
        auto* design = dynamic_cast<DesignWindow*>(before.design.data());
        // The action closed the design, or took its link: the window shows what is left.
        if (before.design && (design == nullptr || design->Unloaded() ||
                              !design->IsLinkedTo(*loads) || design->zoneSet() != before.set)) {
            continue;
        }
        modLoads::ShowZoneSet(*loads, before.set);
        loads->setDesignLinkID(before.linkId);
        loads->setLinkedDesign(design);
        loads->setFileName(before.fileName);
        loads->projectInformation() = before.information;
    }
}
