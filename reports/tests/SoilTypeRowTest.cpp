// The soil row of the residential project reports as a user meets it: soil values typed in the
// commercial view that match no preset leave the soil list naming none, and the report prints
// the values the sizing uses; a soil picked from the list is named by the list and the report.
#include <QAction>

#include "design/horizontal/frmHZDesign.h"
#include "reports/tests/DesignReportFixture.h"

namespace reports {
namespace {

class SoilTypeRowTest : public testing::DesignReportTest {
protected:
    DesignWindow& newDesignOf(const char* command) {
        if (std::string(command) == "NewHorizontal") return newDesign<frmHZDesign>(command);
        return newDesign<frmBHDesign>(command);
    }

    // The residential report's text after "Soil Type ", up to the end of its line.
    std::string printedSoil(DesignWindow& w) {
        const auto text = print(w, 0);
        if (!text) return "no report";
        const std::string row = "Soil Type ";
        const size_t at = text->find(row);
        if (at == std::string::npos) return "no soil row";
        const size_t from = at + row.size();
        return text->substr(from, text->find('\n', from) - from);
    }
};

TEST_F(SoilTypeRowTest, TypedValuesAreNamedByNoSoilAndPrintedAsTheyAreUsed) {
    for (const char* command : {"NewBorehole", "NewHorizontal"}) {
        for (const bool metric : {false, true}) {
            SCOPED_TRACE(std::string(command) + (metric ? " metric" : " English"));
            DesignWindow& w = newDesignOf(command);
            if (metric != w.MetricCheck()->isChecked()) main().Metric()->trigger();
            enter(w, "SOThermalConductivityText", metric ? "2.51" : "1.45");
            enter(w, "SOThermalDiffusivityText", metric ? "0.079" : "0.85");
            const std::string conductivity = shownText(w, "SOThermalConductivityText") + " " +
                                             shownText(w, "SOThermalConductivityUnitsLabel");
            const std::string diffusivity = shownText(w, "SOThermalDiffusivityText") + " " +
                                            shownText(w, "SOThermalDiffusivityUnitsLabel");

            main().mnuResidential()->trigger();
            EXPECT_EQ(shownText(w, "SOSoilTypeCombo"), "");
            // The report's value box is narrow: the values may take two lines.
            const std::string printed = printedSoil(w);
            EXPECT_EQ(printed.rfind(conductivity + ",", 0), 0u) << printed;
            EXPECT_EQ(printed.find("Heavy Soil"), std::string::npos) << printed;
            const auto text = print(w, 0);
            ASSERT_TRUE(text.has_value());
            EXPECT_NE(text->find(diffusivity), std::string::npos);

            pick(w, "SOSoilTypeCombo", "Dense Rock");
            EXPECT_EQ(printedSoil(w), "Dense Rock");
            main().mnuCommercial()->trigger();
        }
    }
    EXPECT_TRUE(messageTexts().empty());
}

}  // namespace
}  // namespace reports
