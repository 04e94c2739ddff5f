// Visits to the finance window's boxes, lists and selectors as a user makes them, with the focus
// and the Tab key: a visit without a key or a choice changes nothing, and a list or a selector,
// once left, shows what the window uses.
#include <QLineEdit>
#include <QPushButton>

#include "finance/tests/FinanceWindowFixture.h"
#include "platform/testing/TypeKeys.h"

// Texts in failure messages as a user reads them.
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace {

using platform::testing::PassThrough;
using platform::testing::PressTab;

class VisitsTest : public FinanceWindowTest {
protected:
    void SetUp() override {
        FinanceWindowTest::SetUp();
        open();
    }
    void typeAndTab(const QString& name, const QString& keys) {
        typeKeys(name, keys);
        PressTab(box(name));
    }
    // Keys typed into the text of a list, which is left with Tab.
    void typeIntoList(const QString& name, const QString& keys) {
        QComboBox& list = combo(name);
        platform::testing::TypeKeys(*list.lineEdit(), keys);
        ASSERT_TRUE(list.hasFocus());
        PressTab(list);
        ASSERT_FALSE(list.hasFocus());
    }
    QStringList listNames() {
        QStringList names;
        for (const QComboBox* list : finance().findChildren<QComboBox*>()) {
            names << list->objectName();
        }
        return names;
    }
};

// The hybrid hours a user typed stay through a visit to the geothermal hours without a key, and
// the costs with them; geothermal hours typed or pasted are the hybrid hours too.
TEST_F(VisitsTest, AVisitToTheGeothermalHoursKeepsTheHybridHoursTyped) {
    typeAndTab(QStringLiteral("txtGeoEqvFullLoadHours(0)"), "1000");
    typeAndTab(QStringLiteral("txtGeoEqvFullLoadHours(1)"), "1500");
    for (const int mode : {1, 0}) {
        SCOPED_TRACE(mode);
        const QString geo = QStringLiteral("txtGeoEqvFullLoadHours(%1)").arg(mode);
        const QString hybrid = QStringLiteral("txtHybridEqvFullLoadHours(%1)").arg(mode);
        // A unit of 24 kBtu/h, 2 kW and 500 h beside a geothermal system of 1,000 and 1,500 h.
        typeAndTab(QStringLiteral("txtHybridInstalledCapacity(%1)").arg(mode), "24");
        typeAndTab(QStringLiteral("txtHybridAdditionalPower(%1)").arg(mode), "2");
        typeAndTab(hybrid, "500");
        calculate();
        const QString cost = text("lblGeothermalCosts(11)");
        PassThrough(box(geo));
        ASSERT_FALSE(box(geo).hasFocus());
        EXPECT_EQ(shown(hybrid), "500");
        EXPECT_EQ(model().hybridSystem.eqvFullLoadHours[mode], 500);
        calculate();
        EXPECT_EQ(text("lblGeothermalCosts(11)"), cost);

        typeAndTab(geo, "1200");
        EXPECT_EQ(shown(hybrid), "1200");
        EXPECT_EQ(model().hybridSystem.eqvFullLoadHours[mode], 1200);
        platform::testing::PasteText(box(geo), "1300");
        PressTab(box(geo));
        EXPECT_EQ(shown(hybrid), "1300");
        EXPECT_EQ(model().hybridSystem.eqvFullLoadHours[mode], 1300);
    }
}

// Each of the window's lists entered and left without a key or a choice chooses nothing: Save
// stays off, and the boxes a choice rewrites keep every place typed.
TEST_F(VisitsTest, AListLeftWithoutAChoiceChangesNothing) {
    const struct {
        const char* box;
        const char* keys;
    } typed[] = {{"txtInflationRate(1)", "3.25"},
                 {"txtAltUnitEfficiency(0)", "11.05"},
                 {"txtAltUnitEfficiency(1)", "88.25"},
                 {"txtMechanicalRoom(2)", "11000.5"},
                 {"txtEquipmentCosts(0)", "5.555"}};
    for (const auto& entry : typed) typeAndTab(entry.box, entry.keys);
    const double inflation = model().utility[model().currentUtility].inflationRate;
    const QStringList lists = listNames();
    EXPECT_EQ(lists.size(), 11);
    for (const QString& name : lists) {
        SCOPED_TRACE(name.toStdString());
        control<QPushButton>(QStringLiteral("FISaveCommand")).setEnabled(false);
        const QString shownBefore = combo(name).currentText();
        PassThrough(combo(name));
        ASSERT_FALSE(combo(name).hasFocus());
        EXPECT_FALSE(saveEnabled());
        EXPECT_EQ(combo(name).currentText(), shownBefore);
        for (const auto& entry : typed) EXPECT_EQ(shown(entry.box), entry.keys) << entry.box;
        EXPECT_EQ(model().utility[model().currentUtility].inflationRate, inflation);
    }
    // Nor does a list choose when the window loses the activation in the middle of the visit.
    QWidget elsewhere;  // another program's window
    elsewhere.show();
    QComboBox& rates = combo(QStringLiteral("cbxEnergyInflationRate"));
    control<QPushButton>(QStringLiteral("FISaveCommand")).setEnabled(false);
    platform::testing::BringUp(rates);
    rates.setFocus(Qt::TabFocusReason);
    QApplication::setActiveWindow(&elsewhere);
    ASSERT_FALSE(rates.hasFocus());
    QApplication::setActiveWindow(rates.window());
    ASSERT_TRUE(rates.hasFocus());
    PressTab(rates);
    EXPECT_FALSE(saveEnabled());
    EXPECT_EQ(shown(QStringLiteral("txtInflationRate(1)")), "3.25");
}

// A list left with a text that names none of its entries shows the entry the window keeps; a
// text that names one chooses it.
TEST_F(VisitsTest, AListLeftWithATextOfNoEntryShowsTheEntryKept) {
    for (const QString& name : listNames()) {
        SCOPED_TRACE(name.toStdString());
        const QString kept = combo(name).currentText();
        typeIntoList(name, QStringLiteral("1500"));
        EXPECT_EQ(combo(name).currentText(), kept);
    }
    EXPECT_EQ(combo(QStringLiteral("cbxAltFuelType(1)")).currentText(), "Electricity");
    EXPECT_EQ(model().alternateSystem[0].fuelType[1], "Electricity");

    typeIntoList(QStringLiteral("cbxEnergyInflationRate"), QStringLiteral("Propane"));
    EXPECT_EQ(combo(QStringLiteral("cbxEnergyInflationRate")).currentText(), "Propane");
    EXPECT_EQ(model().currentUtility, 3);
    // Typed again, and then "1500": the list shows the entry chosen last.
    typeIntoList(QStringLiteral("cbxEnergyInflationRate"), QStringLiteral("1500"));
    EXPECT_EQ(combo(QStringLiteral("cbxEnergyInflationRate")).currentText(), "Propane");
}

// Keys typed into a selector choose the system they count, as a count box reads its keys, and
// end the same pasted: a fraction is its whole system, a count past the systems or a text that
// is no number keeps the system from before. Once left, the selector and its number show the
// system shown.
TEST_F(VisitsTest, ASelectorTypedOrPastedShowsTheSystemItChose) {
    const struct {
        const char* text;
        int system;
    } cases[] = {{"2.5", 2}, {"3.5", 4}, {"5", 5},   {"25000", 3}, {"0", 3},
                 {"-3", 3},  {"1e4", 3}, {"x", 3},   {"1e400", 3}, {"6", 3}};
    for (int index = 0; index <= 1; ++index) {
        QSpinBox& selector = control<QSpinBox>(QStringLiteral("updCurrentSystem(%1)").arg(index));
        QLineEdit& entry = *selector.findChild<QLineEdit*>();
        for (const auto& c : cases) {
            for (const bool typed : {true, false}) {
                SCOPED_TRACE(std::to_string(index) + " " + c.text + (typed ? " typed" : " pasted"));
                selector.setValue(3);  // by its arrows
                ASSERT_EQ(model().currentAlternateSystem, 2);
                if (typed) {
                    platform::testing::TypeKeys(entry, QString::fromLatin1(c.text));
                } else {
                    platform::testing::PasteText(entry, QString::fromLatin1(c.text));
                }
                ASSERT_TRUE(selector.hasFocus());
                PressTab(selector);
                ASSERT_FALSE(selector.hasFocus());
                EXPECT_EQ(model().currentAlternateSystem + 1, c.system);
                EXPECT_EQ(selector.value(), c.system);
                EXPECT_EQ(entry.text(), QString::number(c.system));
                EXPECT_EQ(text(QStringLiteral("lblCurrentSystem(%1)").arg(index)),
                          QString::number(c.system));
            }
        }
    }
}

}  // namespace
