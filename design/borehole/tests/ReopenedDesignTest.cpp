// A borehole saved, closed and opened again by File Open: its Calculate gives what a new design
// of the same inputs gives, it opens naming why its results are not current, with the results
// rows it was saved with, and it closes without a question where nothing changed.
#include <QComboBox>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "design/borehole/tests/BoreholeWindowFixture.h"
#include "shell/MainWindow.h"
#include "shell/modResource.h"

namespace borehole_tests {
namespace {

namespace fs = std::filesystem;
using design_tests::Lines;
using design_tests::WriteLines;

// A zone as the loads window takes it: block loads, full-load hours and days, and its unit: a
// model of a series of a maker, or typed in (capacity kBtu/h and power kW per mode).
struct ZoneTyped {
    const char* cooling;
    const char* heating;
    const char* hours[2];
    const char* days;
    const char* model = nullptr;
    const char* maker = nullptr;
    const char* series = nullptr;
    const char* capacity[2] = {};
    const char* power[2] = {};
};

// The results rows a user reads: installed capacity, peak demand and unit inlets, cooling then
// heating.
struct Results {
    std::array<QString, 2> capacity, demand, inlet;
    bool operator==(const Results&) const = default;
    friend void PrintTo(const Results& r, std::ostream* out) {
        *out << r.capacity[0].toStdString() << " / " << r.capacity[1].toStdString() << " kBtu/h, "
             << r.demand[0].toStdString() << " / " << r.demand[1].toStdString() << " kW, "
             << r.inlet[0].toStdString() << " / " << r.inlet[1].toStdString() << " F";
    }
};

class ReopenedDesignTest : public BoreholeWindowTest {
protected:
    void SetUp() override {
        BoreholeWindowTest::SetUp();
        LayOutExampleHouse();
    }

    static void newZone(QWidget& loads, const ZoneTyped& zone) {
        clickOn(loads, QStringLiteral("LONewCommand"));
        for (const auto& [box, value] : {std::pair{"LOGainsText(0)", zone.cooling},
                                         {"LOGainsText(4)", zone.heating},
                                         {"LOHoursText(0)", zone.hours[0]},
                                         {"LOHoursText(1)", zone.hours[1]},
                                         {"LODaysperWeekText", zone.days}}) {
            enter(loads, QString::fromLatin1(box), QString::fromLatin1(value));
        }
        if (zone.model == nullptr) {
            for (int mode = 0; mode <= 1; ++mode) {
                enter(loads, QStringLiteral("LOCapacityText(%1)").arg(mode),
                      QString::fromLatin1(zone.capacity[mode]));
                enter(loads, QStringLiteral("LOPowerText(%1)").arg(mode),
                      QString::fromLatin1(zone.power[mode]));
            }
            return;
        }
        clickOn(loads, QStringLiteral("LOSelectCommand"));
        for (const auto& [list, entry] : {std::pair{"LOMfgCombo", zone.maker},
                                          std::pair{"LOSeriesCombo", zone.series}}) {
            if (entry != nullptr) pick(loads, QString::fromLatin1(list), QString::fromLatin1(entry));
        }
        auto& models = control<QComboBox>(loads, QStringLiteral("LOPumpNameCombo"));
        models.setCurrentIndex(models.findText(QString::fromLatin1(zone.model)));
        clickOn(loads, QStringLiteral("LOSelectPumpCommand"));
    }

    // The zone manager (or the average block loads window) with `zones`, saved as z.zon in the
    // zones folder.
    QWidget& zoneFile(std::initializer_list<ZoneTyped> zones, bool averageBlock = false) {
        click(averageBlock ? "mnuAvgBlock" : "mnuZoneManage");
        QWidget* manager = averageBlock ? static_cast<QWidget*>(main().NewFrmAvgBlock())
                                        : static_cast<QWidget*>(main().NewFrmZoneManage());
        if (manager == nullptr) throw std::runtime_error("no loads window");
        for (const ZoneTyped& zone : zones) newZone(*manager, zone);
        dialogs.fileAnswers.push_back(QString::fromStdString(zonePath().string()));
        clickOn(*manager, QStringLiteral("LOSaveCommand"));
        dialogs.fileAnswers.clear();
        return *manager;
    }
    // The zone manager with z.zon opened.
    void openedZoneFile() {
        click("mnuZoneManage");
        QWidget* manager = main().NewFrmZoneManage();
        if (manager == nullptr) throw std::runtime_error("no zone manager");
        dialogs.fileAnswers.push_back(QString::fromStdString(zonePath().string()));
        clickOn(*manager, QStringLiteral("LOOpenCommand"));
        dialogs.fileAnswers.clear();
    }
    static fs::path zonePath() { return platform::ProgramFolder() / "zones" / "z.zon"; }

