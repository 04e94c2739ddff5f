// Both loads windows in both unit systems and both views, in each state a user brings them to
// (no zone, a zone, the pump selection and details frames, the monthly grid, the summary), with
// every page shown in turn: no caption is cut off or drawn over a neighbour, no control lies
// over a frame's title or edge, and no page shows a section title twice.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTabWidget>

#include "ZoneManagerWindowFixture.h"
#include "platform/testing/CaptionLayout.h"

namespace {

using platform::testing::CaptionChecks;
using platform::testing::CaptionFindingsOnEveryPage;

class LoadsWindowLayoutTest : public loads_tests::ZoneManagerWindowTest,
                              public ::testing::WithParamInterface<std::tuple<bool, bool>> {
protected:
    void SetUp() override {
        ZoneManagerWindowTest::SetUp();
        const bool metric = std::get<0>(GetParam());
        const bool residential = std::get<1>(GetParam());
        menu(metric ? "Metric" : "English");
        if (residential != main().ResidentialView()) {
            menu(residential ? "mnuResidential" : "mnuCommercial");
        }
    }

    // What `window` shows now, each finding once, under the name of the state it is in.
    void check(QWidget& window, const char* state) {
        settle();
        std::vector<QString> found = CaptionFindingsOnEveryPage(window, {.frames = true});
        for (const QString& cut : CutTitlesOnEveryPage(window)) found.push_back(cut);
        for (const QString& finding : found) {
            const QString named = QStringLiteral("%1 [%2]").arg(finding, QLatin1String(state));
            if (!findings.contains(finding)) findings.insert(finding, named);
        }
    }

    static std::vector<QString> CutTitlesOnEveryPage(QWidget& window) {
        std::vector<QString> cut = CutTitles(window);
        for (const QString& finding : OverlappingFrames(window)) cut.push_back(finding);
        for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
            if (!tabs->isVisible()) continue;
            const int shown = tabs->currentIndex();
            for (int page = 0; page < tabs->count(); ++page) {
                tabs->setCurrentIndex(page);
                settle();
                for (const QString& finding : CutTitles(window)) cut.push_back(finding);
                for (const QString& finding : OverlappingFrames(window)) cut.push_back(finding);
            }
            tabs->setCurrentIndex(shown);
            settle();
        }
        return cut;
    }

    // Frames side by side in one container that run into each other; a frame that shares its
    // place with another covers it whole.
    static std::vector<QString> OverlappingFrames(const QWidget& window) {
        std::vector<QString> overlapping;
        const QList<QGroupBox*> frames = window.findChildren<QGroupBox*>();
        for (const QGroupBox* one : frames) {
            for (const QGroupBox* other : frames) {
                if (one->objectName() >= other->objectName() ||
                    one->parentWidget() != other->parentWidget()) {
                    continue;
                }
                if (!one->isVisible() || !other->isVisible()) continue;
                const QRect a = one->geometry();
                const QRect b = other->geometry();
                if (a.intersects(b) && !a.contains(b) && !b.contains(a)) {
                    overlapping.push_back(QStringLiteral("%1: %2 runs into %3")
                                              .arg(window.objectName(), one->objectName(),
                                                   other->objectName()));
                }
            }
        }
        return overlapping;
    }

    // Frames on the page shown whose title is wider than the frame draws it.
    static std::vector<QString> CutTitles(const QWidget& window) {
        std::vector<QString> cut;
        for (const QGroupBox* frame : window.findChildren<QGroupBox*>()) {
            if (!frame->isVisible() || frame->title().isEmpty()) continue;
            QStyleOptionGroupBox option;
            option.initFrom(frame);
            option.text = frame->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect place = frame->style()->subControlRect(
                QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
            const int needed = frame->fontMetrics().horizontalAdvance(frame->title());
            if (place.right() > frame->rect().right() || needed > place.width()) {
                cut.push_back(QStringLiteral("%1: the title of %2 needs %3 px where it has %4")
                                  .arg(window.objectName(), frame->objectName())
                                  .arg(needed)
                                  .arg(std::min(place.width(), frame->width() - place.left())));
            }
        }
        return cut;
    }

    // The places on the page shown where a user reads `title`: labels, and the frames that
    // draw their own title.
    static int TimesShown(const QWidget& window, const QString& title) {
        int times = 0;
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            if (label->isVisible() && label->text().trimmed() == title) ++times;
        }
        for (const QGroupBox* frame : window.findChildren<QGroupBox*>()) {
            if (frame->isVisible() && frame->title().trimmed() == title &&
                !frame->property("titleStrip").isValid()) {
                ++times;
            }
        }
        return times;
    }
    static void press(QWidget& window, const char* button) {
        window.findChild<QAbstractButton*>(QString::fromLatin1(button))->click();
    }
    // The load-side block of the other pump type, as a pump of that type shows it.
    static void showOtherLoadSideBlock(QWidget& window) {
        auto* water = window.findChild<QWidget*>(QStringLiteral("LOInletWaterFrame"));
        auto* air = window.findChild<QWidget*>(QStringLiteral("LOInletAirFrame"));
        const bool waterShown = water->isVisible();
        water->setVisible(!waterShown);
        air->setVisible(waterShown);
    }

    QMap<QString, QString> findings;
};

TEST_P(LoadsWindowLayoutTest, TheZoneManagerShowsEveryCaptionWholeAndEachTitleOnce) {
    frmZoneManage& window = open();
    check(window, "no zone");
    click("LONewCommand");
    check(window, "a zone");
    for (const char* title : {"Design Day Loads", "Maximum Loads", "Loads Information"}) {
        EXPECT_LE(TimesShown(window, QString::fromLatin1(title)), 1) << title;
    }
    click("LOSelectCommand");
    check(window, "pump selection");
    click("LOCancelCommand");
    click("LODetailsCommand");
    check(window, "pump details");
    showOtherLoadSideBlock(window);
    check(window, "pump details, other type");
    click("LOReturnCommand");
    click("LOSummaryCommand");
    check(window, "summary");
    for (const QString& finding : findings) ADD_FAILURE() << finding.toStdString();
}

TEST_P(LoadsWindowLayoutTest, TheAverageBlockLoadsWindowShowsEveryCaptionWholeAndEachTitleOnce) {
    main().mnuAvgBlock_Click();
    QWidget& window = *main().NewFrmAvgBlock();
    check(window, "no zone");
    press(window, "LONewCommand");
    check(window, "a zone");
    EXPECT_EQ(TimesShown(window, QStringLiteral("Design Day Loads")), 1);
    press(window, "LOSelectCommand");
    check(window, "pump selection");
    press(window, "LOCancelCommand");
    press(window, "LODetailsCommand");
    check(window, "pump details");
    showOtherLoadSideBlock(window);
    check(window, "pump details, other type");
    press(window, "LOReturnCommand");
    press(window, "LOEqvHoursCommand(2)");
    check(window, "monthly loads");
    for (const QString& finding : findings) ADD_FAILURE() << finding.toStdString();
}

INSTANTIATE_TEST_SUITE_P(UnitsAndViews, LoadsWindowLayoutTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<bool, bool>>& info) {
                             return std::string(std::get<0>(info.param) ? "Metric" : "English") +
                                    (std::get<1>(info.param) ? "Residential" : "Commercial");
                         });

}  // namespace
