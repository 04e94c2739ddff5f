/*
 * Builds the start-up panel as a frameless child window and closes it on the first suitable click
 * or key. Form_Load lays out the controls, fits pictures and small print to them, places the
 * window, and puts this object as event filter on all its child widgets before starting the
 * updater. Clicks on a child widget are then judged in eventFilter, while clicks on the bare
 * surface and keys arrive at the window's own handlers; all of them close through Unload.
 */
#include "app/frmSplash.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <array>

#include "shell/BuiltInLogo.h"
#include "app/BuiltInPictures.h"
#include "shell/FormLayout.h"
#include "app/Korvane.h"
#include "shell/modResource.h"
#include "platform/Process.h"
#include "platform/ProgramFolder.h"

namespace {

using platform::ControlKind;
using platform::kAutoSize;
using platform::kCentred;
using platform::kHidden;

// Places inside the frame, in twips.
const std::array<platform::ControlSpec, 13> kControls{{
    {.name = "Frame1",
     .kind = ControlKind::Frame,
     .left = 120,
     .top = 0,
     .width = 7965,
     .height = 6510},
    {.name = "lblProductName",
     .kind = ControlKind::Label,
     .left = 240,
     .top = 240,
     .captionId = 1001,
     .font = {.family = "Tahoma", .pointSize = 27},
     .container = "Frame1",
     .flags = kAutoSize},
    {.name = "lblSubtitle",
     .kind = ControlKind::Label,
     .left = 240,
     .top = 960,
     .width = 6435,
     .height = 375,
     .captionId = 1402,
     .font = {.family = "Tahoma", .pointSize = 14.25},
     .container = "Frame1"},
    {.name = "lblVersion",
     .kind = ControlKind::Label,
     .left = 240,
     .top = 1500,
     .captionId = 1350,
     .font = {.family = "Arial", .pointSize = 14.25, .bold = true, .italic = true},
     .container = "Frame1",
     .flags = kAutoSize},
    {.name = "lblPlatform",
     .kind = ControlKind::Label,
     .left = 240,
     .top = 2280,
     .captionId = 1301,
     .font = {.family = "Arial", .pointSize = 9.75, .bold = true},
     .container = "Frame1",
     .flags = kAutoSize},
    {.name = "lblCopyright",
     .kind = ControlKind::Label,
     .left = 240,
     .top = 2640,
     .width = 3495,
     .height = 255,
     .captionId = 1303,
     .font = {.family = "Arial", .pointSize = 8.25},
     .container = "Frame1"},
    {.name = "lblDistributedBy",
     .kind = ControlKind::Label,
     .left = 240,
     .top = 3120,
     .width = 1935,
     .height = 255,
     .font = {.family = "Tahoma", .pointSize = 8.25},
     .container = "Frame1"},
    {.name = "distributorImage",
     .kind = ControlKind::Picture,
     .left = 1200,
     .top = 3480,
     .width = 1125,
     .height = 600,
     .container = "Frame1"},
    {.name = "Image1",
     .kind = ControlKind::Picture,
     .left = 4080,
     .top = 1680,
     .width = 3510,
     .height = 2355,
     .container = "Frame1"},
    {.name = "Image2",
     .kind = ControlKind::Picture,
     .left = 240,
     .top = 3960,
     .width = 1215,
     .height = 855,
     .container = "Frame1",
     .flags = kHidden},
    {.name = "Line1",
     .kind = ControlKind::Line,
     .left = 360,
     .top = 4890,
     .width = 7320,
     .height = 15,
     .container = "Frame1",
     .foreColor = 0x808080},
    {.name = "lblWarning",
     .kind = ControlKind::Label,
     .left = 840,
     .top = 4980,
     .width = 6255,
     .height = 195,
     .captionId = 1306,
     .font = {.family = "Arial", .pointSize = 8.25},
     .container = "Frame1",
     .flags = kCentred},
    {.name = "lblDisclaimer",
     .kind = ControlKind::Label,
     .left = 360,
     .top = 5340,
     .width = 7215,
     .height = 1095,
     .captionId = 1307,
     .container = "Frame1"},
}};

// What a click does on each part of the splash.
bool ClosesOnClick(const QString& name) {
    // Built once, on the first call. The names must match kControls; the distributor line, the
    // logo, both pictures and the separator are left out, so a single click on them does not close
    // the window.
    static const QStringList parts = {
        QStringLiteral("Frame1"),      QStringLiteral("lblProductName"),
        QStringLiteral("lblSubtitle"), QStringLiteral("lblVersion"),
        QStringLiteral("lblPlatform"), QStringLiteral("lblCopyright"),
        QStringLiteral("lblWarning"),  QStringLiteral("lblDisclaimer"),
    };
    return parts.contains(name);
}

// The warning and the disclaimer must be read whole: where this system's fonts run wider than the
// designed ones, their text gets smaller until it fits the label.
void FitTextToLabel(QLabel& label) {
    QFont font = label.font();
    // Each round sets the font on the label, so the next test measures the new size. From 8.25
    // points there are at most nine steps of 0.25, down to 6, where the loop stops even if the
    // text is still too tall. A font sized in pixels reports -1 points and is left alone.
    while (label.heightForWidth(label.width()) > label.height() && font.pointSizeF() > 6) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        label.setFont(font);
    }
}

