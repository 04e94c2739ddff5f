// KorvaneNetwork: starts the main window and runs the event loop.
#include <sys/socket.h>
#include <unistd.h>
#include <QApplication>
#include <QSocketNotifier>
#include <csignal>

#include "app/Korvane.h"
#include "platform/TrappedConnection.h"

namespace {

int terminationPipe[2];

void onTerminationSignal(int) {
    const char signalled = 1;
    [[maybe_unused]] auto written = ::write(terminationPipe[1], &signalled, 1);
}

// A termination request (SIGTERM, SIGINT) closes the main window through its own close step,
// as Exit does, instead of killing the process mid-way.
void closeOnTerminationSignal(Korvane& window) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, terminationPipe) != 0) return;
    auto* notifier = new QSocketNotifier(terminationPipe[0], QSocketNotifier::Read, &window);
    platform::ConnectTrapped(notifier, &QSocketNotifier::activated, &window, [&window, notifier] {
        char signalled;
        [[maybe_unused]] auto read = ::read(terminationPipe[0], &signalled, 1);
        notifier->setEnabled(false);
        window.close();
    });
    std::signal(SIGTERM, onTerminationSignal);
    std::signal(SIGINT, onTerminationSignal);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    Korvane window;
    closeOnTerminationSignal(window);
    window.showMaximized();
    return application.exec();
}
