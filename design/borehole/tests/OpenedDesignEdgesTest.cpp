// A borehole design opened as a user meets its edges: a comment count that is not the count
// of its comment lines, a zone file that cannot be read or whose changes change what a
// Calculate gives, a design saved while its zone file was gone, one sized with the g-function
// and one whose heating Calculate refused.
#include <QCheckBox>
#include <QComboBox>
#include <QMdiArea>

#include <chrono>

#include "design/borehole/BoreholeFiles.h"
#include "design/tests/EarlierReleaseReaders.h"
#include "design/tests/OpenedDesignEdges.h"

namespace {

class BoreholeOpenedEdgesTest : public design_tests::OpenedDesignEdges {
protected:
    std::filesystem::path written() { return calculatedLinkedDesign("NewBorehole", "Written.zav"); }
};

TEST_F(BoreholeOpenedEdgesTest, ACommentCountIsCheckedAgainstTheLinesThatAreComments) {
    expectCommentCountsCheckedAgainstTheirLines(written());
}

TEST_F(BoreholeOpenedEdgesTest, FilesOfTheReleaseBeforeAreReadAsWritten) {
    expectFilesOfTheReleaseBeforeReadAsWritten(written());
}

// Saved through the window, calculated and linked, or new with nothing linked: the two
// releases before take every line this program wrote for an item they keep where it was
// written.
TEST_F(BoreholeOpenedEdgesTest, TheReleasesBeforeTakeTheSavedLinesAsWritten) {
    design_tests::ExpectTheEarlierReleasesTakeTheLinesWritten(written(),
                                                              borehole::BoreholeDesignFileLayout());
    click("NewBorehole");
    saveAs(here("a.zav"));
    design_tests::ExpectTheEarlierReleasesTakeTheLinesWritten(here("a.zav"),
                                                              borehole::BoreholeDesignFileLayout());
}

TEST_F(BoreholeOpenedEdgesTest, ABadZoneFileIsToldAndTheDesignOpensNotCurrent) {
    expectABadZoneFileToldAndTheDesignOpenedNotCurrent(written());
}

TEST_F(BoreholeOpenedEdgesTest, ADesignSavedWithoutItsZoneFileReopensNotCurrent) {
    expectADesignSavedWithoutItsZoneFileReopenedNotCurrent(written());
}

TEST_F(BoreholeOpenedEdgesTest, AChangedZoneFileIsToldAndTheDesignOpensNotCurrent) {
    expectAChangedZoneFileToldAndTheDesignOpenedNotCurrent(written());
}

// Sized with the g-function, a design opens with it, current: its file keeps the method. The
// same file as the release before wrote it, without the method's line, opens with the method
// its results were found with, current too. A file of before that, without what its results
// were found with, opens without it: a Calculate as it opens gives the line source's lengths,
// so it opens showing the lengths it was saved with, not current, after one message, which
// names the g-function method and not the zones, which are those it was saved with; the check
// costs the opening no more than a line-source sizing.
TEST_F(BoreholeOpenedEdgesTest, AGFunctionDesignOpensWithItsResultsNotCurrent) {
    const Seen plain = open(written());
    ASSERT_EQ(plain.state(), "current");
    DesignWindow& w = activeWindow();
    clickOn(w, QStringLiteral("CAGFunctionCheck"));
    clickOn(w, QStringLiteral("CACalculateCommand(0)"));
    const std::array<QString, 2> sized{text(w, QStringLiteral("CATotalLengthLabel(0)")),
                                       text(w, QStringLiteral("CATotalLengthLabel(1)"))};
    ASSERT_NE(sized, plain.lengths);
    saveAs(here("G function.zav"));
    closeAll();

    const Seen kept = open(here("G function.zav"));
    SCOPED_TRACE(kept.told());
    EXPECT_EQ(kept.state(), "current");
    EXPECT_EQ(kept.lengths, sized);
    EXPECT_TRUE(kept.messages.empty());
    EXPECT_TRUE(control<QCheckBox>(activeWindow(), "CAGFunctionCheck").isChecked());
    closeAll();

    std::vector<std::string> lines = design_tests::Lines(here("G function.zav"));
    ASSERT_EQ(lines.back(), "Use G Function 1");
    lines.pop_back();
    design_tests::WriteLines(here("Unsaid.zav"), lines);
    const Seen seen = open(here("Unsaid.zav"));
    SCOPED_TRACE(seen.told());
    EXPECT_EQ(seen.state(), "current");
    EXPECT_EQ(seen.lengths, sized);
    EXPECT_TRUE(seen.messages.empty());
    EXPECT_TRUE(control<QCheckBox>(activeWindow(), "CAGFunctionCheck").isChecked());
    closeAll();

    lines.resize(lines.size() - 1 - kFoundWithLines);
    design_tests::WriteLines(here("Before.zav"), lines);
    const auto start = std::chrono::steady_clock::now();
    const Seen before = open(here("Before.zav"));
    const auto took = std::chrono::steady_clock::now() - start;
    SCOPED_TRACE(before.told());
    EXPECT_EQ(before.state(), "not current");
    EXPECT_EQ(before.lengths, sized);
    const std::vector<QString> named{
        modResource::ResourceQText(11834).arg(modResource::ResourceQText(11835))};
    EXPECT_EQ(before.messages, named);
    EXPECT_FALSE(control<QCheckBox>(activeWindow(), "CAGFunctionCheck").isChecked());
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(took).count(), 5000);
    closeAll();
}

