// The horizontal window's fluid page: the design inlet temperatures (shown again on the summary
// panel) and the system flow rate, which a linked loads window takes when the user leaves their
// boxes, and the solution with its antifreeze entry.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "shell/LoadsWindow.h"
#include "shell/modResource.h"
#include "design/DesignBoxes.h"
#include "design/DesignPageWiring.h"
#include "design/DesignUnits.h"
#include "design/horizontal/HorizontalFieldRules.h"
#include "design/horizontal/frmHZDesign.h"
#include "loads/LoadsPanel.h"
#include "platform/TrappedConnection.h"

using design_boxes::Shown;

namespace {

// Boxes 0 and 1 are the page's own and 2 and 3 the summary panel's copies, so the remainder gives
// the mode a pair shares: index 3 gives 1, index 2 gives 0.
int ModeOf(int index) { return index % 2; }

}  // namespace

void frmHZDesign::connectFluidPage() {
    for (int index = 0; index <= 3; ++index) {
        QLineEdit& box = Box("FLInletTempText", index);
        if (index >= 2) {
            // The summary panel's copy is typed into the page's box.
            platform::ConnectTrapped(&box, &QLineEdit::textChanged, this,
                                     [this, index](const QString& text) {
                                         // The copy stores nothing itself: the text put into the
                                         // page's box runs that box's own typing handler, which
                                         // reads it into the design.
                                         if (!settingUnits())
                                             Box("FLInletTempText", index - 2).setText(text);
                                     });
        }
        OnEnter(box, [this, index] { FLInletTempText_Enter(index); });
        OnLeave(box, [this, index] { FLInletTempText_LostFocus(index); });
    }
    QLineEdit& flow = Box("FLFlowRateText");
    OnEnter(flow, [this] { FLFlowRateText_Enter(); });
    // After the box's own leave rule has put 3.0 for an empty flow rate.
    OnLeave(flow, [this] {
        if (!settingUnits() && isLinked()) SendConditionToLoads(-1, true);
    });
    connectAntifreezeEntry();
}

void frmHZDesign::SetFluidCaptions() {
    ShowFluidPageCaptions(6);
    // The summary panel's label of the inlet temperatures.
    SetCaption("FLInletTempLabel", 2, modResource::ResourceQText(9034));
}

void frmHZDesign::SetFluidUnits() {
    const bool metric = isMetric();
    ShowFluidUnitCaptions(metric);
    ShowPageBoxes("FL", metric);
    // Copies the texts that ShowPageBoxes has just written, so it has to come after it.
    ShowInletCopies();
    ShowFreezePoint(metric);
}

void frmHZDesign::ShowInletCopies() {
    for (int mode = 0; mode <= 1; ++mode) {
        Write(Box("FLInletTempText", mode + 2), Box("FLInletTempText", mode).text());
    }
}

// Takes any of the four indices. The rule looks at the box being left, but the result goes to the
// page's box and from there to the copy, so both end up alike.
void frmHZDesign::ApplyInletZeroRule(int index) {
    const int mode = ModeOf(index);
    double& inlet = design_.inletTemp[mode];
    if (!ApplyFreezingRule(Box("FLInletTempText", index), inlet)) return;
    Write(Box("FLInletTempText", mode),
          Shown(isMetric() ? design_units::Celsius(inlet) : inlet, "###0.0"));
    ShowInletCopies();
}

// A mode of -1 means the flow rate, 0 or 1 an inlet temperature. The zone set is dereferenced
// unchecked, so callers test isLinked() first.
void frmHZDesign::SendConditionToLoads(int mode, bool rerate) {
    auto& conditions = zoneSet()->conditions;
    double& shown = mode < 0 ? conditions.flowRate : conditions.inletTemp[mode];
    const double entered = mode < 0 ? design_.flowRate : design_.inletTemp[mode];
    // Compared before the assignment below, because shown refers to the zone set's own field and
    // would afterwards equal the entered value.
    const bool changed = shown != entered;
    shown = entered;
    ShowZoneConditions(rerate, changed);
}

void frmHZDesign::FLInletTempText_LostFocus(int index) {
    if (settingUnits()) return;
    // The zero rule runs before the sending, so the loads window gets the replaced temperature and
    // not the 0.
    ApplyInletZeroRule(index);
    if (isLinked() && !transferringLoads_) SendConditionToLoads(ModeOf(index), true);
}

void frmHZDesign::FLInletTempText_Enter(int index) {
    if (!settingUnits()) {
        ApplyInletZeroRule(index);
        // Sent without rerating; the focus change below takes the user out of the box, and leaving
        // it sends with rerating.
        if (isLinked()) SendConditionToLoads(ModeOf(index), false);
    }
    Control<QPushButton>(QStringLiteral("FLTablesButton")).setFocus();
    MarkResultsStale();
}

void frmHZDesign::FLFlowRateText_Enter() {
    if (!settingUnits()) {
        // The replacement is made here as well as on leaving, because the value is sent below
        // while the box still has the focus.
        if (design_.flowRate == 0) {
            design_.flowRate = *horizontal::rules::kFlowRate.zero;
            ShowValue("FLFlowRateText", design_.flowRate,
                      [](double gpm) { return gpm * design_units::kLitresPerGallon; }, "###0.0");
        }
        if (isLinked() && !transferringLoads_) SendConditionToLoads(-1, false);
    }
    Control<QPushButton>(QStringLiteral("FLTablesButton")).setFocus();
    MarkResultsStale();
}
