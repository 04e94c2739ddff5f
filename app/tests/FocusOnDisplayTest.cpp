// Where typing goes on a real X display with a window manager, driven by the mouse and the
// keyboard through the X server: a click into a box of an inactive window keeps the focus in
// that box through the window's activation, and so does a focus the window held from before; a
// frame closed by its button gives the focus back to the button that
// opened it; and Tab in a grid's cell editor stays in the grid.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/tests/DisplayWindowsFixture.h"
#include "loads/LoadsWindowBase.h"
#include "loads/frmAvgBlock.h"

namespace display_tests {
namespace {

struct LoadsFocusCase {
    const char* openItem;
    // The design box clicked into.
    const char* designBox;
    int mode;
    // The design is linked to the loads window.
    bool linked;
    const char* name;
};

class FocusInALoadsWindow : public DisplayWindowsTest,
                            public ::testing::WithParamInterface<LoadsFocusCase> {
protected:
    // The loads window with a zone, beside a borehole design that is the active window.
    LoadsWindowBase& openBesideADesign() {
        trigger(QString::fromLatin1(GetParam().openItem));
        auto* loads = dynamic_cast<LoadsWindowBase*>(main().ActiveForm());
        if (loads == nullptr) throw std::runtime_error("no loads window");
        control<QPushButton>(*loads, QStringLiteral("LONewCommand")).click();
        showPageOf(designBox(*loads));
        design_ = &newDesign(QStringLiteral("NewBorehole"));
        if (GetParam().linked) trigger(QStringLiteral("mnuLink"));
        sideBySide(*design_, *loads);
        return *loads;
    }
    static QLineEdit& designBox(const LoadsWindowBase& loads) {
        return control<QLineEdit>(loads, QString::fromLatin1(GetParam().designBox));
    }
    DesignWindow& design() { return *design_; }

private:
    DesignWindow* design_ = nullptr;
};

// The user clicks Calculate in the design, then into a design box of the loads window, and
// types over it: the box keeps the focus through the activation and takes what is typed.
TEST_P(FocusInALoadsWindow, AClickIntoADesignBoxOfTheInactiveWindowKeepsTheFocusThere) {
    LoadsWindowBase& loads = openBesideADesign();
    QLineEdit& box = designBox(loads);
    click(control<QPushButton>(design(), QStringLiteral("CACalculateCommand(0)")));
    ASSERT_TRUE(RealDisplay::SettleUntil([&] { return active(design()); }, 5000));
    RealDisplay::Settle(300);

    click(box);
    ASSERT_TRUE(RealDisplay::SettleUntil([&] { return active(loads); }, 5000));
    // Whatever the activation sets going ends too.
    RealDisplay::Settle(500);
    EXPECT_TRUE(box.hasFocus()) << QApplication::focusWidget()->objectName().toStdString();
    RealDisplay::Key(QStringLiteral("ctrl+a"));
    RealDisplay::Type(QStringLiteral("40"));
    RealDisplay::Key(QStringLiteral("Tab"));
    EXPECT_TRUE(RealDisplay::SettleUntil([&] { return !box.hasFocus(); }, 5000));
    EXPECT_EQ(box.text(), "40");
    const auto mode = static_cast<std::size_t>(GetParam().mode);
    EXPECT_EQ(loads.loadsPanel().conditions().inletTemp[mode], 40);
}

// The focus was left in a design box before the window went inactive; Ctrl+Tab brings the
// window back without a click, and the box has the focus again: the switch left it not.
TEST_P(FocusInALoadsWindow, AFocusLeftInADesignBoxStaysThroughTheActivation) {
    LoadsWindowBase& loads = openBesideADesign();
    QLineEdit& box = designBox(loads);
    click(box);
    ASSERT_TRUE(RealDisplay::SettleUntil([&] { return active(loads) && box.hasFocus(); }, 5000));
    click(control<QPushButton>(design(), QStringLiteral("CACalculateCommand(0)")));
    ASSERT_TRUE(RealDisplay::SettleUntil([&] { return active(design()); }, 5000));
    RealDisplay::Settle(300);

    RealDisplay::Key(QStringLiteral("ctrl+Tab"));
    ASSERT_TRUE(RealDisplay::SettleUntil([&] { return active(loads); }, 5000));
    RealDisplay::Settle(300);
    EXPECT_TRUE(box.hasFocus()) << QApplication::focusWidget()->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    BothLoadsWindows, FocusInALoadsWindow,
    ::testing::Values(
        LoadsFocusCase{"mnuAvgBlock", "LOInletTempText(1)", 1, true, "AverageBlockHeatingInlet"},
        LoadsFocusCase{"mnuZoneManage", "LOInletTempText(0)", 0, false, "ZoneManagerCoolingInlet"}),
    [](const auto& info) { return std::string(info.param.name); });

struct FrameCase {
    const char* opener;
    const char* closer;
    const char* name;
};

class FocusAfterAFrame : public DisplayWindowsTest,
                         public ::testing::WithParamInterface<FrameCase> {};

// The user opens a frame of the average block loads window with its button, which changes
// nothing, and closes it with one of the frame's own: the focus is back on the button that
// opened it, and a key pressed next overwrites no design box.
TEST_P(FocusAfterAFrame, GoesBackToTheButtonThatOpenedIt) {
    trigger(QStringLiteral("mnuAvgBlock"));
    frmAvgBlock* loads = main().NewFrmAvgBlock();
    ASSERT_NE(loads, nullptr);
    control<QPushButton>(*loads, QStringLiteral("LONewCommand")).click();
    RealDisplay::Settle(200);
    auto& opener = control<QPushButton>(*loads, QString::fromLatin1(GetParam().opener));
    auto& closer = control<QPushButton>(*loads, QString::fromLatin1(GetParam().closer));

    loads->setZonesEdit({false, 0});
    click(opener);
    ASSERT_TRUE(RealDisplay::SettleUntil([&] { return closer.isVisible(); }, 5000));
    RealDisplay::Settle(200);
    // Opening changed nothing: the focus went into the frame past no design box.
    EXPECT_FALSE(loads->LOSaveCommand()->isEnabled());
    click(closer);
    ASSERT_TRUE(RealDisplay::SettleUntil([&] { return !closer.isVisible(); }, 5000));
    EXPECT_TRUE(RealDisplay::SettleUntil([&] { return opener.hasFocus(); }, 2000))
        << "on " << QApplication::focusWidget()->objectName().toStdString();
    RealDisplay::Type(QStringLiteral("7"));
    RealDisplay::Settle(300);
    EXPECT_EQ(control<QLineEdit>(*loads, QStringLiteral("LOInletTempText(0)")).text(), "85.0");
    EXPECT_EQ(loads->loadsPanel().conditions().inletTemp[0], 85);
}

INSTANTIATE_TEST_SUITE_P(
    AverageBlockLoads, FocusAfterAFrame,
    ::testing::Values(FrameCase{"LOSelectCommand", "LOSelectPumpCommand", "SelectPump"},
                      FrameCase{"LOEqvHoursCommand(2)", "cmdImport(1)", "MonthlyLoadsUpdate"}),
    [](const auto& info) { return std::string(info.param.name); });

class TabInTheMonthlyGrid : public DisplayWindowsTest {};

// Typed along a row with Tab, the values go into the grid's cells, none into the design boxes
// below it.
TEST_F(TabInTheMonthlyGrid, StaysInTheGrid) {
    trigger(QStringLiteral("mnuAvgBlock"));
    frmAvgBlock* loads = main().NewFrmAvgBlock();
    ASSERT_NE(loads, nullptr);
    control<QPushButton>(*loads, QStringLiteral("LONewCommand")).click();
    control<QPushButton>(*loads, QStringLiteral("LOEqvHoursCommand(2)")).click();
    RealDisplay::Settle(200);
    const auto conditions = loads->loadsPanel().conditions();

    click(control<QLabel>(*loads, QStringLiteral("lblPeak(0)")));
    auto& editor = control<QLineEdit>(*loads, QStringLiteral("txtImport1"));
    ASSERT_TRUE(RealDisplay::SettleUntil([&] { return editor.hasFocus(); }, 5000));
    RealDisplay::Key(QStringLiteral("ctrl+a"));
    RealDisplay::Type(QStringLiteral("5000"));
    RealDisplay::Key(QStringLiteral("Tab"));
    RealDisplay::Type(QStringLiteral("80"));
    RealDisplay::Key(QStringLiteral("Tab"));
    const Zone& zone = loads->ZoneList(0);
    EXPECT_TRUE(RealDisplay::SettleUntil([&] { return zone.totalLoads(0, 1) == 80; }, 5000))
        << zone.totalLoads(0, 1);
    RealDisplay::Settle(300);
    EXPECT_EQ(zone.peakLoads(0, 0), 5000 * 1000);
    EXPECT_TRUE(editor.hasFocus());
    EXPECT_EQ(editor.geometry(), control<QLabel>(*loads, QStringLiteral("lblPeak(13)")).geometry());
    EXPECT_EQ(loads->loadsPanel().conditions().inletTemp, conditions.inletTemp);
    EXPECT_EQ(loads->loadsPanel().conditions().flowRate, conditions.flowRate);
    EXPECT_EQ(control<QLineEdit>(*loads, QStringLiteral("LOInletTempText(0)")).text(), "85.0");
}

}  // namespace
}  // namespace display_tests
