// Opening an address in the desktop's own web browser, for pages the program does not show
// itself (web addresses and files outside the program folder).
//
// Tests replace the opener to record the address instead of starting a browser.
#pragma once

#include <QUrl>
#include <functional>

namespace platform {

// False when no browser could take the address.
bool OpenInDesktopBrowser(const QUrl& address);

// An empty function restores the desktop's browser.
using DesktopBrowserOpener = std::function<bool(const QUrl&)>;
void SetDesktopBrowserOpener(DesktopBrowserOpener opener);

}  // namespace platform
