// The tower's load-balance slider dragged with the mouse through the X server: each step sizes
// the field again, and a warning the user has seen since the last Calculate never comes again to
// stop the drag.
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

#include "app/tests/DisplayWindowsFixture.h"
#include "loads/link/tests/ThreeShortZones.h"

namespace display_tests {
namespace {

using SliderDragOnDisplay = DisplayWindowsTest;

// Where the handle of `slider` stands, on the screen.
QPoint HandleCentre(const QSlider& slider) {
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = slider.orientation();
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    option.sliderPosition = slider.sliderPosition();
    option.sliderValue = slider.value();
    const QRect handle = slider.style()->subControlRect(QStyle::CC_Slider, &option,
                                                        QStyle::SC_SliderHandle, &slider);
    return slider.mapToGlobal(handle.center());
}

// How many of the messages since `from` name zones short of their peak.
int ShortZoneWarnings(const platform::testing::ScopedScriptedDialogs& dialogs, std::size_t from) {
    int count = 0;
    for (std::size_t i = from; i < dialogs.messages.size(); ++i) {
        if (dialogs.messages[i].text.startsWith(modResource::ResourceQText(11720))) ++count;
    }
    return count;
}

TEST_F(SliderDragOnDisplay, AWarningSeenSinceTheCalculateDoesNotStopTheDrag) {
    trigger(QStringLiteral("mnuZoneManage"));
    frmZoneManage* loads = main().NewFrmZoneManage();
    ASSERT_NE(loads, nullptr);
    link_tests::TypeThreeShortZones(*loads);
    DesignWindow& design = newDesign(QStringLiteral("NewBorehole"));
    trigger(QStringLiteral("mnuLink"));
    ASSERT_EQ(design.linkType(), "frmZoneManage");
    link_tests::TypeFixedLengthField(design);
    design.subWindow()->showMaximized();
    RealDisplay::Settle(300);
    dialogs.messages.clear();
    control<QPushButton>(design, QStringLiteral("CACalculateCommand(1)")).click();
    RealDisplay::Settle(200);
    ASSERT_EQ(ShortZoneWarnings(dialogs, 0), 1);

    QSlider* slider = nullptr;
    for (const char* name : {"CAHybridSlider(0)", "CAHybridSlider(2)"}) {
        auto& candidate = control<QSlider>(design, QString::fromLatin1(name));
        if (candidate.isVisible() && candidate.isEnabled()) slider = &candidate;
    }
    ASSERT_NE(slider, nullptr) << "no tower slider in sight";
    ASSERT_EQ(slider->value(), 0);
    const QPoint start = HandleCentre(*slider);
    ASSERT_EQ(QApplication::widgetAt(start), slider);

    // Pressed on the handle and drawn to the right in small steps, as a hand drags it, to
    // about a third of the slider.
    const int reach = slider->width() / 3;
    QStringList drag = {QStringLiteral("mousemove"), QStringLiteral("--sync"),
                        QString::number(start.x()), QString::number(start.y()),
                        QStringLiteral("mousedown"), QStringLiteral("1")};
    for (int x = 2; x <= reach; x += 2) {
        drag << QStringLiteral("sleep") << QStringLiteral("0.03") << QStringLiteral("mousemove")
             << QStringLiteral("--sync") << QString::number(start.x() + x)
             << QString::number(start.y());
    }
    drag << QStringLiteral("sleep") << QStringLiteral("0.2") << QStringLiteral("mouseup")
         << QStringLiteral("1");
    const std::size_t before = dialogs.messages.size();
    RealDisplay::Send(drag);
    RealDisplay::Settle(1000);

    EXPECT_EQ(ShortZoneWarnings(dialogs, before), 0);
    // The drag went on past the 6 % where the list of short zones shrinks.
    EXPECT_GT(slider->value(), 20);
    EXPECT_EQ(design.findChild<QLabel*>(QStringLiteral("CAPercentHybridLabel(0)"))->text(),
              QString::number(slider->value()) + QStringLiteral(" %"));
}

}  // namespace
}  // namespace display_tests
