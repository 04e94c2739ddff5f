// The borehole window's new-design defaults, its unit switch and the residential and
// commercial layouts.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

#include "shell/MainWindow.h"
#include "shell/LoadsWindow.h"
#include "shell/modResource.h"
#include "design/borehole/frmBHDesign.h"
#include "design/borehole/frmBHDesignLayout.h"
#include "loads/frmAvgBlock.h"
#include "loads/frmZoneManage.h"
#include "platform/ErrorTrap.h"
#include "platform/Twips.h"
#include "runtime/RunTimeError.h"

// Starts a new design in layers, each overriding the one before: built-in values, the user's
// defaults file if there is one, and in the residential view the soil preset. The old file, link
// and time-step run go, since they belong to the design being replaced.
void frmBHDesign::InitializeDefaultDesign() {
    design_ = borehole::NewBoreholeDesign(ResidentialView());
    ForgetFileAndLink();
    setDirectoryName({});
    DiscardTimeStepRun();
    if (DefaultsFileExists()) {
        ReadDefaultsFile();
        // The range is derived from two temperatures the file may have changed, so it is worked
        // out again: an outlet of 95 and an inlet of 85 give 10.
        design_.results.coolingRange = design_.unitOutletTemp[0] - design_.inletTemp[0];
    }
    if (ResidentialView()) TakeSoilTypePreset();
}

void frmBHDesign::MetricCheck_Click() {
    setSettingUnits(true);
    // A linked design must have a loads window, since LoadsHome() is used here without a test for
    // null.
    if (isLinked()) {
        QCheckBox* loadsUnits = LoadsHome()->MetricCheck();
        // Nothing is done when both windows already agree. This is what ends the exchange, as
        // ticking one switch can set off the other.
        if (loadsUnits != nullptr && loadsUnits->isChecked() != isMetric()) {
            const QWidget* active = korvane().ActiveForm();
            // The active window is recognised by its title, so the title has to equal Caption()
            // for this window to lead.
            if (active != nullptr && active->windowTitle() == Caption()) {
                // This window was switched: the loads window follows, its own switch finding
                // this window already done.
                loadsUnits->setChecked(isMetric());
            } else {
                // The loads window leads; the switch runs again for the new value.
                MetricCheck()->setChecked(loadsUnits->isChecked());
            }
        }
    }
    // Comes after the two switches have settled, so the pages are drawn in the final system.
    RedrawPageUnits();
    setSettingUnits(false);
}

namespace {

// A control's place (twips) in the residential view and in the commercial view.
struct ViewPlace {
    // The control's object name, with the index in brackets for one of a numbered group. It must
    // match exactly, because the control is looked up by this text.
    const char* name;
    double residentialLeft, residentialTop;
    double commercialLeft, commercialTop;
};

// Controls that only change place between the views. A new row is enough for LayOutForView to move
// one; a control that also changes size is handled there on its own, as PIFrame(2) is.
constexpr ViewPlace kViewPlaces[] = {
    {"PIFrame(4)", 1200, 2200, 2520, 3840},
    {"PIFrame(5)", 1200, 3300, 2520, 4800},
    {"PIPipeResistanceLabel(1)", 600, 900, 180, 1590},
    {"PIPipeResistanceLabel(2)", 600, 1250, 180, 1950},
    {"PIPipeResistanceLabel(3)", 600, 550, 180, 510},
    {"PIPipeResistanceCombo(0)", 2000, 870, 1650, 1530},
    {"PIPipeResistanceCombo(1)", 2000, 1230, 1650, 1890},
    {"PIPipeDiameterCombo", 2000, 500, 1650, 450},
    {"EKWPumpPowerCommand", 120, 2000, 120, 5160},
    {"BHTitleLabel(2)", 120, 1300, 120, 240},
    {"PAFrame(1)", 120, 1600, 120, 600},
    {"BHTitleLabel(3)", 120, 240, 120, 4800},
    {"PAFrame(4)", 120, 540, 120, 5100},
    {"BHTitleLabel(13)", 120, 240, 120, 1200},
};

}  // namespace

