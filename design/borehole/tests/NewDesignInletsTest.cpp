// A new design shows in its inlet boxes the inlets it holds: linked to a loads window, those of
// its zone set, whether it starts at a fixed length from the defaults file or not, and whatever
// design was saved last; of every kind.
#include <QDialog>
#include <QRadioButton>

#include <filesystem>

#include "app/tests/ZoneQuestionFixture.h"
#include "design/borehole/frmBHDesign.h"

namespace borehole_tests {
namespace {

namespace fs = std::filesystem;

class NewDesignInletsTest : public app_tests::ZoneQuestionTest {
protected:
    // One of the zone files of these cases in the program's zones folder: z2.zon holds inlets of
    // 90 / 40 F (24 / 18 kBtu/h, 2.5 gpm/ton).
    static fs::path layOut(const char* name) {
        const fs::path source = fs::path(KORVANE_SOURCE_DIR) /
                                "app/tests/data/zones-held-by-their-design" / name;
        fs::copy_file(source, zoneFile(name), fs::copy_options::overwrite_existing);
        return zoneFile(name);
    }

    // Loads > Link with the Zone Manager and Average Block Loads both open: the link dialog
    // answered with Average Block Loads.
    DesignWindow& newLinkedToAverageBlock(DesignKind kind) {
        whenDialogShows([](QDialog& dialog) {
            dialog.findChild<QRadioButton*>(QStringLiteral("optLink(0)"))->setChecked(true);
            dialog.findChild<QAbstractButton*>(QStringLiteral("cmdSelect"))->click();
        });
        return newLinkedDesign(kind);
    }

    // File > Save of a new design: the name asked, the zone question answered No.
    void fileSave(DesignWindow& design, const char* name) {
        activate(design);
        dialogs.answers.assign({platform::Answer::No});
        dialogs.fileAnswers.push_back(QString::fromStdString(here(name).string()));
        click("mnuFileSave");
        dialogs.fileAnswers.clear();
        dialogs.answers.clear();
        ASSERT_EQ(design.FileName(), QString::fromLatin1(name));
    }

    // The design's inlet boxes and its loads window's, cooling and heating.
    static std::vector<QString> inlets(const QWidget& design, const QWidget& loads) {
        return {text(design, "FLInletTempText(0)"), text(design, "FLInletTempText(1)"),
                text(loads, "LOInletTempText(0)"), text(loads, "LOInletTempText(1)")};
    }
};

// Zone Manager on z2.zon; New Borehole A, Link, Fixed Length on at 200 ft, File > Save (the
// defaults file takes it). Average Block Loads from the menu (85 / 50 F); New Borehole B, Link to
// Average Block Loads: B starts at a fixed length of 200 ft and shows its set's 85.0 / 50.0,
// before and after unticking.
TEST_F(NewDesignInletsTest, ANewBoreholeAtAFixedLengthShowsItsSetsInlets) {
    QWidget& manager = loadsWindow("frmZoneManage");
    openZones(manager, layOut("z2.zon"));
    DesignWindow& a = newLinkedDesign(DesignKind::Borehole);
    EXPECT_EQ(inlets(a, manager), (std::vector<QString>{"90.0", "40.0", "90.0", "40.0"}));
    clickOn(a, QStringLiteral("PAFixedLengthModeCheck"));
    enter(a, "PASeparationText(3)", "200");
    fileSave(a, "a.zav");

    QWidget& block = loadsWindow("frmAvgBlock");
    EXPECT_EQ(text(block, "LOInletTempText(0)"), "85.0");
    DesignWindow& b = newLinkedToAverageBlock(DesignKind::Borehole);
    ASSERT_EQ(b.LoadsHome(), dynamic_cast<LoadsWindow*>(&block));
    EXPECT_TRUE(control<QAbstractButton>(b, "PAFixedLengthModeCheck").isChecked());
    EXPECT_EQ(text(b, "PASeparationText(3)"), "200");
    EXPECT_EQ(inlets(b, block), (std::vector<QString>{"85.0", "50.0", "85.0", "50.0"}));
    clickOn(b, QStringLiteral("PAFixedLengthModeCheck"));
    EXPECT_EQ(inlets(b, block), (std::vector<QString>{"85.0", "50.0", "85.0", "50.0"}));
    // A holds what it held.
    activate(a);
    EXPECT_EQ(inlets(a, manager), (std::vector<QString>{"90.0", "40.0", "90.0", "40.0"}));
}

// Saved at a fixed length before any Calculate, the design files the inlets it showed, opens
// showing them in either unit system, and closes unasked; a new design after it starts from them.
TEST_F(NewDesignInletsTest, ANewFixedLengthBoreholeFilesTheInletsItShows) {
    QWidget& manager = loadsWindow("frmZoneManage");
    openZones(manager, layOut("z2.zon"));
    DesignWindow& a = newLinkedDesign(DesignKind::Borehole);
    clickOn(a, QStringLiteral("PAFixedLengthModeCheck"));
    fileSave(a, "a.zav");
    loadsWindow("frmAvgBlock");
    DesignWindow& b = newLinkedToAverageBlock(DesignKind::Borehole);
    fileSave(b, "b.zav");
    dialogs.messages.clear();
    ASSERT_TRUE(closeAnswering(b, {}));
    EXPECT_TRUE(messageTexts().empty());
    settle();
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "English");
        DesignWindow& opened = open(here("b.zav"));
        click(metric ? "Metric" : "English");
        EXPECT_TRUE(control<QAbstractButton>(opened, "PAFixedLengthModeCheck").isChecked());
        EXPECT_EQ(text(opened, "FLInletTempText(0)"), metric ? "29.4" : "85.0");
        EXPECT_EQ(text(opened, "FLInletTempText(1)"), metric ? "10.0" : "50.0");
        dialogs.messages.clear();
        ASSERT_TRUE(closeAnswering(opened, {}));
        EXPECT_TRUE(messageTexts().empty());
        settle();
    }
    DesignWindow& next = newLinkedToAverageBlock(DesignKind::Borehole);
    click("English");
    EXPECT_EQ(text(next, "FLInletTempText(0)"), "85.0");
    EXPECT_EQ(text(next, "FLInletTempText(1)"), "50.0");
}

// The same for a horizontal design and a pond: each saved from the zone manager's 90 / 40 F, then
// a new one linked to Average Block Loads shows 85 / 50 F.
TEST_F(NewDesignInletsTest, ANewHorizontalOrPondShowsItsSetsInlets) {
    for (const DesignKind kind : {DesignKind::Horizontal, DesignKind::SurfaceWater}) {
        SCOPED_TRACE(static_cast<int>(kind));
        QWidget& manager = loadsWindow("frmZoneManage");
        openZones(manager, layOut("z2.zon"));
        DesignWindow& saved = newLinkedDesign(kind);
        EXPECT_EQ(inlets(saved, manager), (std::vector<QString>{"90.0", "40.0", "90.0", "40.0"}));
        fileSave(saved, "saved.zav");
        QWidget& block = loadsWindow("frmAvgBlock");
        DesignWindow& fresh = newLinkedToAverageBlock(kind);
        EXPECT_EQ(inlets(fresh, block), (std::vector<QString>{"85.0", "50.0", "85.0", "50.0"}));
        closeAll();
    }
}

}  // namespace
}  // namespace borehole_tests
