// The Calculate command as a user meets it: a new design without loads says so, a design
// linked to the average block loads window pulls its zones and sizes the field.
#include <QDoubleSpinBox>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>
#include <fstream>
#include <utility>

#include "shell/modResource.h"
#include "design/borehole/BoreholeFiles.h"
#include "design/borehole/tests/BoreholeWindowFixture.h"
#include "loads/frmAvgBlock.h"
#include "platform/testing/CaptionLayout.h"

namespace borehole_tests {
namespace {

using platform::testing::CaptionFindingsOnEveryPage;

class CalculateCommandTest : public BoreholeWindowTest {};

TEST_F(CalculateCommandTest, WithoutLoadsItSaysSoAndResetsTheLoadBalance) {
    frmBHDesign& w = newWindow();
    w.design().results.hybridPercent = {30, 20};
    {
        // Left from an earlier balance; moving it here would size at once.
        const QSignalBlocker quiet(control<QSlider>(w, "CAHybridSlider(0)"));
        control<QSlider>(w, "CAHybridSlider(0)").setValue(30);
    }
    clickOn(w, "CACalculateCommand(0)");
    ASSERT_EQ(messageTexts(), std::vector<QString>{modResource::ResourceQText(2814)});
    EXPECT_EQ(dialogs.messages[0].icon, platform::Icon::Information);
    EXPECT_EQ(w.design().results.hybridPercent, (std::array<double, 2>{0, 0}));
    EXPECT_EQ(control<QSlider>(w, "CAHybridSlider(0)").value(), 0);
    EXPECT_EQ(text(w, "CAPercentHybridLabel(0)"), "0 %");
    EXPECT_EQ(w.design().results.requiredLength, (std::array<double, 2>{0, 0}));
}

TEST_F(CalculateCommandTest, ALinkedDesignPullsTheZonesAndSizesTheField) {
    frmBHDesign& w = openWindow(linkedDesign());
    frmAvgBlock* loads = main().NewFrmAvgBlock();
    ASSERT_NE(loads, nullptr);
    w.MarkResultsStale();
    w.timeSteps().numberOfTimeSteps = 5;
    clickOn(w, "CACalculateCommand(0)");
    EXPECT_TRUE(messageTextsBesideUnitCapacity().empty());
    const borehole::SizingResults& r = w.design().results;
    // The peak is the largest block of the loads window's zone.
    double coolingPeak = 0;
    for (int block = 0; block < 4; ++block)
        coolingPeak = std::max(coolingPeak, loads->ZoneList(0).gains(block, 0));
    EXPECT_DOUBLE_EQ(r.peakLoad[0], coolingPeak);
    EXPECT_GT(std::max(r.requiredLength[0], r.requiredLength[1]), 0);
    EXPECT_FALSE(w.ResultsMarkedStale());
    EXPECT_EQ(w.numberOfTimeSteps(), 0);
    EXPECT_TRUE(shown(w, "CATimeDataCommand(1)"));
    EXPECT_FALSE(shown(w, "CATimeGraphCommand(0)"));
    EXPECT_TRUE(enabled(w, "CATimeGraphCommand(0)"));
    // The panel shows the lengths, and the governing mode's head in its colour.
    for (int mode = 0; mode <= 1; ++mode) {
        EXPECT_EQ(text(w, QStringLiteral("CATotalLengthLabel(%1)").arg(mode)),
                  QString::number(r.requiredLength[mode], 'f', 1));
    }
    const int governing = r.requiredLength[0] > r.requiredLength[1] ? 0 : 1;
    const QColor head = control(w, QStringLiteral("CATopLabel(%1)").arg(governing))
                            .palette()
                            .color(QPalette::WindowText);
    EXPECT_EQ(head, governing == 0 ? QColor(48, 48, 136) : QColor(187, 80, 80));
    EXPECT_EQ(control(w, QStringLiteral("CATopLabel(%1)").arg(1 - governing))
                  .palette()
                  .color(QPalette::WindowText),
              QColor(119, 119, 119));
}

TEST_F(CalculateCommandTest, ALoadBalanceSizesTheGroundShareAndCalculateDropsIt) {
    frmBHDesign& w = openWindow(linkedDesign());
    clickOn(w, "CACalculateCommand(0)");
    const borehole::SizingResults& r = w.design().results;
    const double fullPeak = r.peakLoad[0];
    const double fullLength = r.requiredLength[0];
    ASSERT_GT(fullPeak, 0);
    control<QSlider>(w, "CAHybridSlider(0)").setValue(30);
    EXPECT_EQ(r.hybridPercent[0], 30);
    EXPECT_DOUBLE_EQ(r.peakLoad[0], fullPeak);  // shown in full again
    EXPECT_NEAR(r.condenserCapacity, 0.3 * fullPeak, 1e-9);
    EXPECT_EQ(text(w, "CAPercentHybridLabel(2)"), "30 %");
    EXPECT_EQ(control<QSlider>(w, "CAHybridSlider(2)").value(), 30);
    if (fullLength > 1) {
        EXPECT_LT(r.requiredLength[0], fullLength);
    }

    clickOn(w, "CACalculateCommand(0)");
    EXPECT_EQ(r.hybridPercent[0], 0);
    EXPECT_EQ(r.condenserCapacity, 0);
    EXPECT_EQ(control<QSlider>(w, "CAHybridSlider(0)").value(), 0);
    EXPECT_DOUBLE_EQ(r.requiredLength[0], fullLength);
}

TEST_F(CalculateCommandTest, TheTowerNeverFallsBelowTheRequiredCapacity) {
    frmBHDesign& w = openWindow(linkedDesign());
    clickOn(w, "CACalculateCommand(0)");
    control<QSlider>(w, "CAHybridSlider(0)").setValue(30);
    const borehole::SizingResults& r = w.design().results;
    const double required = r.requiredCondenserCapacity;
    ASSERT_GT(required, 0);
    ASSERT_GT(r.coolingRange, 0);
    // Q = R F 60 x 0.1337 x 62.4 x 1 / 1000.
    const double rate = 60 * 0.1337 * 62.4 / 1000;
    EXPECT_NEAR(r.coolingTowerFlowRate, required / (r.coolingRange * rate), 1e-9);
    const double flow = r.coolingTowerFlowRate;
    auto& flowUpDown = control<QDoubleSpinBox>(w, "CACoolingTowerFlowRateUpDown");
    flowUpDown.setValue(flowUpDown.value() - 1);  // too little flow: refused
    EXPECT_DOUBLE_EQ(r.coolingTowerFlowRate, flow);
    EXPECT_DOUBLE_EQ(r.condenserCapacity, required);
    const double range = r.coolingRange;
    auto& rangeUpDown = control<QDoubleSpinBox>(w, "CACoolingRangeUpDown");
    rangeUpDown.setMinimum(0);
    rangeUpDown.setValue(range - 1);  // a smaller range takes more flow
    EXPECT_DOUBLE_EQ(r.condenserCapacity, required);
    EXPECT_NEAR(r.coolingTowerFlowRate, required / ((range - 1) * rate), 1e-9);
    EXPECT_EQ(text(w, "CACoolingTowerRangeLabel(0)"), QString::number(range - 1, 'f', 1));
}

// Each tower up-down shows only its arrows, on the row of the value it steps and right of it,
// so no number stands under the results without its caption.
TEST_F(CalculateCommandTest, TowerUpDownsShowOnlyArrowsBesideTheirValues) {
    frmBHDesign& w = newWindow();
    const std::pair<const char*, const char*> pairs[] = {
        {"CACondenserCapacityUpDown", "CACondenserCapacityLabel(0)"},
        {"CACoolingTowerFlowRateUpDown", "CACoolingTowerFlowRateLabel(0)"},
        {"CACoolingRangeUpDown", "CACoolingTowerRangeLabel(0)"}};
    for (const auto& [upDown, value] : pairs) {
        const auto& arrows = control<QDoubleSpinBox>(w, upDown);
        const QWidget& label = control(w, value);
        EXPECT_EQ(arrows.palette().color(QPalette::Text).alpha(), 0) << upDown;
        EXPECT_EQ(arrows.parentWidget(), label.parentWidget()) << upDown;
        EXPECT_EQ(arrows.y(), label.y()) << upDown;
        const int valueEnd = label.x() + label.fontMetrics().horizontalAdvance(text(w, value));
        EXPECT_GT(arrows.x(), valueEnd) << upDown;
    }
}

TEST_F(CalculateCommandTest, MonthlyDataNeedsTheAverageBlockLoads) {
    frmBHDesign& w = newWindow();
    clickOn(w, "CATimeDataCommand(0)");
    EXPECT_EQ(messageTexts(), std::vector<QString>{modResource::ResourceQText(9048)});
    EXPECT_EQ(w.numberOfTimeSteps(), 0);
}

TEST_F(CalculateCommandTest, ARunThatCannotStartSaysWhatIsMissing) {
    frmBHDesign& w = openWindow(linkedDesign());
    const auto said = [this](int32_t id) {
        return std::ranges::count(messageTexts(), modResource::ResourceQText(id)) > 0;
    };
    const auto expectRefused = [&](const QString& missing) {
        for (const char* run : {"CATimeDataCommand(0)", "CATimeDataHourlyCommand"}) {
            dialogs.messages.clear();
            clickOn(w, run);  // the hourly run's file dialog is cancelled
            if (said(9047)) GTEST_SKIP() << "the example zone has no monthly loads";
            ASSERT_FALSE(messageTexts().empty()) << run;
            // The reason, and nothing about a pump the run never asked for.
            EXPECT_TRUE(messageTexts().back().contains(missing))
                << run << ": " << messageTexts().back().toStdString();
            EXPECT_FALSE(said(9021)) << run;
            EXPECT_EQ(w.numberOfTimeSteps(), 0) << run;
        }
    };
    expectRefused(QStringLiteral("Calculate first"));
    clickOn(w, "CACalculateCommand(0)");
    w.design().numberOfYears = 1e-5;  // not an hour
    expectRefused(QStringLiteral("no time steps"));
}

TEST_F(CalculateCommandTest, MonthlyDataSimulatesTheSizedFieldAndWritesTheReport) {
    frmBHDesign& w = openWindow(linkedDesign());
    const auto folder = platform::ProgramFolder() / "Monthly Data";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    clickOn(w, "CACalculateCommand(0)");
    dialogs.messages.clear();
    clickOn(w, "CATimeDataCommand(0)");
    if (!messageTexts().empty() && messageTexts()[0] == modResource::ResourceQText(9047)) {
        GTEST_SKIP() << "the example zone has no monthly loads";
    }
    EXPECT_EQ(w.numberOfTimeSteps(), 15 * 12);
    ASSERT_EQ(w.timeSteps().EWTIn.size(), 181u);
    EXPECT_EQ(w.timeSteps().EWTIn[1], w.design().groundTemp);  // row 1: undisturbed ground
    EXPECT_TRUE(shown(w, "CAUnitInletLabel(3)"));
    EXPECT_TRUE(shown(w, "CATimeGraphCommand(0)"));
    // The run's extremes and the graph button read clearly, also on the summary panels.
    const auto expectReadable = [&w] {
        for (const QString& finding : CaptionFindingsOnEveryPage(w, {.frames = true})) {
            ADD_FAILURE() << finding.toStdString();
        }
    };
    expectReadable();
    w.ToggleCompactPanel();
    EXPECT_TRUE(shown(w, "CAUnitInletLabel(8)"));
    expectReadable();
    w.ToggleCompactPanel();
    int reports = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++reports;
        EXPECT_EQ(entry.path().filename().string().rfind("MonthlyData_", 0), 0u);
        // The user is told where the report went.
        EXPECT_EQ(messageTexts(),
                  std::vector<QString>{QString::fromStdString(entry.path().string())});
        std::ifstream file(entry.path());
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        ASSERT_EQ(lines.size(), 10u + 180u);
        EXPECT_EQ(lines[5], "Units: English");
        // Row 1: month, Q and power, then the undisturbed 62 F six times, in 14-column zones.
        EXPECT_EQ(lines[10].rfind(" 1 ", 0), 0u);
        EXPECT_EQ(lines[10].substr(lines[10].size() - 3), "62.");
        EXPECT_EQ(lines[10].substr(42, 3), "62.");
    }
    EXPECT_EQ(reports, 1);

