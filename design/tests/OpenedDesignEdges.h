// The edges of opening a design of any kind, as a user meets them: a comment count that is not
// the count of its comment lines, a zone file that cannot be read or whose changes since the
// design was sized change what a Calculate gives, and a design saved while its zone file was
// gone. Each kind's test runs
// these with the command that makes a new design of its kind; what the windows showed is told
// as one line a case.
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QStringList>
#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "design/SavedResults.h"
#include "design/tests/DesignWindowFixture.h"
#include "loads/ZoneFile.h"
#include "platform/ProgramFolder.h"
#include "shell/LoadsWindow.h"
#include "shell/modResource.h"

namespace design_tests {

// How a kind's design meets the changes of its zone file: as saved, "current", or "refused"
// for a design saved with a mode Calculate refused; and whether its sizing takes the
// year's energy (full-load hours, days a week, the blocks off the peak) or the peak block
// alone.
struct KindOpening {
    std::string asSaved = "current";
    bool sizesOnEnergy = true;
};

class OpenedDesignEdges : public DesignWindowTest {
protected:
    // What a user sees after a File Open: the messages, the design window it opened (if any),
    // whether its results are marked not current, its zone count and the total lengths it shows
    // (cooling, heating).
    struct Seen {
        std::vector<QString> messages;
        bool opened = false;
        bool notCurrent = false;
        // Not current, with a refusal that a Calculate would only give again.
        bool refused = false;
        int zones = 0;
        std::array<QString, 2> lengths;

        // "current", "refused" or "not current".
        std::string state() const {
            if (!notCurrent) return "current";
            return refused ? "refused" : "not current";
        }
        std::string told() const {
            std::string text = opened ? "opened" : "no window";
            if (opened) {
                text += ", " + state();
                text += ", zones " + std::to_string(zones);
                text += ", " + lengths[0].toStdString() + " / " + lengths[1].toStdString() + " ft";
            }
            for (const QString& message : messages) text += " | " + message.toStdString();
            return text;
        }
    };

    // A design the window `newCommand` makes, linked to the example house's zone file through
    // the average block loads window, opened (bringing its loads window back), calculated and
    // saved as `name` through the File menu: a file as the program writes it. All windows are
    // closed again.
    std::filesystem::path calculatedLinkedDesign(const char* newCommand, const char* name) {
        LayOutExampleHouse();
        click(newCommand);
        auto& fresh = activeWindow();
        fresh.setLinkType(QStringLiteral("frmAvgBlock"));
        fresh.setWorkingZoneFile(QStringLiteral("Example House.zon"));
        fresh.setWorkingZoneDirectory("zones");
        fresh.setWorkingFileCheck(true);
        const std::filesystem::path linked = here("Linked.zav");
        fresh.saveZAVFile(linked);
        closeAll();
        openFile(QString::fromStdString(linked.string()));
        DesignWindow& w = activeWindow();
        settle();
        clickOn(w, QStringLiteral("CACalculateCommand(0)"));
        // Sized on the house's zone: a pond's heating inlet of the house's 50 F is refused on
        // the default winter water, so only the cooling length is asked for.
        EXPECT_GT(w.zoneNumber(), 0);
        EXPECT_NE(text(w, QStringLiteral("CATotalLengthLabel(0)")), QStringLiteral("0.0"));
        const std::filesystem::path path = here(name);
        saveAs(path);
        closeAll();
        dialogs.messages.clear();
        return path;
    }

    // The results rows the zones and inlets rate: the unit inlets and outlets, the installed
    // capacity, the peak load and the lengths, cooling and heating, as "name=text".
    QStringList resultRows() {
        QStringList rows;
        const DesignWindow& w = activeWindow();
        for (const char* row : {"CAUnitInletLabel", "CAUnitOutletLabel", "CATotalCapacityLabel",
                                "CAPeakLoadLabel", "CATotalLengthLabel"}) {
            for (int mode = 0; mode <= 1; ++mode) {
                const QString name = QStringLiteral("%1(%2)").arg(QLatin1String(row)).arg(mode);
                rows << name + QLatin1Char('=') + text(w, name);
            }
        }
        return rows;
    }

