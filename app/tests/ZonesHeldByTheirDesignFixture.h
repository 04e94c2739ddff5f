// Zones held by their design, driven as a user drives the windows: the lines of a one-zone file
// the user's values land on, the zone questions answered by what they ask, and the loads
// window's Save read as the user sees it.
#pragma once

#include <QAbstractButton>

#include <array>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/tests/OneZoneFileLines.h"
#include "app/tests/ZoneQuestionFixture.h"

namespace app_tests {

using one_zone_file::kCoolingGainLine;
using one_zone_file::kCoolingInletLine;
using one_zone_file::kFlowLine;
using one_zone_file::kHeatingInletLine;

constexpr int kSavedSinceText = 11861;  // "Another window has saved this zone file since ..."

class ZonesHeldByTheirDesignTest : public ZoneQuestionTest {
protected:
    static std::vector<std::string> lines(const std::filesystem::path& file) {
        std::vector<std::string> all;
        std::istringstream in(bytes(file));
        for (std::string line; std::getline(in, line);) all.push_back(line);
        return all;
    }
    static std::string line(const std::filesystem::path& file, std::size_t number) {
        const std::vector<std::string> all = lines(file);
        return number < all.size() ? all[number] : std::string("(none)");
    }
    // The cooling gain and the two inlets of a one-zone file, as written.
    static std::array<std::string, 3> gainAndInlets(const std::filesystem::path& file) {
        return {line(file, kCoolingGainLine), line(file, kCoolingInletLine),
                line(file, kHeatingInletLine)};
    }
    using Written = std::array<std::string, 3>;

    // A one-zone file of `cooling` / `heating` kBtu/h saved by the average block loads window,
    // which keeps it open.
    QWidget& blockLoadsWith(const std::filesystem::path& file, const char* cooling,
                            const char* heating) {
        QWidget& block = loadsWindow("frmAvgBlock");
        newZone(block, cooling, heating);
        saveZones(block, file);
        return block;
    }

    // The zone questions are answered `zones`, every design question No.
    void answerZoneQuestions(platform::Answer zones) {
        dialogs.messages.clear();
        dialogs.answerBy = [zones](const platform::MessageRequest& request) {
            const bool aboutZones = request.text.contains(QStringLiteral(".zon")) ||
                                    request.text.contains(QStringLiteral("zone file"));
            return aboutZones ? zones : platform::Answer::No;
        };
        // A Yes saves to the file the save dialog proposes: the one the zones were filed in.
        dialogs.fileAnswerBy = [](const platform::FileDialogRequest& request) {
            return platform::FileDialogResult(request.initialDirectory + QStringLiteral("/") +
                                              request.fileName);
        };
    }

    // One of the two one-zone files of these cases, laid out in the program's zones folder:
    // z1.zon gains 36 / 30 kBtu/h, inlets 85 / 50 F, flow 3 gpm/ton; z2.zon 24 / 18, 90 / 40 F,
    // 2.5 gpm/ton; both an entering load temperature of 67 F and no unit chosen.
    static std::filesystem::path layOut(const char* name) {
        const std::filesystem::path source = std::filesystem::path(KORVANE_SOURCE_DIR) /
                                             "app/tests/data/zones-held-by-their-design" / name;
        std::filesystem::copy_file(source, zoneFile(name),
                                   std::filesystem::copy_options::overwrite_existing);
        return zoneFile(name);
    }

    // Messages and file dialogs answered from the queues again, as the helpers that fill them
    // (Open, Save As, the loads window's Save) expect.
    void answerFromQueues() {
        dialogs.answerBy = nullptr;
        dialogs.fileAnswerBy = nullptr;
    }

    // The loads window `form` with `file` opened in it.
    QWidget& loadsWithOpened(const char* form, const std::filesystem::path& file) {
        QWidget& loads = loadsWindow(form);
        answerFromQueues();
        openZones(loads, file);
        return loads;
    }

    // Select all in the box, the keys, and Tab: the user's typing of a value, left.
    void typeAndTab(QWidget& window, const QString& name, const char* keys) {
        activate(window);
        typeKeys(window, name, QString::fromLatin1(keys));
        tabOut(window, name);
    }

    bool close(QWidget& window) {
        const bool closed = qobject_cast<ChildWindow*>(&window)->Unload();
        settle();
        return closed;
    }

    // Closes `window` with every zone question answered Yes; how many were asked.
    std::size_t closeSavingZones(QWidget& window) {
        answerZoneQuestions(platform::Answer::Yes);
        EXPECT_TRUE(close(window));
        return zoneQuestions().size();
    }

    bool saveLit(QWidget& loads) {
        return control<QAbstractButton>(loads, QStringLiteral("LOSaveCommand")).isEnabled();
    }

    void TearDown() override {
        dialogs.answerBy = nullptr;
        dialogs.fileAnswerBy = nullptr;
        ZoneQuestionTest::TearDown();
    }
};

}  // namespace app_tests
