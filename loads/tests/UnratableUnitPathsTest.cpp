// A unit that cannot be rated reaches no loaded zone by any path the loads come by: typed,
// pasted, imported, taken from the monthly grid or read from a zone file. NW018 of a catalogue
// edited to hold no first rating flow for it can be rated at no inlet.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "AvgBlockWindowFixture.h"
#include "loads/frmZoneManage.h"

namespace {

// The program started as for the average block loads window's tests; the helpers below act on
// whichever loads window the path opened.
class UnratableUnitPathsTest : public loads_tests::AvgBlockWindowTest {
protected:
    // Loads > Zone Manager with three zones, or Average Block Loads with its one, added by New.
    void open(bool zoneManager) {
        if (zoneManager) {
            main().mnuZoneManage_Click();
            window_ = main().NewFrmZoneManage();
        } else {
            main().mnuAvgBlock_Click();
            window_ = main().NewFrmAvgBlock();
        }
        if (window_ == nullptr) throw std::runtime_error("no loads window");
        for (int z = 0; z < (zoneManager ? 3 : 1); ++z) click("LONewCommand");
    }

    template <typename T = QWidget>
    T& control(const std::string& name) {
        T* found = window_->findChild<T*>(QString::fromStdString(name));
        if (found == nullptr) throw std::runtime_error("no control " + name);
        return *found;
    }
    void click(const std::string& name) { control<QAbstractButton>(name).click(); }
    void typeAndLeave(const std::string& name, const char* value) {
        auto& edit = control<QLineEdit>(name);
        edit.clear();
        edit.setText(QString::fromLatin1(value));
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(&edit, &out);
    }
    void selectZone(int row) {
        control<QListWidget>("LOZoneList").setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    }
    void selectModel(const char* model) {
        click("LOSelectCommand");
        auto& models = control<QComboBox>("LOPumpNameCombo");
        models.setCurrentIndex(models.findText(QString::fromLatin1(model)));
        click("LOSelectPumpCommand");
    }
    // The zone's cooling and heating loads, typed into the design-day boxes.
    void typeLoads(const char* cooling, const char* heating) {
        typeAndLeave("LOGainsText(0)", cooling);
        typeAndLeave("LOGainsText(4)", heating);
    }
    static void clipboard(const char* text) {
        QApplication::clipboard()->setText(QString::fromLatin1(text));
    }

