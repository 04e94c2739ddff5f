// The main of the display tests: a QApplication on a private X display with a window manager
// (RealDisplay), and a temporary program folder for the whole run. Without that display the
// application runs offscreen and every test skips, saying what is missing.
#include <gmock/gmock.h>
#include <QApplication>
#include <QTemporaryDir>

#include "app/tests/RealDisplay.h"
#include "platform/ComLoader.h"
#include "platform/ProgramFolder.h"

int main(int argc, char** argv) {
    const bool onDisplay = display_tests::RealDisplay::Instance().Start();
    qputenv("QT_QPA_PLATFORM", onDisplay ? "xcb" : "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir programFolder;
    platform::SetProgramFolder(programFolder.path().toStdString());
    platform::SetLibraryFolder(KORVANE_LIBRARY_DIR);
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
