// Inlet temperatures that the ground loop of a design kind cannot deliver, and loops packed too
// tightly to be sized, as a user meets them:
// a new design linked to one office zone typed into the average block loads window (36 kBtu/h
// of cooling and 30 kBtu/h of heating in the first block, 1,000 and 1,500 equivalent full-load
// hours), an inlet or a separation entered, and Calculate.
#pragma once

#include <QString>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "design/DesignWindow.h"
#include "design/tests/DesignWindowDriving.h"
#include "loads/frmAvgBlock.h"
#include "shell/modResource.h"

namespace design_tests {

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
        // `inlet`, the refusal's text, whether the other mode is refused too, and the value
        // that sizes both modes again in the last box typed.
        std::vector<std::pair<const char*, const char*>> typed{};
        int text = 0;
        bool bothRefused = false;
        const char* sizedAgain = nullptr;
    };

    void SetUp() override {
        Fixture::SetUp();
        // The loads window reads the pump catalogue.
        Fixture::LayOutExampleHouse();
        this->click("mnuAvgBlock");
        frmAvgBlock* loads = this->main().NewFrmAvgBlock();
        if (loads == nullptr) throw std::runtime_error("no average block loads window");
        DesignWindowDriving::clickOn(*loads, QStringLiteral("LONewCommand"));
        for (const auto& [box, value] : {std::pair{"LOGainsText(0)", "36"},
                                         {"LOGainsText(4)", "30"},
                                         {"LOHoursText(0)", "1000"},
                                         {"LOHoursText(1)", "1500"},
                                         {"LOCapacityText(0)", "36"},
                                         {"LOCapacityText(1)", "30"},
                                         {"LOPowerText(0)", "3"},
                                         {"LOPowerText(1)", "2.5"}}) {
            DesignWindowDriving::type(*loads, QString::fromLatin1(box), QString::fromLatin1(value));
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
                EXPECT_EQ(DesignWindowDriving::text(w, other), "");
            } else {
                EXPECT_GT(DesignWindowDriving::text(w, other).toDouble(), 0);
            }
            EXPECT_TRUE(w.ResultsMarkedStale());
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
};

}  // namespace design_tests
