// The main of every test executable: an offscreen QApplication and a temporary program folder
// that lives for the whole run.
#include <gmock/gmock.h>
#include <QApplication>
#include <QTemporaryDir>

#include "platform/ComLoader.h"
#include "platform/ProgramFolder.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QTemporaryDir programFolder;
    platform::SetProgramFolder(programFolder.path().toStdString());
    platform::SetLibraryFolder(KORVANE_LIBRARY_DIR);
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
