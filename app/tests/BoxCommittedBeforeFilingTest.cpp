// A loads-window box typed in and not left, then a step that files, compares or hands over its
// set: the step takes the value the box's own rule keeps, as the box's leaving would (a flow of
// 0 keeps 3.0 gpm/ton, an emptied inlet 32 F, an emptied days box 7 days), and the box shows it.
// No file, design or set ever holds the 0 or the empty entry. Driven as the user drives the
// windows: boxes typed key by key, title bars and buttons clicked, the files read by their lines.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/tests/ZonesHeldByTheirDesignFixture.h"

namespace app_tests {
namespace box_committed_before_filing {
namespace {

namespace fs = std::filesystem;
using one_zone_file::kCoolingGainLine;
using one_zone_file::kDaysLine;
using platform::Answer;

const QString kGain = QStringLiteral("LOGainsText(0)");
constexpr const char* kLinkQuestion = "Would you like to save the modified zone file first?";

// One box typed and not left, in one loads window and unit system, and what its rule keeps.
struct TypedNotLeft {
    const char* loads;
    bool metric;
    const char* box;
    const char* keys;       // empty: the box emptied
    std::size_t line;       // of the zone file the value lands on
    const char* written;    // there
    const char* shown;      // in the box, once filed
    const char* designBox;  // the borehole's box that shows it too; none for the days
    // The value kept is the one the file holds: nothing to write, so nothing is asked and Save
    // stays lit for the user's change.
    bool asFiled = false;
    // A gain of 40 typed and left first, so that the set holds a change to write.
    bool gainFirst = false;
};

std::ostream& operator<<(std::ostream& out, const TypedNotLeft& row) {
    return out << row.loads << (row.metric ? " metric " : " ") << row.box << " \"" << row.keys
               << "\"";
}

class BoxCommittedTest : public ZonesHeldByTheirDesignTest {
protected:
    // The user selects the box's text and types `keys` over it, or empties it with Delete; the
    // box keeps the focus.
    void typeNotLeft(QWidget& window, const char* name, const char* keys) {
        activate(window);
        const QString box = QString::fromLatin1(name);
        typeKeys(window, box, QString::fromLatin1(keys));
        if (*keys == '\0') QTest::keyClick(&this->box(window, box), Qt::Key_Delete);
    }

    // The user clicks into the box, no key.
    static void clickInto(QWidget& window, const QString& name) {
        QTest::mouseClick(&box(window, name), Qt::LeftButton);
        QApplication::processEvents();
    }

    // Every question answered `answer`; a Yes saves to the file the dialog proposes.
    void answerAll(Answer answer) {
        answerZoneQuestions(answer);
        dialogs.answerBy = [answer](const platform::MessageRequest& request) {
            return request.buttons == platform::Buttons::OK ? Answer::OK : answer;
        };
    }

