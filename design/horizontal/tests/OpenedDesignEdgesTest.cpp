// A horizontal design opened as a user meets its edges: a comment count that is not the count
// of its comment lines, a zone file that cannot be read or that changed since the design was
// sized, and a design saved while its zone file was gone.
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

TEST_F(HorizontalOpenedEdgesTest, ABadZoneFileIsToldAndTheDesignOpensNotCurrent) {
    expectABadZoneFileToldAndTheDesignOpenedNotCurrent(written());
}

TEST_F(HorizontalOpenedEdgesTest, ADesignSavedWithoutItsZoneFileReopensNotCurrent) {
    expectADesignSavedWithoutItsZoneFileReopenedNotCurrent(written());
}

TEST_F(HorizontalOpenedEdgesTest, AChangedZoneFileIsToldAndTheDesignOpensNotCurrent) {
    expectAChangedZoneFileToldAndTheDesignOpenedNotCurrent(written());
}

}  // namespace
