// The length the change-limit message of the fixed-length mode names, typed back into the
// borehole length box as the user reads it: a house zone on a tight field whose ground the
// fixed length changes beyond 20 F, in both methods and both unit systems.
#include <QRegularExpression>

#include "design/borehole/tests/BoreholeWindowFixture.h"
#include "design/tests/OfficeZoneLoads.h"

namespace borehole_tests {
namespace {

class ChangeLimitLengthTest : public design_tests::LoopTemperatureTest<BoreholeWindowTest> {
protected:
    struct Named {
        QString change;  // the ground's change as the message shows it, sign and unit; none
                         // where the design is refused
        QString length;  // the bore length it names, as shown
    };

    // A new fixed-length design linked to `zone` on 5 x 2 bores 3 ft apart in 62 F ground, in
    // metric where asked, `lengthABore` typed in its units.
    frmBHDesign& fixedLengthDesign(const OneZone& zone, const char* lengthABore, bool gFunction,
                                   bool metric) {
        typeOneZone(zone);
        frmBHDesign& w = newWindow();
        click("mnuLink");
        if (gFunction) clickOn(w, "CAGFunctionCheck");
        clickOn(w, "PAFixedLengthModeCheck");
        for (const auto& [box, value] : Field("5", "2", "3", {{"SOGroundTempText", "62"}})) {
            enter(w, QString::fromLatin1(box), QString::fromLatin1(value));
        }
        if (metric) clickOn(w, "MetricCheck");
        enter(w, "PASeparationText(3)", QString::fromLatin1(lengthABore));
        return w;
    }

    // The one message a Calculate shows, with the length it names; nothing where it shows
    // none. Typed-in units whose inlet would lie past what the boxes take are refused, the
    // message naming the length that carries the loads and no change.
    std::optional<Named> calculateForMessage(frmBHDesign& w) {
        dialogs.messages.clear();
        calculate(w);
        const std::vector<QString> said = messageTexts();
        if (said.empty()) return std::nullopt;
        EXPECT_EQ(said.size(), 1u);
        static const QRegularExpression changed(
            QStringLiteral("change of ([+-][0-9.]+ °[FC]) .* of ([0-9,.]+) (ft|m) holds"));
        static const QRegularExpression carried(
            QStringLiteral("cannot carry the loads at any inlet.* of ([0-9,.]+) (ft|m) carries"));
        if (const QRegularExpressionMatch found = changed.match(said[0]); found.hasMatch()) {
            return Named{found.captured(1), found.captured(2)};
        }
        const QRegularExpressionMatch found = carried.match(said[0]);
        EXPECT_TRUE(found.hasMatch()) << said[0].toStdString();
        return Named{QString(), found.captured(1)};
    }
};

// The named length, typed back as shown, gives no message, and the box shows it as typed; one
// place shorter gives the message again: at 20 ft the line source's true length is 21.35 ft,
// named 21.4 where 21.3 would miss the limit.
TEST_F(ChangeLimitLengthTest, TheLengthNamedHoldsTheChangeWhenTypedBack) {
    const OneZone house{{"36", "30"}, {"800", "1500"}, {"36", "30"}, {"2.5", "2.2"}};
    const OneZone heatingHeavy{{"36", "60"}, {"200", "3000"}, {"36", "60"}, {"2.5", "5"}};
    struct Case {
        const char* what;
        const OneZone& zone;
        const char* lengthABore;
        bool gFunction;
        bool metric;
        const char* named;  // nullptr: whatever it names
    };
    const Case cases[] = {
        {"line source", house, "20", false, false, "21.4"},
        {"line source, metric", house, "6", false, true, "6.6"},
        {"g-function", heatingHeavy, "290.7", true, false, nullptr},
        {"g-function, metric", heatingHeavy, "88.6", true, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmBHDesign& w = fixedLengthDesign(c.zone, c.lengthABore, c.gFunction, c.metric);
        const std::optional<Named> first = calculateForMessage(w);
        ASSERT_TRUE(first);
        if (c.named != nullptr) {
            EXPECT_EQ(first->length, QString::fromLatin1(c.named));
        }
        enter(w, "PASeparationText(3)", first->length);
        EXPECT_FALSE(calculateForMessage(w)) << first->length.toStdString();
        EXPECT_EQ(text(w, "PASeparationText(2)"), first->length);
        EXPECT_EQ(text(w, "CABoreholeLengthLabel(1)"), first->length);
        // The least that holds: one place shorter does not.
        enter(w, "PASeparationText(3)", QString::number(first->length.toDouble() - 0.1, 'f', 1));
        EXPECT_TRUE(calculateForMessage(w));
        closeAnswering(w, {platform::Answer::No});
    }
}

// A length a hair short of the one named changes the ground a hair beyond the limit: the
// message shows the change with the places that tell it from the limit.
TEST_F(ChangeLimitLengthTest, AChangeJustPastTheLimitShowsHowFarPast) {
    const OneZone house{{"36", "30"}, {"800", "1500"}, {"36", "30"}, {"2.5", "2.2"}};
    struct Case {
        const char* lengthABore;
        bool metric;
        const char* change;
    };
    // 21.35 ft holds the change to 20 F (11.1 C): 21.3 ft warms it 20.04 F, 6.5 m 11.12 C.
    for (const Case& c : {Case{"21.3", false, "+20.04 °F"}, Case{"6.5", true, "+11.12 °C"}}) {
        SCOPED_TRACE(c.lengthABore);
        frmBHDesign& w = fixedLengthDesign(house, c.lengthABore, false, c.metric);
        const std::optional<Named> said = calculateForMessage(w);
        ASSERT_TRUE(said);
        EXPECT_EQ(said->change, QString::fromUtf8(c.change));
        closeAnswering(w, {platform::Answer::No});
    }
}

}  // namespace
}  // namespace borehole_tests