    // New Borehole linked to the loads window: `across` x `down` bores 20 ft apart, at a fixed
    // length of `length` ft a bore where one is given.
    frmBHDesign& linkedBorehole(const char* across, const char* down, const char* length) {
        frmBHDesign& w = newWindow();
        click("mnuLink");
        for (const auto& [box, value] : Field(across, down, "20", {})) {
            enter(w, QString::fromLatin1(box), QString::fromLatin1(value));
        }
        if (length != nullptr) {
            clickOn(w, QStringLiteral("PAFixedLengthModeCheck"));
            enter(w, QStringLiteral("PASeparationText(3)"), QString::fromLatin1(length));
        }
        return w;
    }

    void calculate(frmBHDesign& w) {
        clickOn(w, QStringLiteral("CACalculateCommand(0)"));
        settle();
    }

    static Results results(const frmBHDesign& w) {
        Results r;
        for (int mode = 0; mode <= 1; ++mode) {
            r.capacity[mode] = text(w, QStringLiteral("CATotalCapacityLabel(%1)").arg(mode));
            r.demand[mode] = text(w, QStringLiteral("CAPeakDemandLabel(%1)").arg(mode));
            r.inlet[mode] = text(w, QStringLiteral("CAUnitInletLabel(%1)").arg(mode));
        }
        return r;
    }

    // File Save As `name`, the zone file's question answered `answer` (Yes saves it as z.zon).
    fs::path saveAs(const char* name, platform::Answer answer) {
        const fs::path path = here(name);
        dialogs.answers.assign({answer});
        // The zone file's dialog, where a question about the zones is asked, and the design's.
        dialogs.fileAnswerBy = [&](const platform::FileDialogRequest& request) {
            const fs::path& chosen =
                request.filter.contains(QStringLiteral("zon")) ? zonePath() : path;
            return platform::FileDialogResult(QString::fromStdString(chosen.string()));
        };
        click("mnuFileSaveAs");
        dialogs.fileAnswerBy = nullptr;
        dialogs.answers.clear();
        return path;
    }

    frmBHDesign& reopen(const fs::path& path) {
        dialogs.messages.clear();
        frmBHDesign& w = openWindow(path);
        settle();
        return w;
    }

