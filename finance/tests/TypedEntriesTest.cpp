// Typing key by key into the finance window's boxes: what was typed stays as typed until the
// box is left, where its rules (least value, range, reset) show; and a value acts as 0 only
// where its box shows it as 0 in the unit system it is shown in.
#include "finance/tests/FinanceWindowFixture.h"

namespace {

constexpr double kSquareFeetPerSquareMetre = 10.76;
constexpr double kKilowattsPerHorsepower = 0.74571;
constexpr double kPoundsPerKilogram = 2.2046225;
// gpm per ton in one L/s per kW.
constexpr double kGpmPerTonPerLitresPerKilowatt = 12 * 0.2931 / 0.063082;

class TypedEntriesTest : public FinanceWindowTest {
protected:
    void SetUp() override {
        FinanceWindowTest::SetUp();
        open();
    }
    struct Case {
        bool metric;
        const char* box;
        const char* keys;
        double (*stored)(const finance::FinanceModel&);
        double expected;
        const char* left;  // what the box shows once left; nullptr: the keys
    };
    void check(const Case& c) {
        SCOPED_TRACE(std::string(c.box) + " " + c.keys + (c.metric ? " metric" : ""));
        switchUnits(c.metric);
        typeKeys(c.box, c.keys);
        EXPECT_EQ(shown(c.box), c.keys);
        leave(c.box);
        EXPECT_EQ(shown(c.box), c.left != nullptr ? c.left : c.keys);
        EXPECT_NEAR(c.stored(model()), c.expected, std::abs(c.expected) * 1e-12);
    }
};

double FloorSpace(const finance::FinanceModel& m) { return m.floorSpace; }
double Years(const finance::FinanceModel& m) { return m.numberOfYears; }
double GeoCapacity(const finance::FinanceModel& m) { return m.geoSystem.installedCapacity[0]; }
double GeoCop(const finance::FinanceModel& m) { return m.geoSystem.unitEfficiency[0]; }
double GeoPower(const finance::FinanceModel& m) { return m.geoSystem.annualAdditionalPower[0]; }
double GeoPump(const finance::FinanceModel& m) { return m.geoSystem.circulationPumpPower[0]; }
double GeoArea(const finance::FinanceModel& m) { return m.geoSystem.installationArea[0]; }
double HybridWater(const finance::FinanceModel& m) { return m.hybridSystem.waterUsage[0]; }
double Emissions(const finance::FinanceModel& m) { return m.emissionsData.rate; }
double AltCapacity(const finance::FinanceModel& m) {
    return m.alternateSystem[m.currentAlternateSystem].installedCapacity[0];
}
double AltHeating(const finance::FinanceModel& m) {
    return m.alternateSystem[m.currentAlternateSystem].unitEfficiency[1];
}

// Each key reaches the box: the floor space's least value no longer rewrites the first digit
// of 10000 or 2500 as 0, and a reset waits for the box's leaving instead of taking the keys
// that follow.
TEST_F(TypedEntriesTest, ABoxKeepsItsKeysAndShowsItsRulesWhenLeft) {
    const Case cases[] = {
        {false, "txtMechanicalRoom(2)", "10000", FloorSpace, 10000, nullptr},
        {false, "txtMechanicalRoom(2)", "2500", FloorSpace, 2500, nullptr},
        // 0.45 m2 shows as 0 m2 but as 5 ft2: a floor space.
        {true, "txtMechanicalRoom(2)", "0.45", FloorSpace, 0.45 * kSquareFeetPerSquareMetre,
         nullptr},
        // 1000 on the way to 10000 years is out of range: the reset shows once left.
        {false, "txtYears", "10000", Years, 1, "1"},
        {true, "txtGeoInstalledCapacity(0)", "0.045", GeoCapacity, 0.045 / 0.2931, nullptr},
        {true, "txtGeoSeasonalEfficiency(0)", "0.045", GeoCop, 0.045, nullptr},
        // 0.045 kW shows as 0.0 kW wherever it is shown: the 0 it shows.
        {true, "txtGeoAdditionalPower(0)", "0.045", GeoPower, 0, "0.0"},
    };
    for (const Case& c : cases) check(c);
}

// Values that one of their box's displays shows are kept, in either unit system.
TEST_F(TypedEntriesTest, AValueActsAsZeroOnlyWhereItsBoxShowsZero) {
    const Case cases[] = {
        {false, "txtHybridWaterUsage(0)", "0.03", HybridWater, 0.03, nullptr},
        {true, "txtHybridWaterUsage(0)", "0.0040", HybridWater,
         0.0040 * kGpmPerTonPerLitresPerKilowatt, nullptr},
        {false, "txtEmissions(0)", "0.15", Emissions, 0.15, nullptr},
        {true, "txtEmissions(0)", "0.07", Emissions, 0.07 * kPoundsPerKilogram, nullptr},
        {false, "txtGeoCirculationPumpPower(0)", "0.06", GeoPump, 0.06 * kKilowattsPerHorsepower,
         nullptr},
        {true, "txtGeoCirculationPumpPower(0)", "0.04", GeoPump, 0.04, nullptr},
        {false, "txtAltInstalledCapacity(0)", "0.18", AltCapacity, 0.18, nullptr},
        {false, "txtGeoInstallationArea(0)", "0.55", GeoArea, 0.55, nullptr},
    };
    for (const Case& c : cases) check(c);
    pick("cbxAltEquipmentType(1)", "Boiler");
    check({false, "txtAltUnitEfficiency(1)", "4", AltHeating, 0.04, nullptr});
}

// The program's own floor space, typed back, costs what it cost.
TEST_F(TypedEntriesTest, TheDefaultFloorSpaceTypedBackCostsWhatItCost) {
    calculate();
    const QString lifecycle = text("lblGeothermalCosts(11)");
    typeKeys("txtMechanicalRoom(2)", "10000");
    leave("txtMechanicalRoom(2)");
    calculate();
    EXPECT_EQ(text("lblGeothermalCosts(11)"), lifecycle);
}

// The first key that changes a value leaves the project unsaved, before the box is left.
TEST_F(TypedEntriesTest, TheFirstKeyEnablesSave) {
    control<QPushButton>(QStringLiteral("FISaveCommand")).setEnabled(false);
    typeKeys("txtMechanicalRoom(2)", "7");
    EXPECT_TRUE(saveEnabled());
}

}  // namespace
