// Window activation on a real X display with a window manager, driven by the mouse and the
// keyboard through the X server: a click on a command of an inactive window first makes that
// window active, with everything its activation does, and only then runs the command. The
// offscreen platform delivers a click at once; here the button's release arrives while the
// activation may still be busy, as it does for a user.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "app/tests/DisplayWindowsFixture.h"
#include "loads/frmAvgBlock.h"
#include "loads/frmZoneManage.h"

namespace display_tests {
namespace {

// How the design window becomes active before its Calculate is clicked.
enum class Path { ClickOnCalculate, CtrlTab, WindowMenu };

struct CalculateCase {
    const char* newItem;
    Path path;
    const char* name;
};

class CalculateInAnInactiveDesign : public DisplayWindowsTest,
                                    public ::testing::WithParamInterface<CalculateCase> {
protected:
    // Makes `design` active along `path` and clicks its Calculate at once: the click arrives
    // while the activation may still run.
    void activateAndCalculate(Path path, DesignWindow& design, QPushButton& calculate) {
        const QPoint target = calculate.mapToGlobal(calculate.rect().center());
        ASSERT_EQ(QApplication::widgetAt(target), &calculate) << "Calculate is covered";
        switch (path) {
            case Path::ClickOnCalculate:
                RealDisplay::Send(RealDisplay::ClickAt(target));
                break;
            case Path::CtrlTab:
                RealDisplay::Send(QStringList{QStringLiteral("key"), QStringLiteral("ctrl+Tab")} +
                                  RealDisplay::ClickAt(target));
                break;
            case Path::WindowMenu: {
                QMenuBar& bar = *main().menuBar();
                QMenu* menu = nullptr;
                for (QAction* title : bar.actions()) {
                    if (title->text().remove(QLatin1Char('&')) == QLatin1String("Window")) {
                        menu = title->menu();
                        const QRect place = bar.actionGeometry(title);
                        RealDisplay::Send(RealDisplay::ClickAt(bar.mapToGlobal(place.center())));
                    }
                }
                ASSERT_NE(menu, nullptr);
                ASSERT_TRUE(RealDisplay::SettleUntil([&] { return menu->isVisible(); }, 5000));
                QAction* entry = nullptr;
                for (QAction* item : menu->actions()) {
                    if (item->text() == design.Caption()) entry = item;
                }
                ASSERT_NE(entry, nullptr);
                const QPoint at = menu->mapToGlobal(menu->actionGeometry(entry).center());
                RealDisplay::Send(RealDisplay::ClickAt(at) + RealDisplay::ClickAt(target));
                break;
            }
        }
    }
};

// The loads window is the active one and holds a value just typed; a single click on the
// design window's Calculate sizes on that value.
TEST_P(CalculateInAnInactiveDesign, SizesOnTheLoadsJustTyped) {
    main().menuItem(QStringLiteral("mnuAvgBlock"))->trigger();
    RealDisplay::Settle(100);
    frmAvgBlock* loads = main().NewFrmAvgBlock();
    ASSERT_NE(loads, nullptr);
    control<QPushButton>(*loads, QStringLiteral("LONewCommand")).click();
    RealDisplay::Settle(100);
    DesignWindow& design = newDesign(QString::fromLatin1(GetParam().newItem));
    trigger(QStringLiteral("mnuLink"));
    ASSERT_EQ(design.linkType(), "frmAvgBlock");
    sideBySide(design, *loads);

    // "Noon - 4 p.m." of the cooling gains, typed over.
    auto& gain = control<QLineEdit>(*loads, QStringLiteral("LOGainsText(1)"));
    ASSERT_NE(loads->ZoneList(0).gains(1, 0), 60);
    click(gain);
    ASSERT_TRUE(RealDisplay::SettleUntil([&] { return active(*loads) && gain.hasFocus(); }, 5000));
    RealDisplay::Key(QStringLiteral("ctrl+a"));
    RealDisplay::Type(QStringLiteral("60"));
    // The keys may still be on their way on a busy machine.
    const auto typed = [&] { return loads->ZoneList(0).gains(1, 0) == 60; };
    ASSERT_TRUE(RealDisplay::SettleUntil(typed, 5000)) << loads->ZoneList(0).gains(1, 0);

    auto& peak = control<QLabel>(design, QStringLiteral("CAPeakLoadLabel(0)"));
    ASSERT_TRUE(design.ResultsMarkedStale());
    activateAndCalculate(GetParam().path, design,
                         control<QPushButton>(design, QStringLiteral("CACalculateCommand(0)")));
    ASSERT_TRUE(RealDisplay::SettleUntil([&] { return !design.ResultsMarkedStale(); }, 20000))
        << "Calculate did not run";
    // Whatever the click set going ends too.
    RealDisplay::Settle(800);
    EXPECT_TRUE(active(design));
    EXPECT_EQ(peak.text().toDouble(), 60.0) << peak.text().toStdString();
    EXPECT_FALSE(design.ResultsMarkedStale());
}

INSTANTIATE_TEST_SUITE_P(
    KindsAndPaths, CalculateInAnInactiveDesign,
    ::testing::Values(CalculateCase{"NewBorehole", Path::ClickOnCalculate, "Borehole"},
                      CalculateCase{"NewHorizontal", Path::ClickOnCalculate, "Horizontal"},
                      CalculateCase{"NewSurfaceWater", Path::ClickOnCalculate, "SurfaceWater"},
                      CalculateCase{"NewBorehole", Path::CtrlTab, "BoreholeByCtrlTab"},
                      CalculateCase{"NewBorehole", Path::WindowMenu, "BoreholeByWindowMenu"}),
    [](const auto& info) { return std::string(info.param.name); });

struct LoadsKindCase {
    const char* openItem;
    const char* name;
};

class LoadsCommandInAnInactiveLoadsWindow : public DisplayWindowsTest,
                                            public ::testing::WithParamInterface<LoadsKindCase> {};

// A metric design is active; a click on Calculate Hours in the inactive English loads window
// first makes the loads window active, so the calculator opens in the loads window's units.
TEST_P(LoadsCommandInAnInactiveLoadsWindow, RunsAfterTheLoadsWindowsActivation) {
    main().menuItem(QString::fromLatin1(GetParam().openItem))->trigger();
    RealDisplay::Settle(100);
    auto* loads = dynamic_cast<ChildWindow*>(main().ActiveForm());
    ASSERT_NE(loads, nullptr);
    control<QPushButton>(*loads, QStringLiteral("LONewCommand")).click();
    auto& calculateHours = control<QPushButton>(*loads, QStringLiteral("LOEqvHoursCommand(0)"));
    showPageOf(calculateHours);
    DesignWindow& design = newDesign(QStringLiteral("NewBorehole"));
    trigger(QStringLiteral("Metric"));
    ASSERT_TRUE(design.MetricCheck()->isChecked());
    ASSERT_FALSE(loads->MetricCheck()->isChecked());
    sideBySide(design, *loads);

    click(calculateHours);
    frmEqvHoursCalc* calculator = nullptr;
    ASSERT_TRUE(RealDisplay::SettleUntil(
        [&] { return (calculator = main().NewFrmEqvHoursCalc()) != nullptr; }, 5000));
    RealDisplay::Settle(300);
    EXPECT_EQ(control<QLabel>(*calculator, QStringLiteral("lblEqvHoursUnits(0)")).text(),
              modResource::ResourceQText(2822));  // kBtu/hr
}

INSTANTIATE_TEST_SUITE_P(BothLoadsWindows, LoadsCommandInAnInactiveLoadsWindow,
                         ::testing::Values(LoadsKindCase{"mnuAvgBlock", "AverageBlock"},
                                           LoadsKindCase{"mnuZoneManage", "ZoneManager"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace display_tests
