/*
 * Reads and writes the per-mode ratings of a pump, passing each mode through CheckedIndex before
 * it touches an array. Getter and setter of a rating share one bound, kModes, so a mode that can
 * be written can also be read back.
 */
#include "zones/MiniPump.h"

#include "zones/RecordIndex.h"
#include "runtime/Rounding.h"

using loads_records::CheckedIndex;

// The setter takes an int16_t, so the double held here is already whole and in range, and CInt
// returns the number that was set.
int16_t MiniPump::nominalFlow() const { return runtime::CInt(nominalFlow_); }

double MiniPump::efficiency(int mode) const { return efficiency_[CheckedIndex(mode, kModes)]; }
void MiniPump::setEfficiency(int mode, double value) {
    // The check runs inside the subscript, so mode 3 raises before the assignment; unchecked, it
    // would write past the array's end.
    efficiency_[CheckedIndex(mode, kModes)] = value;
}

double MiniPump::watts(int mode) const { return watts_[CheckedIndex(mode, kModes)]; }
void MiniPump::setWatts(int mode, double value) { watts_[CheckedIndex(mode, kModes)] = value; }

double MiniPump::capacity(int mode) const { return capacity_[CheckedIndex(mode, kModes)]; }
void MiniPump::setCapacity(int mode, double value) {
    capacity_[CheckedIndex(mode, kModes)] = value;
}

double MiniPump::flowRate(int mode) const { return flowRate_[CheckedIndex(mode, kModes)]; }
void MiniPump::setFlowRate(int mode, double value) {
    flowRate_[CheckedIndex(mode, kModes)] = value;
}

double MiniPump::plf(int mode) const { return plf_[CheckedIndex(mode, kModes)]; }
void MiniPump::setPlf(int mode, double value) { plf_[CheckedIndex(mode, kModes)] = value; }

double MiniPump::elt(int mode) const { return elt_[CheckedIndex(mode, kModes)]; }
void MiniPump::setElt(int mode, double value) { elt_[CheckedIndex(mode, kModes)] = value; }

double MiniPump::elf(int mode) const { return elf_[CheckedIndex(mode, kModes)]; }
void MiniPump::setElf(int mode, double value) { elf_[CheckedIndex(mode, kModes)] = value; }
