// Loop conditions the user declined at a close stay declined: a loads window its last design
// left shows the conditions of that set's file (a new window's where it has none), disabled,
// and neither its New nor a design linked next takes a value the user said No to. A design
// linked to such a window keeps its own set. Driven as the user drives the windows: boxes
// typed key by key and left with Tab, menus clicked, every question answered.
#include <string>
#include <vector>

#include "app/tests/ZonesHeldByTheirDesignFixture.h"

namespace app_tests {
namespace {

using platform::Answer;

const QString kDeclinedCoolingInlet = QStringLiteral("LOInletTempText(0)");
const QString kDeclinedFlow = QStringLiteral("FLFlowRateText");
// The inlets and flow of h.zon as the user made it, and of a new window.
const std::vector<QString> kHZonConditions = {QStringLiteral("85.0"), QStringLiteral("50.0"),
                                              QStringLiteral("3.0")};

class DeclinedConditionsTest : public ZonesHeldByTheirDesignTest,
                               public ::testing::WithParamInterface<const char*> {
protected:
    static std::vector<QString> shownConditions(const QWidget& window, const char* inlet) {
        return {text(window, QString::fromLatin1(inlet).arg(0)),
                text(window, QString::fromLatin1(inlet).arg(1)), text(window, kDeclinedFlow)};
    }
    static std::vector<QString> loadsConditions(const QWidget& loads) {
        return shownConditions(loads, "LOInletTempText(%1)");
    }
    static std::vector<QString> designConditions(const QWidget& design) {
        return shownConditions(design, "FLInletTempText(%1)");
    }

    // The loads window of the test holding h.zon, its one zone saved there.
    QWidget& loadsOnHZon() {
        QWidget& loads = loadsWindow(GetParam());
        newZone(loads, "36", "30");
        saveZones(loads, zoneFile("h.zon"));
        return loads;
    }

    // Closes `design` with No to every question; how many were about zones.
    std::size_t closeDeclining(DesignWindow& design) {
        answerZoneQuestions(Answer::No);
        EXPECT_TRUE(close(design));
        const std::size_t asked = zoneQuestions().size();
        answerFromQueues();
        return asked;
    }

    // A new borehole, Loads > Link with it active.
    DesignWindow& linkedBorehole(QWidget& loads) {
        activate(loads);
        return newLinkedDesign(DesignKind::Borehole);
    }
};

// Flow 4.5 and cooling inlet 77 typed for a design, declined at its close: the emptied window
// shows what h.zon holds, its New starts from that, and a borehole linked next takes it.
TEST_P(DeclinedConditionsTest, ValuesDeclinedAtACloseComeBackNowhere) {
    QWidget& loads = loadsOnHZon();
    DesignWindow& a = linkedBorehole(loads);
    saveAs(a, "a.zav");
    typeAndTab(loads, kDeclinedFlow, "4.5");
    typeAndTab(loads, kDeclinedCoolingInlet, "77");
    EXPECT_TRUE(saveLit(loads));
    EXPECT_EQ(closeDeclining(a), 1u);

    // What a link would give is on screen, and takes no key.
    activate(loads);
    EXPECT_EQ(loadsConditions(loads), kHZonConditions);
    EXPECT_FALSE(enabled(loads, kDeclinedFlow));
    EXPECT_FALSE(enabled(loads, kDeclinedCoolingInlet));
    clickOn(loads, QStringLiteral("LONewCommand"));
    EXPECT_EQ(loadsConditions(loads), kHZonConditions);
    EXPECT_TRUE(enabled(loads, kDeclinedFlow));
    DesignWindow& next = linkedBorehole(loads);
    EXPECT_EQ(designConditions(next), kHZonConditions);
    EXPECT_EQ(line(zoneFile("h.zon"), kFlowLine), "3");
    EXPECT_EQ(line(zoneFile("h.zon"), kCoolingInletLine), "85");
}

// An inlet typed in a fresh window, given to two boreholes that both close declining it: the
// window keeps a new window's conditions, and a borehole linked next holds none of it.
TEST_P(DeclinedConditionsTest, AnInletOfDesignsDiscardedReachesNoNewDesign) {
    QWidget& loads = loadsWindow(GetParam());
    typeAndTab(loads, kDeclinedCoolingInlet, "92");
    DesignWindow& first = linkedBorehole(loads);
    DesignWindow& second = linkedBorehole(loads);
    for (DesignWindow* design : {&first, &second}) {
        EXPECT_EQ(text(*design, QStringLiteral("FLInletTempText(0)")), "92.0");
    }
    closeDeclining(first);
    closeDeclining(second);
    EXPECT_EQ(loadsConditions(loads), kHZonConditions);
    DesignWindow& next = linkedBorehole(loads);
    EXPECT_NE(text(next, QStringLiteral("FLInletTempText(0)")), "92.0");
    EXPECT_EQ(loadsConditions(loads), designConditions(next));
}

// A design of its own, linked to a window its designs left, keeps its inlet: nothing is asked
// and the window shows the design's set, which takes keys.
TEST_P(DeclinedConditionsTest, ADesignLinkedToAnEmptiedWindowKeepsItsOwnSet) {
    QWidget& loads = loadsOnHZon();
    closeDeclining(linkedBorehole(loads));
    ASSERT_FALSE(enabled(loads, kDeclinedFlow));

    click("NewBorehole");
    auto* b = dynamic_cast<DesignWindow*>(main().ActiveForm());
    ASSERT_NE(b, nullptr);
    typeAndTab(*b, QStringLiteral("FLInletTempText(0)"), "95.5");
    const std::vector<QString> own = designConditions(*b);
    answerZoneQuestions(Answer::Yes);
    click("mnuLink");
    settle();
    EXPECT_EQ(zoneQuestions(), std::vector<std::string>{});
    answerFromQueues();
    EXPECT_EQ(designConditions(*b), own);
    activate(loads);
    EXPECT_EQ(loadsConditions(loads), own);
    EXPECT_TRUE(enabled(loads, kDeclinedCoolingInlet));
    typeAndTab(loads, kDeclinedCoolingInlet, "93");
    EXPECT_EQ(text(*b, QStringLiteral("FLInletTempText(0)")), "93.0");
}

// The same paths in metric: a loads window's Save, a design's Save As, a switch, closes
// declining, a relink and the exit. The emptied window shows its file's conditions in metric.
TEST_P(DeclinedConditionsTest, InMetricTooTheFileKeepsWhatWasDeclined) {
    QWidget& loads = loadsOnHZon();
    activate(loads);
    click("Metric");
    const std::vector<QString> filed = loadsConditions(loads);
    EXPECT_EQ(filed[0], QStringLiteral("29.4"));
    DesignWindow& a = linkedBorehole(loads);
    saveAs(a, "a.zav");
    typeAndTab(loads, kDeclinedCoolingInlet, "25");
    saveZones(loads, zoneFile("h.zon"));
    EXPECT_EQ(line(zoneFile("h.zon"), kCoolingInletLine), "77");
    typeAndTab(loads, kDeclinedCoolingInlet, "26");
    typeAndTab(loads, kDeclinedFlow, "20");
    DesignWindow& b = linkedBorehole(loads);
    EXPECT_EQ(text(b, QStringLiteral("FLInletTempText(0)")), "26.0");
    activate(a);
    activate(b);
    EXPECT_EQ(closeDeclining(b), 1u);
    EXPECT_EQ(closeDeclining(a), 1u);
    const std::vector<QString> kept = {QStringLiteral("25.0"), filed[1], filed[2]};
    activate(loads);
    EXPECT_EQ(loadsConditions(loads), kept);
    EXPECT_FALSE(enabled(loads, kDeclinedCoolingInlet));

    click("NewBorehole");
    auto* c = dynamic_cast<DesignWindow*>(main().ActiveForm());
    ASSERT_NE(c, nullptr);
    typeAndTab(*c, QStringLiteral("FLInletTempText(0)"), "24");
    click("mnuLink");
    settle();
    EXPECT_EQ(text(*c, QStringLiteral("FLInletTempText(0)")), "24.0");
    EXPECT_EQ(text(loads, kDeclinedCoolingInlet), "24.0");
    click("English");
    EXPECT_EQ(text(loads, kDeclinedCoolingInlet), "75.2");
    answerZoneQuestions(Answer::No);
    click("mnuFileExit");
    EXPECT_EQ(zoneQuestions(), std::vector<std::string>{});
    EXPECT_EQ(line(zoneFile("h.zon"), kCoolingInletLine), "77");
    EXPECT_EQ(line(zoneFile("h.zon"), kFlowLine), "3");
}

// Metric through Open, Clear, New, a Cancel and a Yes at a close: the window its design left
// shows what the Yes wrote, and its Open starts a set that takes keys again.
TEST_P(DeclinedConditionsTest, InMetricAYesIsWhatTheEmptiedWindowKeeps) {
    QWidget& loads = loadsWithOpened(GetParam(), layOut("z2.zon"));
    activate(loads);
    click("Metric");
    const std::vector<QString> z2 = loadsConditions(loads);
    DesignWindow& a = linkedBorehole(loads);
    activate(loads);
    clickOn(loads, QStringLiteral("LOClearCommand"));
    EXPECT_FALSE(enabled(loads, QStringLiteral("LOGainsText(0)")));
    EXPECT_TRUE(enabled(loads, kDeclinedCoolingInlet));
    EXPECT_EQ(loadsConditions(loads), z2);
    clickOn(loads, QStringLiteral("LONewCommand"));
    typeAndTab(loads, QStringLiteral("LOGainsText(0)"), "10");
    typeAndTab(loads, kDeclinedCoolingInlet, "30");
    answerZoneQuestions(Answer::Cancel);
    EXPECT_FALSE(close(a));
    answerZoneQuestions(Answer::Yes);
    ASSERT_TRUE(close(a));
    ASSERT_EQ(zoneQuestions().size(), 1u);
    EXPECT_EQ(line(zoneFile("Untitled.zon"), kCoolingInletLine), "86");
    activate(loads);
    EXPECT_EQ(loadsConditions(loads), (std::vector<QString>{QStringLiteral("30.0"), z2[1], z2[2]}));

    answerFromQueues();
    openZones(loads, zoneFile("z2.zon"));
    EXPECT_TRUE(enabled(loads, kDeclinedCoolingInlet));
    EXPECT_EQ(loadsConditions(loads), z2);
    DesignWindow& next = linkedBorehole(loads);
    EXPECT_EQ(designConditions(next), z2);
}

INSTANTIATE_TEST_SUITE_P(BothLoadsWindows, DeclinedConditionsTest,
                         ::testing::Values("frmAvgBlock", "frmZoneManage"));

}  // namespace
}  // namespace app_tests