    const Zone& zone(int index) { return window_->ZoneList(index); }
    const MiniPump& pump(int index) { return *zone(index).pump(); }
    bool unsaved() { return window_->LOSaveCommand()->isEnabled(); }

private:
    LoadsWindowBase* window_ = nullptr;
};

// What the user is told of the units of `zones` (none: of the window's one zone) cleared.
QString ClearedText(const std::vector<int>& zones) {
    if (zones.empty()) return loads_tests::NoFirstRatingFlowText(QStringLiteral("NW018"), 11845);
    if (zones.size() == 1) {
        return loads_tests::NoFirstRatingFlowText(loads_tests::UnitOfZone("NW018", zones[0]),
                                                  11845);
    }
    QStringList causes;
    for (const int z : zones) {
        causes << loads_tests::NoFirstRatingFlowText(loads_tests::UnitOfZone("NW018", z), 0);
    }
    return causes.join(QStringLiteral("\n\n")) + QStringLiteral("\n\n") +
           QString::fromStdString(loads_tests::TableText(11847));
}

// Each path on a window whose zone 0 holds NW018 (and, in the zone manager, zone 1 also where
// the path reads a file, and zone 2 NW024 for loads it carries). The paths that bring loads to
// a zone holding NW018 already take it there before the loads, as a user can; a zone file is
// saved with NW018 in its loaded zones while the catalogue still rated it.
TEST_F(UnratableUnitPathsTest, LoadsThatComeClearAUnitThatCannotBeRatedWithOneMessage) {
    const std::filesystem::path file = platform::ProgramFolder() / "zones" / "NW018.zon";
    struct Path {
        const char* what;
        bool zoneManager;
        bool fromFile;  // loads and units saved, then the file opened
        std::function<void()> loadsCome;
        std::vector<int> cleared;  // the zones named; none in the one-zone window
    };
    const auto openFile = [this, &file] {
        dialogs.fileAnswers.push_back(QString::fromStdString(file.string()));
        click("LOOpenCommand");
    };
    const Path paths[] = {
        {"zone manager, typed", true, false, [this] { typeLoads("36", "30"); }, {0}},
        {"zone manager, residential paste",
         true,
         false,
         [this] {
             menu("mnuResidential");
             clipboard("36\t30\r\n40\t25\r\n");
             click("cmdImport(0)");
         },
         {0}},
        {"zone manager, load program import",
         true,
         false,
         [this] {
             dialogs.fileAnswers.push_back(
                 QString::fromStdString(loads_tests::TestData("office.gth").string()));
             click("LOImportCommand");
         },
         {0}},
        {"zone manager, transfer from the monthly loads importer",
         true,
         false,
         [this] {
             // The export goes into zone 1 and to the importer; its loads then to zone 0.
             selectZone(1);
             dialogs.fileAnswers.push_back(
                 QString::fromStdString(loads_tests::TestData("office.gth").string()));
             click("LOImportCommand");
             selectZone(0);
             click("LOEqvHoursCommand(1)");
         },
         {0}},
        {"zone manager, zone file opened", true, true, openFile, {0, 1}},
        {"average block, typed", false, false, [this] { typeLoads("36", "30"); }, {}},
        {"average block, monthly grid pasted and updated",
         false,
         false,
         [this] {
             click("LOEqvHoursCommand(2)");
             clipboard("1000\t50\t2000\t60\r\n1100\t55\t2100\t65\r\n");
             click("cmdImport(3)");
             click("cmdImport(1)");
         },
         {}},
        {"average block, zone file opened", false, true, openFile, {}},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.what);
        // Each path on a program started afresh, with the catalogue as installed.
        TearDown();
        SetUp();
        dialogs.fileAnswers.clear();
        open(path.zoneManager);
        if (path.zoneManager) {
            selectZone(2);
            typeLoads("24", "20");
            selectModel("NW024");
        }
        const auto takeNw018 = [&](int z) {
            selectZone(z);
            if (path.fromFile) typeLoads(z == 0 ? "36" : "12", z == 0 ? "30" : "10");
            selectModel("NW018");
        };
        if (path.fromFile) {
            takeNw018(0);
            if (path.zoneManager) takeNw018(1);
            dialogs.fileAnswers.push_back(QString::fromStdString(file.string()));
            click("LOSaveCommand");
            ASSERT_FALSE(unsaved());
        }
        loads_tests::WithoutFirstRatingFlow("NorthfieldNW", "NW018");
        if (!path.fromFile) takeNw018(0);
        ASSERT_EQ(pump(0).name(), "NW018");
        const std::string saved = path.fromFile ? loads_tests::ReadBytes(file) : std::string();
        const double keptCapacity = path.zoneManager ? pump(2).capacity(0) : 0;
        dialogs.messages.clear();

        path.loadsCome();

        // One message, whatever the number of units cleared; the other paths go on.
        EXPECT_EQ(dialogs.messages.size(), 1u);
        if (!dialogs.messages.empty()) {
            EXPECT_EQ(dialogs.messages[0].text.toStdString(),
                      ClearedText(path.cleared).toStdString());
        }
        std::vector<int> cleared = path.cleared;
        if (cleared.empty()) cleared = {0};
        for (const int z : cleared) {
            EXPECT_GT(zone(z).gains(1, 0) + zone(z).gains(0, 0), 0) << z;
            EXPECT_EQ(pump(z).name(), "") << z;
            EXPECT_EQ(pump(z).customPump(), 1) << z;
            EXPECT_EQ(pump(z).capacity(0), 0) << z;
            EXPECT_EQ(pump(z).watts(1), 0) << z;
        }
        EXPECT_EQ(control<QLineEdit>("LOCapacityText(0)").text(), "0.0");
        if (path.zoneManager) {
            EXPECT_EQ(pump(2).name(), "NW024");
            EXPECT_EQ(pump(2).capacity(0), keptCapacity);
        }
        // The zones as they are now are the window's to save; the file is as it was.
        EXPECT_TRUE(unsaved());
        if (path.fromFile) {
            EXPECT_EQ(loads_tests::ReadBytes(file), saved);
        }
    }
}

}  // namespace
