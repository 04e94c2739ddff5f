// An opened design's results page shows the results its file holds, at the inputs they were
// found at, or none where it was saved before any Calculate; a unit switch or a redraw leaves
// the hybrid frame's boxes at what the design holds; the horizontal window's depth correction
// gives a depth its Calculate takes; and the borehole's g-function setting comes back with its
// file. Driven through the windows: loads typed in the loads window, designs linked, boxes typed
// and left, Calculate clicked, files saved, closed and opened, units switched.
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSpinBox>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/tests/ZoneQuestionFixture.h"
#include "design/borehole/frmBHDesign.h"
#include "design/horizontal/HorizontalSizing.h"
#include "design/horizontal/frmHZDesign.h"
#include "shell/modResource.h"

namespace {

namespace fs = std::filesystem;
using app_tests::ZoneQuestionTest;

// "Trench depth modified." and "This trench cannot be sized: its top pipe lies at or above ..."
constexpr int32_t kDepthModifiedText = 5036;
constexpr int32_t kNoCoverText = 11620;

// What a design of each kind was saved after: its Calculate alone, or an input typed since.
struct Saving {
    DesignKind kind;
    bool inputChanged;
};

class OpenedResultsPageTest : public ZoneQuestionTest {
protected:
    // The messages shown so far, one a line.
    std::string told() const {
        std::string all;
        for (const QString& message : messageTexts()) all += message.toStdString() + "\n";
        return all;
    }
    // The texts of every results label of the page, by name.
    static std::map<QString, QString> resultsPage(const DesignWindow& design) {
        std::map<QString, QString> shown;
        for (const QLabel* label : design.findChildren<QLabel*>()) {
            const QString name = label->objectName();
            if (name.startsWith(QLatin1String("CA"))) shown[name] = label->text();
        }
        return shown;
    }
    // The page's value labels of both modes: those a design that has found nothing leaves
    // empty.
    static std::vector<QString> foundLabels(const DesignWindow& design) {
        std::vector<QString> names;
        for (const char* row : {"CATotalLengthLabel", "CAUnitInletLabel", "CAUnitOutletLabel",
                                "CATotalCapacityLabel", "CAPeakDemandLabel", "CAPumpCOPLabel",
                                "CASystemCOPLabel"}) {
            for (int mode = 0; mode <= 1; ++mode) {
                names.push_back(QStringLiteral("%1(%2)").arg(QLatin1String(row)).arg(mode));
            }
        }
        if (design.designKind() != DesignKind::SurfaceWater) {
            names.push_back(QStringLiteral("CACondenserCapacityLabel(0)"));
            names.push_back(QStringLiteral("CACondenserCapacityLabel(3)"));
            names.push_back(QStringLiteral("CACoolingTowerRangeLabel(0)"));
            names.push_back(QStringLiteral("CACoolingTowerHoursLabel(0)"));
        }
        return names;
    }
    static void expectNothingFound(const DesignWindow& design, const char* when) {
        for (const QString& name : foundLabels(design)) {
            EXPECT_EQ(text(design, name), QString()) << name.toStdString() << " " << when;
        }
    }