// Its ground temperature edited in the file by another program, a design opens not current: a
// Calculate no longer gives its results, and the file keeps no sign of the edit.
TEST_F(BoreholeOpenedEdgesTest, AnInputEditedOutsideTheProgramOpensNotCurrent) {
    std::vector<std::string> lines = design_tests::Lines(written());
    // The ground temperature, after the fluid's density and specific heat.
    ASSERT_EQ(lines[43], "62.4");
    ASSERT_EQ(lines[45], "62");
    lines[45] = "55";
    design_tests::WriteLines(here("Edited.zav"), lines);
    const Seen seen = open(here("Edited.zav"));
    SCOPED_TRACE(seen.told());
    EXPECT_EQ(seen.state(), "not current");
    EXPECT_EQ(seen.messages, std::vector<QString>{modResource::ResourceQText(11850)});
    EXPECT_EQ(text(activeWindow(), QStringLiteral("SOGroundTempText")), "55.0");
}

// Changed after its Calculate and saved so, in the loads window or in its separation, the
// design opens saying its results were saved not current, as saved.
TEST_F(BoreholeOpenedEdgesTest, ResultsSavedNotCurrentOpenSayingSo) {
    expectResultsSavedNotCurrentToldSo(written(), "PASeparationText(0)", "25");
}

// A file of before names both inputs the borehole file does not keep.
TEST_F(BoreholeOpenedEdgesTest, TheMessageNamesOnlyWhatTheFileTells) {
    expectTheMessageNamesOnlyWhatTheFileTells(written(), modResource::ResourceQText(11831));
}

TEST_F(BoreholeOpenedEdgesTest, ALoadBalancedDesignOpensCurrent) {
    expectALoadBalancedDesignOpenedCurrent(written());
}

// A heating inlet of 65 F over the 62 F ground: Calculate refuses heating and shows no heating
// length. Saved with its zone file and opened again, the design shows the refusal as it stood,
// heating without a length rather than 0.0, with no word.
TEST_F(BoreholeOpenedEdgesTest, ARefusedHeatingOpensRefused) {
    open(written());
    DesignWindow& w = activeWindow();
    enter(w, "FLInletTempText(1)", "65");
    clickOn(w, QStringLiteral("CACalculateCommand(0)"));
    ASSERT_EQ(text(w, QStringLiteral("CATotalLengthLabel(1)")), QString());
    ASSERT_TRUE(w.RefusalStands());
    const QString cooling = text(w, QStringLiteral("CATotalLengthLabel(0)"));
    // Saved with its zone file, which the save asks for first.
    dialogs.answers.push_back(platform::Answer::Yes);
    dialogs.fileAnswers.push_back(QString::fromStdString(here("Refused.zon").string()));
    saveAs(here("Refused.zav"));
    closeAll();

    const Seen seen = open(here("Refused.zav"));
    SCOPED_TRACE(seen.told());
    EXPECT_EQ(seen.state(), "refused");
    EXPECT_EQ(seen.lengths, (std::array<QString, 2>{cooling, QString()}));
    EXPECT_EQ(seen.messages, std::vector<QString>{});
    closeAll();
}

