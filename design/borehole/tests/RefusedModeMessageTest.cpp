// A fixed length at which no inlet the boxes take lets a mode's units and the ground agree, as a
// designer meets it: one zone of typed-in units on a tight field, far too short a bore. The
// refused mode gets one message, which names no change of the ground and no inlet shown, names
// the least length that carries the loads and says why the other mode's rows are empty; typed
// back, that length sizes the design without a word, and one place shorter does not.
#include <QRegularExpression>

#include "design/borehole/tests/BoreholeWindowFixture.h"
#include "design/tests/OfficeZoneLoads.h"

namespace borehole_tests {
namespace {

class RefusedModeMessageTest : public design_tests::LoopTemperatureTest<BoreholeWindowTest> {
protected:
    struct Press {
        const char* what;
        OneZone zone;
        const char* across;
        const char* separation;
        bool metric;
        const char* lengthABore;
        int refused;  // the mode refused
    };

    // A new fixed-length design linked to `zone` on a square field, in metric where asked,
    // `lengthABore` typed in its units.
    frmBHDesign& fixedLengthDesign(const Press& press) {
        typeOneZone(press.zone);
        frmBHDesign& w = newWindow();
        click("mnuLink");
        clickOn(w, "PAFixedLengthModeCheck");
        for (const auto& [box, value] : Field(press.across, press.across, press.separation, {})) {
            enter(w, QString::fromLatin1(box), QString::fromLatin1(value));
        }
        if (press.metric) clickOn(w, "MetricCheck");
        enter(w, "PASeparationText(3)", QString::fromLatin1(press.lengthABore));
        return w;
    }

    // The messages of a Calculate, but the one that the heating units (30 kBtu/h for a 36
    // kBtu/h load) cannot carry the peak, which holds at any length.
    std::vector<QString> calculateForMessages(frmBHDesign& w) {
        dialogs.messages.clear();
        calculate(w);
        return messageTextsBesideUnitCapacity();
    }

    static std::string joined(const std::vector<QString>& said) {
        std::string all;
        for (const QString& message : said) all += "\n\"" + message.toStdString() + '"';
        return all;
    }

    static QString modeName(int mode) {
        return modResource::ResourceQText(mode == 1 ? 2840 : 2839);
    }

    // Both modes show an inlet, and each change shown lies within the limit.
    void expectSolved(const frmBHDesign& w, bool metric) {
        for (int mode = 0; mode <= 1; ++mode) {
            const auto label = [&](const char* name) {
                return text(w, QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(mode));
            };
            EXPECT_FALSE(label("CAUnitInletLabel").isEmpty()) << mode;
            EXPECT_LE(std::abs(label("CASoilTempChangeLabel").toDouble()),
                      metric ? 20.0 * 5 / 9 : 20.0)
                << mode;
        }
    }
};

// The presses: heating refused (12 / 36 kBtu/h) and cooling refused (36 / 12), in feet
// and in metres, with a ground change at the fixed length far past any a ground can have.
TEST_F(RefusedModeMessageTest, ARefusedModeGetsOneMessageNamingTheLengthThatCarriesIt) {
    const OneZone heating{{"12", "36"}, {"500", "2500"}, {"40", "30"}, {"2.8", "2.4"}};
    const OneZone cooling{{"36", "12"}, {"2500", "500"}, {"40", "30"}, {"2.8", "2.4"}};
    const Press presses[] = {
        {"heating, 3 x 3 at 5 ft, 20 ft", heating, "3", "5", false, "20", 1},
        {"heating, 3 x 3 at 1.5 ft, 6.1 m", heating, "3", "1.5", true, "6.1", 1},
        {"cooling, 4 x 4 at 5 ft, 20 ft", cooling, "4", "5", false, "20", 0},
        {"cooling, 4 x 4 at 5 ft, 6.1 m", cooling, "4", "5", true, "6.1", 0},
    };
    static const QRegularExpression named(
        QStringLiteral("A length a bore of ([0-9.]+) (ft|m) carries the loads"));
    for (const Press& press : presses) {
        SCOPED_TRACE(press.what);
        frmBHDesign& w = fixedLengthDesign(press);
        const std::vector<QString> said = calculateForMessages(w);
        ASSERT_EQ(said.size(), 1u) << joined(said);
        const QString& message = said[0];
        EXPECT_TRUE(message.startsWith(modeName(press.refused) +
                                       QStringLiteral(" at the fixed length: the fixed length "
                                                      "cannot carry the loads")))
            << message.toStdString();
        EXPECT_FALSE(message.contains(QStringLiteral("change of"))) << message.toStdString();
        EXPECT_FALSE(message.contains(QStringLiteral("temperatures shown")))
            << message.toStdString();
        EXPECT_TRUE(message.contains(modeName(1 - press.refused) +
                                     QStringLiteral(" shows no inlet temperature")))
            << message.toStdString();
        for (int mode = 0; mode <= 1; ++mode) {
            EXPECT_EQ(text(w, QStringLiteral("CAUnitInletLabel(%1)").arg(mode)), "") << mode;
        }
        const QRegularExpressionMatch found = named.match(message);
        ASSERT_TRUE(found.hasMatch()) << message.toStdString();
        EXPECT_EQ(found.captured(2), press.metric ? "m" : "ft");
        const QString length = found.captured(1);
        EXPECT_GT(length.toDouble(), QString::fromLatin1(press.lengthABore).toDouble());

        // Typed back it carries the loads without a word; one place shorter it does not.
        enter(w, "PASeparationText(3)", length);
        const std::vector<QString> typedBack = calculateForMessages(w);
        EXPECT_TRUE(typedBack.empty()) << length.toStdString() << joined(typedBack);
        EXPECT_EQ(text(w, "CABoreholeLengthLabel(0)"), length);
        expectSolved(w, press.metric);
        const QString shorter = QString::number(length.toDouble() - 0.1, 'f', 1);
        enter(w, "PASeparationText(3)", shorter);
        const std::vector<QString> shorterSaid = calculateForMessages(w);
        EXPECT_EQ(shorterSaid.size(), 1u) << shorter.toStdString() << joined(shorterSaid);
        closeAnswering(w, {platform::Answer::No});
    }
}

}  // namespace
}  // namespace borehole_tests
