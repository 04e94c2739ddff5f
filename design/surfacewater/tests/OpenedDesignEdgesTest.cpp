// A pond design opened as a user meets its edges: a comment count that is not the count
// of its comment lines, a zone file that cannot be read or whose changes change what a
// Calculate gives, and a design saved while its zone file was gone.
#include "design/surfacewater/SurfaceWaterFiles.h"
#include "design/tests/EarlierReleaseReaders.h"
#include "design/tests/OpenedDesignEdges.h"

namespace {

class SurfaceWaterOpenedEdgesTest : public design_tests::OpenedDesignEdges {
protected:
    std::filesystem::path written() {
        return calculatedLinkedDesign("NewSurfaceWater", "Written.zav");
    }
};

TEST_F(SurfaceWaterOpenedEdgesTest, ACommentCountIsCheckedAgainstTheLinesThatAreComments) {
    expectCommentCountsCheckedAgainstTheirLines(written());
}

TEST_F(SurfaceWaterOpenedEdgesTest, FilesOfTheReleaseBeforeAreReadAsWritten) {
    expectFilesOfTheReleaseBeforeReadAsWritten(written());
}

// Saved through the window, calculated and linked, or new with nothing linked: the two
// releases before take every line this program wrote for an item they keep where it was
// written.
TEST_F(SurfaceWaterOpenedEdgesTest, TheReleasesBeforeTakeTheSavedLinesAsWritten) {
    design_tests::ExpectTheEarlierReleasesTakeTheLinesWritten(
        written(), surfacewater::SurfaceWaterDesignFileLayout());
    click("NewSurfaceWater");
    saveAs(here("a.zav"));
    design_tests::ExpectTheEarlierReleasesTakeTheLinesWritten(
        here("a.zav"), surfacewater::SurfaceWaterDesignFileLayout());
}

TEST_F(SurfaceWaterOpenedEdgesTest, ABadZoneFileIsToldAndTheDesignOpensNotCurrent) {
    expectABadZoneFileToldAndTheDesignOpenedNotCurrent(written());
}

TEST_F(SurfaceWaterOpenedEdgesTest, ADesignSavedWithoutItsZoneFileReopensNotCurrent) {
    expectADesignSavedWithoutItsZoneFileReopenedNotCurrent(written());
}

// The house's heating is refused on the default winter water: saved without a heating length,
// the design opens with that refusal standing, heating shown without a length. A pond is sized
// on the peak block alone.
TEST_F(SurfaceWaterOpenedEdgesTest, AChangedZoneFileIsToldAndTheDesignOpensNotCurrent) {
    expectAChangedZoneFileToldAndTheDesignOpenedNotCurrent(
        written(), {.asSaved = "refused", .sizesOnEnergy = false});
}

// Changed after its Calculate and saved so, in the loads window or in its cooling inlet, the
// design opens saying its results were saved not current, as saved.
TEST_F(SurfaceWaterOpenedEdgesTest, ResultsSavedNotCurrentOpenSayingSo) {
    expectResultsSavedNotCurrentToldSo(written(), "FLInletTempText(0)", "90");
}

// A pond has no g-function method: a file of before names the view alone.
TEST_F(SurfaceWaterOpenedEdgesTest, TheMessageNamesOnlyWhatTheFileTells) {
    expectTheMessageNamesOnlyWhatTheFileTells(written(), modResource::ResourceQText(11833));
}

// Calculated after a change and saved, the design opens as a Calculate of it shows it: its
// heating refused on the winter water, and its loads cleared past the residential limit.
TEST_F(SurfaceWaterOpenedEdgesTest, ADesignOpensAsItsCalculateShowsIt) {
    expectOpenedAsCalculateShowsIt(
        written(),
        {{"as calculated", [](DesignWindow&) {}, true, "refused"},
         {"past the residential limit", pastTheResidentialLimit()}});
}

}  // namespace
