// What the design windows' input pages share besides their boxes' wiring (DesignWindow's
// ConnectBox): lists that also take a typed name, and the linked loads window brought up to
// date after a page wrote new design conditions into it.
#pragma once

#include <QString>
#include <cstdint>

class LoadsWindow;
class QComboBox;

namespace design_pages {

// The list takes a name typed into it without adding it to its entries. Left without a key or
// a choice, it chooses nothing: the entry its text names stays as it is.
void TakeTypedNames(QComboBox& list);
// The row of the first of a list's `count` texts, numbered from `firstTextId`, that equals
// `text`; -1 for none.
int RowOfText(const QString& text, int32_t firstTextId, int count);

// After the design's conditions went into the loads window's panel: `rerate` has it rate its
// heat pumps at them, and its fluid page shows them. Its Save comes on only for `userChange`,
// an entry of the user's that gave the panel another value; a value of the program's own, or
// a box left as it was, leaves it as it stands. Nothing while a HeldConditionsInLoads lives.
void ShowConditionsInLoads(LoadsWindow& loads, bool rerate, bool userChange);
// Its first part: the rating, where `rerate`, and the Save button after `userChange`.
void RerateInLoads(LoadsWindow& loads, bool rerate, bool userChange);

// While one lives, a design shows its conditions in no loads window: a command run only to see
// what it shows leaves the loads window as it stands. Nests.
class HeldConditionsInLoads {
public:
    HeldConditionsInLoads();
    ~HeldConditionsInLoads();
    HeldConditionsInLoads(const HeldConditionsInLoads&) = delete;
    HeldConditionsInLoads& operator=(const HeldConditionsInLoads&) = delete;
};

}  // namespace design_pages
