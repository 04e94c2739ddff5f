// Reading the finance model by member name, as the finance reports do: the members of the
// seven records, the model's value members and its record members, spelled as in the model
// (letter case aside, as calls by name always allowed).
//
// An unknown name raises run-time error 438 (member not found); an index outside a member's
// slots raises 9, and an alternate slot without a record 91. Scalar members ignore the index.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "finance/FinanceModel.h"
#include "runtime/TextFile.h"

namespace finance {

using MemberValue = std::variant<double, int16_t, std::string, runtime::Date>;

using RecordRef = std::variant<const SystemDetails*, const UtilityCostInfo*, const SystemCosts*,
                               const CO2Emissions*, const AnnualCosts*, const LifeCycleCosts*,
                               const TaxIncentives*>;

MemberValue ReadMember(const SystemDetails& record, std::string_view name, int index = 0);
MemberValue ReadMember(const UtilityCostInfo& record, std::string_view name, int index = 0);
MemberValue ReadMember(const SystemCosts& record, std::string_view name, int index = 0);
MemberValue ReadMember(const CO2Emissions& record, std::string_view name, int index = 0);
MemberValue ReadMember(const AnnualCosts& record, std::string_view name, int index = 0);
MemberValue ReadMember(const LifeCycleCosts& record, std::string_view name, int index = 0);
MemberValue ReadMember(const TaxIncentives& record, std::string_view name, int index = 0);
MemberValue ReadMember(const RecordRef& record, std::string_view name, int index = 0);

// The model's value members: FIPrintOption, numberOfYears, the three counts, geoTotalPower,
// geoWater and geoOtherFuelCost by index, the project texts and the two dates.
MemberValue ReadMember(const FinanceModel& model, std::string_view name, int index = 0);

// The model's record members: geoSystem, hybridSystem, alternateSystem, systemTypeCosts and
// utility by index, geoAnnualCosts, geoLifecycleCosts and taxData.
RecordRef RecordMember(const FinanceModel& model, std::string_view name, int index = 0);

// The member names of a record class in interface order.
template <typename Record>
std::vector<std::string_view> MemberNames();

// True when `holds` is true of every number the record holds, slot by slot; 16-bit members
// count as numbers. For SystemDetails, AnnualCosts and LifeCycleCosts.
template <typename Record>
bool EveryNumber(const Record& record, bool (*holds)(double));

}  // namespace finance