    static std::string bytes(const fs::path& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
};

const ZoneTyped kNorthfield{"40", "30", {"1000", "1500"}, "7", "NW036"};
const ZoneTyped kAldergrove{"24",  "18", {"900", "1200"}, "5",
                            "AG036", " Aldergrove Climate", " AG Series"};
const ZoneTyped kCustom{"60", "45", {"1200", "800"}, "7", nullptr, nullptr, nullptr,
                        {"60", "45"}, {"4.2", "3.6"}};

// Three zones, on NW036, on AG036 of another maker and on a unit typed in, and a borehole of
// six by four bores at a fixed 150 ft: its Calculate gives the same saved with or without its
// zone file, closed and opened again, as a new design gives. Switching the mode on rates the
// units where they are, choosing no other model: the zone file keeps the zones' own.
TEST_F(ReopenedDesignTest, ACalculateGivesWhatANewDesignOfItsInputsGives) {
    for (const platform::Answer answer : {platform::Answer::No, platform::Answer::Yes}) {
        SCOPED_TRACE(answer == platform::Answer::No ? "zone file not saved" : "zone file saved");
        fs::remove(zonePath());
        fs::remove(here("a.zav"));
        // The File Save As before kept its inputs as a new borehole's defaults.
        fs::remove(platform::ProgramFolder() / "vtybh.ini");
        zoneFile({kNorthfield, kAldergrove, kCustom});
        frmBHDesign& first = linkedBorehole("6", "4", "150");
        calculate(first);
        const Results fresh = results(first);
        calculate(first);
        EXPECT_EQ(results(first), fresh);
        const fs::path saved = saveAs("a.zav", answer);
        closeAll();
        frmBHDesign& opened = reopen(saved);
        // The results stand as a Calculate gives them: nothing to say.
        EXPECT_EQ(messageTexts(), std::vector<QString>{});
        EXPECT_FALSE(opened.ResultsMarkedStale());
        calculate(opened);
        EXPECT_EQ(results(opened), fresh);
        closeAll();
        openedZoneFile();
        // A new borehole as the first was: not from the defaults the Save As kept.
        fs::remove(platform::ProgramFolder() / "vtybh.ini");
        frmBHDesign& again = linkedBorehole("6", "4", "150");
        calculate(again);
        EXPECT_EQ(results(again), fresh);
        closeAll();
    }
}

// Two bores at a fixed 200 ft on NW036 of the average block loads window, calculated and saved without its zone file, opened
// again: unchanged, it closes without a question and its file stays as it was. Opened in the
// other view, or with its ground or its separation edited in its file, its results are not
// current and the message names what its file shows: the view, or no sign of a change; never
// the zone file, which nobody changed.
TEST_F(ReopenedDesignTest, AFixedLengthDesignOpensWithTheTrueCauseAndClosesUnasked) {
    zoneFile({kNorthfield}, true);
    frmBHDesign& first = linkedBorehole("2", "1", "200");
    calculate(first);
    const Results fresh = results(first);
    const fs::path saved = saveAs("a.zav", platform::Answer::No);
    closeAll();
    const std::string asSaved = bytes(saved);

    frmBHDesign& opened = reopen(saved);
    EXPECT_EQ(messageTexts(), std::vector<QString>{});
    EXPECT_EQ(results(opened), fresh);
    expectClosesAsking(opened, {}, {});
    EXPECT_EQ(bytes(saved), asSaved);
    closeAll();

    const auto said = [](int32_t id) { return modResource::ResourceQText(id); };
    const std::vector<std::string> lines = Lines(saved);
    ASSERT_EQ(lines[45], "62");  // the ground
    ASSERT_EQ(lines[59], "20");  // the separation
    struct Case {
        const char* what;
        size_t line;
        const char* edited;
        bool residential;
        QString told;
    };
    for (const Case& c : {Case{"residential view", 0, nullptr, true, said(11834).arg(said(11837))},
                          Case{"ground 62 -> 55", 45, "55", false, said(11850)},
                          Case{"separation 20 -> 25", 59, "25", false, said(11850)}}) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> file = lines;
        if (c.edited != nullptr) file[c.line] = c.edited;
        const fs::path path = here("edited.zav");
        WriteLines(path, file);
        if (c.residential) click("mnuResidential");
        frmBHDesign& w = reopen(path);
        EXPECT_TRUE(w.ResultsMarkedStale());
        EXPECT_EQ(messageTexts(), std::vector<QString>{c.told});
        EXPECT_EQ(results(w), fresh);
        closeAll();
        if (c.residential) click("mnuCommercial");
    }
}

// A borehole of six by four bores on NW036 of the average block loads window, calculated (32.3 / 21.4 ft a bore), then 5 typed
// as its rows across and saved: it opens showing the results it was saved with, those of its
// 24 bores, not current, and its rows as typed; a Calculate sizes the 20 bores.
TEST_F(ReopenedDesignTest, ResultsSavedBeforeTheRowsChangedOpenForTheirOwnField) {
    zoneFile({kNorthfield}, true);
    frmBHDesign& first = linkedBorehole("6", "4", nullptr);
    calculate(first);
    const auto perBore = [](const frmBHDesign& w) {
        return std::array<QString, 2>{text(w, QStringLiteral("CABoreholeLengthLabel(0)")),
                                      text(w, QStringLiteral("CABoreholeLengthLabel(1)"))};
    };
    const std::array<QString, 2> sized{QStringLiteral("32.3"), QStringLiteral("21.4")};
    ASSERT_EQ(perBore(first), sized);
    ASSERT_EQ(text(first, QStringLiteral("CABoreholeNumberLabel(0)")), "24");
    enter(first, QStringLiteral("PAPatternRowsText(0)"), QStringLiteral("5"));
    ASSERT_EQ(perBore(first), sized);
    const fs::path saved = saveAs("rows.zav", platform::Answer::No);
    closeAll();

    frmBHDesign& w = reopen(saved);
    EXPECT_EQ(messageTexts(), std::vector<QString>{modResource::ResourceQText(11832)});
    EXPECT_TRUE(w.ResultsMarkedStale());
    EXPECT_EQ(perBore(w), sized);
    EXPECT_EQ(text(w, QStringLiteral("CABoreholeNumberLabel(0)")), "24");
    EXPECT_EQ(text(w, QStringLiteral("PAPatternRowsText(0)")), "5");
    EXPECT_EQ(text(w, QStringLiteral("CABoreholeNumberLabel(6)")), "20");
    calculate(w);
    EXPECT_EQ(text(w, QStringLiteral("CABoreholeNumberLabel(0)")), "20");
    EXPECT_NE(perBore(w), sized);
    closeAll();
}

}  // namespace
}  // namespace borehole_tests