    // File Open of `path`: what the user sees.
    Seen open(const std::filesystem::path& path) {
        dialogs.messages.clear();
        openFile(QString::fromStdString(path.string()));
        settle();
        Seen seen;
        seen.messages = messageTexts();
        auto* w = qobject_cast<DesignWindow*>(main().ActiveForm());
        if (w == nullptr) return seen;
        seen.opened = true;
        seen.notCurrent = w->ResultsMarkedStale();
        seen.refused = w->RefusalStands();
        seen.zones = w->zoneNumber();
        for (int mode = 0; mode <= 1; ++mode) {
            seen.lengths[mode] = text(*w, QStringLiteral("CATotalLengthLabel(%1)").arg(mode));
        }
        return seen;
    }

    static void expectOpenedAs(const Seen& seen, const Seen& asWritten) {
        EXPECT_TRUE(seen.opened);
        EXPECT_EQ(seen.messages, asWritten.messages);
        EXPECT_EQ(seen.lengths, asWritten.lengths);
        EXPECT_EQ(seen.notCurrent, asWritten.notCurrent);
    }

    // Refused with one message, error 380 at the comment count, which says `what`.
    static void expectRefusedAtTheCount(const Seen& seen, const QString& what) {
        EXPECT_FALSE(seen.opened);
        ASSERT_EQ(seen.messages.size(), 1u);
        EXPECT_TRUE(seen.messages[0].contains(what));
        EXPECT_TRUE(seen.messages[0].endsWith(QLatin1String(" - 380")));
    }

    // A comment count (line 17) checked against the lines that really are comments, whatever
    // they hold: `written` with its comments replaced opens as written when the count is
    // theirs, and is refused naming line 17 when it is not.
    void expectCommentCountsCheckedAgainstTheirLines(const std::filesystem::path& written) {
        const Seen asWritten = open(written);
        ASSERT_TRUE(asWritten.opened);
        closeAll();
        struct Case {
            const char* count;
            std::vector<const char*> comments;
            bool theirs;
        };
        const Case cases[] = {
            {"1", {"note", "300"}, false},
            {"1", {"note", "-2.5"}, false},
            {"1", {"note", "1E-06"}, false},
            {"2", {"note", "300", "7"}, false},
            {"1", {"300", "note"}, false},
            {"2", {"note", "300"}, true},
            {"1", {"300"}, true},
            {"3", {"note", "300", "7"}, true},
        };
        const std::vector<std::string> lines = Lines(written);
        ASSERT_EQ(lines[16], "1");
        for (const Case& c : cases) {
            std::vector<std::string> edited = lines;
            edited[16] = c.count;
            edited.erase(edited.begin() + 17);
            edited.insert(edited.begin() + 17, c.comments.begin(), c.comments.end());
            const std::filesystem::path path = here("Comments.zav");
            WriteLines(path, edited);
            const Seen seen = open(path);
            SCOPED_TRACE(std::string(c.count) + " over " + std::to_string(c.comments.size()) +
                         " lines: " + seen.told());
            if (c.theirs) {
                expectOpenedAs(seen, asWritten);
            } else {
                expectRefusedAtTheCount(seen, QStringLiteral("line 17 holds"));
            }
            closeAll();
        }
    }