// Calculated after a change and saved, the design opens as a Calculate of it shows it: in
// fixed-length mode with its unit rated from the catalogue, with that unit alone, refused in
// fixed-length mode, and saved without the zone file its units were rated into; with a Peak box
// ticked, whose Calculate as the design opens tells how its rows meet those saved.
TEST_F(BoreholeOpenedEdgesTest, ADesignOpensAsItsCalculateShowsIt) {
    const auto fixedLength = [this](DesignWindow& w) {
        clickOn(w, QStringLiteral("PAFixedLengthModeCheck"));
        enter(w, "PASeparationText(3)", "15");
    };
    const auto catalogueUnit = [this](DesignWindow& w) {
        auto* loads = dynamic_cast<QWidget*>(w.LoadsHome());
        ASSERT_NE(loads, nullptr);
        clickOn(*loads, QStringLiteral("LOSelectCommand"));
        auto& models = control<QComboBox>(*loads, "LOPumpNameCombo");
        models.setCurrentIndex(models.findText(QStringLiteral("NW036")));
        clickOn(*loads, QStringLiteral("LOSelectPumpCommand"));
        ASSERT_EQ(w.LoadsHome()->ZoneList(0).pump()->name(), "NW036");
        main().mdiArea()->setActiveSubWindow(w.subWindow());
    };
    // A zone of 40 / 30 kBtu/h on NW036 and two bores 15 ft apart: at 150 ft a bore no cooling
    // inlet agrees with the units' rating.
    const auto refusedFixedLength = [&](DesignWindow& w) {
        auto* loads = dynamic_cast<QWidget*>(w.LoadsHome());
        ASSERT_NE(loads, nullptr);
        for (int block = 0; block < 8; ++block) {
            enter(*loads, QStringLiteral("LOGainsText(%1)").arg(block),
                  block == 0 ? QStringLiteral("40") : block == 4 ? QStringLiteral("30") : "0");
        }
        catalogueUnit(w);
        enter(w, "PAPatternRowsText(0)", "2");
        enter(w, "PAPatternRowsText(1)", "1");
        enter(w, "PASeparationText(0)", "15");
        clickOn(w, QStringLiteral("PAFixedLengthModeCheck"));
        enter(w, "PASeparationText(3)", "150");
    };
    std::vector<CalculatedCase> cases{
        {"as calculated", [](DesignWindow&) {}},
        {"fixed length, catalogue unit",
         [&](DesignWindow& w) {
             catalogueUnit(w);
             fixedLength(w);
         }},
        {"catalogue unit", catalogueUnit},
        {"fixed length refused", refusedFixedLength, true, "refused"},
        // The zone file keeps its units rated at its own inlets: the capacities a Calculate
        // rates at the inlets the design opens with are not those it shows.
        {"fixed length, saved without its zone file",
         [&](DesignWindow& w) {
             catalogueUnit(w);
             fixedLength(w);
         },
         false, "not current"},
        // Sized with the g-function, which the file keeps: the box's Calculate as the design
        // opens sizes with it again.
        {.what = "cooling Peak box, g-function",
         .arrange = [](DesignWindow& w) { clickOn(w, QStringLiteral("CAGFunctionCheck")); },
         .then = peakForCoolingOnly}};
    // The ground temperature, after the fluid's density and specific heat.
    for (CalculatedCase& peak : peakBoxCases(45)) cases.push_back(std::move(peak));
    expectOpenedAsCalculateShowsIt(written(), cases);
}

}  // namespace
