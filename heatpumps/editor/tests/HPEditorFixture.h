// The catalogue editor as a user drives it: a started main window with a small catalogue in
// the program folder's pumps folder, the editor opened through Heat Pumps > Edit/Add Pumps,
// controls found by name, typed into, left and clicked, and message boxes answered from a
// script.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <string>
#include <vector>

#include "app/tests/MainWindowFixture.h"
#include "heatpumps/PumpIndexFile.h"
#include "heatpumps/PumpSeriesFile.h"
#include "heatpumps/editor/NewPumpDefaults.h"
#include "heatpumps/editor/frmHPEdit.h"
#include "heatpumps/tests/CatalogueTestSupport.h"
#include "platform/Twips.h"

// Failure messages show texts as texts.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace hpeditor_tests {

using namespace std::chrono_literals;
using heatpumps::pump;

inline constexpr runtime::Date kEntryDate{2024y, std::chrono::May, 1d};

inline std::filesystem::path PumpsFolder() { return platform::ProgramFolder() / "pumps"; }
inline std::filesystem::path SeriesFile(const std::string& name) {
    return PumpsFolder() / (name + ".hpd");
}

// A water-to-air pump with the new-pump points and values that show distinctly: 36 kBtu/h and
// 3.25 kW at the first cooling rating point, 400 CFM nominal, rating flows 8 and 10 gpm, an
// 80 F middle cooling load point, an unused fifth heating load point and fifth cooling flow
// percent.
inline pump RatedPump(const std::string& name, int16_t type = heatpumps::kWaterToAir) {
    std::vector<pump> pumps(1);
    hpeditor::InitNewPump(pumps, 0, 0, kEntryDate);
    pump p = pumps[0];
    p.name = name;
    p.pumpType = type;
    p.nominalFlow = type == heatpumps::kWaterToAir ? 400 : 10;
    p.ewt(3).flowRate(0).flowRate = 8;
    p.ewt(3).flowRate(1).flowRate = 10;
    for (int r = 0; r <= 5; ++r) {
        const int mode = r >= 3 ? heatpumps::kCooling : heatpumps::kHeating;
        p.ewt(r).flowRate(0).HeatMode(mode) = {3.25 + 0.25 * (r % 3), 36.0 - 2 * (r % 3)};
        p.ewt(r).flowRate(1).HeatMode(mode) = {3.5 + 0.25 * (r % 3), 38.0 - 2 * (r % 3)};
    }
    p.eat(2).temperature(heatpumps::kCooling) = 80;
    p.eat(4).temperature(heatpumps::kHeating) = 0;
    p.elf(4).percent(heatpumps::kCooling) = 0;
    return p;
}

struct SeriesFixture {
    std::string seriesName;
    std::string fileName;
    std::vector<pump> pumps;
    bool writeFile = true;
};

struct MakerFixture {
    std::string name;
    std::vector<SeriesFixture> series;
};

// Writes the index and the series files of `makers` into the pumps folder, replacing it.
inline void WriteCatalogue(const std::vector<MakerFixture>& makers) {
    std::filesystem::remove_all(PumpsFolder());
    std::filesystem::create_directories(PumpsFolder());
    std::vector<heatpumps::PumpList> entries;
    for (const MakerFixture& maker : makers) {
        heatpumps::PumpList entry;
        entry.mfgInfo = {maker.name, maker.name + " Street", "Town", "Country", "555-0100"};
        for (const SeriesFixture& series : maker.series) {
            heatpumps::PumpSeriesInfo info{series.seriesName, series.fileName, kEntryDate};
            entry.seriesInfo(entry.seriesCount++) = info;
            if (!series.writeFile) continue;
            heatpumps::WritePumpSeries(SeriesFile(series.fileName), entry.mfgInfo, info,
                                       series.pumps, static_cast<int16_t>(series.pumps.size()));
        }
        entries.push_back(entry);
    }
    heatpumps::WritePumpIndex(heatpumps::PumpListPath(), static_cast<double>(entries.size()),
                              entries);
}

// Alpha Air with series A1 (three pumps) and A2 (one water-to-water pump), Gamma Geo with G1
// (two pumps).
inline std::vector<MakerFixture> StandardCatalogue() {
    return {
        {"Alpha Air",
         {{"A1", "AlphaA1", {RatedPump("P-36"), RatedPump("P-48"), RatedPump("P-60")}},
          {"A2", "AlphaA2", {RatedPump("W-10", heatpumps::kWaterToWater)}}}},
        {"Gamma Geo", {{"G1", "GammaG1", {RatedPump("G-24"), RatedPump("G-30")}}}},
    };
}