    // The lines of `written` up to the mark of its kept blocks: the lines after it (the inputs
    // found at, the sizing's method) are none a release before wrote.
    static std::vector<std::string> LinesToTheMark(const std::filesystem::path& written) {
        std::vector<std::string> lines = Lines(written);
        while (!lines.empty() && !lines.back().starts_with(kFoundWithName)) lines.pop_back();
        return lines;
    }
    // `written` as the release before wrote it (its kept block ending with the refusal flags,
    // without what the results were found with), its four comment lines of numbers counted
    // right or wrong, with or without a line a later program wrote after it: a wrong count is
    // refused on its true side, never read from other lines, and the right one opens as the
    // release before opened the file.
    void expectFilesOfTheReleaseBeforeReadAsWritten(const std::filesystem::path& written) {
        std::vector<std::string> lines = LinesToTheMark(written);
        ASSERT_EQ(lines[16], "1");
        ASSERT_TRUE(lines.back().starts_with(kFoundWithName));
        lines.resize(lines.size() - 1 - kFoundWithLines);
        lines.erase(lines.begin() + 17);
        for (const char* comment : {"48", "114", "93", "20"}) {
            lines.insert(lines.begin() + 17, comment);
        }
        const std::filesystem::path path = here("Release before.zav");
        const auto edited = [&](const char* count, bool laterLine) {
            std::vector<std::string> file = lines;
            file[16] = count;
            if (laterLine) file.push_back("a later program's line");
            WriteLines(path, file);
            return path;
        };
        const Seen asWritten = open(edited("4", false));
        ASSERT_TRUE(asWritten.opened) << asWritten.told();
        closeAll();
        struct Case {
            const char* count;
            bool laterLine;
            const char* side;  // nullptr: opens as written
        };
        const Case cases[] = {
            {"4", true, nullptr}, {"1", false, "less"}, {"3", false, "less"},
            {"1", true, "less"},  {"5", false, "more"}, {"6", false, "more"},
            {"6", true, "more"},
        };
        for (const Case& c : cases) {
            const Seen seen = open(edited(c.count, c.laterLine));
            SCOPED_TRACE(std::string(c.count) + (c.laterLine ? " and a later line: " : ": ") +
                         seen.told());
            if (c.side == nullptr) {
                expectOpenedAs(seen, asWritten);
            } else {
                expectRefusedAtTheCount(
                    seen, QStringLiteral("line 17 holds \"%1\"; the comment count is %2 than")
                              .arg(QLatin1String(c.count), QLatin1String(c.side)));
            }
            closeAll();
        }
    }

    // `written`, a design linked to the example house's zone file, opened while that file is
    // empty, cut after any of its lines, or holds a zone count no zone list has: the window
    // says so and opens, its stored results marked not current.
    void expectABadZoneFileToldAndTheDesignOpenedNotCurrent(const std::filesystem::path& written) {
        const std::filesystem::path zoneFile =
            platform::ProgramFolder() / "zones" / "Example House.zon";
        const std::vector<std::string> zoneLines = Lines(zoneFile);
        std::vector<std::pair<std::string, std::vector<std::string>>> cases;
        cases.push_back({"empty", {}});
        for (size_t kept = 1; kept < zoneLines.size(); ++kept) {
            cases.push_back({"cut after line " + std::to_string(kept),
                             {zoneLines.begin(), zoneLines.begin() + static_cast<long>(kept)}});
        }
        for (const char* count : {"0", "-1", "2", "32767", "1e308", "", "text", "1.5"}) {
            std::vector<std::string> edited = zoneLines;
            edited[1] = count;
            cases.push_back({"zone count \"" + std::string(count) + "\"", edited});
        }
        for (const auto& [name, lines] : cases) {
            WriteLines(zoneFile, lines);
            const Seen seen = open(written);
            SCOPED_TRACE(name + ": " + seen.told());
            EXPECT_TRUE(seen.opened);
            EXPECT_TRUE(seen.notCurrent);
            EXPECT_FALSE(seen.messages.empty());
            closeAll();
        }
        WriteLines(zoneFile, zoneLines);
    }

