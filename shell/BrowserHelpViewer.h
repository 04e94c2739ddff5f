// The help engine's stand-in: shows the pages of the program's HTML help in browser windows.
//
// The pages of a help file lie in its folder (platform::HelpPagePath). Every display opens or
// reuses one browser window per help file and returns its handle; a page that does not exist
// opens nothing and returns 0. Text popups show as tool tips; closing closes every help window.
#pragma once

#include <QPointer>
#include <map>
#include <string>

#include "platform/HelpViewer.h"

class MainWindow;
class frmBrowser;

class BrowserHelpViewer : public platform::HelpViewer {
public:
    explicit BrowserHelpViewer(MainWindow& main) : main_(main) {}

    platform::HelpWindowHandle HtmlHelp(const platform::HelpRequest& request) override;

private:
    struct HelpWindow {
        platform::HelpWindowHandle handle;
        QPointer<frmBrowser> window;
    };

    platform::HelpWindowHandle ShowPage(const std::string& helpFile, const QString& page);
    void CloseAll();

    MainWindow& main_;
    std::map<std::string, HelpWindow> windows_;  // by help file
    platform::HelpWindowHandle lastHandle_ = 0;
};
