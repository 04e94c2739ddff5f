// What a window's controls show, kept so that it can be put back: texts, values and ranges,
// checks and choices, and which controls are shown, enabled and coloured their own way. A step
// that runs a command only to see what it would show puts the window back as it was with it.
//
// Controls made or deleted after the snapshot are left alone.
#pragma once

#include <QPalette>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

namespace platform {

class ShownControls {
public:
    // What `window` and every control in it show now.
    explicit ShownControls(QWidget& window);

    // Every control back to what it showed, without running its change handlers.
    void Restore() const;

private:
    struct Shown {
        QPointer<QWidget> control;
        bool hiddenByName = false;
        bool disabled = false;
        bool ownPalette = false;
        QPalette palette;
        QString text;
        bool checked = false;
        double value = 0;
        double minimum = 0;
        double maximum = 0;
        int index = -1;
    };
    QWidget* window_;
    std::vector<Shown> shown_;
};

}  // namespace platform
