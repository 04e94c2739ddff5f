// A started main window with design windows driven as a user drives them: File New and File Open
// of a design, the messages shown, and the example house's loads laid out for a linked design.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/tests/MainWindowFixture.h"
#include "design/tests/DesignWindowDriving.h"
#include "platform/ProgramFolder.h"

namespace design_tests {

class DesignWindowTest : public MainWindowTest, protected DesignWindowDriving {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // No defaults file of an earlier test changes a new design.
        for (const char* defaults : {"vtybh.ini", "vtyhz.ini", "vtysw.ini"}) {
            std::filesystem::remove(platform::ProgramFolder() / defaults);
        }
    }

    // The window of type `Window` that the New command `command` opened.
    template <typename Window>
    Window& newDesign(const char* command) {
        click(command);
        return activeDesign<Window>();
    }
    // File Open of `path`; the window of type `Window` it opened.
    template <typename Window>
    Window& openDesign(const std::filesystem::path& path) {
        openFile(QString::fromStdString(path.string()));
        return activeDesign<Window>();
    }

    // The texts of the message boxes shown so far.
    std::vector<QString> messageTexts() const {
        std::vector<QString> texts;
        for (const auto& message : dialogs.messages) texts.push_back(message.text);
        return texts;
    }

    // The shipped pump catalogue and the example house's zone file, alone in the zones folder,
    // laid out in the program folder.
    static void LayOutExampleHouse() {
        namespace fs = std::filesystem;
        const auto source = fs::path(KORVANE_SOURCE_DIR) / "data";
        const auto program = platform::ProgramFolder();
        fs::remove_all(program / "pumps");
        fs::copy(source / "pumps", program / "pumps", fs::copy_options::recursive);
        fs::remove_all(program / "zones");
        fs::create_directories(program / "zones");
        fs::copy(source / "zones" / "Example House.zon", program / "zones" / "Example House.zon");
    }

private:
    template <typename Window>
    Window& activeDesign() {
        auto* window = qobject_cast<Window*>(main().ActiveForm());
        if (window == nullptr) throw std::runtime_error("no design window of the kind asked for");
        return *window;
    }
};

}  // namespace design_tests
