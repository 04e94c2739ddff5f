// A box typed in and not left, and the questions about zone sets: the key writes the set at
// once, so leaving the box later (a click, an Open, the exit, Return) changes nothing more and
// a value declined at a question never comes back; while a question about a set is asked the
// loads window shows that set and its design, and a Cancel leaves the windows as they were.
// Driven as the user drives the windows: boxes found by name, typed key by key, buttons and
// menus clicked, every message answered, the zone files read back by their lines.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <filesystem>
#include <string>
#include <vector>

#include "app/tests/ZonesHeldByTheirDesignFixture.h"
#include "loads/link/frmLinkOptions.h"

namespace app_tests {
namespace typed_box_and_question {
namespace {

namespace fs = std::filesystem;
using platform::Answer;

const QString kGain = QStringLiteral("LOGainsText(0)");

// What the loads window showed while a question was asked.
struct Asked {
    std::string text;
    QString caption;
    QString gain;
};

class TypedBoxAndQuestionTest : public ZonesHeldByTheirDesignTest {
protected:
    // z1.zon (36 / 30 kBtu/h, inlets 85 / 50 F, flow 3) or z2.zon (24 / 18, 90 / 40, 2.5) in
    // the program's zones folder.
    static fs::path layOut(const char* name) {
        const fs::path source =
            fs::path(KORVANE_SOURCE_DIR) / "app/tests/data/zones-held-by-their-design" / name;
        fs::copy_file(source, zoneFile(name), fs::copy_options::overwrite_existing);
        return zoneFile(name);
    }

    QWidget& loadsWithOpened(const char* form, const fs::path& file) {
        QWidget& loads = loadsWindow(form);
        openZones(loads, file);
        return loads;
    }

    // A new design linked through the link dialog to the zone manager (1) or the average
    // block loads window (0).
    DesignWindow& newDesignLinkedTo(DesignKind kind, int choice) {
        click(NewCommand(kind));
        auto* design = dynamic_cast<DesignWindow*>(main().ActiveForm());
        if (design == nullptr) throw std::runtime_error("no design window");
        whenDialogShows([choice](QDialog& dialog) {
            static_cast<frmLinkOptions&>(dialog).optLink(choice).setChecked(true);
            dialog.findChild<QAbstractButton*>(QStringLiteral("cmdSelect"))->click();
        });
        click("mnuLink");
        settle();
        return *design;
    }

    // Select all in the box and the keys; with Tab after them where `left`.
    void typeIn(QWidget& window, const QString& name, const char* keys, bool left = true) {
        activate(window);
        typeKeys(window, name, QString::fromLatin1(keys));
        if (left) tabOut(window, name);
    }

    // The user clicks into the box, no key.
    static void clickInto(QWidget& window, const QString& name) {
        QLineEdit& into = box(window, name);
        QTest::mouseClick(&into, Qt::LeftButton);
        QApplication::processEvents();
    }

    // Every message answered: a zone question `zones` (noting what the loads window showed),
    // a design's save question `designs`, an OK box OK.
    void answering(QWidget& loads, Answer zones, Answer designs) {
        answerZoneQuestions(zones);
        asked_.clear();
        dialogs.answerBy = [this, &loads, zones, designs](const platform::MessageRequest& request) {
            if (request.buttons == platform::Buttons::OK) return Answer::OK;
            const bool aboutZones = request.text.contains(QStringLiteral(".zon")) ||
                                    request.text.contains(QStringLiteral("zone file"));
            if (!aboutZones) return designs;
            asked_.push_back({request.text.toStdString(), loads.windowTitle(), text(loads, kGain)});
            return zones;
        };
    }

    static std::string closing(const char* file) {
        return std::string("Save ") + file + " before closing?";
    }
    // How the loads window names the design it shows: after " - ", the design's caption
    // from its first dash on, or the whole caption.
    static QString captionOf(const DesignWindow& design) {
        const QString title = design.windowTitle();
        return QStringLiteral(" - ") +
               (title.contains(QLatin1Char('-')) ? title.section(QLatin1Char('-'), 1) : title);
    }

