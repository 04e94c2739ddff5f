/*
 * Checks the captions of a loads window as lists of control names and texts, without building a
 * window. LoadsPanelCaptions gives the fixed captions of a form and LoadsPanelUnitCaptions those
 * that depend on the unit system; TextOf then looks a control up and takes the text written last.
 * Both lists can hold LOSummaryLabel(2), so the unit captions have to be applied after the fixed
 * ones for a metric heading to remain.
 */
#include <gtest/gtest.h>

#include "LoadsTestSupport.h"
#include "loads/LoadsPanelCaptions.h"

namespace {

using namespace modLoads;
using loads_tests::TableText;
using loads_tests::TextOf;

TEST(LoadsPanelCaptionsTest, TheAverageBlockLoadsWindowGetsTheCommonCaptionsOnly) {
    const PanelTexts texts = LoadsPanelCaptions(LoadsForm::frmAvgBlock, TableText);
    EXPECT_EQ(TextOf(texts, "LOLoadsLabel(0)"), "Reference Label:");
    EXPECT_EQ(TextOf(texts, "LOLoadsLabel(1)"), "Annual Eqivalent Full-Load Hours:");
    EXPECT_EQ(TextOf(texts, "LODetailsLabel(8)"), "EWT:");
    EXPECT_EQ(TextOf(texts, "LOTimeOfDayLabel(4)"), "8 p.m. - 8 a.m.");
    EXPECT_EQ(TextOf(texts, "LOImportCommand", TextKind::kToolTip), "Import Loads");
    // A name that ends in an open parenthesis bars a whole control array. LODetailsLabel(6) bars
    // one member, because this window does get LODetailsLabel(8).
    for (const ControlText& text : texts) {
        for (const char* zoneManagerOnly :
             {"LOCopyCommand", "LOAutoSelectCommand", "LOSummaryLabel(", "LOTopLabel(",
              "LONumberOfUnitsLabel(", "LODetailsLabel(6)"}) {
            // A search backwards from position 0 can match at the start of the name and nowhere
            // else, which makes this a prefix test.
            EXPECT_EQ(text.control.rfind(zoneManagerOnly, 0), std::string::npos) << text.control;
        }
    }
}

TEST(LoadsPanelCaptionsTest, TheZoneManagerGetsItsOwnCaptionsAndToolTips) {
    const PanelTexts texts = LoadsPanelCaptions(LoadsForm::frmZoneManage, TableText);
    EXPECT_EQ(TextOf(texts, "LOPeakLoadPeriodLabel(2)"), "Peak Load Period:");
    EXPECT_EQ(TextOf(texts, "LOSummaryLabel(11)"), "COP/");
    EXPECT_EQ(TextOf(texts, "LOSummaryLabel(12)"), "EER");
    EXPECT_EQ(TextOf(texts, "LOSummaryLabel(2)"), "Design Day Loads (kBtu/Hr)");
    EXPECT_EQ(TextOf(texts, "LORenumberCommand", TextKind::kToolTip), "Renumber the Zones");
    EXPECT_EQ(TextOf(texts, "LOCustomPumpCheck"), "Custom Pump");
}

TEST(LoadsPanelCaptionsTest, UnitCaptionsForEachUnitSystem) {
    struct Case {
        const char* control;
        const char* metric;
        const char* english;
    };
    // The degree sign is written as its two UTF-8 bytes and kept apart from the letter, because C
    // and F are hex digits and would otherwise be taken into the escape.
    const Case cases[] = {
        {"LOSpecLabel(0)", "Capacity (kW)", "Capacity (kBtu/Hr)"},
        {"LOSpecLabel(2)", "COP", "EER/COP"},
        {"LOSpecLabel(3)", "Flow Rate (L/min)", "Flow Rate (gpm)"},
        {"LOGainsLabel(3)", "( kW )", "(kBtu/Hr)"},
        {"LOInletLoadsUnitsLabel(3)",
         "\xC2\xB0"
         "C",
         "\xC2\xB0"
         "F"},
        {"LOInletLoadsUnitsLabel(5)", "L/min", "gpm"},
        {"LOInletLoadsUnitsLabel(6)", "L/s", "CFM"},
        {"LOPumpCOPLabel(2)", "Heat Pump COP:", "Heat Pump EER/COP:"},
        {"LOSummaryLabel(8)", "( kW )", "(kBtu/Hr)"},
    };
    const PanelTexts metric =
        LoadsPanelUnitCaptions(LoadsForm::frmZoneManage, true, false, TableText);
    const PanelTexts english =
        LoadsPanelUnitCaptions(LoadsForm::frmZoneManage, false, false, TableText);
    for (const Case& c : cases) {
        EXPECT_EQ(TextOf(metric, c.control), c.metric) << c.control;
        EXPECT_EQ(TextOf(english, c.control), c.english) << c.control;
    }
    // "Power (kW)" is not a unit caption: it stays as the captions set it.
    EXPECT_EQ(TextOf(metric, "LOSpecLabel(1)"), "<none>");
    // The average block window has no unit caption for this flow rate, where the zone manager's
    // metric list has L/min.
    EXPECT_EQ(TextOf(LoadsPanelUnitCaptions(LoadsForm::frmAvgBlock, true, false, TableText),
                     "LOInletLoadsUnitsLabel(5)"),
              "<none>");
}

TEST(LoadsPanelCaptionsTest, TheResidentialSummaryHeadsMaximumLoads) {
    // The first flag sets the unit in the heading, the second its wording for the residential
    // view.
    EXPECT_EQ(TextOf(LoadsPanelUnitCaptions(LoadsForm::frmZoneManage, true, true, TableText),
                     "LOSummaryLabel(2)"),
              "Maximum Loads ( kW )");
    EXPECT_EQ(TextOf(LoadsPanelUnitCaptions(LoadsForm::frmZoneManage, false, false, TableText),
                     "LOSummaryLabel(2)"),
              "Design Day Loads (kBtu/Hr)");
}

}  // namespace
