// The browser window: shows the program's local HTML pages (reference tables and help) with
// Back and Forward buttons, and hands every address outside the program folder to the
// desktop's web browser.
//
// A caller creates one, sets StartingAddress (and, if it likes, a width) and shows it; showing
// runs the load step, which opens the address. Any number may be open; they are not entered in
// the window registry and close without asking. A missing page shows an empty window, and Back
// or Forward with no page to go to do nothing.
#pragma once

#include <QString>
#include <QUrl>
#include <optional>

#include "shell/ChildWindow.h"

class QAction;
class QComboBox;
class QLabel;
class QTextBrowser;
class QTimer;
class QToolBar;

class frmBrowser : public ChildWindow {
    Q_OBJECT

public:
    explicit frmBrowser(MainWindow& main);

    // The address the load step opens: a local file path or a web address.
    const QString& StartingAddress() const { return StartingAddress_; }
    void setStartingAddress(QString address) { StartingAddress_ = std::move(address); }
    // The window's width in twips when it is shown.
    void setWidth(double widthTwips);

    // Shows the window modeless; the first show runs the load step.
    void Show();

    void Form_Load() override;
    void Form_Activate() override;

    // The embedded browser's operations.
    void Navigate(const QString& address);
    void GoBack();
    void GoForward();
    bool Busy() const { return pending_.has_value(); }
    // The title of the page shown, or its file name when it has none; "" before any page.
    QString LocationName() const;

    // The busy caption's tick: "Working..." while a page loads, then the page's name.
    void timTimer_Timer();

protected:
    void Form_Unload(bool& cancel) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Resize();
    void tbToolBar_ButtonClick(QAction* button);
    void brwWebBrowser_DownloadComplete();
    void loadPending();
    void followLink(const QUrl& link);

    QString StartingAddress_;
    bool loaded_ = false;
    std::optional<QUrl> pending_;
    QToolBar* tbToolBar_;
    QWidget* picAddress_;
    QLabel* lblAddress_;
    QComboBox* cboAddress_;
    QTextBrowser* brwWebBrowser_;
    QTimer* timTimer_;
};
