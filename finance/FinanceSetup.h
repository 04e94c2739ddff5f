// The set-up of a new finance window's model: every record with its built-in values, then the
// finance defaults file laid over them, then the project information cleared.
//
// Runs once per model: it creates the alternates' records anew. A defaults file that cannot
// be read leaves what the reader says (FinanceDefaultsFile.h); the returned status tells the
// window whether to show a warning.
#pragma once

#include <string_view>

#include "finance/FinanceDefaultsFile.h"
#include "finance/FinanceModel.h"

namespace finance {

// The catalogue's last equipment type has a fixed name of its own, not a resource text.
inline constexpr std::string_view kPackagedSystemName = "Packaged Rooftop Unit";

DefaultsReadStatus InitializeFinanceModel(FinanceModel& model);

}  // namespace finance
