/*
 * Looks up design and loads windows for the link code, giving null where none is found, and keeps
 * the two transferred values behind a range check.
 */
#include "links/WindowHandOver.h"

#include "shell/LoadsWindow.h"
#include "shell/MainWindow.h"
#include "design/DesignWindow.h"
#include "runtime/RunTimeError.h"

WindowHandOver::WindowHandOver(MainWindow& main) : main_(main) {}

DesignWindow* WindowHandOver::designWindow(DesignKind kind, int index) const {
    return dynamic_cast<DesignWindow*>(main_.designWindow(kind, index));
}

LoadsWindow* WindowHandOver::loadsWindow(bool zoneManager) const {
    return zoneManager ? main_.NewFrmZoneManage() : main_.NewFrmAvgBlock();
}

double WindowHandOver::transferPLFm(int16_t index) const {
    // Only 0 and 1 are valid; the check comes first because operator[] on the array has none.
    if (index < 0 || index > 1) runtime::Raise(runtime::kSubscriptOutOfRange);
    return transferPLFm_[index];
}

void WindowHandOver::setTransferPLFm(int16_t index, double value) {
    if (index < 0 || index > 1) runtime::Raise(runtime::kSubscriptOutOfRange);
    transferPLFm_[index] = value;
}
