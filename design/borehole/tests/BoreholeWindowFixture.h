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

#include "app/tests/MainWindowFixture.h"
#include "design/borehole/BoreholeFiles.h"
#include "design/borehole/frmBHDesign.h"
#include "design/tests/DesignWindowDriving.h"
#include "platform/ProgramFolder.h"

namespace borehole_tests {

using platform::Answer;

class BoreholeWindowTest : public MainWindowTest,
                           protected design_tests::DesignWindowDriving {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        std::filesystem::remove(platform::ProgramFolder() / "vtybh.ini");
    }

    // New Borehole; the window it opened.
    frmBHDesign& newWindow() {
        click("NewBorehole");
        auto* window = qobject_cast<frmBHDesign*>(main().ActiveForm());
        if (window == nullptr) throw std::runtime_error("no borehole window");
        return *window;
    }

    // A design file linked to the average block loads window of the example house, with the
    // shipped pump catalogue and zone file laid out in the program folder.
    std::filesystem::path linkedDesign() {
        const auto source = std::filesystem::path(KORVANE_SOURCE_DIR) / "data";
        const auto program = platform::ProgramFolder();
        std::filesystem::remove_all(program / "pumps");
        std::filesystem::copy(source / "pumps", program / "pumps",
                              std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(program / "zones");
        std::filesystem::copy(source / "zones" / "Example House.zon",
                              program / "zones" / "Example House.zon",
                              std::filesystem::copy_options::overwrite_existing);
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
        openFile(QString::fromStdString(path.string()));
        auto* window = qobject_cast<frmBHDesign*>(main().ActiveForm());
        if (window == nullptr) throw std::runtime_error("no borehole window opened");
        return *window;
    }

    // The texts of the message boxes shown so far, and forgetting them.
    std::vector<QString> messageTexts() const {
        std::vector<QString> texts;
        for (const auto& message : dialogs.messages) texts.push_back(message.text);
        return texts;
    }

    static void writeFile(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
};

}  // namespace borehole_tests
