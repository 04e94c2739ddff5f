// What the user types stays as typed until the box is left, and a value acts as 0 only where
// the box shows it as 0: the rules of a box (least value, range, reset) show when it is left.
#include <QSpinBox>

#include "design/horizontal/tests/HorizontalWindowFixture.h"

namespace horizontal_tests {
namespace {

TEST_F(HorizontalWindowTest, TypedEntriesKeepTheirKeysUntilTheBoxIsLeft) {
    frmHZDesign& w = newWindow();
    const struct {
        const char* box;
        const char* keys;
        int row;  // of the trench layout; -1 for the heating extreme day, -2 the ground
        double stored;
        const char* left;  // what the box shows once left
    } cases[] = {
        // 2500 on the way to 25000 lies out of the year: the day takes its reset, which shows
        // once the box is left, and the last key stays with what was typed.
        {"SODayText(1)", "25000", -1, 34, "34"},
        // 0.15 ft shows as 0.2 ft: a separation, not the 0 whose rule is 15 ft.
        {"PASeparationText(0)", "0.15", 0, 0.15, "0.15"},
        // 0.04 ft shows as 0.0 ft and 0.01 m: the 0 it shows, which leaving makes 15 ft.
        {"PASeparationText(0)", "0.04", 0, 15, "15.0"},
        // 0.004 F shows as 0.0, the 0 that is freezing.
        {"SOGroundTempText", "0.004", -2, 32, "32.0"},
        // "1e" is no number: the ground temperature takes it as 0, which is freezing too.
        {"SOGroundTempText", "1e", -2, 32, "32.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.keys);
        const auto stored = [&] {
            if (c.row == -2) return w.design().groundTemp;
            return c.row >= 0 ? w.design().trenchLayout[static_cast<std::size_t>(c.row)]
                              : double(w.design().extremeDay[1]);
        };
        typeKeys(w, c.box, c.keys);
        EXPECT_EQ(text(w, c.box), c.keys);
        leave(w, c.box);
        EXPECT_EQ(text(w, c.box), c.left);
        EXPECT_DOUBLE_EQ(stored(), c.stored);
    }
}

// The trench count ends the same typed key by key or pasted, with the focus in the trench box or
// in either trench up-down (whose keys count as the box's) and left by Tab: a fraction is the
// whole count it rounds to, a count past 16 bits keeps the count from before (1e3 on the way to
// 1e308 held 1,000 trenches), one past the trench range takes its reset, and both trench boxes
// and the up-downs show the count used.
TEST_F(HorizontalWindowTest, TheTrenchCountEndsTheSameTypedOrPastedInItsBoxOrUpDowns) {
    frmHZDesign& w = newWindow();
    const struct {
        const char* text;
        int16_t trenches;
    } cases[] = {{"2.5", 2},   {"40000", 2}, {"1e308", 2}, {"-40000", 2},
                 {"25000", 1}, {"12", 12},   {"1e400", 12}};
    for (const char* name :
         {"PASeparationText(6)", "PAConfigurationUpDown(0)", "PAConfigurationUpDown(2)"}) {
        auto* upDown = w.findChild<QSpinBox*>(QString::fromLatin1(name));
        QLineEdit& entry = upDown != nullptr ? *upDown->findChild<QLineEdit*>()
                                             : box(w, QString::fromLatin1(name));
        for (const auto& c : cases) {
            for (const bool typed : {true, false}) {
                SCOPED_TRACE(std::string(name) + " " + c.text + (typed ? " typed" : " pasted"));
                if (typed) {
                    platform::testing::TypeKeys(entry, QString::fromLatin1(c.text));
                } else {
                    platform::testing::PasteText(entry, QString::fromLatin1(c.text));
                }
                ASSERT_TRUE(entry.hasFocus());
                platform::testing::PressTab(upDown != nullptr ? static_cast<QWidget&>(*upDown)
                                                              : entry);
                ASSERT_FALSE(entry.hasFocus());
                EXPECT_EQ(w.design().trenchCount, c.trenches);
                for (const char* shown : {"PASeparationText(6)", "PASeparationText(7)"}) {
                    EXPECT_EQ(text(w, QString::fromLatin1(shown)), QString::number(c.trenches));
                }
                for (const char* shown : {"PAConfigurationUpDown(0)", "PAConfigurationUpDown(2)"}) {
                    EXPECT_EQ(control<QSpinBox>(w, QString::fromLatin1(shown)).value(), c.trenches);
                }
            }
        }
    }
}

// The pipe count ends the same typed key by key into its up-down or pasted, and left by Tab: a
// fraction is the whole count it rounds to, and a count below one layer or above the most pipes
// a trench holds is the count of whole layers nearest it; the count shows beside the up-down and
// in it, and the design uses it.
TEST_F(HorizontalWindowTest, ThePipeCountEndsTheSameTypedOrPastedIntoItsUpDown) {
    frmHZDesign& w = newWindow();
    ASSERT_EQ(w.design().configurationOption, 0);  // one column: every count is whole layers
    auto& upDown = control<QSpinBox>(w, QStringLiteral("PAConfigurationUpDown(1)"));
    QLineEdit& entry = *upDown.findChild<QLineEdit*>();
    const struct {
        const char* text;
        int16_t pipes;
    } cases[] = {{"2.5", 2}, {"3.5", 4}, {"-3", 1}, {"0", 1}, {"1e4", 24}, {"25000", 24}, {"6", 6}};
    for (const auto& c : cases) {
        for (const bool typed : {true, false}) {
            SCOPED_TRACE(std::string(c.text) + (typed ? " typed" : " pasted"));
            upDown.setValue(3);  // by its arrows
            ASSERT_EQ(w.design().pipesPerTrench, 3);
            if (typed) {
                platform::testing::TypeKeys(entry, QString::fromLatin1(c.text));
            } else {
                platform::testing::PasteText(entry, QString::fromLatin1(c.text));
            }
            ASSERT_TRUE(upDown.hasFocus());
            platform::testing::PressTab(upDown);
            ASSERT_FALSE(upDown.hasFocus());
            EXPECT_EQ(w.design().pipesPerTrench, c.pipes);
            EXPECT_EQ(upDown.value(), c.pipes);
            EXPECT_EQ(text(w, "PAInTrenchConfigurationLabel(3)"), QString::number(c.pipes));
        }
    }
}

// A list entered and left without a key or a choice changes nothing: the pipe diameter, the
// pipe resistance and the fluid's specific heat typed before stay as typed.
TEST_F(HorizontalWindowTest, AListLeftWithoutAChoiceKeepsWhatWasTyped) {
    using Typed = TypedBox<frmHZDesign>;
    expectListsKeepTypedBoxes<frmHZDesign>(
        [this]() -> frmHZDesign& { return newWindow(); },
        {"PIPipeDiameterCombo", "PIPipeResistanceCombo(0)", "PIPipeResistanceCombo(1)",
         "FLFluidTypeCombo"},
        {Typed{"PIPipeDiameterText(0)", "1.42",
               [](frmHZDesign& w) { return w.design().pipeDiameter[0]; }},
         Typed{"PIPipeResistanceText", "0.15",
               [](frmHZDesign& w) { return w.design().pipeResistance; }},
         Typed{"FLSpecificHeatText", "0.9",
               [](frmHZDesign& w) { return w.design().specificHeat; }}});
}

}  // namespace
}  // namespace horizontal_tests