    // A new sizing hides the extremes of the run before it.
    clickOn(w, "CACalculateCommand(0)");
    for (const char* row : {"CAUnitInletLabel", "CAUnitOutletLabel"}) {
        for (int index : {3, 4, 8, 9}) {
            EXPECT_FALSE(shown(w, QStringLiteral("%1(%2)").arg(row).arg(index))) << row << index;
        }
    }
}

// The report files in `folder` whose names start with `prefix`, each as its lines.
std::vector<std::vector<std::string>> ReportsIn(const std::filesystem::path& folder,
                                                const std::string& prefix) {
    std::vector<std::vector<std::string>> reports;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind(prefix, 0) != 0) continue;
        std::ifstream file(entry.path());
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        reports.push_back(lines);
    }
    return reports;
}

TEST_F(CalculateCommandTest, TheHourlyRunSimulatesAYearOfTheLoadsFileAndWritesItsReport) {
    frmBHDesign& w = openWindow(linkedDesign());
    clickOn(w, "CACalculateCommand(0)");
    EXPECT_TRUE(shown(w, "CATimeDataHourlyCommand"));
    const auto program = platform::ProgramFolder();
    std::filesystem::remove_all(program / "Hourly Data");
    std::string day = "loads\r\nkBtu/h\r\nHour,Date,Heating,Cooling\r\n";
    for (int hour = 0; hour < 48; ++hour) {
        day += "h," + std::to_string(1 + hour / 24) + "/1/2005 " + std::to_string(hour % 24) +
               ":00," + std::to_string(hour % 24 < 12 ? 30 : 0) + "," +
               std::to_string(hour % 24 < 12 ? 0 : 20) + "\r\n";
    }
    const auto loadsFile = program / "loads" / "two days.csv";
    writeFile(loadsFile, day);
    w.design().numberOfYears = 2;  // more hours than the file's year holds
    dialogs.messages.clear();
    dialogs.fileAnswers.push_back(QString::fromStdString(loadsFile.string()));
    clickOn(w, "CATimeDataHourlyCommand");
    if (!messageTexts().empty() && messageTexts()[0] == modResource::ResourceQText(9047)) {
        GTEST_SKIP() << "the example zone has no monthly loads";
    }
    ASSERT_FALSE(dialogs.fileDialogs.empty());
    EXPECT_FALSE(dialogs.fileDialogs.back().save);
    EXPECT_EQ(dialogs.fileDialogs.back().filterIndex, 3);
    EXPECT_TRUE(dialogs.fileDialogs.back().initialDirectory.endsWith("Hourly Data Files"));
    // The run holds one year, and the file two days of it: the user hears both. Each of the
    // 48 rows feeds its hour.
    ASSERT_FALSE(messageTexts().empty());
    EXPECT_TRUE(messageTexts()[0].contains("8760 hours")) << messageTexts()[0].toStdString();
    EXPECT_TRUE(messageTexts()[0].contains("48 hours")) << messageTexts()[0].toStdString();
    EXPECT_TRUE(messageTexts()[0].contains("8712")) << messageTexts()[0].toStdString();
    EXPECT_EQ(w.numberOfTimeSteps(), 8760);
    const frmBHDesign::TimeSteps& steps = w.timeSteps();
    ASSERT_EQ(steps.EWTIn.size(), 8761u);
    EXPECT_EQ(steps.timeCountIn[8760], 8760);
    EXPECT_EQ(steps.minEWTIn, steps.EWTIn);
    EXPECT_EQ(steps.maxEWTIn, steps.EWTIn);
    EXPECT_NE(steps.EWTIn[5], w.design().groundTemp);  // hour 5 heats
    // Rows 1 to 12 of each day heat and rows 13 to 24 cool, hour for hour; the last row is
    // hour 48 and nothing comes after it.
    for (const int hour : {1, 12, 25, 36}) EXPECT_GT(steps.QIn[hour], 0) << hour;
    for (const int hour : {13, 24, 37, 48}) EXPECT_LT(steps.QIn[hour], 0) << hour;
    EXPECT_EQ(steps.QIn[49], 0);
    // The reports folder was made; one report of the year's hours under its titles.
    const auto reports = ReportsIn(program / "Hourly Data", "HourlyData_");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(messageTexts().back().contains(QLatin1String("/Hourly Data/HourlyData_")));
    const std::vector<std::string>& lines = reports[0];
    ASSERT_EQ(lines.size(), 10u + 8760u);
    EXPECT_EQ(lines[7].rfind("Hours            Q           Power  Power - Heating    Power - Cooling     T Borewall", 0), 0u);
    EXPECT_EQ(lines[10].rfind(" 1 ", 0), 0u);
    EXPECT_EQ(lines.back().rfind(" 8760 ", 0), 0u);
    // The graph draws monthly results only.
    dialogs.messages.clear();
    clickOn(w, "CATimeGraphCommand(0)");
    EXPECT_EQ(messageTexts(), std::vector<QString>{modResource::ResourceQText(9069)});
}

