// The least a Qt program does to put a main window on the screen: the yardstick that
// tools/startup-time times beside the program, so the difference is the program's own start-up.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Vantry"));
    window.setCentralWidget(new QMdiArea);
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Open"));
    window.showMaximized();
    return application.exec();
}
