// A private X display for the tests whose behaviour depends on the window system (activation,
// focus): Xvfb with the openbox window manager, and mouse and keyboard input sent through
// xdotool, so that the program receives them from the X server as a user's would arrive, while
// it may be busy.
//
// The display test main starts it before the QApplication. Where a program is missing or the
// server does not come up, ready() is false, whyNot() says what is missing, and the program
// runs offscreen so that the tests can skip. The display and its window manager end with the
// test run (and with the test process, should it die).
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <sys/types.h>

class QWidget;

namespace display_tests {

class RealDisplay {
public:
    static RealDisplay& Instance();
    ~RealDisplay();
    RealDisplay(const RealDisplay&) = delete;
    RealDisplay& operator=(const RealDisplay&) = delete;

    // Starts Xvfb and openbox and points DISPLAY at them; false with whyNot() on any failure.
    bool Start();
    bool ready() const { return ready_; }
    const std::string& whyNot() const { return whyNot_; }

    // A left click at the centre of `widget`, moved there first, as the mouse gives it.
    static void Click(const QWidget& widget);
    // The xdotool commands to move there and click, to chain with others in one Send.
    static QStringList ClickAt(const QPoint& globalPosition);
    // Runs xdotool with `commands`; what they send arrives while the program runs.
    static void Send(const QStringList& commands);
    // Keys as xdotool names them ("ctrl+a", "Tab") and text typed key by key.
    static void Key(const QString& keys);
    static void Type(const QString& text);
    // Lets the program take its events for `milliseconds`.
    static void Settle(int milliseconds);
    // Lets the program take its events until `done` holds, for at most `milliseconds`.
    static bool SettleUntil(const std::function<bool()>& done, int milliseconds);

private:
    RealDisplay() = default;

    bool ready_ = false;
    std::string whyNot_ = "the display was not started";
    pid_t server_ = 0;
    pid_t windowManager_ = 0;
};

}  // namespace display_tests