    std::vector<Asked> asked_;
};

// ---------------------------------------------------------------------------------------------
// Case: a flow typed and not left, declined at the loads window's Open, is not written by the
// exit's Yes: the file opened is the set, as filed, and nothing asks about it again.
TEST_F(TypedBoxAndQuestionTest, AFlowDeclinedAtTheOpenNeverComesBack) {
    const fs::path z1 = layOut("z1.zon");
    const fs::path z2 = layOut("z2.zon");
    const std::string filed = bytes(z1);
    QWidget& block = loadsWithOpened("frmAvgBlock", z1);
    loadsWithOpened("frmZoneManage", z2);
    newDesignLinkedTo(DesignKind::Horizontal, 1);
    typeIn(block, QStringLiteral("FLFlowRateText"), "3.5", false);
    EXPECT_TRUE(saveLit(block));
    newDesignLinkedTo(DesignKind::SurfaceWater, 1);

    answering(block, Answer::No, Answer::No);
    openZones(block, z1);
    EXPECT_EQ(zoneQuestions(), std::vector<std::string>{closing("z1.zon")});
    EXPECT_EQ(text(block, QStringLiteral("FLFlowRateText")), "3.0");
    EXPECT_FALSE(saveLit(block));

    answering(block, Answer::Yes, Answer::No);
    click("mnuFileExit");
    EXPECT_TRUE(zoneQuestions().empty());
    EXPECT_EQ(bytes(z1), filed);
    EXPECT_FALSE(main().isVisible());
}

// ---------------------------------------------------------------------------------------------
// Case: an inlet typed and not left, saved by the loads window's Save, then a click into the
// gain box (or Return there): Save stays dark. Another design's later save leaves the inlet in
// no file: the first design's close asks about it, naming that save, and its No keeps the file.

class AfterASaveTest : public TypedBoxAndQuestionTest,
                       public ::testing::WithParamInterface<bool> {};

TEST_P(AfterASaveTest, LeavingTheBoxMarksNoChange) {
    const bool pressReturn = GetParam();
    const fs::path z1 = layOut("z1.zon");
    QWidget& block = loadsWithOpened("frmAvgBlock", z1);
    DesignWindow& a = newLinkedDesign(DesignKind::Borehole);
    DesignWindow& b = newLinkedDesign(DesignKind::Borehole);
    activate(b);
    typeIn(block, QStringLiteral("LOInletTempText(1)"), "45", false);
    saveZones(block, z1);
    EXPECT_EQ(line(z1, kHeatingInletLine), "45");
    EXPECT_FALSE(saveLit(block));
    clickInto(block, kGain);
    if (pressReturn) QTest::keyClick(&box(block, kGain), Qt::Key_Return);
    EXPECT_FALSE(saveLit(block));

    activate(a);
    typeIn(block, kGain, "39.6");
    saveZones(block, z1);
    EXPECT_EQ(gainAndInlets(z1), (Written{"39.6", "85", "50"}));

    answering(block, Answer::No, Answer::No);
    EXPECT_TRUE(close(b));
    EXPECT_EQ(zoneQuestions(),
              std::vector<std::string>{closing("z1.zon") + "\n\n" +
                                       modResource::ResourceText(kSavedSinceText)});
    EXPECT_EQ(gainAndInlets(z1), (Written{"39.6", "85", "50"}));
    answering(block, Answer::Yes, Answer::No);
    click("mnuFileExit");
    EXPECT_TRUE(zoneQuestions().empty());
    EXPECT_EQ(gainAndInlets(z1), (Written{"39.6", "85", "50"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, AfterASaveTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "ClickAndReturn" : "Click";
                         });

// ---------------------------------------------------------------------------------------------
// Case: the loads window's close asks about each linked design's set with that set and design
// on screen: the Yes writes what is shown.
TEST_F(TypedBoxAndQuestionTest, EachQuestionOfTheLoadsWindowsCloseShowsItsSet) {
    const fs::path z1 = layOut("z1.zon");
    QWidget& block = loadsWithOpened("frmAvgBlock", z1);
    DesignWindow& a = newLinkedDesign(DesignKind::Borehole);
    typeIn(block, kGain, "39.6");
    DesignWindow& c = newLinkedDesign(DesignKind::Borehole);
    EXPECT_EQ(text(block, kGain), "39.6");
    typeIn(block, kGain, "37");

    answering(block, Answer::Yes, Answer::No);
    EXPECT_TRUE(close(block));
    ASSERT_EQ(asked_.size(), 2u);
    EXPECT_TRUE(asked_[0].caption.endsWith(captionOf(a))) << asked_[0].caption.toStdString();
    EXPECT_EQ(asked_[0].gain, "39.6");
    EXPECT_TRUE(asked_[1].caption.endsWith(captionOf(c))) << asked_[1].caption.toStdString();
    EXPECT_EQ(asked_[1].gain, "37.0");
    EXPECT_EQ(line(z1, kCoolingGainLine), "37");
}

// ---------------------------------------------------------------------------------------------
// Case: File > Exit with the loads window active showing the pond; Yes to the borehole's save,
// whose zone question shows the borehole's set, Cancel there: the loads window is active again
// showing the pond's set, and the next key goes where it went before, for the pond.
TEST_F(TypedBoxAndQuestionTest, ACancelAtTheExitLeavesTheLoadsWindowAsItWas) {
    const fs::path z1 = layOut("z1.zon");
    const std::string filed = bytes(z1);
    QWidget& block = loadsWithOpened("frmAvgBlock", z1);
    DesignWindow& b = newLinkedDesign(DesignKind::Borehole);
    DesignWindow& p = newLinkedDesign(DesignKind::SurfaceWater);
    saveAs(b, "b.zav");
    saveAs(p, "p.zav");
    activate(b);
    typeIn(block, kGain, "40");
    activate(p);
    typeIn(block, kGain, "37");
    const QString caption = block.windowTitle();
    EXPECT_TRUE(caption.endsWith(captionOf(p))) << caption.toStdString();
    QWidget* next = QApplication::focusWidget();
    ASSERT_NE(next, nullptr);

    answering(block, Answer::Cancel, Answer::Yes);
    click("mnuFileExit");
    ASSERT_EQ(asked_.size(), 1u);
    EXPECT_EQ(asked_[0].text, "Would you like to save the modified zone file first?");
    EXPECT_TRUE(asked_[0].caption.endsWith(captionOf(b))) << asked_[0].caption.toStdString();
    EXPECT_EQ(asked_[0].gain, "40.0");

    EXPECT_TRUE(main().isVisible());
    EXPECT_EQ(bytes(z1), filed);
    EXPECT_EQ(main().ActiveForm(), &block);
    EXPECT_EQ(block.windowTitle(), caption);
    EXPECT_EQ(text(block, kGain), "37.0");
    EXPECT_EQ(QApplication::focusWidget(), next);
    // A gain typed next is the pond's; the borehole keeps its 40.
    answering(block, Answer::No, Answer::No);
    typeIn(block, kGain, "38");
    activate(b);
    EXPECT_EQ(text(block, kGain), "40.0");
    activate(p);
    EXPECT_EQ(text(block, kGain), "38.0");
}

}  // namespace
}  // namespace typed_box_and_question
}  // namespace app_tests
