/*
 * Answers help requests: the close and popup commands return 0 at once, while other commands are
 * resolved to a page file and passed to ShowPage. The windows_ map lasts between calls, so a later
 * request for the same help file finds its window.
 */
#include "shell/BrowserHelpViewer.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolTip>
#include <filesystem>
#include <system_error>

#include "shell/MainWindow.h"
#include "shell/frmBrowser.h"
#include "platform/ProgramFolder.h"

platform::HelpWindowHandle BrowserHelpViewer::HtmlHelp(const platform::HelpRequest& request) {
    switch (request.command) {
        case platform::HelpCommand::CloseAll:
            CloseAll();
            return 0;
        case platform::HelpCommand::DisplayTextPopup: {
            const auto* popup = std::get_if<platform::HelpPopup>(&request.data);
            if (popup != nullptr && popup->pszText) {
                QToolTip::showText(popup->pt, QString::fromStdString(*popup->pszText),
                                   request.owner);
            }
            return 0;
        }
        default:
            break;
    }
    const auto page = platform::HelpPagePath(request);
    std::error_code error;
    // With the error code, a failed file check counts as no page instead of throwing.
    if (!page || !std::filesystem::is_regular_file(*page, error)) return 0;
    // Cuts at the first '>', so "a.chm>main" and "a.chm" share one window; without '>' the whole
    // name stays.
    const std::string helpFile = request.file.substr(0, request.file.find('>'));
    return ShowPage(helpFile, QString::fromStdString(platform::PathText(*page)));
}

platform::HelpWindowHandle BrowserHelpViewer::ShowPage(const std::string& helpFile,
                                                       const QString& page) {
    HelpWindow& help = windows_[helpFile];
    // The QPointer turns null when its window is deleted; the help file then gets a new window and
    // handle.
    if (help.window) {
        help.window->Navigate(page);
        if (help.window->subWindow()) main_.mdiArea()->setActiveSubWindow(help.window->subWindow());
        return help.handle;
    }
    help.window = new frmBrowser(main_);
    help.window->setStartingAddress(page);
    help.window->Show();
    help.handle = ++lastHandle_;
    return help.handle;
}

void BrowserHelpViewer::CloseAll() {
    for (auto& [file, help] : windows_) {
        if (help.window) help.window->Unload();
    }
    // lastHandle_ is not reset, so windows opened later get fresh handles.
    windows_.clear();
}
