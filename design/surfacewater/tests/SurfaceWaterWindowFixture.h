// The surface-water window driven as a user drives it: a new window or one opened from a file,
// a zone of given loads for Calculate, and the colour a label shows.
#pragma once

#include <QPalette>
#include <memory>

#include "design/surfacewater/frmSWDesign.h"
#include "design/tests/DesignWindowFixture.h"
#include "platform/VbColor.h"
#include "runtime/UnitFactors.h"

namespace surfacewater {

class SurfaceWaterWindowFixture : public design_tests::DesignWindowTest {
protected:
    frmSWDesign& newSurfaceWater() { return newDesign<frmSWDesign>("NewSurfaceWater"); }
    frmSWDesign& openSurfaceWater(const std::filesystem::path& path) {
        return openDesign<frmSWDesign>(path);
    }

    // One zone whose heat pump carries `cooling` and `heating` kBtu/h at noon with a COP of 4.
    static void giveZone(frmSWDesign& w, double cooling, double heating) {
        w.ReDimZoneList(1);
        Zone& zone = w.zoneAt(0);
        auto pump = std::make_shared<MiniPump>();
        for (int mode = 0; mode <= 1; ++mode) {
            const double load = mode == 0 ? cooling : heating;
            pump->setCapacity(mode, load);
            pump->setWatts(mode, load / runtime::kKBtuPerHourPerKilowatt / 4);  // kW
        }
        zone.setPump(pump);
        zone.setGains(1, 0, cooling);
        zone.setGains(1, 1, heating);
        zone.setHours(0, 1000);
        zone.setHours(1, 1000);
        zone.setDays(7);
        w.setZoneNumber(1);
    }

    static uint32_t colour(const QWidget& window, const QString& name) {
        return platform::VbColorValue(control(window, name).palette().color(QPalette::WindowText));
    }
};

}  // namespace surfacewater
