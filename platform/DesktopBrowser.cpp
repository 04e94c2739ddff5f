/*
 * Sends an address to the replacement opener when one is set, and otherwise to Qt's desktop
 * services.
 */
#include "platform/DesktopBrowser.h"

#include <QDesktopServices>
#include <utility>

namespace platform {
namespace {

// Starts empty, which selects the desktop's browser.
DesktopBrowserOpener& installedOpener() {
    static DesktopBrowserOpener opener;
    return opener;
}

}  // namespace

bool OpenInDesktopBrowser(const QUrl& address) {
    if (installedOpener()) return installedOpener()(address);
    return QDesktopServices::openUrl(address);
}

void SetDesktopBrowserOpener(DesktopBrowserOpener opener) { installedOpener() = std::move(opener); }

}  // namespace platform