inline heatpumps::PumpIndexContents ReadIndex() {
    runtime::TextFileReader reader(heatpumps::PumpListPath());
    return heatpumps::ParsePumpIndex(reader, heatpumps::ManufacturerCountWidth::k32Bit);
}

inline heatpumps::PumpSeriesContents ReadSeries(const std::string& fileName) {
    runtime::TextFileReader reader(SeriesFile(fileName));
    return heatpumps::ParsePumpSeries(reader);
}

class HPEditorTest : public MainWindowTest {
protected:
    void SetUp() override {
        WriteCatalogue(StandardCatalogue());
        MainWindowTest::SetUp();
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        std::filesystem::remove_all(PumpsFolder());
    }

    frmHPEdit& open() {
        click("EditAdd");
        frmHPEdit* opened = main().NewFrmHPEdit();
        if (opened == nullptr) throw std::runtime_error("no editor");
        editor = opened;
        return *opened;
    }
    // Opens the editor on a series: its manufacturer, then the series in the top lists.
    frmHPEdit& openSeries(const char* maker, const char* series) {
        open();
        choose("MfgCombo", QStringLiteral(" ") + maker);
        choose("SeriesCombo", QStringLiteral(" ") + series);
        return *editor;
    }

    template <typename T>
    T& find(const QString& name) const {
        T* found = editor->findChild<T*>(name);
        if (found == nullptr) throw std::runtime_error("no control " + name.toStdString());
        return *found;
    }
    QLineEdit& box(const QString& name) const { return find<QLineEdit>(name); }
    QString text(const QString& name) const { return box(name).text(); }
    QString caption(const QString& name) const { return find<QLabel>(name).text(); }
    QComboBox& combo(const QString& name) const { return find<QComboBox>(name); }
    QListWidget& pumpList() const { return find<QListWidget>(QStringLiteral("PumpNamesList")); }
    QStringList rows(const QString& comboName) const {
        QStringList items;
        QComboBox& list = combo(comboName);
        for (int i = 0; i < list.count(); ++i) items.append(list.itemText(i));
        return items;
    }
    QStringList pumpNames() const {
        QStringList names;
        for (int i = 0; i < pumpList().count(); ++i) names.append(pumpList().item(i)->text());
        return names;
    }
    // Not hidden, nor any of its containers inside the editor.
    bool shown(const QString& name) const { return find<QWidget>(name).isVisibleTo(editor); }
    bool enabled(const QString& name) const { return find<QWidget>(name).isEnabled(); }
    bool red(const QString& name) const {
        auto& button = find<QPushButton>(name);
        return button.autoFillBackground() &&
               button.palette().color(QPalette::Button) == QColor(255, 0, 0);
    }
    const pump& shownPump() const {
        const auto& state = editor->editorState();
        return state.editorPumps.at(static_cast<std::size_t>(state.PumpNamesList.ListIndex));
    }

    // A user's choice of a row in a list.
    void choose(const QString& comboName, const QString& rowText) {
        QComboBox& list = combo(comboName);
        const int row = list.findText(rowText, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (row < 0) throw std::runtime_error("no row " + rowText.toStdString());
        list.setCurrentIndex(row);
        emit list.activated(row);
    }
    void press(const QString& name) { find<QAbstractButton>(name).click(); }
    void selectRow(int row) { pumpList().setCurrentRow(row); }

    // Replaces the box's text key by key, as a user types over it.
    void type(const QString& name, const QString& keys) {
        QLineEdit& edit = box(name);
        edit.setFocus();
        edit.selectAll();
        if (keys.isEmpty()) {
            QTest::keyClick(&edit, Qt::Key_Backspace);
        } else {
            QTest::keyClicks(&edit, keys);
        }
    }
    // The box loses the focus to another control.
    void leave(const QString& name) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(&box(name), &out);
    }
    void typeAndLeave(const QString& name, const QString& keys) {
        type(name, keys);
        leave(name);
    }

    // The next message boxes answer these.
    void answer(platform::Answer reply) { dialogs.answers.push_back(reply); }
    QStringList messageTexts() const {
        QStringList texts;
        for (const auto& message : dialogs.messages) texts.append(message.text);
        return texts;
    }

    frmHPEdit* editor = nullptr;
};

}  // namespace hpeditor_tests
