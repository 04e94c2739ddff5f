// A design file of each kind linked to a zone of a loads window, written as a new design of
// that kind would be: the shut-down tests open such files, save them unchanged and close them.
#pragma once

#include <filesystem>

#include "design/DesignLink.h"
#include "design/borehole/BoreholeFiles.h"
#include "design/horizontal/HorizontalFiles.h"
#include "design/surfacewater/SurfaceWaterFiles.h"
#include "shell/DesignKind.h"

inline void WriteLinkedDesignFile(const std::filesystem::path& path, DesignKind kind,
                                  const DesignLink& link) {
    switch (kind) {
        case DesignKind::Borehole: {
            borehole::BoreholeDesignFile file;
            file.information = NewProjectInformation();
            file.design = borehole::NewBoreholeDesign(false);
            file.link = link;
            borehole::WriteBoreholeDesignFile(path, file);
            return;
        }
        case DesignKind::Horizontal: {
            horizontal::HorizontalDesignFile file;
            file.information = NewProjectInformation();
            file.link = link;
            horizontal::WriteHorizontalDesignFile(path, file);
            return;
        }
        case DesignKind::SurfaceWater: {
            surfacewater::SurfaceWaterDesignFile file;
            file.link = link;
            surfacewater::WriteSurfaceWaterDesignFile(path, file);
            return;
        }
    }
}
