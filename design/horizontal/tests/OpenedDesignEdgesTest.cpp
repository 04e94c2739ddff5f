// A horizontal design opened as a user meets its edges: a comment count that is not the count
// of its comment lines, a zone file that cannot be read or whose changes change what a
// Calculate gives, a design saved while its zone file was gone, and one with a load balance.
#include <QSlider>
#include <QStringList>

#include "design/horizontal/HorizontalFiles.h"
#include "design/tests/EarlierReleaseReaders.h"
#include "design/tests/OpenedDesignEdges.h"

namespace {

class HorizontalOpenedEdgesTest : public design_tests::OpenedDesignEdges {
protected:
    std::filesystem::path written() {
        return calculatedLinkedDesign("NewHorizontal", "Written.zav");
    }
};

TEST_F(HorizontalOpenedEdgesTest, ACommentCountIsCheckedAgainstTheLinesThatAreComments) {
    expectCommentCountsCheckedAgainstTheirLines(written());
}

TEST_F(HorizontalOpenedEdgesTest, FilesOfTheReleaseBeforeAreReadAsWritten) {
    expectFilesOfTheReleaseBeforeReadAsWritten(written());
}

// Saved through the window, calculated and linked, or new with nothing linked, the cooling Peak
// box on and the heating one off: the two releases before take every line this program wrote
// for an item they keep where it was written.
TEST_F(HorizontalOpenedEdgesTest, TheReleasesBeforeTakeTheSavedLinesAsWritten) {
    design_tests::ExpectTheEarlierReleasesTakeTheLinesWritten(
        written(), horizontal::HorizontalDesignFileLayout());
    click("NewHorizontal");
    clickOn(activeWindow(), QStringLiteral("CAPeakOnlyCheck(1)"));
    saveAs(here("a.zav"));
    design_tests::ExpectTheEarlierReleasesTakeTheLinesWritten(
        here("a.zav"), horizontal::HorizontalDesignFileLayout());
}

TEST_F(HorizontalOpenedEdgesTest, ABadZoneFileIsToldAndTheDesignOpensNotCurrent) {
    expectABadZoneFileToldAndTheDesignOpenedNotCurrent(written());
}

TEST_F(HorizontalOpenedEdgesTest, ADesignSavedWithoutItsZoneFileReopensNotCurrent) {
    expectADesignSavedWithoutItsZoneFileReopenedNotCurrent(written());
}

TEST_F(HorizontalOpenedEdgesTest, AChangedZoneFileIsToldAndTheDesignOpensNotCurrent) {
    expectAChangedZoneFileToldAndTheDesignOpenedNotCurrent(written());
}

// A load balance of 20 % cooling and 10 % heating: the peak demand shown is the ground loop's
// share. Saved and opened again, the design shows that demand and those lengths, current, as
// a Calculate of its load balance gives them.
TEST_F(HorizontalOpenedEdgesTest, ALoadBalancedDesignOpensWithItsPeakDemand) {
    open(written());
    DesignWindow& w = activeWindow();
    control<QSlider>(w, "CAHybridSlider(0)").setValue(20);
    control<QSlider>(w, "CAHybridSlider(1)").setValue(10);
    const auto shown = [](const DesignWindow& window) {
        QStringList texts;
        for (const char* row : {"CAPeakDemandLabel", "CATotalLengthLabel"}) {
            for (int mode = 0; mode <= 1; ++mode) {
                texts << text(window, QStringLiteral("%1(%2)").arg(row).arg(mode));
            }
        }
        return texts;
    };
    const QStringList balanced = shown(w);
    ASSERT_FALSE(w.ResultsMarkedStale());
    saveAs(here("Balanced.zav"));
    closeAll();

    const Seen seen = open(here("Balanced.zav"));
    SCOPED_TRACE(seen.told());
    EXPECT_EQ(shown(activeWindow()), balanced);
    EXPECT_EQ(seen.state(), "current");
    EXPECT_EQ(seen.messages, std::vector<QString>{});
    closeAll();
}

// The same balance set step by step, as Page Up on the sliders sets it.
TEST_F(HorizontalOpenedEdgesTest, ALoadBalancedDesignOpensCurrent) {
    expectALoadBalancedDesignOpenedCurrent(written());
}

// Changed after its Calculate and saved so, in the loads window or in its cooling inlet, the
// design opens saying its results were saved not current, as saved.
TEST_F(HorizontalOpenedEdgesTest, ResultsSavedNotCurrentOpenSayingSo) {
    expectResultsSavedNotCurrentToldSo(written(), "FLInletTempText(0)", "90");
}

// A horizontal design has no method the file could leave out: a file of before names the view
// alone.
TEST_F(HorizontalOpenedEdgesTest, TheMessageNamesOnlyWhatTheFileTells) {
    expectTheMessageNamesOnlyWhatTheFileTells(written(), modResource::ResourceQText(11833));
}

// Calculated after a change and saved, the design opens as a Calculate of it shows it, with
// its loads cleared past the residential limit too, and with a Peak box ticked.
TEST_F(HorizontalOpenedEdgesTest, ADesignOpensAsItsCalculateShowsIt) {
    std::vector<CalculatedCase> cases{{"as calculated", [](DesignWindow&) {}},
                                      {"past the residential limit", pastTheResidentialLimit()}};
    // The ground temperature, after the fluid's density and specific heat.
    for (CalculatedCase& peak : peakBoxCases(39)) cases.push_back(std::move(peak));
    expectOpenedAsCalculateShowsIt(written(), cases);
}

}  // namespace
