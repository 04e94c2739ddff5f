// The entry rules of the catalogue editor's rating, correction and Test boxes, on the editor
// state: a change stores the box's number (converted from metric where the value has a unit,
// -1 for a text that is not a number) into the selected pump or the Test point at once; leaving
// the box resets a value outside its range, keeps dependent boxes in step, marks the fits that
// are out of date and the series as changed.
//
// The rules return the box texts they rewrite instead of writing them, and a rewritten text is
// never read back: the stored value stays exact. Without a selected pump nothing is stored.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "heatpumps/HPEditorState.h"

namespace hpeditor {

enum class EntryMember {
    CoolingFlowRate,
    HeatingFlowRate,
    CoolingEWT,
    HeatingEWT,
    CoolingFR1Capacity,
    CoolingFR2Capacity,
    HeatingFR1Capacity,
    HeatingFR2Capacity,
    CoolingFR1Power,
    CoolingFR2Power,
    HeatingFR1Power,
    HeatingFR2Power,
    CoolingELT,
    HeatingELT,
    CoolingCapacityFactor,
    CoolingPowerFactor,
    HeatingCapacityFactor,
    HeatingPowerFactor,
    NominalFlow,
    CoolingPercent,
    HeatingPercent,
    TestSourceEWT,
    TestSourceFlow,
    TestLoadELT,
    TestLoadFlow,
};

// One array of entry boxes; a count of 0 is a single box without an index.
struct EntryArray {
    EntryMember member;
    const char* control;
    int count;
};

std::span<const EntryArray> EntryArrays();

// "CoolingEWTText(1)", or the bare name of a single box.
std::string BoxName(const EntryArray& array, int index);
std::string BoxName(EntryMember member, int index);

struct BoxWrite {
    std::string control;
    std::string text;
};

// The Change step of box `index` of `member`: `text` is the box's text, `metric` the units it
// shows.
void EntryChange(heatpumps::HPEditorState& editor, EntryMember member, int index,
                 std::string_view text, bool metric);

// The LostFocus step; `boxText` is the box's text as the user left it.
std::vector<BoxWrite> EntryLeave(heatpumps::HPEditorState& editor, EntryMember member, int index,
                                 const std::string& boxText, bool metric);

}  // namespace hpeditor