    // `written`, a design linked to the example house's zone file, opened while that file is
    // gone, then saved as another file: that file too opens saying so, its stored results
    // marked not current, and so does a copy saved from it, until the design is linked again.
    void expectADesignSavedWithoutItsZoneFileReopenedNotCurrent(
        const std::filesystem::path& written) {
        const std::filesystem::path zoneFile =
            platform::ProgramFolder() / "zones" / "Example House.zon";
        const std::filesystem::path kept = here("Example House.zon");
        std::filesystem::rename(zoneFile, kept);
        const QString notFound = modResource::ResourceQText(2876);
        std::filesystem::path from = written;
        for (const char* name : {"Again.zav", "Once more.zav"}) {
            const Seen seen = open(from);
            SCOPED_TRACE(from.filename().string() + ": " + seen.told());
            ASSERT_TRUE(seen.opened);
            EXPECT_TRUE(seen.notCurrent);
            EXPECT_EQ(seen.messages, std::vector<QString>{notFound});
            from = here(name);
            saveAs(from);
            closeAll();
        }
        const Seen last = open(from);
        SCOPED_TRACE(from.filename().string() + ": " + last.told());
        ASSERT_TRUE(last.opened);
        EXPECT_TRUE(last.notCurrent);
        EXPECT_EQ(last.messages, std::vector<QString>{notFound});
        // Linked to a new zone list, it no longer names the zone file that was gone.
        DesignWindow& design = activeWindow();
        click("mnuAvgBlock");
        main().mdiArea()->setActiveSubWindow(design.subWindow());
        click("mnuLink");
        ASSERT_FALSE(design.linkType().isEmpty());
        design.saveZAVFile(here("Linked again.zav"));
        for (const std::string& line : Lines(here("Linked again.zav"))) {
            EXPECT_NE(line, "Example House.zon");
        }
        closeAll();
        // The zone file back: the copy links to it again and shows its results as saved.
        std::filesystem::rename(kept, zoneFile);
        const Seen linked = open(from);
        SCOPED_TRACE("zone file back: " + linked.told());
        EXPECT_TRUE(linked.opened);
        EXPECT_NE(linked.state(), "not current");
        closeAll();
    }

    // `written`, a design sized on the example house's zone file, opened after that file
    // changed outside the design. A change that gives other results than those saved, peak
    // loads or not, says so once, naming the zone file, and opens the design with its results
    // not current; the file as written, as the program writes it again, with a peak that gives
    // the same results, and with a change the sizing does not take, opens as saved with no
    // word.
    void expectAChangedZoneFileToldAndTheDesignOpenedNotCurrent(
        const std::filesystem::path& written, const KindOpening& kind = {}) {
        const std::string& asSaved = kind.asSaved;
        const std::filesystem::path zoneFile =
            platform::ProgramFolder() / "zones" / "Example House.zon";
        const std::vector<std::string> zoneLines = Lines(zoneFile);
        // Lines 3 to 6 hold the zone's cooling gains (the peak block on line 4), 7 to 10 the
        // heating ones; 11 the cooling full-load hours, 14 the cooling unit's power (kW), 25 the
        // days a week, 37 the cooling inlet temperature.
        ASSERT_EQ(zoneLines[2], "5.74");
        ASSERT_EQ(zoneLines[3], "31");
        ASSERT_EQ(zoneLines[6], "38");
        ASSERT_EQ(zoneLines[10], "917");
        ASSERT_EQ(zoneLines[13], "2.12");
        ASSERT_EQ(zoneLines[24], "7");
        ASSERT_EQ(zoneLines[36], "85");
        const ModLoadsIO::ZoneFileContents read = ModLoadsIO::ReadZoneFile(zoneFile, {});
        const std::filesystem::path rewritten = here("Rewritten.zon");
        ModLoadsIO::WriteZoneFile(rewritten, read.zones, read.conditions);
        struct Case {
            const char* name;
            std::vector<std::string> lines;
            bool changed;
        };
        auto edited = [&](size_t line, const char* value) {
            std::vector<std::string> lines = zoneLines;
            lines[line] = value;
            return lines;
        };
        const Case cases[] = {
            {"as written", zoneLines, false},
            {"written again by the program", Lines(rewritten), false},
            {"heating gain 38 -> 38.000001", edited(6, "38.000001"), false},
            {"cooling gain 31 -> 41", edited(3, "41"), true},
            {"cooling full-load hours 917 -> 1834", edited(10, "1834"), kind.sizesOnEnergy},
            {"cooling unit 2.12 -> 4 kW", edited(13, "4"), true},
            {"7 -> 5 days a week", edited(24, "5"), kind.sizesOnEnergy},
            {"off-peak cooling gain 5.74 -> 10", edited(2, "10"), kind.sizesOnEnergy},
            {"cooling inlet 85 -> 95 F", edited(36, "95"), true},
        };
        const QString told = modResource::ResourceQText(11830).arg("Example House.zon");
        // The inlet the design takes from the zone file is named beside the one it was saved
        // with.
        const QString inletTaken =
            told + QStringLiteral("\n\n") +
            modResource::ResourceQText(11851).arg(modResource::ResourceQText(11852).arg(
                QStringLiteral("Cooling"), QStringLiteral("95.0 °F"), QStringLiteral("85.0 °F")));
        WriteLines(zoneFile, zoneLines);
        open(written);
        const QStringList saved = resultRows();
        closeAll();
        for (const Case& c : cases) {
            WriteLines(zoneFile, c.lines);
            const Seen seen = open(written);
            SCOPED_TRACE(std::string(c.name) + ": " + seen.told());
            EXPECT_TRUE(seen.opened);
            EXPECT_EQ(seen.state(), c.changed ? "not current" : asSaved);
            // A refused heating shows no length, never 0.0.
            if (asSaved == "refused" && !c.changed) {
                EXPECT_EQ(seen.lengths[1], QString());
            }
            const bool inlet = c.lines[36] != zoneLines[36];
            EXPECT_EQ(seen.messages, c.changed ? std::vector<QString>{inlet ? inletTaken : told}
                                               : std::vector<QString>{});
            // Every row as saved, none of the inlets or units the zone file holds now.
            EXPECT_EQ(resultRows(), saved);
            // The window's activation pulls the loads window's zones whenever it comes, before
            // the check or after it: the verdict stands either way.
            DesignWindow& opened = activeWindow();
            const bool stale = opened.ResultsMarkedStale();
            opened.TransferLoadsVariablesIn();
            EXPECT_EQ(opened.ResultsMarkedStale(), stale);
            closeAll();
        }
        WriteLines(zoneFile, zoneLines);
    }