    // h.zon as the user makes it in `form`: gains 36 / 30 kBtu/h in the 8 a.m. block,
    // 1,000 / 1,500 hours, 7 days, unit NW036, inlets 85 / 50 F, flow 3 gpm/ton; a borehole
    // linked to it and saved as a.zav; the units `metric` where the row says so.
    std::pair<QWidget*, DesignWindow*> houseAndBorehole(const char* form, bool metric) {
        QWidget& loads = loadsWindow(form);
        newZone(loads, "36", "30");
        enter(loads, QStringLiteral("LOInletTempText(1)"), QStringLiteral("50"));
        saveZones(loads, zoneFile());
        DesignWindow& borehole = newLinkedDesign(DesignKind::Borehole);
        saveAs(borehole, "a.zav");
        if (metric) {
            activate(loads);
            click("Metric");
        }
        return {&loads, &borehole};
    }
};

// ---------------------------------------------------------------------------------------------
// The case as the user meets it: the box typed and not left; the borehole's title bar, its File
// > Save, Yes to the zone file's question; a click into the gain box. The file, the loads window
// and the borehole hold what the box's rule keeps, Save stays dark, and the borehole's close
// with Yes writes it again.

class TypedNotLeftTest : public BoxCommittedTest,
                         public ::testing::WithParamInterface<TypedNotLeft> {};

TEST_P(TypedNotLeftTest, TheDesignsSaveFilesWhatTheBoxKeeps) {
    const TypedNotLeft row = GetParam();
    const auto [loads, borehole] = houseAndBorehole(row.loads, row.metric);
    if (row.gainFirst) typeAndTab(*loads, kGain, "40");
    typeNotLeft(*loads, row.box, row.keys);

    activate(*borehole);
    answerZoneQuestions(Answer::Yes);
    click("mnuFileSave");
    EXPECT_EQ(zoneQuestions(),
              row.asFiled ? std::vector<std::string>{} : std::vector<std::string>{kLinkQuestion});
    activate(*loads);
    clickInto(*loads, kGain);

    const QString box = QString::fromLatin1(row.box);
    EXPECT_EQ(text(*loads, box), row.shown);
    EXPECT_EQ(saveLit(*loads), row.asFiled);
    EXPECT_EQ(line(zoneFile(), row.line), row.written);
    if (row.designBox != nullptr) {
        EXPECT_EQ(text(*borehole, QString::fromLatin1(row.designBox)), row.shown);
    }

    answerAll(Answer::Yes);
    EXPECT_TRUE(close(*borehole));
    EXPECT_EQ(line(zoneFile(), row.line), row.written);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedNotLeftTest,
    ::testing::Values(
        // English units.
        TypedNotLeft{"frmAvgBlock", false, "FLFlowRateText", "0", kFlowLine, "3", "3.0",
                     "FLFlowRateText", true},
        TypedNotLeft{"frmAvgBlock", false, "LOInletTempText(1)", "", kHeatingInletLine, "32",
                     "32.0", "FLInletTempText(1)"},
        TypedNotLeft{"frmAvgBlock", false, "LOInletTempText(0)", "0", kCoolingInletLine, "32",
                     "32.0", "FLInletTempText(0)"},
        TypedNotLeft{"frmAvgBlock", false, "LODaysperWeekText", "", kDaysLine, "7", "7.0",
                     nullptr, false, true},
        TypedNotLeft{"frmZoneManage", false, "FLFlowRateText", "0", kFlowLine, "3", "3.0",
                     "FLFlowRateText", true},
        TypedNotLeft{"frmZoneManage", false, "FLFlowRateText", "0", kFlowLine, "3", "3.0",
                     "FLFlowRateText", false, true},
        TypedNotLeft{"frmZoneManage", false, "LOInletTempText(1)", "", kHeatingInletLine, "32",
                     "32.0", "FLInletTempText(1)"},
        TypedNotLeft{"frmZoneManage", false, "LODaysperWeekText", "", kDaysLine, "7", "7.0",
                     nullptr, false, true},
        // Metric: 3.0 gpm/ton shows as 11.4, 32 F as 0.0.
        TypedNotLeft{"frmAvgBlock", true, "FLFlowRateText", "0", kFlowLine, "3", "11.4",
                     "FLFlowRateText", true},
        TypedNotLeft{"frmAvgBlock", true, "LOInletTempText(1)", "", kHeatingInletLine, "32",
                     "0.0", "FLInletTempText(1)"},
        TypedNotLeft{"frmAvgBlock", true, "LODaysperWeekText", "", kDaysLine, "7", "7.0",
                     nullptr, false, true},
        TypedNotLeft{"frmZoneManage", true, "FLFlowRateText", "", kFlowLine, "3", "11.4",
                     "FLFlowRateText", true},
        TypedNotLeft{"frmZoneManage", true, "LOInletTempText(0)", "0", kCoolingInletLine, "32",
                     "0.0", "FLInletTempText(0)"}));

// The borehole sizes with what the emptied days box keeps: the 7 days of the zone, 779.6 /
// 511.9 ft, as a leave of the box gives.
TEST_F(BoxCommittedTest, TheCalculateAfterTheSaveSizesWithTheDaysKept) {
    const auto [loads, borehole] = houseAndBorehole("frmAvgBlock", false);
    typeAndTab(*loads, kGain, "40");
    typeNotLeft(*loads, "LODaysperWeekText", "");
    activate(*borehole);
    answerZoneQuestions(Answer::Yes);
    click("mnuFileSave");
    calculate(*borehole);
    EXPECT_EQ(text(*borehole, QStringLiteral("CATotalLengthLabel(0)")), "779.6");
    EXPECT_EQ(text(*borehole, QStringLiteral("CATotalLengthLabel(1)")), "511.9");
}

// ---------------------------------------------------------------------------------------------
// Each step that files, compares or hands over the set, after a gain of 40 (left) and a flow
// typed to 0 and not left, in either unit system: what the step files or hands over holds the
// 3.0 gpm/ton the flow box keeps, never the 0.

enum class FilingStep { LoadsSave, DesignSave, OpenAsked, ClearAsked, Link, Switch, CloseBox, Exit };

struct StepInUnits {
    FilingStep step;
    bool metric;
};

std::ostream& operator<<(std::ostream& out, const StepInUnits& row) {
    return out << static_cast<int>(row.step) << (row.metric ? " metric" : "");
}

class FilingStepTest : public BoxCommittedTest, public ::testing::WithParamInterface<StepInUnits> {
protected:
    // The flow box's text for 3.0 gpm/ton in the row's units.
    QString keptFlow() const { return GetParam().metric ? QStringLiteral("11.4") : "3.0"; }
};

TEST_P(FilingStepTest, TakesTheFlowTheBoxKeeps) {
    const StepInUnits row = GetParam();
    const auto [loads, borehole] = houseAndBorehole("frmAvgBlock", row.metric);
    const QString flow = QStringLiteral("FLFlowRateText");
    typeAndTab(*loads, kGain, "40");
    typeNotLeft(*loads, "FLFlowRateText", "0");
    answerAll(Answer::Yes);
    // Where the step hands the set over rather than filing it, the design that takes it shows
    // the flow it holds.
    const QWidget* takes = nullptr;
    switch (row.step) {
        case FilingStep::LoadsSave:
            // The button's step with the focus left in the box, as its key gives it.
            control<QAbstractButton>(*loads, QStringLiteral("LOSaveCommand")).click();
            break;
        case FilingStep::DesignSave:
            activate(*borehole);
            click("mnuFileSave");
            break;
        case FilingStep::OpenAsked:
            dialogs.fileAnswerBy = nullptr;
            dialogs.fileAnswers.assign({QString::fromStdString(zoneFile().string()),
                                        QString::fromStdString(zoneFile().string())});
            control<QAbstractButton>(*loads, QStringLiteral("LOOpenCommand")).click();
            break;
        case FilingStep::ClearAsked:
            control<QAbstractButton>(*loads, QStringLiteral("LOClearCommand")).click();
            break;
        case FilingStep::Link:
            takes = &newLinkedDesign(DesignKind::Borehole);
            break;
        case FilingStep::Switch: {
            DesignWindow& other = newLinkedDesign(DesignKind::SurfaceWater);
            activate(*borehole);
            activate(other);
            activate(*borehole);
            takes = borehole;
            break;
        }
        case FilingStep::CloseBox:
            EXPECT_TRUE(close(*borehole));
            break;
        case FilingStep::Exit:
            click("mnuFileExit");
            settle();
            EXPECT_FALSE(main().isVisible());
            break;
    }
    settle();
    if (takes != nullptr) {
        EXPECT_EQ(text(*takes, flow), keptFlow());
        EXPECT_EQ(text(*loads, flow), keptFlow());
        return;
    }
    EXPECT_EQ(line(zoneFile(), kFlowLine), "3");
    // The gain typed before went with it: 40 kBtu/h, or 40 kW in metric units.
    EXPECT_EQ(line(zoneFile(), kCoolingGainLine), row.metric ? "136.47219379051518" : "40");
}

// Every step, in English and in metric units.
std::vector<StepInUnits> EveryStepInBothUnits() {
    std::vector<StepInUnits> rows;
    for (const bool metric : {false, true}) {
        for (const FilingStep step :
             {FilingStep::LoadsSave, FilingStep::DesignSave, FilingStep::OpenAsked,
              FilingStep::ClearAsked, FilingStep::Link, FilingStep::Switch, FilingStep::CloseBox,
              FilingStep::Exit}) {
            rows.push_back({step, metric});
        }
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Steps, FilingStepTest, ::testing::ValuesIn(EveryStepInBothUnits()));

}  // namespace
}  // namespace box_committed_before_filing
}  // namespace app_tests
