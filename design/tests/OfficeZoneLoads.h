// Inlet temperatures that the ground loop of a design kind cannot deliver, loops packed too
// tightly to be sized, and designs whose larger mode's length serves the other, as a user meets
// them:
// a new design linked to one office zone typed into the average block loads window (36 kBtu/h
// of cooling and 30 kBtu/h of heating in the first block, 1,000 and 1,500 equivalent full-load
// hours), an inlet or a separation entered, and Calculate.
#pragma once

#include <QColor>
#include <QPalette>
#include <QRegularExpression>
#include <QString>
#include <QWidget>
#include <array>
#include <cmath>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "design/DesignWindow.h"
#include "design/tests/DesignWindowDriving.h"
#include "loads/frmAvgBlock.h"
#include "shell/modResource.h"

namespace design_tests {

// Boxes of a design typed into, with their values.
using Typed = std::vector<std::pair<const char*, const char*>>;

// `Fixture` is a design kind's window test, whose newWindow() gives a new `Window`.
template <typename Fixture>
class LoopTemperatureTest : public Fixture {
protected:
    struct Case {
        int mode;                    // 0 cooling, 1 heating
        const char* inlet;           // typed into the mode's inlet box; with `typed`, a name
        const char* length;          // the mode's total length shown; nullptr: refused
        std::vector<QString> named;  // in the message of a refusal
        // Where not the mode's inlet: the boxes typed into and their values in place of
        // `inlet`, the refusal's text, whether the other mode shows no length either, and the value
        // that sizes both modes again in the last box typed.
        std::vector<std::pair<const char*, const char*>> typed{};
        int text = 0;
        bool bothRefused = false;
        const char* sizedAgain = nullptr;
    };

    // A design whose modes' annual loads differ widely: the larger mode's length serves the
    // other, which shows 0.0.
    struct Unbalanced {
        const char* what;
        const char* load[2];   // kBtu/h in the first block, cooling and heating
        const char* hours[2];  // equivalent full-load hours
        std::vector<std::pair<const char*, const char*>> typed;  // into the design's boxes
        int larger;
        // Before the boxes are typed into: what else the user does to the design.
        std::function<void(QWidget&)> arrange{};
    };

    void SetUp() override {
        Fixture::SetUp();
        // The loads window reads the pump catalogue.
        Fixture::LayOutExampleHouse();
        this->click("mnuAvgBlock");
        loads_ = this->main().NewFrmAvgBlock();
        if (loads_ == nullptr) throw std::runtime_error("no average block loads window");
        DesignWindowDriving::clickOn(*loads_, QStringLiteral("LONewCommand"));
        typeZone({"36", "30"}, {"1000", "1500"});
        for (const auto& [box, value] :
             {std::pair{"LOPowerText(0)", "3"}, {"LOPowerText(1)", "2.5"}}) {
            DesignWindowDriving::type(*loads_, QString::fromLatin1(box),
                                      QString::fromLatin1(value));
        }
    }

    // One zone as a designer enters it: the first block's loads and their full-load hours,
    // units of `capacity` kBtu/h drawing `power` kW, 7 days a week.
    struct OneZone {
        std::array<const char*, 2> load, hours;
        std::array<const char*, 2> capacity{"36", "36"};
        std::array<const char*, 2> power{"2.5", "2.5"};
    };
    // What a Calculate of a new design linked to that zone shows.
    struct Calculated {
        std::vector<QString> messages;
        std::array<double, 2> length{};  // total; -1 for a mode shown without one
        std::array<double, 2> change{};  // the soil's temperature change
        bool stale = false;
        std::array<bool, 2> governing{};
    };

    void typeOneZone(const OneZone& zone) {
        for (const auto& [box, value] : {std::pair{"LOGainsText(0)", zone.load[0]},
                                         {"LOGainsText(4)", zone.load[1]},
                                         {"LOHoursText(0)", zone.hours[0]},
                                         {"LOHoursText(1)", zone.hours[1]},
                                         {"LOCapacityText(0)", zone.capacity[0]},
                                         {"LOCapacityText(1)", zone.capacity[1]},
                                         {"LOPowerText(0)", zone.power[0]},
                                         {"LOPowerText(1)", zone.power[1]},
                                         {"LODaysperWeekText", "7"}}) {
            DesignWindowDriving::enter(*loads_, QString::fromLatin1(box),
                                       QString::fromLatin1(value));
        }
    }

