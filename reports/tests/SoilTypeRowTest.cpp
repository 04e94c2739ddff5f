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

    // The residential report's text after "Soil Type ", to the end of its line and the line
    // after it (the report's value box is narrow: the values may wrap), without blanks.
    std::string printedSoil(DesignWindow& w) {
        const auto text = print(w, 0);
        if (!text) return "no report";
        const std::string row = "Soil Type ";
        const size_t at = text->find(row);
        if (at == std::string::npos) return "no soil row";
        const size_t from = at + row.size();
        const size_t lineEnd = text->find('\n', from);
        return WithoutBlanks(text->substr(from, text->find('\n', lineEnd + 1) - from));
    }

    static std::string WithoutBlanks(std::string text) {
        std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
        return text;
    }
};

TEST_F(SoilTypeRowTest, TypedValuesAreNamedByNoSoilAndPrintedAsTheyAreUsed) {
    for (const char* command : {"NewBorehole", "NewHorizontal"}) {
        for (const bool metric : {false, true}) {
            SCOPED_TRACE(std::string(command) + (metric ? " metric" : " English"));
            DesignWindow& w = newDesignOf(command);
            (metric ? main().Metric() : main().English())->trigger();
            enter(w, "SOThermalConductivityText", metric ? "2.51" : "1.45");
            enter(w, "SOThermalDiffusivityText", metric ? "0.079" : "0.85");

            main().mnuResidential()->trigger();
            EXPECT_EQ(shownText(w, "SOSoilTypeCombo"), "");
            // The values as the soil page shows them, which the sizing uses.
            const std::string values = WithoutBlanks(
                shownText(w, "SOThermalConductivityText") +
                shownText(w, "SOThermalConductivityUnitsLabel") + "," +
                shownText(w, "SOThermalDiffusivityText") +
                shownText(w, "SOThermalDiffusivityUnitsLabel"));
            EXPECT_EQ(printedSoil(w).rfind(values, 0), 0u) << values;

            pick(w, "SOSoilTypeCombo", "Dense Rock");
            EXPECT_EQ(printedSoil(w).rfind("DenseRock", 0), 0u);
            main().mnuCommercial()->trigger();
        }
    }
    EXPECT_TRUE(messageTexts().empty());
}

}  // namespace
}  // namespace reports