    // A line of a saved file edited outside the program: its index, what it holds and what
    // it is given; none where it holds nothing.
    struct LineEdit {
        size_t line = 0;
        const char* held = nullptr;
        const char* given = nullptr;
    };

    // A design changed after it opened, calculated and saved: what the user does to it before
    // Calculate and after it, whether the save also saves the zone file it asks about, and
    // what is edited in the design file and the zone file after the save.
    struct CalculatedCase {
        const char* what;
        std::function<void(DesignWindow&)> arrange;
        bool savesZoneFile = true;
        // How it opens again: "current", "refused" or "not current".
        std::string opens = "current";
        // After the Calculate: a Peak box ticked, which runs a Calculate of its own.
        std::function<void(DesignWindow&)> then = {};
        LineEdit designLine = {};
        LineEdit zoneLine = {};
        // The message of an opening not current, where it is not the zone file's.
        QString told = {};
    };

    // `written` opened, each case arranged, calculated and saved, its files edited, then
    // opened again: it opens current exactly where a Calculate of the design as opened shows
    // the labels it opened with, refused where that Calculate refuses as the design was saved,
    // and otherwise not current after the one message, which names the zone file or the
    // case's cause. The loads window stands as its zone file was read: the check pushed
    // nothing into it.
    void expectOpenedAsCalculateShowsIt(const std::filesystem::path& written,
                                        const std::vector<CalculatedCase>& cases) {
        for (const CalculatedCase& c : cases) {
            open(written);
            DesignWindow& sized = activeWindow();
            c.arrange(sized);
            clickOn(sized, QStringLiteral("CACalculateCommand(0)"));
            if (c.then) c.then(sized);
            // Saved with or without its zone file, as the save asks first when the zones
            // changed.
            dialogs.answers.clear();
            std::filesystem::path zoneFile =
                platform::ProgramFolder() / "zones" / "Example House.zon";
            if (sized.LoadsHome()->LOSaveCommand()->isEnabled()) {
                dialogs.answers.push_back(c.savesZoneFile ? platform::Answer::Yes
                                                          : platform::Answer::No);
                if (c.savesZoneFile) {
                    zoneFile = here("Calculated.zon");
                    dialogs.fileAnswers.push_back(QString::fromStdString(zoneFile.string()));
                }
            }
            saveAs(here("Calculated.zav"));
            closeAll();
            const std::filesystem::path zonesAsSaved = here("Zones as saved.zon");
            std::filesystem::copy_file(zoneFile, zonesAsSaved,
                                       std::filesystem::copy_options::overwrite_existing);
            editLine(here("Calculated.zav"), c.designLine);
            editLine(zoneFile, c.zoneLine);
            const QString told = !c.told.isEmpty()
                                     ? c.told
                                     : modResource::ResourceQText(11830).arg(
                                           QString::fromStdString(zoneFile.filename().string()));

            const Seen seen = open(here("Calculated.zav"));
            SCOPED_TRACE(std::string(c.what) + ": " + seen.told());
            ASSERT_TRUE(seen.opened);
            DesignWindow& w = activeWindow();
            const QStringList opened = labelTexts(w);
            ASSERT_NE(w.LoadsHome(), nullptr);
            EXPECT_FALSE(w.LoadsHome()->LOSaveCommand()->isEnabled());
            dialogs.messages.clear();
            clickOn(w, QStringLiteral("CACalculateCommand(0)"));
            const QStringList pressed = labelTexts(w);
            const bool same = pressed == opened;
            std::string calculated = "not current";
            if (same) {
                calculated = w.RefusalStands()       ? "refused"
                             : w.ResultsMarkedStale() ? "not current"
                                                      : "current";
            }
            EXPECT_EQ(seen.state(), calculated);
            EXPECT_EQ(seen.state(), c.opens);
            EXPECT_EQ(seen.messages, same ? std::vector<QString>{} : std::vector<QString>{told});
            closeAll();
            std::filesystem::copy_file(zonesAsSaved, zoneFile,
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }

    // A design whose load balance's Peak box is ticked for cooling only after its Calculate,
    // each box changed running a Calculate of its own, and saved: a box ticked starts a
    // Calculate as the design opens, which gives the rows saved back; with the zone file's peak
    // cooling gain edited 31 -> 41 after the save, or the ground temperature edited 62 -> 55 F on
    // line `groundLine` of the design file, it gives others, and the opening shows the rows saved
    // and tells why.
    std::vector<CalculatedCase> peakBoxCases(size_t groundLine) {
        const auto none = [](DesignWindow&) {};
        return {
            {.what = "cooling Peak box", .arrange = none, .then = peakForCoolingOnly},
            {.what = "cooling Peak box, the zone file's cooling gain 31 -> 41 after the save",
             .arrange = none,
             .opens = "not current",
             .then = peakForCoolingOnly,
             .zoneLine = {3, "31", "41"}},
            {.what = "cooling Peak box, the ground 62 -> 55 F in the file after the save",
             .arrange = none,
             .opens = "not current",
             .then = peakForCoolingOnly,
             .designLine = {groundLine, "62", "55"},
             .told = modResource::ResourceQText(11850)},
        };
    }

    // The Peak boxes clicked to cooling ticked, heating not.
    static void peakForCoolingOnly(DesignWindow& w) {
        for (int mode = 0; mode <= 1; ++mode) {
            const QString name = QStringLiteral("CAPeakOnlyCheck(%1)").arg(mode);
            if (control<QAbstractButton>(w, name).isChecked() != (mode == 0)) clickOn(w, name);
            ASSERT_EQ(control<QAbstractButton>(w, name).isChecked(), mode == 0);
        }
    }

    static void editLine(const std::filesystem::path& path, const LineEdit& edit) {
        if (edit.held == nullptr) return;
        std::vector<std::string> lines = Lines(path);
        ASSERT_GT(lines.size(), edit.line);
        ASSERT_EQ(lines[edit.line], edit.held);
        lines[edit.line] = edit.given;
        WriteLines(path, lines);
    }

    // `written` opened, calculated, then changed without a Calculate (the results marked not
    // current) and saved with its zone file: opened again, it says the results were saved not
    // current, naming no input it has not got, and shows them as saved. Changed in the loads
    // window, and in the design's `box` (typed `value`).
    void expectResultsSavedNotCurrentToldSo(const std::filesystem::path& written,
                                            const char* box, const char* value) {
        struct Case {
            const char* what;
            std::function<void(DesignWindow&)> change;
        };
        const Case cases[] = {
            {"cooling gain in the loads window",
             [this](DesignWindow& w) {
                 auto* loads = dynamic_cast<ChildWindow*>(w.LoadsHome());
                 ASSERT_NE(loads, nullptr);
                 main().mdiArea()->setActiveSubWindow(loads->subWindow());
                 enter(*loads, QStringLiteral("LOGainsText(1)"), QStringLiteral("10"));
                 main().mdiArea()->setActiveSubWindow(w.subWindow());
             }},
            {box, [&](DesignWindow& w) { enter(w, QString::fromLatin1(box), value); }},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            open(written);
            DesignWindow& w = activeWindow();
            clickOn(w, QStringLiteral("CACalculateCommand(0)"));
            // A refusal stands for the inputs shown, as current results do.
            ASSERT_TRUE(!w.ResultsMarkedStale() || w.RefusalStands());
            const QStringList calculated = resultRows();
            c.change(w);
            ASSERT_TRUE(w.ResultsMarkedStale());
            dialogs.answers.clear();
            if (w.LoadsHome()->LOSaveCommand()->isEnabled()) {
                dialogs.answers.push_back(platform::Answer::Yes);
                dialogs.fileAnswers.push_back(QString::fromStdString(here("Stale.zon").string()));
            }
            saveAs(here("Stale.zav"));
            closeAll();

            const Seen seen = open(here("Stale.zav"));
            SCOPED_TRACE(seen.told());
            EXPECT_EQ(seen.state(), "not current");
            EXPECT_EQ(seen.messages, std::vector<QString>{modResource::ResourceQText(11832)});
            EXPECT_EQ(resultRows(), calculated);
            closeAll();
        }
    }

    // `written` opened and its load balance set as a user sets it after a Calculate, Page Up
    // twice on the cooling slider and once on the heating one, each step a run of its own;
    // saved and opened again, it shows those rows, current, with no word.
    void expectALoadBalancedDesignOpenedCurrent(const std::filesystem::path& written) {
        open(written);
        DesignWindow& w = activeWindow();
        clickOn(w, QStringLiteral("CACalculateCommand(0)"));
        for (const auto& [slider, presses] : {std::pair{"CAHybridSlider(0)", 2},
                                              std::pair{"CAHybridSlider(1)", 1}}) {
            for (int step = 0; step < presses; ++step) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_PageUp, Qt::NoModifier);
                QApplication::sendEvent(&control(w, QString::fromLatin1(slider)), &press);
            }
        }
        ASSERT_FALSE(w.ResultsMarkedStale());
        QStringList balanced = resultRows();
        balanced << labelTexts(w) << peakBoxes(w);
        saveAs(here("Balanced.zav"));
        closeAll();

        const Seen seen = open(here("Balanced.zav"));
        SCOPED_TRACE(seen.told());
        EXPECT_EQ(seen.state(), "current");
        EXPECT_EQ(seen.messages, std::vector<QString>{});
        QStringList opened = resultRows();
        opened << labelTexts(activeWindow()) << peakBoxes(activeWindow());
        EXPECT_EQ(opened, balanced);
        closeAll();
    }