    // A new design linked to `zone`, `arrange`d, the boxes typed, and Calculate.
    template <typename Window>
    Calculated calculateNew(const OneZone& zone, const Typed& typed,
                            const std::function<void(Window&)>& arrange = {}) {
        typeOneZone(zone);
        Window& w = this->newWindow();
        this->click("mnuLink");
        if (arrange) arrange(w);
        for (const auto& [box, value] : typed) {
            DesignWindowDriving::enter(w, QString::fromLatin1(box), QString::fromLatin1(value));
        }
        calculate(w);
        return shownBy(w);
    }

    // A design sized by `governing` without a word: its length, the other mode's own length or
    // 0.0 and no longer, each change shown no larger than `limit` in size.
    static void expectSizedBy(const Calculated& shown, int governing, double limit) {
        EXPECT_TRUE(shown.messages.empty())
            << (shown.messages.empty() ? "" : shown.messages[0].toStdString());
        EXPECT_FALSE(shown.stale);
        EXPECT_GT(shown.length[governing], 0);
        EXPECT_GE(shown.length[1 - governing], 0);
        EXPECT_LE(shown.length[1 - governing], shown.length[governing]);
        EXPECT_TRUE(shown.governing[governing]);
        EXPECT_FALSE(shown.governing[1 - governing]);
        for (int mode = 0; mode <= 1; ++mode) EXPECT_LE(std::abs(shown.change[mode]), limit);
    }
    // A design sized by either mode, or refused in one warning: every change it shows or names
    // no larger than `limit` in size.
    static void expectSizedOrRefusedWithin(const Calculated& shown, double limit) {
        if (shown.messages.empty()) {
            expectSizedBy(shown, shown.length[0] > shown.length[1] ? 0 : 1, limit);
            return;
        }
        ASSERT_EQ(shown.messages.size(), 1u);
        EXPECT_TRUE(shown.stale);
        static const QRegularExpression change(QStringLiteral("([+-][0-9,]+\\.[0-9]) °F"));
        for (const auto& found : change.globalMatch(shown.messages[0])) {
            const double named = found.captured(1).remove(QLatin1Char(',')).toDouble();
            EXPECT_LE(std::abs(named), limit) << shown.messages[0].toStdString();
        }
    }

    Calculated shownBy(const DesignWindow& w) {
        Calculated shown;
        shown.messages = this->messageTexts();
        shown.stale = w.ResultsMarkedStale();
        for (int mode = 0; mode <= 1; ++mode) {
            QString length =
                DesignWindowDriving::text(w, QStringLiteral("CATotalLengthLabel(%1)").arg(mode));
            shown.length[mode] = length.isEmpty() ? -1 : length.remove(QLatin1Char(',')).toDouble();
            shown.change[mode] =
                DesignWindowDriving::text(w, QStringLiteral("CASoilTempChangeLabel(%1)").arg(mode))
                    .remove(QLatin1Char(','))
                    .toDouble();
            shown.governing[mode] = head(w, mode) != kGreyed;
        }
        return shown;
    }

    // The zone's first-block loads, with units of that capacity, and its full-load hours.
    void typeZone(const std::array<const char*, 2>& load, const std::array<const char*, 2>& hours) {
        for (const auto& [box, value] : {std::pair{"LOGainsText(0)", load[0]},
                                         {"LOGainsText(4)", load[1]},
                                         {"LOHoursText(0)", hours[0]},
                                         {"LOHoursText(1)", hours[1]},
                                         {"LOCapacityText(0)", load[0]},
                                         {"LOCapacityText(1)", load[1]}}) {
            DesignWindowDriving::type(*loads_, QString::fromLatin1(box),
                                      QString::fromLatin1(value));
        }
    }

    // Each case on a new design linked to the zone: Calculate sizes it by the larger mode without
    // a word, shows 0.0 for the other, marks the larger as governing, and `sized` finds the
    // design ready to simulate.
    template <typename Sized>
    void expectSizedByTheLargerMode(std::span<const Unbalanced> cases, const Sized& sized) {
        for (const Unbalanced& c : cases) {
            SCOPED_TRACE(c.what);
            typeZone({c.load[0], c.load[1]}, {c.hours[0], c.hours[1]});
            auto& w = this->newWindow();
            this->click("mnuLink");
            if (c.arrange) c.arrange(w);
            for (const auto& [box, value] : c.typed) {
                DesignWindowDriving::enter(w, QString::fromLatin1(box), QString::fromLatin1(value));
            }
            calculate(w);
            EXPECT_TRUE(this->messageTexts().empty())
                << (this->messageTexts().empty() ? "" : this->messageTexts()[0].toStdString());
            const auto length = [&w](int mode) {
                return DesignWindowDriving::text(w, QStringLiteral("CATotalLengthLabel(%1)").arg(mode));
            };
            EXPECT_GT(length(c.larger).toDouble(), 0);
            EXPECT_EQ(length(1 - c.larger), "0.0");
            EXPECT_FALSE(w.ResultsMarkedStale());
            EXPECT_EQ(head(w, c.larger),
                      c.larger == 0 ? QColor(48, 48, 136) : QColor(187, 80, 80));
            EXPECT_EQ(head(w, 1 - c.larger), kGreyed);
            sized(w);
        }
    }

