// A started main window with borehole design windows driven as a user drives them: find a
// control by its name, type into it, leave it, press Enter, pick a list entry, click.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <fstream>

#include "design/borehole/BoreholeFiles.h"
#include "design/borehole/frmBHDesign.h"
#include "design/tests/DesignWindowFixture.h"

namespace borehole_tests {

using platform::Answer;

class BoreholeWindowTest : public design_tests::DesignWindowTest {
protected:
    // New Borehole; the window it opened.
    frmBHDesign& newWindow() { return newDesign<frmBHDesign>("NewBorehole"); }

    // A design file linked to the average block loads window of the example house, with the
    // shipped pump catalogue and zone file laid out in the program folder.
    std::filesystem::path linkedDesign() {
        LayOutExampleHouse();
        borehole::BoreholeDesignFile file;
        file.information = NewProjectInformation();
        file.design = borehole::NewBoreholeDesign(false);
        file.link = {"frmAvgBlock", "", "Example House.zon", "zones", 1};
        const auto path = std::filesystem::path(folder.path().toStdString()) / "Site.zav";
        borehole::WriteBoreholeDesignFile(path, file);
        return path;
    }

    // File Open of `path`; the window it opened.
    frmBHDesign& openWindow(const std::filesystem::path& path) {
        return openDesign<frmBHDesign>(path);
    }

    static void writeFile(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
};

}  // namespace borehole_tests
