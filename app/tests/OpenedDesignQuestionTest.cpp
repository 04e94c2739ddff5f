// A design opened and closed again without a change asks nothing and leaves its file byte for
// byte, whatever its kind and sizing, and opens once more with the cause it opened with first.
// A results page shows the inlets its results were found with until a Calculate takes others.
#include <QCheckBox>

#include <filesystem>
#include <string>
#include <vector>

#include "app/tests/ZoneQuestionFixture.h"
#include "shell/modResource.h"

namespace {

namespace fs = std::filesystem;
using platform::Answer;
using app_tests::ZoneQuestionTest;

QString Said(int32_t id) { return modResource::ResourceQText(id); }

struct SavedDesign {
    const char* name;
    DesignKind kind;
    bool fixedLength = false;
    bool gFunction = false;
    const char* loads = "frmAvgBlock";
};

void PrintTo(const SavedDesign& row, std::ostream* out) { *out << row.name; }

class OpenedUnchangedTest : public ZoneQuestionTest,
                            public ::testing::WithParamInterface<SavedDesign> {
protected:
    // The row's design linked to a zone of 36 / 30 kBtu/h saved as h.zon, calculated, saved as
    // d.zav and closed with its loads window.
    fs::path savedDesign() {
        const SavedDesign& row = GetParam();
        QWidget& loads = loadsWindow(row.loads);
        newZone(loads, "36", "30");
        saveZones(loads, zoneFile());
        DesignWindow& design = newLinkedDesign(row.kind);
        if (row.fixedLength) fixLength(design);
        if (row.gFunction) {
            auto& method = control<QCheckBox>(design, QStringLiteral("CAGFunctionCheck"));
            if (!method.isChecked()) method.click();
        }
        calculate(design);
        const fs::path path = saveAs(design, "d.zav");
        closeAll();
        return path;
    }
};

// Were a question asked, Yes would write the design.
TEST_P(OpenedUnchangedTest, ClosesUnaskedAndOpensAgainAsSaved) {
    const fs::path path = savedDesign();
    const std::string asSaved = bytes(path);
    const std::string zones = bytes(zoneFile());
    // The file keeps the sizing method: the opened design takes it and has nothing to say.
    for (const char* round : {"first opening", "second opening"}) {
        SCOPED_TRACE(round);
        dialogs.messages.clear();
        DesignWindow& opened = open(path);
        EXPECT_EQ(messageTexts(), std::vector<QString>{});
        if (opened.designKind() == DesignKind::Borehole) {
            EXPECT_EQ(control<QCheckBox>(opened, QStringLiteral("CAGFunctionCheck")).isChecked(),
                      GetParam().gFunction);
        }
        dialogs.messages.clear();
        expectClosesAsking(opened, {Answer::Yes, Answer::Yes}, {});
        EXPECT_EQ(bytes(path), asSaved);
        EXPECT_EQ(bytes(zoneFile()), zones);
        closeAll();
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, OpenedUnchangedTest,
    ::testing::Values(SavedDesign{"BoreholeSizingLineSource", DesignKind::Borehole},
                      SavedDesign{"BoreholeSizingGFunction", DesignKind::Borehole, false, true},
                      SavedDesign{"BoreholeFixedLengthLineSource", DesignKind::Borehole, true},
                      SavedDesign{"BoreholeFixedLengthGFunction", DesignKind::Borehole, true,
                                  true},
                      SavedDesign{"BoreholeGFunctionZoneManager", DesignKind::Borehole, false,
                                  true, "frmZoneManage"},
                      SavedDesign{"Horizontal", DesignKind::Horizontal},
                      SavedDesign{"Pond", DesignKind::SurfaceWater}),
    [](const ::testing::TestParamInfo<SavedDesign>& info) { return info.param.name; });

// An opened g-function design changed after it opened (a bore more) is saved not current: the
// next opening says so, as it happened.
TEST_F(ZoneQuestionTest, AnOpenedGFunctionDesignChangedSinceSavesItsResultsNotCurrent) {
    QWidget& loads = loadsWindow("frmAvgBlock");
    newZone(loads, "36", "30");
    saveZones(loads, zoneFile());
    DesignWindow& design = newLinkedDesign(DesignKind::Borehole);
    control<QCheckBox>(design, QStringLiteral("CAGFunctionCheck")).click();
    calculate(design);
    const fs::path path = saveAs(design, "g.zav");
    closeAll();
    DesignWindow& opened = open(path);
    enter(opened, QStringLiteral("PAPatternRowsText(0)"), QStringLiteral("3"));
    dialogs.messages.clear();
    expectClosesAsking(opened, {Answer::Yes, Answer::No},
                       {QStringLiteral("Save g.zav before closing?")});
    closeAll();
    dialogs.messages.clear();
    open(path);
    EXPECT_EQ(messageTexts(), std::vector<QString>{Said(11832)});
}

// The rows of a results page that come from the inlets: each mode's unit inlet and outlet.
struct InletRows {
    QString inlet[2], outlet[2];
    bool operator==(const InletRows&) const = default;
    friend void PrintTo(const InletRows& r, std::ostream* out) {
        *out << r.inlet[0].toStdString() << " / " << r.inlet[1].toStdString() << " F in, "
             << r.outlet[0].toStdString() << " / " << r.outlet[1].toStdString() << " F out";
    }
};

class ResultsInletsTest : public ZoneQuestionTest,
                          public ::testing::WithParamInterface<DesignKind> {
protected:
    static InletRows shownInletRows(const DesignWindow& design) {
        InletRows rows;
        for (int mode = 0; mode <= 1; ++mode) {
            rows.inlet[mode] = text(design, QStringLiteral("CAUnitInletLabel(%1)").arg(mode));
            rows.outlet[mode] = text(design, QStringLiteral("CAUnitOutletLabel(%1)").arg(mode));
        }
        return rows;
    }
};

// Calculated at 85 / 50 F, then 90 / 34 typed in the loads window and saved by its Save: the
// results page keeps the inlets its outlets and lengths were found at, marked not current; a
// Calculate shows the new inlets.
TEST_P(ResultsInletsTest, InletsTypedSinceTheCalculateAreNotShownAsItsResults) {
    QWidget& loads = loadsWindow("frmAvgBlock");
    newZone(loads, "36", "30");
    saveZones(loads, zoneFile());
    DesignWindow& design = newLinkedDesign(GetParam());
    calculate(design);
    const InletRows found = shownInletRows(design);
    ASSERT_EQ(found.inlet[0], "85.0");
    // The pond's heating at 50 F is not below its winter water: refused, it shows no inlet.
    ASSERT_EQ(found.inlet[1], design.ModeNotSized(1) ? "" : "50.0");
    activate(loads);
    enter(loads, QStringLiteral("LOInletTempText(0)"), QStringLiteral("90"));
    enter(loads, QStringLiteral("LOInletTempText(1)"), QStringLiteral("34"));
    saveZones(loads, zoneFile());
    activate(design);
    EXPECT_EQ(shownInletRows(design), found);
    EXPECT_TRUE(design.ResultsMarkedStale());
    calculate(design);
    EXPECT_EQ(text(design, QStringLiteral("CAUnitInletLabel(0)")), "90.0");
    EXPECT_EQ(text(design, QStringLiteral("CAUnitInletLabel(1)")), "34.0");
    EXPECT_FALSE(design.ResultsMarkedStale());
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ResultsInletsTest,
                         ::testing::Values(DesignKind::Borehole, DesignKind::Horizontal,
                                           DesignKind::SurfaceWater),
                         [](const ::testing::TestParamInfo<DesignKind>& info) {
                             return std::string(app_tests::NewCommand(info.param));
                         });

}  // namespace
