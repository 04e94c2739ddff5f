// The kinds of child window the main window creates, and what differs between them: the design
// windows, numbered per kind, and the single-instance windows, one of each at most.
#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "shell/DesignKind.h"
#include "shell/WindowRegistry.h"

class ChildWindow;
class DesignWindow;
class MainWindow;

struct DesignWindowKind {
    DesignKind kind;
    DesignWindow* (*create)(MainWindow& main);
};

// A new, unloaded design window of a kind.
DesignWindow* CreateDesignWindow(DesignKind kind, MainWindow& main);

enum class SingleWindow {
    HPEdit,
    ZoneManage,
    AvgBlock,
    Finance,
    ThermalConductivity,
    DiffusivityCalc,
    EqvHoursCalc,
    PumpPowerCalc,
    Import1,
};
inline constexpr std::size_t kSingleWindowCount = 9;

struct SingleWindowKind {
    SingleWindow kind;
    std::string_view formName;
    ChildWindow* (*create)(MainWindow& main);
    // The registry's flag for an open window; the editor's own load step sets its flag, so it
    // has no setter here.
    bool (WindowRegistry::*isOpen)() const;
    void (WindowRegistry::*setOpen)(bool);
    int32_t captionTextId;  // 0: the window names itself
    bool needsCatalogue;    // without a heat pump catalogue it is closed unseen
    bool followsTheView;    // lays itself out again for a new Commercial/Residential view
};

const SingleWindowKind& KindOf(SingleWindow kind);

// A window of any kind above: the Units menu sets its unit box.
bool IsUnitsAware(const QString& formName);
// The design windows and the single-instance windows that lay themselves out again for a new
// view.
bool FollowsTheView(const QString& formName);
