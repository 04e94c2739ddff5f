// The horizontal window's input page captions as a user reads them: title strips, captions with
// a colon or a letter of the diagram, the unit captions in English and metric units, and no
// control standing over a button.
#include <QAction>

#include "design/horizontal/tests/HorizontalWindowFixture.h"
#include "design/tests/PageCaptionChecks.h"

namespace horizontal_tests {
namespace {

using design_tests::ResourceText;

// Expected texts are looked up by resource number, so a reworded resource moves both sides
// together and the test pins which resource each control shows, plus what the window adds around
// it: the colon or the diagram's letter.
TEST_F(HorizontalWindowTest, TheInputPagesShowTheirCaptions) {
    frmHZDesign& w = newWindow();
    // Title strips carry two leading blanks that are not part of the resource text.
    const QString blanks = QStringLiteral("  ");
    design_tests::ExpectCaptions(
        w, {
               {"HZTitleLabel(6)", blanks + ResourceText(2202)},
               {"HZTitleLabel(8)", blanks + ResourceText(2211)},
               {"FLInletTempLabel(1)", ResourceText(2204)},
               {"FLInletTempLabel(2)", ResourceText(9034)},
               {"FLTablesButton", ResourceText(2222)},
               {"HZTitleLabel(11)", blanks + ResourceText(3304)},
               {"SOThermalDiffusivityLabel", ResourceText(5139) + ':'},
               {"SOSoilCommand(2)", ResourceText(5042)},
               {"SOExtremeDayLabel", ResourceText(3315)},
               {"HZTitleLabel(13)", blanks + ResourceText(5011)},
               {"HZTitleLabel(14)", blanks + ResourceText(5012)},
               {"HZTitleLabel(15)", blanks + ResourceText(2509)},
               {"PASeparationLabel(3)", ResourceText(5019) + ':'},
               {"PASeparationLabel(7)", ResourceText(5005) + ':'},
               {"PASeparationLabel(9)", ResourceText(5014) + ':'},
               {"PATimeUnitsLabel(1)", ResourceText(2511)},
               {"PALengthModeOption(0)", ResourceText(9032)},
               {"PAInTrenchConfigurationLabel(2)", ResourceText(5034) + QStringLiteral(" [X]:")},
           });
}

TEST_F(HorizontalWindowTest, TheFluidAndSoilUnitCaptionsFollowTheUnits) {
    frmHZDesign& w = newWindow();
    // One window stays open for both rounds, so the second shows that captions already on screen
    // change with the units. The first round sets no units and counts on the window starting in
    // English.
    for (const bool metric : {false, true}) {
        if (metric) main().Metric()->trigger();
        design_tests::ExpectUnitCaptions(
            w, metric,
            {{{"FLdegCLabel(2)", "SOGroundTempUnitsLabel", "SOSwingdegCLabel"}, 2206, 2205},
             {{"FLSpecificHeatUnitsLabel"}, 2218, 2217},
             {{"SOThermalConductivityUnitsLabel"}, 2428, 2306}});
    }
}

TEST_F(HorizontalWindowTest, NoControlStandsOverAButtonInEitherViewOrUnits) {
    for (const bool metric : {false, true}) {
        for (const bool residential : {false, true}) {
            click(metric ? "Metric" : "English");
            // The residential choice outlasts a round: English ends residential, so metric begins
            // by clicking mnuCommercial. Units and choice are both set before the window is made,
            // which therefore opens under them.
            if (residential != item("mnuResidential").isChecked()) {
                click(residential ? "mnuResidential" : "mnuCommercial");
            }
            // A new window for each of the four combinations keeps a ticked antifreeze box from
            // carrying over into the next.
            frmHZDesign& w = newWindow();
            for (const bool summary : {false, true}) {
                // The automatic antifreeze entry lowers the fluid's properties frame.
                if (!residential && summary) clickOn(w, "FLAutoEntryCheck");
                // Findings are added as non-fatal failures, so one run lists every overlap with
                // the combination it appears in.
                for (const QString& finding : design_tests::ControlsOverButtonsOnEveryPage(w)) {
                    ADD_FAILURE() << finding.toStdString() << (metric ? ", metric" : ", English")
                                  << (residential ? ", residential" : ", commercial")
                                  << (summary ? ", summary panels" : "");
                }
                // Toggling after the check gives the second pass the other view; summary only
                // follows that state for the message and the antifreeze click.
                w.ToggleSummaryPanel();
            }
        }
    }
}

}  // namespace
}  // namespace horizontal_tests