    // Each case on a new design linked to the zone. A refusal is one warning that begins as
    // the mode's text and names the temperatures asked for; the mode shows no length, the
    // other mode its own, and the design stays not sized until an inlet the loop can give is
    // calculated. `perUnitRow` is the row of the length per bore or per trench.
    void expectSizedOrRefused(std::span<const Case> cases, const char* perUnitRow) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.mode == 0 ? "cooling " : "heating ") + c.inlet);
            auto& w = this->newWindow();
            this->click("mnuLink");
            QString box = QStringLiteral("FLInletTempText(%1)").arg(c.mode);
            if (c.typed.empty()) DesignWindowDriving::enter(w, box, QString::fromLatin1(c.inlet));
            for (const auto& [typedBox, value] : c.typed) {
                box = QString::fromLatin1(typedBox);
                DesignWindowDriving::enter(w, box, QString::fromLatin1(value));
            }
            calculate(w);
            const QString length = QStringLiteral("CATotalLengthLabel(%1)").arg(c.mode);
            if (c.length != nullptr) {
                EXPECT_TRUE(this->messageTexts().empty());
                EXPECT_EQ(DesignWindowDriving::text(w, length), c.length);
                EXPECT_FALSE(w.ResultsMarkedStale());
                continue;
            }
            ASSERT_EQ(this->messageTexts().size(), 1u);
            const QString message = this->messageTexts()[0];
            EXPECT_EQ(this->dialogs.messages[0].icon, platform::Icon::Warning);
            const int text = c.text != 0 ? c.text : c.mode == 0 ? 11701 : 11700;
            const QString modeName = modResource::ResourceQText(c.mode == 0 ? 2839 : 2840);
            const QString start = modResource::ResourceQText(text)
                                      .section(QLatin1Char(':'), 0, 0)
                                      .replace(QStringLiteral("%1"), modeName);
            EXPECT_TRUE(message.startsWith(start)) << message.toStdString();
            for (const QString& named : c.named)
                EXPECT_TRUE(message.contains(named)) << named.toStdString();
            EXPECT_EQ(DesignWindowDriving::text(w, length), "");
            EXPECT_EQ(DesignWindowDriving::text(
                          w, QStringLiteral("%1(%2)").arg(QLatin1String(perUnitRow)).arg(c.mode)),
                      "");
            const QString other = QStringLiteral("CATotalLengthLabel(%1)").arg(1 - c.mode);
            if (c.bothRefused) {
                // Refused too, or needing no length of its own where the design takes none.
                EXPECT_LE(DesignWindowDriving::text(w, other).toDouble(), 0);
            } else {
                EXPECT_GT(DesignWindowDriving::text(w, other).toDouble(), 0);
            }
            EXPECT_TRUE(w.ResultsMarkedStale());
            // Not sized: neither mode's head is greyed as the mode that does not govern.
            for (int mode = 0; mode <= 1; ++mode) EXPECT_NE(head(w, mode), kGreyed);
            // The design's own value sizes both modes again.
            const char* own = c.sizedAgain != nullptr ? c.sizedAgain : c.mode == 0 ? "85" : "40";
            DesignWindowDriving::enter(w, box, QString::fromLatin1(own));
            calculate(w);
            EXPECT_TRUE(this->messageTexts().empty());
            EXPECT_GT(DesignWindowDriving::text(w, length).toDouble(), 0);
            EXPECT_FALSE(w.ResultsMarkedStale());
        }
    }

    void calculate(const DesignWindow& w) {
        this->dialogs.messages.clear();
        DesignWindowDriving::clickOn(w, QStringLiteral("CACalculateCommand(0)"));
    }

    // The colour of a mode's column head.
    static QColor head(const QWidget& w, int mode) {
        return DesignWindowDriving::control(w, QStringLiteral("CATopLabel(%1)").arg(mode))
            .palette()
            .color(QPalette::WindowText);
    }
    // The head of the mode that does not govern.
    inline static const QColor kGreyed{119, 119, 119};

    frmAvgBlock* loads_ = nullptr;
};

}  // namespace design_tests
