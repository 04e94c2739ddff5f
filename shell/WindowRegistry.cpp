/*
 * Keeps the bookkeeping behind the registry's range-checked accessors and answers the questions
 * that span several windows. The accessors check an index before they touch an array, so a bad one
 * raises error 9 with nothing changed. The simple flags are read and written in the header.
 */
#include "shell/WindowRegistry.h"

#include "runtime/RunTimeError.h"

namespace {

// The upper bound is inclusive: with upper 50, both 0 and 50 pass and 51 raises.
void checkIndex(int index, int upper) {
    if (index < 0 || index > upper) runtime::Raise(runtime::kSubscriptOutOfRange);
}

// The enum's value is the array slot, so each design kind must lie in 0 to 2, the size of markers_
// and exists_.
size_t kindSlot(DesignKind kind) { return static_cast<size_t>(kind); }

}  // namespace

const std::filesystem::path& WindowRegistry::openWindowFiles(int kind, int index) const {
    checkIndex(kind, kFileKinds - 1);
    checkIndex(index, kMaxDesignWindows);
    return openWindowFiles_[kind][index];
}

void WindowRegistry::setOpenWindowFiles(int kind, int index, std::filesystem::path value) {
    checkIndex(kind, kFileKinds - 1);
    checkIndex(index, kMaxDesignWindows);
    openWindowFiles_[kind][index] = std::move(value);
}

int16_t WindowRegistry::marker(DesignKind kind) const { return markers_[kindSlot(kind)]; }

void WindowRegistry::setMarker(DesignKind kind, int16_t value) { markers_[kindSlot(kind)] = value; }

bool WindowRegistry::exists(DesignKind kind, int index) const {
    checkIndex(index, kMaxDesignWindows);
    return exists_[kindSlot(kind)][index];
}

void WindowRegistry::setExists(DesignKind kind, int index, bool value) {
    checkIndex(index, kMaxDesignWindows);
    exists_[kindSlot(kind)][index] = value;
}

int16_t WindowRegistry::financeDesignerIndex(int element) const {
    checkIndex(element, 1);
    return financeDesignerIndex_[element];
}

void WindowRegistry::setFinanceDesignerIndex(int element, int16_t value) {
    checkIndex(element, 1);
    financeDesignerIndex_[element] = value;
}

std::string WindowRegistry::zoneFileWritten(const std::filesystem::path& file) const {
    // Uses find, because operator[] would add an empty entry for each file merely asked about.
    const auto found = zoneFilesWritten_.find(file);
    return found == zoneFilesWritten_.end() ? std::string() : found->second;
}

void WindowRegistry::setZoneFileWritten(const std::filesystem::path& file, std::string stamp) {
    zoneFilesWritten_[file] = std::move(stamp);
}

bool WindowRegistry::AnyChildWindowOpen() const {
    if (HighestOpenIndex() > 0) return true;
    return HPEditWindowExists_ || frmZoneManageWindowExists_ || frmAvgBlockWindowExists_ ||
           frmDiffusivityCalcExists_ || frmPumpPowerCalcExists_ || frmEqvHoursCalcExists_ ||
           frmImport1Exists_ || frmFinanceWindowExists_ || frmThermalConductivityExists_;
}

int WindowRegistry::HighestOpenIndex() const {
    // Scans downward, so the first hit is the highest: borehole 3 and horizontal 7 give 7. Slot 0
    // is not looked at.
    for (int index = kMaxDesignWindows; index >= 1; --index) {
        for (const auto& kind : exists_) {
            if (kind[index]) return index;
        }
    }
    return 0;
}
