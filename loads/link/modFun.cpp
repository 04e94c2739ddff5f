/*
 * Finds a window's lamps by object name, shows or hides them, and builds the captions of loads
 * windows. The animation works through the same two calls that set and read one lamp, so a lamp
 * the window lacks reads as off and is passed over without an error.
 */
#include "loads/link/modFun.h"

#include <QWidget>
#include <array>

#include "platform/EventWait.h"
#include "shell/modResource.h"

namespace modFun {

namespace {

constexpr int32_t kAverageBlockLoadsText = 1030;
constexpr int32_t kZoneManagerText = 1031;

QWidget* Light(const QWidget& window, int index) {
    return window.findChild<QWidget*>(QStringLiteral("imgLinkLight(%1)").arg(index));
}

}  // namespace

void SetLinkLight(QWidget& window, int index, bool visible) {
    QWidget* light = Light(window, index);
    if (light == nullptr) return;
    light->setVisible(visible);
    // A lamp lit later lies on top of the others of its place (0 over a lit 8 while animating).
    if (visible) light->raise();
}

bool LinkLightVisible(const QWidget& window, int index) {
    const QWidget* light = Light(window, index);
    // isHidden reads the lamp's own flag; isVisible would also be false whenever the window is
    // hidden, and the animation would then put a lit lamp back as off.
    return light != nullptr && !light->isHidden();
}

void AnimateLinkLights(QWidget& window, int16_t direction) {
    if (direction != 0 && direction != 1) return;
    constexpr std::array<int, 4> kOrder{0, 2, 4, 6};
    std::array<bool, 4> before{};
    for (size_t i = 0; i < kOrder.size(); ++i) before[i] = LinkLightVisible(window, kOrder[i]);
    const int wait = direction == 0 ? 30 : 50;
    for (size_t step = 0; step < kOrder.size(); ++step) {
        const int index = direction == 0 ? kOrder[step] : kOrder[kOrder.size() - 1 - step];
        SetLinkLight(window, index, true);
        platform::LetEventsRun(wait);
        SetLinkLight(window, index, false);
    }
    // The run leaves all four lamps off. If only lamp 2 was lit before, it alone is lit again
    // here.
    for (size_t i = 0; i < kOrder.size(); ++i) SetLinkLight(window, kOrder[i], before[i]);
}

QString CaptionTail(const QString& designCaption) {
    const qsizetype dash = designCaption.indexOf(QLatin1Char('-'));
    // A-B-C gives B-C; a caption whose only dash is its last character gives an empty text.
    return dash < 0 ? designCaption : designCaption.mid(dash + 1);
}

QString LoadsTitle(const QString& loadsFormName) {
    return modResource::ResourceQText(loadsFormName == QLatin1String("frmZoneManage")
                                          ? kZoneManagerText
                                          : kAverageBlockLoadsText);
}

QString LoadsCaption(const QString& loadsFormName, const QString& designCaption) {
    return LoadsTitle(loadsFormName) + QStringLiteral(" - ") + CaptionTail(designCaption);
}

}  // namespace modFun
