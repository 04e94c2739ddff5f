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
#include <initializer_list>
#include <utility>
#include <vector>

#include "design/borehole/BoreholeFiles.h"
#include "design/borehole/frmBHDesign.h"
#include "design/tests/DesignWindowFixture.h"

namespace borehole_tests {

using platform::Answer;

// A row of a table test of a number box: the text typed into the box, where the design keeps
// its value, the value kept, and what the box and its mirror (the other box of the value, if
// any) then show.
template <typename Where>
struct BoxEntry {
    const char* box;
    const char* typed;
    Where where;
    double stored;
    const char* shown;
    const char* mirror = nullptr;
};

// The pattern boxes of a field, across, down and the separation, and `more` boxes, with the
// values to type into them.
inline std::vector<std::pair<const char*, const char*>> Field(
    const char* across, const char* down, const char* separation,
    std::initializer_list<std::pair<const char*, const char*>> more) {
    std::vector<std::pair<const char*, const char*>> typed{{"PAPatternRowsText(0)", across},
                                                           {"PAPatternRowsText(1)", down},
                                                           {"PASeparationText(0)", separation}};
    typed.insert(typed.end(), more);
    return typed;
}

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
        file.information.projectName = "House";
        file.design = borehole::NewBoreholeDesign(false);
        file.link = {"frmAvgBlock", "", "Example House.zon", "zones", 1};
        const auto path = here("Site.zav");
        borehole::WriteBoreholeDesignFile(path, file);
        return path;
    }

    // File Open of `path`; the window it opened.
    frmBHDesign& openWindow(const std::filesystem::path& path) {
        return openDesign<frmBHDesign>(path);
    }

    template <typename Where>
    static void expectShown(const frmBHDesign& w, const BoxEntry<Where>& entry) {
        EXPECT_EQ(text(w, entry.box), entry.shown);
        if (entry.mirror != nullptr) {
            EXPECT_EQ(text(w, entry.mirror), entry.shown);
        }
    }

    static void writeFile(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
};

}  // namespace borehole_tests
