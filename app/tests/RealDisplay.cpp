#include "app/tests/RealDisplay.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QWidget>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <poll.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace display_tests {

namespace {

constexpr int kStartSeconds = 20;

std::string FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string folders = path != nullptr ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= folders.size()) {
        const size_t end = folders.find(':', start);
        const std::string folder =
            folders.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const std::filesystem::path candidate = std::filesystem::path(folder) / name;
        if (!folder.empty() && ::access(candidate.c_str(), X_OK) == 0) return candidate;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return {};
}

// Starts `program` with `arguments`; the child inherits the open descriptors and ends when this
// process does.
pid_t Spawn(const std::string& program, const std::vector<std::string>& arguments) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    // Quiet: the server and the window manager talk about fonts and sessions.
    if (FILE* null = std::fopen("/dev/null", "w")) {
        ::dup2(::fileno(null), STDOUT_FILENO);
        ::dup2(::fileno(null), STDERR_FILENO);
    }
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
}

void Stop(pid_t& pid) {
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    pid = 0;
}

// The display number Xvfb writes to `fd` once it listens; empty when it does not in time.
std::string ReadDisplayNumber(int fd) {
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kStartSeconds);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd wait{fd, POLLIN, 0};
        if (::poll(&wait, 1, 200) <= 0) continue;
        char c = 0;
        const ssize_t got = ::read(fd, &c, 1);
        if (got <= 0) return {};
        if (c == '\n') return number;
        number.push_back(c);
    }
    return {};
}

// True once openbox has announced itself on the display's root window and read its theme.
bool WindowManagerRunning(const std::string& xprop) {
    // openbox names itself on the root window before it has read its theme and taken up the
    // windows already there; a window mapped in that time is taken as one that was there
    // before, and is not made active. Its theme named on the root window comes after.
    const std::string command = xprop + " -root _NET_SUPPORTING_WM_CHECK _OB_THEME 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return false;
    std::array<char, 256> buffer{};
    std::string output;
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) output += buffer.data();
    ::pclose(pipe);
    return output.find("window id") != std::string::npos &&
           output.find("_OB_THEME(UTF8_STRING) =") != std::string::npos;
}

}  // namespace

RealDisplay& RealDisplay::Instance() {
    static RealDisplay display;
    return display;
}

RealDisplay::~RealDisplay() {
    Stop(windowManager_);
    Stop(server_);
}

bool RealDisplay::Start() {
    const std::string xvfb = FindProgram("Xvfb");
    const std::string openbox = FindProgram("openbox");
    const std::string xprop = FindProgram("xprop");
    const std::string xdotool = FindProgram("xdotool");
    for (const auto& [program, name] :
         {std::pair{xvfb, "Xvfb"}, {openbox, "openbox"}, {xprop, "xprop"}, {xdotool, "xdotool"}}) {
        if (program.empty()) {
            whyNot_ = std::string(name) + " is not installed (tools/install-deps installs it)";
            return false;
        }
    }
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) {
        whyNot_ = "no pipe for the display number";
        return false;
    }
    // A free display number of the server's own choice: tests run side by side.
    server_ = Spawn(xvfb, {"-displayfd", std::to_string(pipe[1]), "-screen", "0", "1600x1200x24",
                           "-nolisten", "tcp", "-noreset"});
    ::close(pipe[1]);
    const std::string number = ReadDisplayNumber(pipe[0]);
    ::close(pipe[0]);
    if (server_ <= 0 || number.empty()) {
        Stop(server_);
        whyNot_ = "Xvfb did not start";
        return false;
    }
    ::setenv("DISPLAY", (":" + number).c_str(), 1);
    windowManager_ = Spawn(openbox, {"--sm-disable"});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kStartSeconds);
    while (!WindowManagerRunning(xprop)) {
        if (std::chrono::steady_clock::now() > deadline) {
            Stop(windowManager_);
            Stop(server_);
            whyNot_ = "openbox did not start on the display";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ready_ = true;
    whyNot_.clear();
    return true;
}

void RealDisplay::Send(const QStringList& arguments) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    if (!xdotool.waitForStarted(5000)) throw std::runtime_error("xdotool did not start");
    // The program takes the input while xdotool sends it, as it would take a user's.
    const QDeadlineTimer deadline(10000);
    while (xdotool.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        xdotool.waitForFinished(5);
    }
    if (xdotool.exitStatus() != QProcess::NormalExit || xdotool.exitCode() != 0) {
        throw std::runtime_error("xdotool failed: " + xdotool.readAllStandardError().toStdString());
    }
}

QStringList RealDisplay::ClickAt(const QPoint& globalPosition) {
    return {QStringLiteral("mousemove"), QStringLiteral("--sync"),
            QString::number(globalPosition.x()), QString::number(globalPosition.y()),
            QStringLiteral("click"), QStringLiteral("1")};
}

void RealDisplay::Click(const QWidget& widget) {
    Send(ClickAt(widget.mapToGlobal(widget.rect().center())));
}

void RealDisplay::Key(const QString& keys) { Send({QStringLiteral("key"), keys}); }

void RealDisplay::Type(const QString& text) {
    // "--" ends the options: a text such as "-15" is typed, not taken for one.
    Send({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"),
          QStringLiteral("--"), text});
}

void RealDisplay::Settle(int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

bool RealDisplay::SettleUntil(const std::function<bool()>& done, int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > milliseconds) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

}  // namespace display_tests