// Fills the whole label, changing the image's proportions if they differ; the label needs its
// final size first.
QPixmap PictureFor(const QLabel& box, const QImage& image) {
    return QPixmap::fromImage(
        image.scaled(box.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

}  // namespace

frmSplash::frmSplash(Korvane& main) : ChildWindow(main, QStringLiteral("frmSplash")) {
    // Lets the window take keyboard focus, without which keyPressEvent would not be reached.
    setFocusPolicy(Qt::StrongFocus);
    // Qt hands this font down to child widgets that set none of their own.
    QFont designFont = font();
    designFont.setPointSizeF(8.25);
    setFont(designFont);
}

Qt::WindowFlags frmSplash::subWindowFlags() const {
    // No caption, no control box: a plain bordered panel.
    return Qt::SubWindow | Qt::FramelessWindowHint;
}

// The order matters: pictures and text are fitted to sizes that LayOutForm sets, and the event
// filter can only be installed on children that already exist.
void frmSplash::Form_Load() {
    LayOutForm(*this, kControls);
    auto& distributedBy = platform::Control<QLabel>(*this, u"lblDistributedBy");
    distributedBy.setText(modResource::ResourceQText(100) + QStringLiteral(":"));

    auto& logo = platform::Control<QLabel>(*this, u"distributorImage");
    logo.setPixmap(PictureFor(logo, BuiltInLogo()));
    auto& picture = platform::Control<QLabel>(*this, u"Image1");
    picture.setPixmap(PictureFor(picture, ProductPicture(picture.size())));
    auto& localised = platform::Control<QLabel>(*this, u"Image2");
    localised.setPixmap(PictureFor(localised, JapaneseLibraryPicture(localised.size())));

    FitTextToLabel(platform::Control<QLabel>(*this, u"lblWarning"));
    FitTextToLabel(platform::Control<QLabel>(*this, u"lblDisclaimer"));

    setFormSize(8265, 6690);
    Centre();
    // Image2 starts hidden in kControls and is shown only when resource text 1101 is "_JP.".
    if (modResource::ResourceText(1101) == "_JP.") localised.setVisible(true);

    // Takes in nested widgets too, as findChildren searches recursively; the parts inside Frame1
    // need this.
    for (QWidget* part : findChildren<QWidget*>()) part->installEventFilter(this);

    // The result is dropped, so a failed start does not hold up the splash.
    platform::StartProgram({platform::ProgramPath("ZAVUpdater.exe"),
                            {"/Tray", "/TimerIntro"},
                            platform::WindowState::Minimized});
}

// For a client area of 15000 by 10000 twips, left is 7500 - 3817.5 = 3682.5 and top is 5000 - 3015
// - 1000 = 985. Nothing is clamped: a height of 7000 gives 3500 - 3015 - 700 = -215, above the
// client area's upper edge.
QPointF frmSplash::CentredPlace(QSizeF client) {
    return {client.width() / 2 - 7635.0 / 2,
            client.height() / 2 - 6030.0 / 2 - 0.1 * client.height()};
}

void frmSplash::Centre() {
    const QPointF place = CentredPlace(korvane().ScaleSize());
    setFormPosition(place.x(), place.y());
}

// Handles presses and double-clicks on the child widgets; other events, releases and key presses
// among them, go to the base class.
bool frmSplash::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick) {
        return ChildWindow::eventFilter(watched, event);
    }
    const QString name = watched->objectName();
    // Qt sends a double-click as a press followed by a double-click event. On Image1 the press is
    // swallowed without closing, and the second event closes the window.
    const bool closes = ClosesOnClick(name) ||
                        (name == QLatin1String("Image1") && type == QEvent::MouseButtonDblClick);
    if (closes) Unload();
    // Every click ends here, so that one on the logo or the pictures does not reach the frame.
    return true;
}

// Reached for clicks on the window's own surface, since the event filter sits on the children
// only.
void frmSplash::mousePressEvent(QMouseEvent*) { Unload(); }

void frmSplash::mouseDoubleClickEvent(QMouseEvent*) { Unload(); }

// Closes on a key that types a printable character, the space included. Arrow keys give no text,
// and Enter and Escape give control characters, so those go on to the base class.
void frmSplash::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    if (!typed.isEmpty() && typed.front().isPrint()) {
        Unload();
        return;
    }
    ChildWindow::keyPressEvent(event);
}
