// Borehole grid files, as the borehole window checks them and the sizing reads them.
#include <vector>

#include "calc/GridFile.h"
#include "design/borehole/BoreholeGridFile.h"
#include "fuzz/FuzzTarget.h"

KORVANE_FUZZ_TARGET(GridFile) {
    fuzz::ScratchFile("Grid Files/fuzz.txt", input);
    const std::vector<modGFunction::BorePoint> kept{{1, 2}};
    std::vector<modGFunction::BorePoint> points = kept;
    int16_t count = 7;
    const auto status = modGFunction::ReadGridFile("fuzz.txt", points, count);
    if (status != modGFunction::GridFileStatus::kAccepted && points != kept) {
        fuzz::Fail("a refused grid file changed the coordinates");
    }
    // A file the window accepts is one the sizing reads the same way.
    const borehole::GridFileRead checked = borehole::ReadBoreholeGridFile("fuzz.txt");
    if (checked.check != borehole::GridFileCheck::kRead) return;
    if (status != modGFunction::GridFileStatus::kAccepted) {
        fuzz::Fail("the sizing refuses a grid file the window accepts");
    }
    if (points.size() != checked.points.size()) fuzz::Fail("the two readers count apart");
    for (size_t i = 0; i < points.size(); ++i) {
        if (points[i].x != checked.points[i][0] || points[i].y != checked.points[i][1]) {
            fuzz::Fail("the two readers place a bore apart");
        }
    }
}
