// The main window: the MDI frame every child window of the program lives in.
#pragma once

#include <QMainWindow>

class QMdiArea;

class Korvane : public QMainWindow {
    Q_OBJECT

public:
    explicit Korvane(QWidget* parent = nullptr);

    QMdiArea* mdiArea() const { return mdiArea_; }

private:
    void Form_Load();

    QMdiArea* mdiArea_;
};
