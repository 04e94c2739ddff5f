// A loads window's account of the catalogue faults it told: each fault of a file once while
// the file stands as it was, whatever other faults of the file come between; again once the
// file changed.
#include "heatpumps/CatalogueFaultsTold.h"

#include "heatpumps/tests/CatalogueTestSupport.h"

namespace heatpumps::tests {
namespace {

// Deriving from PumpsFolderTest gives the test an empty pumps folder, so Other.hpd is absent until
// a step writes it.
class CatalogueFaultsToldTest : public PumpsFolderTest {};

TEST_F(CatalogueFaultsToldTest, EachFaultOfAFileIsToldOnceWhileTheFileStandsAsItWas) {
    const std::filesystem::path series = PumpsFolder() / "Series.hpd";
    const std::filesystem::path other = PumpsFolder() / "Other.hpd";
    WriteBytes(series, "1.1\n3\n");
    const auto fault = [](const std::filesystem::path& file, const char* detail) {
        return CatalogueMessage{0, detail, MessageIcon::Exclamation, 0, file};
    };
    const CatalogueMessage cut = fault(series, "Input past end of file - 62");
    const CatalogueMessage mismatch = fault(series, "Type mismatch - 13");
    const CatalogueMessage missing = PumpFileMissingMessage(other);
    const CatalogueMessage noFile = fault({}, "Bad file name or number - 52");
    struct Step {
        const char* what;
        std::function<void()> before;
        CatalogueMessage message;
        bool told;
    };
    // The steps form one sequence, not separate cases: what each expects depends on the tellings
    // and file writes before it. The rewrite of Series.hpd changes its length as well as its
    // contents, from 6 bytes to 9, and after it both faults of that file are due again.
    const Step steps[] = {
        {"a fault of the file", {}, cut, true},
        {"another fault of it", {}, mismatch, true},
        {"the first again", {}, cut, false},
        {"the second again", {}, mismatch, false},
        {"a missing file", {}, missing, true},
        {"still missing", {}, missing, false},
        {"the first fault, the other file's between", {}, cut, false},
        {"the file changed", [&] { WriteBytes(series, "1.1\n4\nNW\n"); }, cut, true},
        {"the other fault of the changed file", {}, mismatch, true},
        {"both told of the changed file", {}, cut, false},
        {"the missing file there now", [&] { WriteBytes(other, "1.1\n"); }, missing, true},
        {"a fault that names no file", {}, noFile, true},
        {"that again", {}, noFile, true},
    };
    // One object serves the whole table, because its memory of earlier tellings is what is being
    // tested; a new one per step would have nothing to hold back.
    CatalogueFaultsTold told;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Steps without a file change hold an empty std::function, and calling one would throw
        // std::bad_function_call.
        if (step.before) step.before();
        EXPECT_EQ(told.FirstTelling(step.message), step.told);
    }
}

}  // namespace
}  // namespace heatpumps::tests
