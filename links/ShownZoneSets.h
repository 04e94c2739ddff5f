// What the loads windows show, kept for the length of an action that may end in a Cancel: for
// each loads window the zone set on display, the design it is of, and what the window hands on
// for it (the link id, the file name, the project information). A question about another set
// shows that set for its time; a Cancel puts back what the windows showed before the action.
#pragma once

#include <QPointer>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "shell/LoadsWindow.h"

class MainWindow;
class QWidget;

namespace modLoads {
struct ZoneSet;
}

class ShownZoneSets {
public:
    explicit ShownZoneSets(const MainWindow& main);

    // Each loads window still open shows again the set it showed, with its design, where that
    // design is still open and linked to it (or the set was the window's own); the box in use
    // keeps the focus, its visit going on from what it shows.
    void Restore() const;

private:
    struct Shown {
        QPointer<QWidget> loads;
        std::shared_ptr<modLoads::ZoneSet> set;
        QPointer<QWidget> design;  // null for a set of the window's own
        int16_t linkId = 0;
        QString fileName;
        LoadsProjectInformation information;
    };
    std::vector<Shown> shown_;
};
