// A pond design opened as a user meets its edges: a comment count that is not the count
// of its comment lines, a zone file that cannot be read or that changed since the design was
// sized, and a design saved while its zone file was gone.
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

TEST_F(SurfaceWaterOpenedEdgesTest, ABadZoneFileIsToldAndTheDesignOpensNotCurrent) {
    expectABadZoneFileToldAndTheDesignOpenedNotCurrent(written());
}

TEST_F(SurfaceWaterOpenedEdgesTest, ADesignSavedWithoutItsZoneFileReopensNotCurrent) {
    expectADesignSavedWithoutItsZoneFileReopenedNotCurrent(written());
}

TEST_F(SurfaceWaterOpenedEdgesTest, AChangedZoneFileIsToldAndTheDesignOpensNotCurrent) {
    expectAChangedZoneFileToldAndTheDesignOpenedNotCurrent(written());
}

}  // namespace