TEST_F(CalculateCommandTest, AFailedLoadsFileReadSaysWhyAndTheRunGoesOn) {
    frmBHDesign& w = openWindow(linkedDesign());
    clickOn(w, "CACalculateCommand(0)");
    w.design().numberOfYears = 1.0 / 365;  // one day
    const auto loadsFile = platform::ProgramFolder() / "loads" / "bad date.csv";
    writeFile(loadsFile, "a\nb\nc\nh,13/45/2005 1:00,1,2\n");
    struct Case {
        platform::FileDialogResult answer;
        QString firstLine;
    };
    const Case cases[] = {
        {std::nullopt, "Cancel was selected."},
        {QString::fromStdString(loadsFile.string()), "Type mismatch"},
    };
    for (const Case& c : cases) {
        dialogs.messages.clear();
        dialogs.fileAnswers.push_back(c.answer);
        clickOn(w, "CATimeDataHourlyCommand");
        if (messageTexts().size() > 1 && messageTexts()[1] == modResource::ResourceQText(9047)) {
            GTEST_SKIP() << "the example zone has no monthly loads";
        }
        ASSERT_FALSE(messageTexts().empty());
        EXPECT_EQ(messageTexts()[0].split('\n')[0], c.firstLine);
        EXPECT_EQ(w.numberOfTimeSteps(), 24);  // the run went on
    }
    // A date it cannot read tells which forms it reads.
    EXPECT_TRUE(messageTexts()[0].endsWith("(seconds and AM/PM may follow)."));
}

