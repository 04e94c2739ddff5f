// The design and defaults files of the three design windows. Each reader starts from the
// built-in values and may keep a file cut short; what it reads must write and read back the
// same.
#include "design/DesignFileLines.h"
#include "design/borehole/BoreholeFiles.h"
#include "design/horizontal/HorizontalFiles.h"
#include "design/surfacewater/SurfaceWaterFiles.h"
#include "fuzz/FuzzTarget.h"

KORVANE_FUZZ_TARGET(BoreholeDesignFile) {
    fuzz::CheckRoundTrip(input, "design.zav", [](const auto& from, const auto& to) {
        borehole::WriteBoreholeDesignFile(to, borehole::ReadBoreholeDesignFile(from));
    });
}

KORVANE_FUZZ_TARGET(BoreholeDefaultsFile) {
    fuzz::CheckRoundTrip(input, "vtybh.ini", [](const auto& from, const auto& to) {
        borehole::WriteBoreholeDefaultsFile(to, borehole::ReadBoreholeDefaultsFile(from, {}));
    });
}

KORVANE_FUZZ_TARGET(HorizontalDesignFile) {
    fuzz::CheckRoundTrip(input, "design.zav", [](const auto& from, const auto& to) {
        horizontal::WriteHorizontalDesignFile(to, horizontal::ReadHorizontalDesignFile(from));
    });
}

KORVANE_FUZZ_TARGET(HorizontalDefaultsFile) {
    fuzz::CheckRoundTrip(input, "vtyhz.ini", [](const auto& from, const auto& to) {
        horizontal::WriteHorizontalDefaultsFile(to,
                                                horizontal::ReadHorizontalDefaultsFile(from, {}));
    });
}

KORVANE_FUZZ_TARGET(SurfaceWaterDesignFile) {
    fuzz::CheckRoundTrip(input, "design.zav", [](const auto& from, const auto& to) {
        surfacewater::SurfaceWaterDesignFile file;
        // The surface-water window keeps what a file cut short held before its end.
        ReadEndedEarly([&] { surfacewater::ReadSurfaceWaterDesignFile(from, file); });
        surfacewater::WriteSurfaceWaterDesignFile(to, file);
    });
}

KORVANE_FUZZ_TARGET(SurfaceWaterDefaultsFile) {
    fuzz::CheckRoundTrip(input, "vtysw.ini", [](const auto& from, const auto& to) {
        surfacewater::SurfaceWaterDefaults defaults;
        ReadEndedEarly([&] { surfacewater::ReadSurfaceWaterDefaultsFile(from, defaults); });
        surfacewater::WriteSurfaceWaterDefaultsFile(to, defaults);
    });
}
