// The horizontal design window as a user drives it, in a started main window: File New and
// File Open of a horizontal design, and controls found by name, typed into, left, clicked and
// read.
#pragma once

#include "calc/testing/FakeCalculationWindow.h"
#include "design/horizontal/frmHZDesign.h"
#include "design/tests/DesignWindowFixture.h"

namespace horizontal_tests {

namespace fs = std::filesystem;
using horizontal::HorizontalDesign;

class HorizontalWindowTest : public design_tests::DesignWindowTest {
protected:
    frmHZDesign& newWindow() { return newDesign<frmHZDesign>("NewHorizontal"); }
    frmHZDesign& openWindow(const fs::path& path) { return openDesign<frmHZDesign>(path); }

    // One zone: cooling 36 kBtu/h in the afternoon, heating 30 kBtu/h at night.
    static void giveZone(frmHZDesign& w) {
        calc_test::ZoneLoads loads;
        loads.gains = {{{24, 20}, {36, 20}, {30, 20}, {10, 30}}};
        loads.capacity = {36, 30};
        loads.watts = {3, 2.5};
        w.ReDimZoneList(1);
        w.zoneAt(0) = calc_test::MakeZone(loads);
        w.setZoneNumber(1);
    }
};

}  // namespace horizontal_tests