// Arranges the window for either view. Most settings are written for both cases and do not build
// on the previous layout, so a control added for one view also needs its state or place for the
// other.
void frmBHDesign::LayOutForView(bool residential) {
    const bool commercial = !residential;
    const auto show = [this](const char* name, bool visible) {
        Control<QWidget>(QString::fromUtf8(name)).setVisible(visible);
    };
    const auto move = [this](const char* name, double left, double top) {
        Control<QWidget>(QString::fromUtf8(name)).move(platform::TwipsPoint(left, top));
    };
    const auto height = [this](const char* name, double twips) {
        QWidget& control = Control<QWidget>(QString::fromUtf8(name));
        control.resize(control.width(), platform::TwipsToPixels(twips));
    };

    // Passing the flag instead of a plain true hides these controls in the residential view and
    // brings them back in the commercial one, so the list is needed only once. The other lists
    // below work the same way.
    for (const char* name :
         {"CAHybridFrame", "BHTitleLabel(7)", "CAHybridSlider(2)", "CAHybridSlider(3)",
          "CAPercentHybridLabel(2)", "CAPercentHybridLabel(3)", "CAPercentHybridLabel(5)"}) {
        show(name, commercial);
    }

    auto& autoEntry = Control<QCheckBox>(QStringLiteral("FLAutoEntryCheck"));
    const char* freezeControls[] = {"FLFreezePointCombo", "FLFreezingPointLabel(0)",
                                    "FLFreezingPointLabel(1)", "FLFreezingPointLabel(2)",
                                    "FLFreezingPointLabel(3)"};
    if (residential) {
        autoEntry.setChecked(true);
        autoEntry.setVisible(false);
        for (const char* name : freezeControls) show(name, true);
    } else {
        // Read before the tick is cleared below, because the freezing-point controls and the place
        // of FLFrame(4) depend on its earlier state.
        const bool automatic = autoEntry.isChecked();
        for (const char* name : freezeControls) show(name, automatic);
        if (!automatic) move("FLFrame(4)", 120, 1080);
        autoEntry.setChecked(false);
        autoEntry.setVisible(true);
    }

    for (const char* name :
         {"PAUseExternalFileCheck(1)", "PAGridBrowseCommand(0)", "PAGridBrowseCommand(1)",
          "PAGridBrowseCommand(2)", "PARowsLabel(4)", "PAFileNameText(0)"}) {
        show(name, commercial);
    }
    show("SOSoilComboPanel", residential);
    // The soil list takes the place of the buttons and typed properties in the shorter frame.
    for (const char* name : {"SOSoilCommand(0)", "SOSoilCommand(1)", "SOThermalConductivityLabel",
                             "SOThermalConductivityText", "SOThermalConductivityUnitsLabel",
                             "SOThermalDiffusivityLabel", "SOThermalDiffusivityText",
                             "SOThermalDiffusivityUnitsLabel"}) {
        show(name, commercial);
    }
    // The height has to change together with the list above: 1000 twips suit the soil list alone,
    // and 1935 leave room for the buttons and typed properties.
    height("SOFrame(2)", residential ? 1000 : 1935);
    height("FLFrame(3)", 2775);

    for (const char* name :
         {"PIFrame(1)", "PIFrame(3)", "PIFrame(6)", "PIPipeTablesCommand", "PIPipeDiameterLabel(0)",
          "PIPipeDiameterLabel(1)", "PIPipeDiameterText(0)", "PIPipeDiameterText(1)",
          "PIPipeDiameterUnitsLabel(0)", "PIPipeDiameterUnitsLabel(1)", "PIPipeResistanceLabel(0)",
          "PIPipeResistanceText", "PIPipeResistanceUnitsLabel", "BHTitleLabel(12)"}) {
        show(name, commercial);
    }
    // Set here and not through kViewPlaces because its width and height change along with its
    // position.
    Control<QWidget>(QStringLiteral("PIFrame(2)"))
        .setGeometry(residential
                         ? platform::TwipsRect(725, 500, 4500, kResidentialPipeFrameHeight)
                         : platform::TwipsRect(120, 1440, 6015, kCommercialPipeFrameHeight));
    for (const ViewPlace& place : kViewPlaces) {
        if (residential) {
            move(place.name, place.residentialLeft, place.residentialTop);
        } else {
            move(place.name, place.commercialLeft, place.commercialTop);
        }
    }

    for (const char* name :
         {"PAFrame(3)", "BHTitleLabel(4)", "EKWFrame(2)", "EKWFrame(3)", "BHTitleLabel(5)",
          "BHTitleLabel(8)", "FLSpecificHeatLabel", "FLSpecificHeatText",
          "FLSpecificHeatUnitsLabel", "FLDensityLabel", "FLFluidDensityText", "FLDensityUnitsLabel",
          "CASoilTempChangeLabel(0)", "CASoilTempChangeLabel(1)", "CASoilTempChangeLabel(2)"}) {
        show(name, commercial);
    }
    show("SOModelingTimeButton", residential);

    // The residential view shows the soil type; only a soil the user picks there brings its
    // conductivity and diffusivity, so typed values survive a switch of views.
    if (residential) ShowSoilTypeName();
    SetArrangementCaptions();
}
