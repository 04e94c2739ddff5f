// The rows of the conventional systems that the Long Form and the Detailed Inputs Form print:
// one row per alternate system in use (both unit efficiencies non-zero), "System ID" its index
// plus one, in the report database's `Conventional Systems Data Table` under project 1.
//
// For the Long Form the rows carry the life-cycle results; for the Detailed Inputs Form the
// installation, maintenance and salvage fields carry the cost catalogue's rates of the row's
// equipment and fuel instead. Amounts are converted to the window's units where the window
// shows them converted. A field that does not apply to the row's equipment or fuel, and a rate
// that the catalogue does not hold, stays empty.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "finance/FinanceModel.h"
#include "platform/FieldValue.h"

namespace reports {

enum class AltSystemsFor { kResults, kInputs };

using FieldValues = std::vector<std::pair<std::string, platform::FieldValue>>;

// The cost catalogue's entry and fuel slot of an equipment and fuel, by exact name; the last
// match counts. None when no entry of that equipment lists the fuel.
struct CatalogueSlot {
    int entry;
    int fuel;
};
std::optional<CatalogueSlot> FindCatalogueSlot(const finance::FinanceModel& model,
                                               const std::string& equipment,
                                               const std::string& fuel);

// The fields of alternate `index`'s row, in table order; the fields left empty are not listed.
FieldValues AltSystemFields(const finance::FinanceModel& model, int index, bool metric,
                            AltSystemsFor report);

// Replaces the project's rows with one fresh row per alternate in use. A database error raises
// the provider's run-time error; the rows are then as the last completed step left them.
void FillAltSystemsTable(const finance::FinanceModel& model, bool metric, AltSystemsFor report);

}  // namespace reports