// A residential design of one zone whose cooling peak is `peak` kBtu/h.
TEST_F(CalculateCommandTest, ResidentialLimitsWarnThenClearTheLoads) {
    main().mnuResidential()->setChecked(true);
    for (const double peak : {150.0, 250.0}) {
        dialogs.messages.clear();
        frmBHDesign& w = newWindow();
        w.ReDimZoneList(1);
        Zone& zone = w.zoneAt(0);
        auto pump = std::make_shared<MiniPump>();
        pump->setCapacity(0, peak);
        pump->setWatts(0, peak / 12);
        zone.setPump(pump);
        zone.setGains(1, 0, peak);
        zone.setHours(0, 1000);
        zone.setDays(7);
        w.setZoneNumber(1);
        w.MarkResultsStale();
        clickOn(w, "CACalculateCommand(0)");
        if (peak < 200) {
            EXPECT_EQ(messageTexts(), std::vector<QString>{modResource::ResourceQText(585)});
            EXPECT_GT(w.design().results.requiredLength[0], 0);
            EXPECT_FALSE(w.ResultsMarkedStale());
        } else {
            // Cleared loads leave no length to build a g-function for: the run ends, and says
            // so after the two warnings.
            ASSERT_EQ(messageTexts().size(), 3u);
            EXPECT_EQ(messageTexts()[0], modResource::ResourceQText(585));
            EXPECT_EQ(messageTexts()[1], modResource::ResourceQText(584));
            EXPECT_TRUE(messageTexts()[2].startsWith(modResource::ResourceQText(11610)));
            EXPECT_EQ(w.design().results.peakLoad[0], 0);
            EXPECT_TRUE(w.ResultsMarkedStale());
        }
        EXPECT_DOUBLE_EQ(w.ZoneList(0).gains(1, 0), peak);
    }
}

