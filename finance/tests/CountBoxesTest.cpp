// The finance window's whole-number boxes end the same typed key by key or pasted, with the
// focus in the box and left by Tab: a count past 16 bits keeps the count from before, a fraction
// the whole count it rounds to, and the box shows what it keeps; what the window saves is the
// same. The capacity boxes end as their paste too.
#include <functional>

#include "finance/FinanceProjectFile.h"
#include "finance/tests/FinanceWindowFixture.h"
#include "platform/testing/ScriptedDialogs.h"

namespace {

namespace fs = std::filesystem;

using Stored = std::function<double(const finance::FinanceModel&)>;

struct CountBox {
    const char* name;
    Stored stored;
};

const CountBox kCountBoxes[] = {
    {"txtYears", [](const finance::FinanceModel& m) { return m.numberOfYears; }},
    {"txtGeoEqvFullLoadHours(0)",
     [](const finance::FinanceModel& m) { return m.geoSystem.eqvFullLoadHours[0]; }},
    {"txtGeoEqvFullLoadHours(1)",
     [](const finance::FinanceModel& m) { return m.geoSystem.eqvFullLoadHours[1]; }},
    {"txtHybridEqvFullLoadHours(0)",
     [](const finance::FinanceModel& m) { return m.hybridSystem.eqvFullLoadHours[0]; }},
    {"txtHybridEqvFullLoadHours(1)",
     [](const finance::FinanceModel& m) { return m.hybridSystem.eqvFullLoadHours[1]; }},
    {"txtEmissions(2)", [](const finance::FinanceModel& m) { return m.emissionsData.delay; }},
};

class CountBoxesTest : public FinanceWindowTest {
protected:
    void SetUp() override {
        FinanceWindowTest::SetUp();
        open();
    }
    // `text` typed key by key, or pasted at once, then Tab.
    void enterAndTab(const QString& name, const QString& text, bool typed) {
        QLineEdit& entry = box(name);
        if (typed) {
            platform::testing::TypeKeys(entry, text);
        } else {
            platform::testing::PasteText(entry, text);
        }
        ASSERT_TRUE(entry.hasFocus());
        platform::testing::PressTab(entry);
        ASSERT_FALSE(entry.hasFocus());
    }
    // The value as the window saves it and a reader finds it in the file.
    double saved(const Stored& stored) {
        const fs::path path = platform::ProgramFolder() / "counts.fin";
        dialogs.fileAnswers.push_back(QString::fromStdString(platform::PathText(path)));
        clickControl(QStringLiteral("FISaveCommand"));
        finance::FinanceModel read{[](int32_t) { return std::string(); }};
        finance::ReadFinanceProject(read, path);
        fs::remove(path);
        return stored(read);
    }
};

// Past 16 bits, typed (passing 4000 years or 9999 hours, out of range, on the way) or pasted:
// the count from before, shown once left and saved.
TEST_F(CountBoxesTest, ACountPastItsLimitKeepsTheCountFromBeforeTypedOrPasted) {
    for (const CountBox& count : kCountBoxes) {
        for (const char* text : {"40000", "32768", "1e308", "99999999", "-40000", "1e400"}) {
            for (const bool typed : {true, false}) {
                SCOPED_TRACE(std::string(count.name) + " " + text + (typed ? " typed" : " pasted"));
                const double before = count.stored(model());
                enterAndTab(QString::fromLatin1(count.name), QString::fromLatin1(text), typed);
                EXPECT_EQ(count.stored(model()), before);
                EXPECT_EQ(shown(QString::fromLatin1(count.name)), QString::number(before));
            }
        }
        SCOPED_TRACE(count.name);
        EXPECT_EQ(saved(count.stored), count.stored(model()));
    }
}

// A fraction is the whole count it rounds to, half to even, and the box shows that count; so
// does a count written otherwise ("1e4").
TEST_F(CountBoxesTest, AFractionShowsTheWholeCountUsed) {
    const struct {
        const char* box;
        const char* text;
        double count;
    } cases[] = {
        {"txtYears", "2.5", 2},
        {"txtYears", "3.5", 4},
        {"txtGeoEqvFullLoadHours(0)", "8928.5", 8928},
        {"txtHybridEqvFullLoadHours(1)", "700.4", 700},
        {"txtEmissions(2)", "2.6", 3},
        {"txtEmissions(2)", "1e4", 10000},
        {"txtYears", "1e2", 100},
    };
    for (const auto& c : cases) {
        const CountBox& count =
            *std::find_if(std::begin(kCountBoxes), std::end(kCountBoxes),
                          [&](const CountBox& b) { return std::string(b.name) == c.box; });
        for (const bool typed : {true, false}) {
            SCOPED_TRACE(std::string(c.box) + " " + c.text + (typed ? " typed" : " pasted"));
            enterAndTab(QString::fromLatin1(c.box), QString::fromLatin1(c.text), typed);
            EXPECT_EQ(count.stored(model()), c.count);
            EXPECT_EQ(shown(QString::fromLatin1(c.box)), QString::number(c.count));
            EXPECT_EQ(saved(count.stored), c.count);
        }
    }
}

// A capacity text that is no number stores 0 and leaves every alternate's capacity as it was
// before the typing, as its paste does; one past a double keeps the capacity too.
TEST_F(CountBoxesTest, ACapacityTypedEndsAsItsPaste) {
    const auto alternates = [this](int mode) {
        std::vector<double> capacities;
        for (int i = 0; i < model().numberOfAlternateSystems; ++i) {
            capacities.push_back(model().alternateSystem[i].installedCapacity[mode]);
        }
        return capacities;
    };
    for (const char* name : {"txtGeoInstalledCapacity(0)", "txtHybridInstalledCapacity(1)"}) {
        const int mode = name[std::string(name).size() - 2] - '0';
        for (const char* text : {"36x", "1e", "1e400"}) {
            for (const bool typed : {true, false}) {
                SCOPED_TRACE(std::string(name) + " " + text + (typed ? " typed" : " pasted"));
                const std::vector<double> before = alternates(mode);
                const QString shownBefore = shown(QString::fromLatin1(name));
                const QString altShown =
                    shown(QStringLiteral("txtAltInstalledCapacity(%1)").arg(mode));
                enterAndTab(QString::fromLatin1(name), QString::fromLatin1(text), typed);
                EXPECT_EQ(alternates(mode), before);
                EXPECT_EQ(shown(QStringLiteral("txtAltInstalledCapacity(%1)").arg(mode)), altShown);
                if (std::string(text) != "1e400") {
                    EXPECT_EQ(shown(QString::fromLatin1(name)), QStringLiteral("0.0"));
                }
                // Typed again, for the next text.
                enterAndTab(QString::fromLatin1(name), shownBefore, true);
            }
        }
    }
}

// Saved and opened again, each count box shows the whole count it holds, as it showed it once
// left: no decimal places.
TEST_F(CountBoxesTest, ACountSavedReopensAsTheCountItHolds) {
    const fs::path path = platform::ProgramFolder() / "reopened.fin";
    for (const CountBox& count : kCountBoxes) {
        SCOPED_TRACE(count.name);
        const QString name = QString::fromLatin1(count.name);
        enterAndTab(name, QStringLiteral("1"), true);
        ASSERT_EQ(count.stored(model()), 1);
        dialogs.fileAnswers.push_back(QString::fromStdString(platform::PathText(path)));
        clickControl(QStringLiteral("FISaveCommand"));
        enterAndTab(name, QStringLiteral("2"), true);
        dialogs.fileAnswers.push_back(QString::fromStdString(platform::PathText(path)));
        clickControl(QStringLiteral("FIOpenCommand"));
        EXPECT_EQ(count.stored(model()), 1);
        EXPECT_EQ(shown(name), QStringLiteral("1"));
    }
    fs::remove(path);
}

}  // namespace
