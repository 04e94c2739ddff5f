/*
 * Shows program pages in a text browser and passes other addresses to the desktop. Addresses from
 * the load step and from clicked links go through Navigate, which stores them in pending_;
 * loadPending takes them out on the next turn of the event loop and decides where they open. While
 * pending_ is set the window counts as busy, and the timer turns that into the caption. Back and
 * Forward skip this path and use the text browser's own history, whose sourceChanged signal
 * refreshes the caption.
 */
#include "shell/frmBrowser.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <filesystem>

#include "shell/MainWindow.h"
#include "shell/WindowFont.h"
#include "platform/DesktopBrowser.h"
#include "platform/ProgramFolder.h"
#include "platform/Twips.h"

namespace {

constexpr double kWidthTwips = 6540;
constexpr double kHeightTwips = 5130;
constexpr double kToolbarHeightTwips = 540;
constexpr double kAddressStripHeightTwips = 675;
// Smaller than the toolbar's 540, so the page area overlaps the toolbar by 60 twips and the
// stacking order matters.
constexpr double kBrowserTopTwips = 480;
constexpr double kMarginTwips = 100;

// A 24 x 24 arrow of our own, pointing left for Back and right for Forward.
QIcon ArrowIcon(bool pointsLeft) {
    QPixmap pixmap(24, 24);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    arrow.moveTo(4, 12);
    arrow.lineTo(12, 4);
    arrow.lineTo(12, 9);
    arrow.lineTo(20, 9);
    arrow.lineTo(20, 15);
    arrow.lineTo(12, 15);
    arrow.lineTo(12, 20);
    arrow.closeSubpath();
    // Mirrors the left arrow: x becomes 24 - x, so the tip at 4 moves to 20. The transform must be
    // set before the path is drawn.
    if (!pointsLeft) painter.setTransform(QTransform(-1, 0, 0, 1, 24, 0));
    painter.setPen(QPen(QColor(0x1f, 0x4e, 0x79), 1.2));
    painter.setBrush(QColor(0x5b, 0x9b, 0xd5));
    painter.drawPath(arrow);
    return QIcon(pixmap);
}

// A local file inside the program folder; any other address belongs to the desktop's browser.
bool IsProgramPage(const QUrl& address) {
    if (!address.isLocalFile()) return false;
    const auto file = platform::CanonicalPath(address.toLocalFile().toStdString());
    const auto folder = platform::CanonicalPath(platform::ProgramFolder());
    const auto relative = file.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

QUrl AddressUrl(const QString& address) {
    const QUrl url(address);
    // A one-letter scheme is a drive letter: "C:/help/a.html" parses with scheme "c" and must be
    // taken as a local path.
    if (url.scheme().size() > 1) return url;  // "https:", "file:", ...
    return QUrl::fromLocalFile(address);
}

}  // namespace

frmBrowser::frmBrowser(MainWindow& main)
    : ChildWindow(main, QStringLiteral("frmBrowser")),
      tbToolBar_(new QToolBar(this)),
      picAddress_(new QWidget(this)),
      lblAddress_(new QLabel(QStringLiteral("&Address:"), picAddress_)),
      cboAddress_(new QComboBox(picAddress_)),
      brwWebBrowser_(new QTextBrowser(this)),
      timTimer_(new QTimer(this)) {
    tbToolBar_->setObjectName(QStringLiteral("tbToolBar"));
    tbToolBar_->setIconSize(QSize(24, 24));
    for (const auto& [key, left] : {std::pair{"Back", true}, std::pair{"Forward", false}}) {
        QAction* button = tbToolBar_->addAction(ArrowIcon(left), QString());
        button->setObjectName(QString::fromLatin1(key));
        // tbToolBar_ButtonClick tells the buttons apart by this data, so the keys here and there
        // must match.
        button->setData(QString::fromLatin1(key));
    }
    connect(tbToolBar_, &QToolBar::actionTriggered, this, &frmBrowser::tbToolBar_ButtonClick);

    picAddress_->setObjectName(QStringLiteral("picAddress"));
    lblAddress_->setObjectName(QStringLiteral("lblAddress"));
    cboAddress_->setObjectName(QStringLiteral("cboAddress"));
    cboAddress_->setEditable(true);
    // The address strip stays, but the user never types an address.
    lblAddress_->setVisible(false);
    cboAddress_->setVisible(false);

    brwWebBrowser_->setObjectName(QStringLiteral("brwWebBrowser"));
    // With its own link handling off, the text browser only reports a click. followLink then sends
    // the link through Navigate, so a link to an outside page reaches the desktop browser as well.
    brwWebBrowser_->setOpenLinks(false);
    connect(brwWebBrowser_, &QTextBrowser::anchorClicked, this, &frmBrowser::followLink);
    // A page reached by Navigate, Back or Forward has finished loading.
    connect(brwWebBrowser_, &QTextBrowser::sourceChanged, this,
            &frmBrowser::brwWebBrowser_DownloadComplete);

    timTimer_->setObjectName(QStringLiteral("timTimer"));
    timTimer_->setInterval(5);
    connect(timTimer_, &QTimer::timeout, this, &frmBrowser::timTimer_Timer);

    const int toolbarHeight = platform::TwipsToPixels(kToolbarHeightTwips);
    tbToolBar_->setGeometry(0, 0, platform::TwipsToPixels(kWidthTwips), toolbarHeight);
    picAddress_->setGeometry(0, toolbarHeight, platform::TwipsToPixels(kWidthTwips),
                             platform::TwipsToPixels(kAddressStripHeightTwips));
    brwWebBrowser_->move(0, platform::TwipsToPixels(kBrowserTopTwips));
    // The browser starts inside the toolbar's height; the toolbar stays drawn above it.
    tbToolBar_->raise();
    setFormSize(kWidthTwips, kHeightTwips);
}

// The height goes back to its initial value, so the width is to be set before any other size that
// should last.
void frmBrowser::setWidth(double widthTwips) { setFormSize(widthTwips, kHeightTwips); }

void frmBrowser::Show() {
    if (loaded_) {
        ChildWindow::Show();
        return;
    }
    // Set before the load step, so that a further Show during it only shows the window and does
    // not load again.
    loaded_ = true;
    Form_Load();
}

void frmBrowser::Form_Load() {
    ApplyWindowFont(this);
    ChildWindow::Show();
    tbToolBar_->update();
    Form_Resize();
    cboAddress_->move(platform::TwipsToPixels(50),
                      lblAddress_->y() + lblAddress_->height() + platform::TwipsToPixels(15));
    if (StartingAddress_.isEmpty()) return;
    cboAddress_->setEditText(StartingAddress_);
    cboAddress_->addItem(StartingAddress_);
    // The first tick can come only from the event loop, and by then Navigate has set pending_. A
    // tick before the load finishes shows "Working...", a later one the page's name.
    timTimer_->start();
    Navigate(StartingAddress_);
}

void frmBrowser::Form_Activate() { korvane().setDocumentCommandsEnabled(false); }

void frmBrowser::Form_Unload(bool&) { timTimer_->stop(); }

void frmBrowser::resizeEvent(QResizeEvent* event) {
    ChildWindow::resizeEvent(event);
    Form_Resize();
}

void frmBrowser::Form_Resize() {
    const double innerWidth = platform::PixelsToTwips(width());
    const double innerHeight = platform::PixelsToTwips(height());
    const double top = platform::PixelsToTwips(brwWebBrowser_->y());
    // Leaves the whole layout alone when no room would remain inside the margin. With the browser
    // at 480 twips, an inner height of 580 or less returns here; going on would ask for a zero or
    // negative height.
    if (innerWidth <= kMarginTwips || top + kMarginTwips >= innerHeight) return;
    const int browserWidth = platform::TwipsToPixels(innerWidth - kMarginTwips);
    cboAddress_->resize(browserWidth, cboAddress_->height());
    brwWebBrowser_->resize(browserWidth, platform::TwipsToPixels(innerHeight - top - kMarginTwips));
    tbToolBar_->resize(width(), tbToolBar_->height());
    picAddress_->resize(width(), picAddress_->height());
}

void frmBrowser::Navigate(const QString& address) {
    // Makes Busy() true at once. A second call before the event loop turns replaces the address,
    // so only the last one opens.
    pending_ = AddressUrl(address);
    // Loading finishes on the next turn of the event loop, as the embedded browser's did.
    QTimer::singleShot(0, this, &frmBrowser::loadPending);
}

void frmBrowser::loadPending() {
    // Two quick Navigate calls queue two of these; the first takes the address and the second
    // finds none.
    if (!pending_) return;
    const QUrl address = *pending_;
    // Cleared before the page is set, because setSource can signal sourceChanged at once and the
    // window should no longer count as busy by then.
    pending_.reset();
    if (!IsProgramPage(address)) {
        platform::OpenInDesktopBrowser(address);
        // A window that was opened only for an outside page would stay empty.
        if (brwWebBrowser_->source().isEmpty()) Unload();
        return;
    }
    brwWebBrowser_->setSource(address);
}

void frmBrowser::followLink(const QUrl& link) {
    Navigate(brwWebBrowser_->source().resolved(link).toString());
}

void frmBrowser::GoBack() { brwWebBrowser_->backward(); }

void frmBrowser::GoForward() { brwWebBrowser_->forward(); }

QString frmBrowser::LocationName() const {
    const QString title = brwWebBrowser_->documentTitle();
    if (!title.isEmpty()) return title;
    return brwWebBrowser_->source().fileName();
}

void frmBrowser::timTimer_Timer() {
    if (Busy()) {
        setCaption(QStringLiteral("Working..."));
        return;
    }
    // The timer runs only until it finds the window idle. The load step and each toolbar click
    // start it again.
    timTimer_->stop();
    setCaption(LocationName());
}

void frmBrowser::brwWebBrowser_DownloadComplete() { setCaption(LocationName()); }

void frmBrowser::tbToolBar_ButtonClick(QAction* button) {
    // Back and Forward set no pending_, so unless a Navigate is waiting the next tick just
    // restores the page's name and stops the timer.
    timTimer_->start();
    const QString key = button->data().toString();
    if (key == QLatin1String("Back")) {
        GoBack();
    } else if (key == QLatin1String("Forward")) {
        GoForward();
    }
}