// Loads so small that neither mode's length comes out: the sizing fails, the design is not
// sized, so no mode is marked as governing and the units, too small even for those loads, are
// not named.
TEST_F(CalculateCommandTest, ACalculateThatFailsMarksNoModeAndNamesNoUnits) {
    frmBHDesign& w = newWindow();
    w.ReDimZoneList(1);
    Zone& zone = w.zoneAt(0);
    auto pump = std::make_shared<MiniPump>();
    for (int mode = 0; mode <= 1; ++mode) {
        pump->setCapacity(mode, 0.005);
        pump->setWatts(mode, 0.0005);
        zone.setGains(1, mode, 0.01);
        zone.setHours(mode, 1000);
    }
    zone.setPump(pump);
    zone.setDays(7);
    w.setZoneNumber(1);
    clickOn(w, "CACalculateCommand(0)");
    ASSERT_EQ(messageTexts().size(), 1u);
    EXPECT_TRUE(messageTexts()[0].startsWith(modResource::ResourceQText(9049)));
    EXPECT_FALSE(headGreyed(w, 0));
    EXPECT_FALSE(headGreyed(w, 1));
}

TEST_F(CalculateCommandTest, TheResultsPanelConvertsAtDisplayOnly) {
    frmBHDesign& w = newWindow();
    borehole::SizingResults& r = w.design().results;
    r.temperaturePenalty = {-3, 3};
    r.pumpCOP = {4, 3.5};
    r.requiredLength = {4800, 2400};
    r.peakDemand = {10, 8};
    w.design().extraKW = {1, 0, 0.5, 2, 0, 3, 0};
    w.TakeFoundResults();
    w.ShowResults();
    // English: the ground warms by minus the penalty; cooling COP shown as EER.
    EXPECT_EQ(text(w, "CASoilTempChangeLabel(0)"), "+3.0");
    EXPECT_EQ(text(w, "CASoilTempChangeLabel(1)"), "-3.0");
    EXPECT_EQ(text(w, "CAPumpCOPLabel(0)"), "13.6");
    EXPECT_EQ(text(w, "CAPumpCOPLabel(1)"), "3.5");
    EXPECT_EQ(text(w, "CABoreholeLengthLabel(0)"), "200.0");  // 4800 ft over 24 bores
    EXPECT_EQ(text(w, "CAPeakDemandLabel(0)"), "11.5");       // tower powers only with a share
    r.hybridPercent[0] = 10;
    w.TakeFoundResults();
    w.ShowResults();
    EXPECT_EQ(text(w, "CAPeakDemandLabel(0)"), "16.5");
    EXPECT_EQ(text(w, "CAPeakDemandLabel(1)"), "9.5");

    w.MetricCheck()->setChecked(true);
    w.ShowResults();
    EXPECT_EQ(text(w, "CASoilTempChangeLabel(0)"), "+1.7");
    EXPECT_EQ(text(w, "CAPumpCOPLabel(0)"), "4.0");
    EXPECT_EQ(text(w, "CATotalLengthLabel(0)"), "1463.0");  // x 0.3048
    EXPECT_EQ(r.requiredLength[0], 4800);

    w.MetricCheck()->setChecked(false);
    w.design().fixedLengthMode = true;
    w.design().fixedLength = 150;
    // A fixed-length Calculate's lengths are the field it found the inlets for.
    r.requiredLength = {3600, 3600};
    w.TakeFoundResults();
    w.ShowResults();
    for (const char* name : {"CATotalLengthLabel(0)", "CATotalLengthLabel(1)"})
        EXPECT_EQ(text(w, name), "3600.0");
    EXPECT_EQ(text(w, "CABoreholeLengthLabel(1)"), "150.0");
    r.requiredLength = {4800, 4800};
    w.design().fixedLengthMode = false;
    w.design().boreholeNumber = 0;
    w.design().results.boreholeNumber = 0;
    w.TakeFoundResults();
    w.ShowResults();
    EXPECT_EQ(text(w, "CABoreholeLengthLabel(0)"), "0.0");
    EXPECT_EQ(text(w, "CATotalLengthLabel(0)"), "4800.0");
}

}  // namespace
}  // namespace borehole_tests