    // The README's fixed-length borehole: 6 x 4 bores at 20 ft, 150 ft each.
    void fixedLengthField(DesignWindow& borehole) {
        enter(borehole, "PAPatternRowsText(0)", "6");
        enter(borehole, "PAPatternRowsText(1)", "4");
        enter(borehole, "PASeparationText(0)", "20");
        // A design saved before leaves the mode in the defaults a new window starts from.
        if (!control<QCheckBox>(borehole, QStringLiteral("PAFixedLengthModeCheck")).isChecked()) {
            clickOn(borehole, QStringLiteral("PAFixedLengthModeCheck"));
        }
        enter(borehole, "PASeparationText(3)", "150");
    }
    // Inputs of the kind changed after its Calculate, each one the page's numbers derive from:
    // the borehole's fixed length; the horizontal trench count and the pond's parallel loops,
    // with the cooling inlet.
    void changeInputs(DesignWindow& design) {
        activate(design);
        switch (design.designKind()) {
            case DesignKind::Borehole:
                enter(design, "PASeparationText(3)", "200");
                return;
            case DesignKind::Horizontal:
                control<QSpinBox>(design, QStringLiteral("PAConfigurationUpDown(0)")).stepUp();
                break;
            default:
                enter(design, "PIParallelLoopsText(0)", "3");
                break;
        }
        enter(design, "FLInletTempText(0)", "80");
    }
    // The design closed without a question asked and opened again; the messages of the
    // opening are kept.
    DesignWindow& reopen(DesignWindow& design, const fs::path& path) {
        if (!closeAnswering(design, {platform::Answer::No})) {
            throw std::runtime_error("design not closed");
        }
        settle();
        dialogs.messages.clear();
        return open(path);
    }
    // Both unit systems' pages, English first, ending in English.
    std::vector<std::map<QString, QString>> pagesInBothUnits(const DesignWindow& design) {
        std::vector<std::map<QString, QString>> pages{resultsPage(design)};
        main().Metric()->trigger();
        pages.push_back(resultsPage(design));
        main().English()->trigger();
        return pages;
    }
};

// Each kind calculated and saved, once at once and once after an input changed: opened, its
// page shows what the Calculate found at the inputs it found it at, in both unit systems,
// current where nothing changed and marked not current after one message where an input did.
TEST_F(OpenedResultsPageTest, AnOpenedDesignShowsTheResultsOfItsFileAtTheirOwnInputs) {
    QWidget& loads = customHouse(zoneFile("z.zon"));
    const Saving savings[] = {
        {DesignKind::Borehole, false},   {DesignKind::Borehole, true},
        {DesignKind::Horizontal, false}, {DesignKind::Horizontal, true},
        {DesignKind::SurfaceWater, false}, {DesignKind::SurfaceWater, true},
    };
    int saved = 0;
    for (const Saving& saving : savings) {
        const std::string name = "d" + std::to_string(++saved) + ".zav";
        // A design's close leaves the loads window without zones: the house again.
        if (saved > 1) openZones(loads, zoneFile("z.zon"));
        DesignWindow& design = newLinkedDesign(saving.kind);
        if (saving.kind == DesignKind::Borehole) fixedLengthField(design);
        calculate(design);
        ASSERT_NE(text(design, QStringLiteral("CATotalLengthLabel(0)")), QString())
            << name << "\n" << told();
        const auto found = pagesInBothUnits(design);
        if (saving.inputChanged) changeInputs(design);
        const fs::path path = saveAs(design, name);

        DesignWindow& opened = reopen(design, path);
        const auto shown = pagesInBothUnits(opened);
        for (size_t units = 0; units < shown.size(); ++units) {
            for (const auto& [label, value] : found[units]) {
                EXPECT_EQ(shown[units].at(label).toStdString(), value.toStdString())
                    << name << " " << label.toStdString() << (units ? " metric" : "");
            }
        }
        if (saving.inputChanged) {
            EXPECT_TRUE(opened.ResultsMarkedStale()) << name;
        }
        EXPECT_EQ(dialogs.messages.size(), saving.inputChanged ? 1u : 0u) << name;
        ASSERT_TRUE(closeAnswering(opened, {platform::Answer::No}));
        settle();
    }
}

// The README's fixed-length borehole at 3,600.0 ft, its length typed as 200 ft since: opened,
// the page reads the field the inlets were found for, 150 ft a bore, not the 200 ft saved.
TEST_F(OpenedResultsPageTest, AFixedLengthTypedSinceIsNoneOfTheOpenedResults) {
    customHouse(zoneFile("z.zon"));
    DesignWindow& borehole = newLinkedDesign(DesignKind::Borehole);
    fixedLengthField(borehole);
    calculate(borehole);
    const QString inlet = text(borehole, QStringLiteral("CAUnitInletLabel(0)"));
    const QString outlet = text(borehole, QStringLiteral("CAUnitOutletLabel(1)"));
    ASSERT_NE(inlet, QString()) << told();
    enter(borehole, "PASeparationText(3)", "200");
    const fs::path path = saveAs(borehole, "s.zav");
    DesignWindow& opened = reopen(borehole, path);
    for (int mode = 0; mode <= 1; ++mode) {
        EXPECT_EQ(text(opened, QStringLiteral("CATotalLengthLabel(%1)").arg(mode)), "3600.0");
        EXPECT_EQ(text(opened, QStringLiteral("CABoreholeLengthLabel(%1)").arg(mode)), "150.0");
    }
    EXPECT_EQ(text(opened, QStringLiteral("CAUnitInletLabel(0)")), inlet);
    EXPECT_EQ(text(opened, QStringLiteral("CAUnitOutletLabel(1)")), outlet);
    EXPECT_EQ(text(opened, QStringLiteral("PASeparationText(3)")), "200");
    EXPECT_TRUE(opened.ResultsMarkedStale());
}

// A design saved before any Calculate opens as a new window stands: nothing found, in either
// unit system, the Calculate not current.
TEST_F(OpenedResultsPageTest, ADesignNeverCalculatedOpensWithNoResults) {
    QWidget& loads = customHouse(zoneFile("z.zon"));
    int saved = 0;
    for (DesignKind kind : {DesignKind::Borehole, DesignKind::Horizontal, DesignKind::SurfaceWater}) {
        const std::string name = "n" + std::to_string(++saved) + ".zav";
        if (saved > 1) openZones(loads, zoneFile("z.zon"));
        DesignWindow& design = newLinkedDesign(kind);
        const fs::path path = saveAs(design, name);
        DesignWindow& opened = reopen(design, path);
        expectNothingFound(opened, name.c_str());
        EXPECT_TRUE(opened.ResultsMarkedStale()) << name;
        main().Metric()->trigger();
        expectNothingFound(opened, name.c_str());
        main().English()->trigger();
        ASSERT_TRUE(closeAnswering(opened, {platform::Answer::No}));
        settle();
    }
}

// The hybrid borehole with its cooling Peak box ticked, a cooling inlet typed after it: a unit
// switch and back shows the tower range the design holds, never one a box's least value made.
TEST_F(OpenedResultsPageTest, AUnitSwitchShowsTheTowerRangeTheDesignHolds) {
    customHouse(zoneFile("z.zon"));
    DesignWindow& borehole = newLinkedDesign(DesignKind::Borehole);
    clickOn(borehole, QStringLiteral("CAPeakOnlyCheck(0)"));
    settle();
    calculate(borehole);
    auto& range = control<QDoubleSpinBox>(borehole, QStringLiteral("CACoolingRangeUpDown"));
    const double held = dynamic_cast<frmBHDesign&>(borehole).design().results.coolingRange;
    ASSERT_EQ(held, 10) << told();
    ASSERT_EQ(range.text(), "10.00");
    ASSERT_EQ(text(borehole, QStringLiteral("CACoolingTowerRangeLabel(0)")), "10.0");
    enter(borehole, "FLInletTempText(0)", "60");
    main().Metric()->trigger();
    EXPECT_EQ(range.text(), "5.56");
    EXPECT_EQ(text(borehole, QStringLiteral("CACoolingTowerRangeLabel(0)")), "5.6");
    main().English()->trigger();
    EXPECT_EQ(range.text(), "10.00");
    EXPECT_EQ(text(borehole, QStringLiteral("CACoolingTowerRangeLabel(0)")), "10.0");
    EXPECT_EQ(dynamic_cast<frmBHDesign&>(borehole).design().results.coolingRange, held);
}

// A window that has found nothing shows no tower or boiler size.
TEST_F(OpenedResultsPageTest, TheHybridFrameShowsNothingBeforeAnyCalculate) {
    customHouse(zoneFile("z.zon"));
    for (DesignKind kind : {DesignKind::Borehole, DesignKind::Horizontal}) {
        DesignWindow& design = newLinkedDesign(kind);
        expectNothingFound(design, "new");
        calculate(design);
        EXPECT_NE(text(design, QStringLiteral("CACondenserCapacityLabel(0)")), QString())
            << told();
    }
}

// The depth correction at every pipe count the up-down steps to, in each column configuration
// at two spacings and in both unit systems: at every count the depth shown is one the
// Calculate's cover check takes, and in one column each depth the correction gives, its
// Calculate sizes.
TEST_F(OpenedResultsPageTest, TheDepthCorrectionGivesADepthTheCalculateTakes) {
    customHouse(zoneFile("z.zon"));
    auto& w = dynamic_cast<frmHZDesign&>(newLinkedDesign(DesignKind::Horizontal));
    for (const bool metric : {true, false}) {
        (metric ? main().Metric() : main().English())->trigger();
        for (int configuration = 0; configuration <= 2; ++configuration) {
            for (const char* spacing : {metric ? "30" : "12", metric ? "61" : "24"}) {
                const std::string where = std::string(metric ? "metric " : "English ") +
                                          std::to_string(configuration + 1) + " columns at " +
                                          spacing;
                clickOn(w, QStringLiteral("PAConfigurationOption(%1)").arg(configuration));
                auto& pipes = control<QSpinBox>(w, QStringLiteral("PAConfigurationUpDown(1)"));
                pipes.setValue(1);
                enter(w, "PASeparationText(1)", metric ? "1.8" : "6");
                enter(w, "PAInTrenchConfigurationText(1)", spacing);
                int corrected = 0;
                while (w.design().pipesPerTrench < horizontal::kMaxPipesPerTrench) {
                    dialogs.messages.clear();
                    pipes.stepUp();
                    settle();
                    const std::vector<QString> told = messageTexts();
                    EXPECT_FALSE(horizontal::DepthForCover(w.design()).has_value())
                        << where << ", " << w.design().pipesPerTrench << " pipes";
                    if (told.empty()) continue;
                    ASSERT_EQ(told, std::vector<QString>{modResource::ResourceQText(
                                        kDepthModifiedText)})
                        << where << ", " << w.design().pipesPerTrench << " pipes";
                    ++corrected;
                    // The cover check above is the Calculate's own; the one-column trench is
                    // calculated at each correction besides.
                    if (configuration != 0) continue;
                    dialogs.messages.clear();
                    calculate(w);
                    for (const QString& message : messageTexts()) {
                        EXPECT_FALSE(message.startsWith(
                            modResource::ResourceQText(kNoCoverText).section(QLatin1Char(':'), 0, 0)))
                            << where << ", " << w.design().pipesPerTrench << " pipes";
                    }
                    EXPECT_NE(text(w, QStringLiteral("CATotalLengthLabel(0)")), QString())
                        << where << ", " << w.design().pipesPerTrench << " pipes";
                }
                EXPECT_GT(corrected, 0) << where;
            }
        }
    }
    main().English()->trigger();
}

// A borehole sized with Use G Function ticked keeps the setting in its file: opened, the box is
// ticked and the results current; the file still ends in the lines the release before reads.
TEST_F(OpenedResultsPageTest, UseGFunctionComesBackWithItsDesign) {
    customHouse(zoneFile("z.zon"));
    DesignWindow& borehole = newLinkedDesign(DesignKind::Borehole);
    clickOn(borehole, QStringLiteral("CAGFunctionCheck"));
    calculate(borehole);
    const auto found = resultsPage(borehole);
    const fs::path path = saveAs(borehole, "g.zav");
    DesignWindow& opened = reopen(borehole, path);
    EXPECT_TRUE(control<QCheckBox>(opened, QStringLiteral("CAGFunctionCheck")).isChecked());
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_FALSE(opened.ResultsMarkedStale());
    EXPECT_EQ(resultsPage(opened), found);

    // Unticked and saved again: opened unticked.
    clickOn(opened, QStringLiteral("CAGFunctionCheck"));
    calculate(opened);
    const fs::path unticked = saveAs(opened, "u.zav");
    DesignWindow& again = reopen(opened, unticked);
    EXPECT_FALSE(control<QCheckBox>(again, QStringLiteral("CAGFunctionCheck")).isChecked());
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
