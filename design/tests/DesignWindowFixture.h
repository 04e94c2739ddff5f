// A started main window with design windows driven as a user drives them: File New and File Open
// of a design, the messages shown, and the example house's loads laid out for a linked design.
#pragma once

#include <gmock/gmock.h>

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/tests/MainWindowFixture.h"
#include "design/DesignWindow.h"
#include "design/tests/DesignFileFixtures.h"
#include "design/tests/DesignWindowDriving.h"
#include "platform/ProgramFolder.h"
#include "shell/modResource.h"

namespace design_tests {

class DesignWindowTest : public MainWindowTest, protected DesignWindowDriving {
protected:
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

    // A file of the test, in its own folder.
    std::filesystem::path here(const char* name) const {
        return std::filesystem::path(folder.path().toStdString()) / name;
    }

    // Closes every window, each question answered No.
    void closeAll() {
        for (QMdiSubWindow* child : main().mdiArea()->subWindowList()) {
            dialogs.answers = {platform::Answer::No, platform::Answer::No};
            if (auto* form = qobject_cast<ChildWindow*>(child->widget())) form->Unload();
        }
        settle();
    }

    // Closes `window`, its questions answered with `answers` in turn; whether it closed.
    bool closeAnswering(ChildWindow& window, std::initializer_list<platform::Answer> answers) {
        dialogs.answers.assign(answers);
        return window.Unload();
    }

    // Closing `window` with `answers` closes it, and the questions asked were `asked`.
    void expectClosesAsking(ChildWindow& window, std::initializer_list<platform::Answer> answers,
                            const std::vector<QString>& asked) {
        EXPECT_TRUE(closeAnswering(window, answers));
        EXPECT_EQ(messageTexts(), asked);
    }

    // The texts of the message boxes shown so far.
    std::vector<QString> messageTexts() const {
        std::vector<QString> texts;
        for (const auto& message : dialogs.messages) texts.push_back(message.text);
        return texts;
    }
    // The messages beside the one naming zones whose heat pumps cannot carry their peak, as
    // the shipped example house's heating unit cannot.
    std::vector<QString> messageTextsBesideUnitCapacity() const {
        const QString capacity = modResource::ResourceQText(11720);
        std::vector<QString> texts;
        for (const QString& text : messageTexts()) {
            if (!text.startsWith(capacity)) texts.push_back(text);
        }
        return texts;
    }

    // File Open of a copy of `path` with a comment line more than its count (line 17) says,
    // while `window` shows `path`: the file is refused naming line 17, no window opens for it,
    // and the windows stay as they were.
    void expectACommentLineBeyondItsCountRefused(const DesignWindow& window,
                                                 const std::filesystem::path& path) {
        std::vector<std::string> lines = Lines(path);
        lines.insert(lines.begin() + 18, "A second comment line");
        const std::filesystem::path copy = here("Shifted.zav");
        WriteLines(copy, lines);
        QWidget* const active = main().ActiveForm();
        const qsizetype windows = main().mdiArea()->subWindowList().size();
        const std::map<QString, QString> shown = shownTexts(window);
        dialogs.messages.clear();
        openFile(QString::fromStdString(copy.string()));
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_TRUE(messageTexts()[0].contains(QLatin1String("\"Shifted.zav\"")));
        EXPECT_TRUE(messageTexts()[0].contains(QLatin1String("line 17 holds")));
        EXPECT_TRUE(messageTexts()[0].endsWith(QLatin1String(" - 380")));
        EXPECT_EQ(main().ActiveForm(), active);
        EXPECT_EQ(main().mdiArea()->subWindowList().size(), windows);
        EXPECT_EQ(shownTexts(window), shown);
    }

    // The texts of the boxes and labels of `window`, by name.
    static std::map<QString, QString> shownTexts(const QWidget& window) {
        std::map<QString, QString> texts;
        for (const QLineEdit* box : window.findChildren<QLineEdit*>()) {
            texts[box->objectName()] = box->text();
        }
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            texts[label->objectName()] = label->text();
        }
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

    // `design`, opened from a file linked to a loads window and the example house's zone file,
    // brought back that window, `loads`, which shows `title`, and took the house's one zone from
    // it. Gives `loads`.
    template <typename Loads>
    static Loads& expectTookTheLinkedZone(const DesignWindow& design, Loads* loads,
                                          const char* title) {
        if (loads == nullptr) throw std::runtime_error("the linked loads window is not open");
        EXPECT_EQ(design.LoadsHome(), loads);
        EXPECT_EQ(design.linkType(), loads->objectName());
        EXPECT_EQ(loads->windowTitle(), title);
        EXPECT_EQ(loads->zoneNumber(), 1);
        EXPECT_EQ(design.zoneNumber(), 1);
        if (loads->zoneNumber() >= 1 && design.zoneNumber() >= 1) {
            EXPECT_EQ(design.ZoneList(0).name(), "Zone 1");
            EXPECT_DOUBLE_EQ(design.ZoneList(0).gains(0, 0), loads->ZoneList(0).gains(0, 0));
        }
        return *loads;
    }

    // Whether `action` marks the results of `design` stale.
    static bool marksStale(DesignWindow& design, const std::function<void()>& action) {
        design.ClearResultsStale();
        action();
        return design.ResultsMarkedStale();
    }

    // The fluid tables button opens the tables in the units the menu shows.
    void expectFluidTablesFollowTheUnits(const QWidget& design) {
        EXPECT_THAT(pageOpenedBy(main(), design, "FLTablesButton"),
                    testing::EndsWith("HelpFiles/FluidTables.html"));
        click("Metric");
        EXPECT_THAT(pageOpenedBy(main(), design, "FLTablesButton"),
                    testing::EndsWith("HelpFiles/FluidTablesMetric.html"));
    }

    // Saving `design` into a folder that does not exist warns once and counts as not saved.
    void expectAnUnwritableSaveWarns(DesignWindow& design) {
        dialogs.messages.clear();
        registry().setSaveCancelled(false);
        design.saveZAVFile(here("no such folder") / "Out.zav");
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].icon, platform::Icon::Warning);
        EXPECT_TRUE(registry().saveCancelled());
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