    // `written`, as saved and sized on the zones its zone file holds, with what its results
    // were found with edited: a capacity no Calculate gives, alone, with the residential view,
    // or saved not current. Opened, it is not current and the message names only what the
    // file tells of the difference: nothing it knows, the view, or the results saved so. A file
    // of before, without what its results were found with, whose inlet differs from the zone
    // file's, says what its kind's results may depend on that the file does not keep.
    void expectTheMessageNamesOnlyWhatTheFileTells(const std::filesystem::path& written,
                                                   const QString& fromAFileOfBefore) {
        const auto text = [](int32_t id) { return modResource::ResourceQText(id); };
        const std::vector<std::string> lines = LinesToTheMark(written);
        // From the end of what the results were found with, the line before the mark: the
        // inlets, the capacities, the Peak boxes, the method, the view and whether current.
        ASSERT_TRUE(lines.back().starts_with(kFoundWithName));
        const size_t end = lines.size() - 1;
        ASSERT_EQ(lines[end - 3], "0");
        ASSERT_EQ(lines[end - 2], "0");
        ASSERT_EQ(lines[end - 1], "1");
        std::vector<std::string> before(lines.begin(), lines.end() - 1 - kFoundWithLines);
        // The cooling inlet, the first item after the one comment line.
        ASSERT_EQ(before[18].substr(0, 2), "85");
        before[18].replace(0, 2, "86");
        struct Case {
            const char* what;
            std::vector<std::string> lines;
            QString told;
        };
        const auto edited = [&](std::initializer_list<std::pair<size_t, const char*>> lines_) {
            std::vector<std::string> changed = lines;
            changed[end - 7] = "1234.5";  // the cooling capacity shown
            for (const auto& [fromEnd, value] : lines_) changed[end - fromEnd] = value;
            return changed;
        };
        const Case cases[] = {
            {"a capacity no Calculate gives", edited({}), text(11850)},
            {"in the residential view", edited({{2, "1"}}), text(11834).arg(text(11838))},
            {"saved not current", edited({{1, "0"}, {2, "1"}}), text(11832)},
            {"a file of before", before, fromAFileOfBefore},
        };
        for (const Case& c : cases) {
            WriteLines(here("Edited.zav"), c.lines);
            const Seen seen = open(here("Edited.zav"));
            SCOPED_TRACE(std::string(c.what) + ": " + seen.told());
            EXPECT_EQ(seen.state(), "not current");
            EXPECT_EQ(seen.messages, std::vector<QString>{c.told});
            closeAll();
        }
    }

