// The horizontal design window as a user drives it, in a started main window: File New and
// File Open of a horizontal design, and controls found by name, typed into, left, clicked and
// read.
#pragma once

#include <fstream>

#include "app/tests/MainWindowFixture.h"
#include "calc/tests/FakeCalculationWindow.h"
#include "design/horizontal/frmHZDesign.h"
#include "design/tests/DesignWindowDriving.h"
#include "platform/ProgramFolder.h"

namespace horizontal_tests {

namespace fs = std::filesystem;
using horizontal::HorizontalDesign;

class HorizontalWindowTest : public MainWindowTest,
                             protected design_tests::DesignWindowDriving {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        fs::remove(platform::ProgramFolder() / "vtyhz.ini");
    }

    frmHZDesign& newWindow() {
        click("NewHorizontal");
        auto* window = qobject_cast<frmHZDesign*>(main().ActiveForm());
        if (window == nullptr) throw std::runtime_error("no horizontal window");
        return *window;
    }
    frmHZDesign& openWindow(const fs::path& path) {
        openFile(QString::fromStdString(path.string()));
        auto* window = qobject_cast<frmHZDesign*>(main().ActiveForm());
        if (window == nullptr) throw std::runtime_error("no horizontal window opened");
        return *window;
    }
    fs::path here(const char* name) const { return fs::path(folder.path().toStdString()) / name; }

    std::vector<QString> messageTexts() const {
        std::vector<QString> texts;
        for (const auto& message : dialogs.messages) texts.push_back(message.text);
        return texts;
    }
    static size_t lineCount(const fs::path& path) {
        std::ifstream in(path);
        size_t lines = 0;
        for (std::string line; std::getline(in, line);) ++lines;
        return lines;
    }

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