    // Shared arrangements of the cases: the linked zone's gain in its peak cooling block past
    // the residential limit, in the residential view.
    std::function<void(DesignWindow&)> pastTheResidentialLimit() {
        return [this](DesignWindow& w) {
            auto* loads = dynamic_cast<QWidget*>(w.LoadsHome());
            ASSERT_NE(loads, nullptr);
            enter(*loads, QStringLiteral("LOGainsText(1)"), QStringLiteral("250"));
            main().mdiArea()->setActiveSubWindow(w.subWindow());
            click("mnuResidential");
        };
    }

    // The load balance's Peak boxes, ticked or not.
    static QStringList peakBoxes(const QWidget& window) {
        QStringList boxes;
        for (int mode = 0; mode <= 1; ++mode) {
            const auto& box = control<QAbstractButton>(window, QStringLiteral("CAPeakOnlyCheck(%1)").arg(mode));
            boxes << box.objectName() + (box.isChecked() ? QStringLiteral(" ticked") : QString());
        }
        return boxes;
    }

    // Every label of the window as "name=text".
    static QStringList labelTexts(const QWidget& window) {
        QStringList texts;
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            texts << label->objectName() + QLatin1Char('=') + label->text();
        }
        // By name: a link light shown is raised over the others, which reorders the children.
        texts.sort();
        return texts;
    }

    // Save As of the active design with the name the dialog is given.
    void saveAs(const std::filesystem::path& target) {
        dialogs.fileAnswers.push_back(QString::fromStdString(target.string()));
        click("mnuFileSaveAs");
    }

    DesignWindow& activeWindow() {
        auto* window = qobject_cast<DesignWindow*>(main().ActiveForm());
        if (window == nullptr) throw std::runtime_error("no design window");
        return *window;
    }
};

}  // namespace design_tests
