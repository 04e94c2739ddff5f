/*
 * Holds a borehole design to the limits of its input boxes and result displays. Tables pair an
 * accessor into the design with a rule: the input tables serve to replace values and to list
 * fields with their rules, the result tables also to check a finished sizing. ApplyFieldRules runs
 * the fixed input tables first, because the later steps index the pipe table by the settled
 * choices, compute resistances from the settled pipe and borehole, and count bores from the
 * settled rows. Its steps report whether they changed a value, with inputs kept apart from
 * results. RaiseUnlessShowable replaces nothing in the caller's design; it raises instead.
 */
#include "design/borehole/BoreholeFieldRules.h"

#include <span>
#include <string>
#include <tuple>

#include "calc/GroundLoopPrimitives.h"
#include "design/DesignFieldRules.h"
#include "design/borehole/BoreholeResistance.h"
#include "design/borehole/BoreholeTables.h"
#include "runtime/RunTimeError.h"

namespace borehole::rules {

namespace {

using design_rules::kDerivedPower;
using design_rules::kExtraPower;
using design_rules::kMotorEfficiency;
using design_rules::ModeName;

// The freezing point the fluid page shows beside the fluid, deg F.
constexpr FieldRule kFreezePoint = FieldRule{-1000, 212, 32}.Least(least::kTemperature);

// A plain function pointer, which a lambda without captures converts to. It reaches array elements
// such as inletTemp[1] and members of the nested results, which a pointer to a data member of
// BoreholeDesign cannot name.
template <typename Field>
using Ref = Field& (*)(BoreholeDesign&);

// One table row: where a value lives and the rule it must meet. The rule is held by value, and
// FieldsOfRules hands out its address, so rows belong in tables that last as long as the program.
template <typename Field>
struct Rule {
    // Takes a mutable design because ApplyAll writes through the reference; code with a const
    // design has to work on a copy.
    Ref<Field> field;
    FieldRule rule;
};

// A row here is both applied by ApplyFieldRules and listed by FieldsOfRules. The antifreeze
// percentage, the pipe and borehole diameters and the two resistances are left out because their
// values depend on other inputs and have steps of their own. The saved inlets and the saved fixed
// length share the rule of the live field.
const Rule<double> kInputRules[] = {
    {[](BoreholeDesign& d) -> double& { return d.inletTemp[0]; }, kInletTemp[0]},
    {[](BoreholeDesign& d) -> double& { return d.inletTemp[1]; }, kInletTemp[1]},
    {[](BoreholeDesign& d) -> double& { return d.savedInletTemp[0]; }, kInletTemp[0]},
    {[](BoreholeDesign& d) -> double& { return d.savedInletTemp[1]; }, kInletTemp[1]},
    {[](BoreholeDesign& d) -> double& { return d.flowRate; }, kFlowRate},
    {[](BoreholeDesign& d) -> double& { return d.specificHeat; }, kSpecificHeat},
    {[](BoreholeDesign& d) -> double& { return d.fluidDensity; }, kFluidDensity},
    {[](BoreholeDesign& d) -> double& { return d.freezePoint; }, kFreezePoint},
    {[](BoreholeDesign& d) -> double& { return d.groundTemp; }, kGroundTemp},
    {[](BoreholeDesign& d) -> double& { return d.thermalConductivity; }, kThermalConductivity},
    {[](BoreholeDesign& d) -> double& { return d.thermalDiffusivity; }, kThermalDiffusivity},
    {[](BoreholeDesign& d) -> double& { return d.numberOfYears; }, kNumberOfYears},
    {[](BoreholeDesign& d) -> double& { return d.diffusionLimit; }, kDiffusionLimit},
    {[](BoreholeDesign& d) -> double& { return d.groutConductivity; }, kGroutConductivity},
    {[](BoreholeDesign& d) -> double& { return d.patternRows[0]; }, kPatternRows},
    {[](BoreholeDesign& d) -> double& { return d.patternRows[1]; }, kPatternRows},
    {[](BoreholeDesign& d) -> double& { return d.boreSeparation; }, kBoreSeparation},
    {[](BoreholeDesign& d) -> double& { return d.fixedLength; }, kFixedLength},
    {[](BoreholeDesign& d) -> double& { return d.savedFixedLength; }, kFixedLength},
    {[](BoreholeDesign& d) -> double& { return d.extraKW[0]; }, kDerivedPower},
    {[](BoreholeDesign& d) -> double& { return d.extraKW[1]; }, kExtraPower},
    {[](BoreholeDesign& d) -> double& { return d.extraKW[2]; }, kExtraPower},
    {[](BoreholeDesign& d) -> double& { return d.extraKW[3]; }, kDerivedPower},
    {[](BoreholeDesign& d) -> double& { return d.extraKW[4]; }, kExtraPower},
    {[](BoreholeDesign& d) -> double& { return d.extraKW[5]; }, kDerivedPower},
    {[](BoreholeDesign& d) -> double& { return d.extraKW[6]; }, kExtraPower},
    {[](BoreholeDesign& d) -> double& { return d.pumpMotorEfficiency; }, kMotorEfficiency},
    {[](BoreholeDesign& d) -> double& { return d.towerMotorEfficiency[0]; }, kMotorEfficiency},
    {[](BoreholeDesign& d) -> double& { return d.towerMotorEfficiency[1]; }, kMotorEfficiency},
    // The load-balance sliders and Peak boxes are inputs that the results page holds.
    {[](BoreholeDesign& d) -> double& { return d.results.hybridPercent[0]; }, kHybridPercent},
    {[](BoreholeDesign& d) -> double& { return d.results.hybridPercent[1]; }, kHybridPercent},
    {[](BoreholeDesign& d) -> double& { return d.results.peakOnly[0]; }, kPeakOnly},
    {[](BoreholeDesign& d) -> double& { return d.results.peakOnly[1]; }, kPeakOnly},
};

// Integer choices, kept apart since a table has one field type. They must be applied before
// ApplyPipeRules, which uses pipeType and pipeSize as array indexes without checking them.
const Rule<int16_t> kChoiceRules[] = {
    {[](BoreholeDesign& d) -> int16_t& { return d.fluidType; }, kFluidType},
    {[](BoreholeDesign& d) -> int16_t& { return d.soilType; }, kSoilType},
    {[](BoreholeDesign& d) -> int16_t& { return d.pipeSize; }, kPipeSize},
    {[](BoreholeDesign& d) -> int16_t& { return d.pipeType; }, kPipeType},
    {[](BoreholeDesign& d) -> int16_t& { return d.flowType; }, kFlowType},
    {[](BoreholeDesign& d) -> int16_t& { return d.pipePlacement; }, kPipePlacement},
    {[](BoreholeDesign& d) -> int16_t& { return d.pipeConfiguration; }, kPipeConfiguration},
    {[](BoreholeDesign& d) -> int16_t& { return d.boresPerParallelLoop; }, kBoresPerParallelLoop},
};

// The results a sizing stores, named for the message of a sizing that would pass them; the
// built-in design's outlet temperatures stand in for theirs.
const design_rules::DesignResult<BoreholeDesign> kResultRules[] = {
    {[](BoreholeDesign& d) -> double& { return d.unitOutletTemp[0]; },
     FieldRule{-1000, 1000, 95}.Named("unit outlet temperature (cooling)")},
    {[](BoreholeDesign& d) -> double& { return d.unitOutletTemp[1]; },
     FieldRule{-1000, 1000, 44}.Named("unit outlet temperature (heating)")},
    {[](BoreholeDesign& d) -> double& { return d.savedOutletTemp[0]; },
     FieldRule{-1000, 1000, 95}.Named("unit outlet temperature (cooling)")},
    {[](BoreholeDesign& d) -> double& { return d.savedOutletTemp[1]; },
     FieldRule{-1000, 1000, 44}.Named("unit outlet temperature (heating)")},
    {[](BoreholeDesign& d) -> double& { return d.results.annualGroundLoad; },
     kResult.Named("annual ground load")},
    {[](BoreholeDesign& d) -> double& { return d.results.condenserCapacity; },
     kResult.Named("condenser capacity")},
    {[](BoreholeDesign& d) -> double& { return d.results.requiredCondenserCapacity; },
     kResult.Named("required condenser capacity")},
    {[](BoreholeDesign& d) -> double& { return d.results.coolingTowerFlowRate; },
     kResult.Named("cooling tower flow rate")},
    {[](BoreholeDesign& d) -> double& { return d.results.coolingRange; },
     kResultTemperature.Named("cooling range")},
    {[](BoreholeDesign& d) -> double& { return d.results.coolingTowerHours; },
     kResult.Named("cooling tower hours")},
    {[](BoreholeDesign& d) -> double& { return d.results.boilerCapacity; },
     kResult.Named("boiler capacity")},
};

// The results a sizing stores per mode, cooling then heating.
const design_rules::ModeResult<SizingResults> kPerModeResults[] = {
    {&SizingResults::peakLoad, kResult.Named("peak load")},
    {&SizingResults::peakDemand, kResult.Named("peak demand")},
    {&SizingResults::pumpCOP, kResult.Named("heat pump COP")},
    {&SizingResults::systemCOP, kResult.Named("system COP")},
    {&SizingResults::systemFlowRate, kResult.Named("system flow rate")},
    {&SizingResults::requiredLength, kResult.Named("borehole length")},
    {&SizingResults::temperaturePenalty, kResultTemperature.Named("temperature penalty")},
};

// Calls `visit(rule, value, name)` for every result a sizing stores in `d`.
template <typename Visit>
void ForEachResult(BoreholeDesign& d, Visit visit) {
    // Applying, checking and listing all pass through this one call, so a result added to either
    // table is covered by all three.
    design_rules::ForEachResult<BoreholeDesign, SizingResults>(d, d.results, kResultRules,
                                                               kPerModeResults, visit);
}

// Callers name Field explicitly: it cannot be deduced from a plain array, which only converts to
// the span once the type is known.
template <typename Field>
bool ApplyAll(BoreholeDesign& design, std::span<const Rule<Field>> rules) {
    bool replaced = false;
    for (const Rule<Field>& rule : rules) {
        // The |= evaluates its right side even when replaced is already true. A short-circuiting
        // || with the flag first would stop applying rules after the first replacement.
        replaced |= runtime::ApplyFieldRule(rule.rule, rule.field(design));
    }
    return replaced;
}

// The flag is handed to the visitor that applies the rules and read back after the last result was
// visited.
bool ApplyResultRules(BoreholeDesign& d) {
    bool replaced = false;
    ForEachResult(d, design_rules::Applying(replaced));
    return replaced;
}

// Reports a change only when the stored number differs, so recomputing a value to exactly what the
// file held does not count as a replacement. A NaN compares unequal to everything and is therefore
// overwritten and reported.
bool Replace(double& value, double by) {
    if (value == by) return false;
    value = by;
    return true;
}

// The pipe list's and boxes' rules: RAUPEX in the two smaller sizes only; diameters of the
// table where a box would not keep them (0, beyond the range, an inner one wider than the
// outer, a bundle wider than any borehole); a borehole that takes the bundle's width.
bool ApplyPipeRules(BoreholeDesign& d) {
    bool replaced = false;
    // Has to precede the table lookup, so that the diameters come from the corrected size: a
    // RAUPEX pipe of size 3 is looked up as size 1.
    if (d.pipeType == kRaupex && d.pipeSize > 1) {
        d.pipeSize = 1;
        replaced = true;
    }
    // Precondition: kChoiceRules has already brought pipeType into 0 to 5 and pipeSize into 0 to
    // 3.
    const std::array<double, 2>& table = PipeDimensions()[d.pipeType][d.pipeSize];
    auto& diameter = d.pipeDiameter;
    using design_rules::UsablePipeDiameter;
    // One bad diameter sends both back to the table, so that outer and inner stay a matching pair.
    // The bundle test uses the outer diameter, index 0.
    if (!UsablePipeDiameter(diameter[0]) || !UsablePipeDiameter(diameter[1]) ||
        diameter[1] > diameter[0] ||
        BundleWidth(diameter[0], d.pipeConfiguration) > kMostBoreholeDiameter + kFitAllowance) {
        // Compared before the assignment, since afterwards the two would always be equal.
        replaced |= diameter != table;
        diameter = table;
    }
    // Written as a negated <= so that NaN is caught too. A borehole of 12 in becomes 5 in, while 0
    // or a negative number passes here and is left to the bundle test below.
    if (!(d.boreholeDiameter <= kMostBoreholeDiameter)) {
        replaced |= Replace(d.boreholeDiameter, kWideBoreholeDiameter);
    }
    // Measured only now, from diameters that are settled. If a 12 in borehole has just become 5 in
    // and the bundle is 6 in wide, the borehole ends at 6 in.
    const double width = BundleWidth(diameter[0], d.pipeConfiguration);
    if (!(width < d.boreholeDiameter + kFitAllowance)) {
        replaced |= Replace(d.boreholeDiameter, width);
    }
    return replaced;
}

// The inputs of the pipe resistance, and those the borehole resistance adds to it.
auto PipeInputs(const BoreholeDesign& d) {
    // The tuple holds copies, not references, so one taken before the rules run can be compared
    // with one taken after them.
    return std::tuple(d.pipeType, d.pipeSize, d.flowType, d.pipeConfiguration, d.pipeDiameter);
}
auto BoreholeInputs(const BoreholeDesign& d) {
    // The grout conductivity is replaced by kInputRules and the diameter by ApplyPipeRules;
    // comparing this tuple notices both without either step having to say which field it changed.
    return std::tuple(d.pipePlacement, d.boreholeDiameter, d.groutConductivity);
}

// A resistance nearer 0 than its least value is the 0 its box shows. One the boxes would not
// keep is computed as the pipe page computes it; so is one whose inputs were replaced.
bool ApplyResistanceRules(BoreholeDesign& d, bool pipeReplaced, bool boreholeReplaced) {
    // Rounding to 0 comes before the Holds tests, so they judge the value that will be kept.
    bool replaced = Replace(d.pipeResistance, kResistance.Meaningful(d.pipeResistance));
    replaced |= Replace(d.boreholeResistance, kResistance.Meaningful(d.boreholeResistance));
    if (pipeReplaced || !kResistance.Holds(d.pipeResistance)) {
        // The computation can raise for inputs it cannot handle. The built-in design's resistance
        // is then taken, so reading the file goes on instead of failing.
        try {
            replaced |= Replace(d.pipeResistance, modCalculations::ComputePipeResistance(
                                                      d.pipeConfiguration, d.flowType, d.pipeType,
                                                      d.pipeDiameter[0], d.pipeDiameter[1]));
        } catch (const runtime::RunTimeError&) {
            replaced |= Replace(d.pipeResistance, BoreholeDesign{}.pipeResistance);
        }
    }
    // By now replaced also covers a pipe resistance changed above, and the borehole resistance is
    // built on that one, so it has to follow. A borehole resistance of 0 is tested by itself: it
    // means "compute it", whereas a pipe resistance is recomputed only when its rule does not hold
    // or its inputs changed.
    if (boreholeReplaced || replaced || d.boreholeResistance == 0 ||
        !kResistance.Holds(d.boreholeResistance)) {
        replaced |= Replace(d.boreholeResistance,
                            EquivalentBoreholeResistance(
                                d.pipeResistance, d.pipeDiameter[0], d.pipeConfiguration,
                                d.boreholeDiameter, d.groutConductivity,
                                ShapeFactor(d.pipePlacement)));
    }
    return replaced;
}

// Whole rows that the bore count holds, and the count of a field without a grid file.
bool ApplyFieldSizeRules(BoreholeDesign& d) {
    bool replaced = false;
    // The row rule bounds each number alone, not the product: 200 by 200 passes it but makes 40000
    // bores, over 32767. The product is tested as a double, before RowsProduct returns it as a
    // 16-bit count, and both rows go back to the built-in ones.
    if (d.patternRows[0] * d.patternRows[1] > kMostBoreholes) {
        d.patternRows = BoreholeDesign{}.patternRows;
        replaced = true;
    }
    // A count that belongs to a grid file is kept if it is at least 1. Otherwise the rows decide:
    // 4 by 5 rows with a stored count of 18 give 20 and are reported as replaced.
    if (!d.useExternalFile || d.boreholeNumber < 1) {
        const int16_t rows = RowsProduct(d.patternRows);
        replaced |= d.boreholeNumber != rows;
        d.boreholeNumber = rows;
    }
    return replaced;
}

}  // namespace

void RaiseUnlessShowable(const BoreholeDesign& design, const std::array<double, 2>& totalCapacity) {
    // The table accessors need a mutable design, so the check runs on a copy.
    BoreholeDesign copy = design;
    ForEachResult(copy, runtime::CheckShowable);
    // The capacities are not fields of the design, so no table reaches them; they are checked
    // last, mode 0 for cooling and then mode 1 for heating.
    for (int mode = 0; mode <= 1; ++mode) {
        runtime::CheckShowable(kResult, totalCapacity[mode], ModeName("installed capacity", mode));
    }
}

// The entries hold pointers into d and into rule objects of static lifetime, so the list must not
// be used after the design is moved or destroyed.
std::vector<FieldOfRule> FieldsOfRules(BoreholeDesign& d) {
    // A borehole resistance of 0 is computed as well.
    static constexpr FieldRule kBoreholeResistance = [] {
        FieldRule rule = kResistance;
        // With the lower bound raised to the least value, a stored 0 falls outside the rule,
        // matching the test in ApplyResistanceRules.
        rule.low = rule.least;
        return rule;
    }();
    // The rules that depend on other inputs come first: they stand before a fixed rule of the
    // same field.
    std::vector<FieldOfRule> fields = {
        {&d.patternRows[0], &kPatternRows, true},
        {&d.patternRows[1], &kPatternRows, true},
        {&d.percentAntifreeze, &design_rules::kPercentAntifreeze, true},
        {&d.pipeDiameter[0], &kPipeDiameter, true},
        {&d.pipeDiameter[1], &kPipeDiameter, true},
        {&d.pipeSize, &kPipeSize, true},
        {&d.boreholeDiameter, &kBoreholeDiameter, true},
        {&d.pipeResistance, &kResistance},
        {&d.boreholeResistance, &kBoreholeResistance},
    };
    // The loop variable has to stay a reference: the address of a copy's rule would dangle after
    // each pass.
    for (const Rule<double>& rule : kInputRules) fields.push_back({&rule.field(d), &rule.rule});
    for (const Rule<int16_t>& rule : kChoiceRules) fields.push_back({&rule.field(d), &rule.rule});
    // Stores the address of the rule it is handed, which therefore has to be the table's own and
    // not a temporary. The name is not needed here.
    ForEachResult(d, [&fields](const FieldRule& rule, double& value, const std::string&) {
        fields.push_back({&value, &rule});
    });
    return fields;
}

Replaced ApplyFieldRules(BoreholeDesign& design) {
    Replaced replaced;
    // Both snapshots must be taken before the first rule runs. Taken later, a grout conductivity
    // replaced by kInputRules would go unnoticed and the borehole resistance computed from the old
    // one would stay.
    const auto pipe = PipeInputs(design);
    const auto borehole = BoreholeInputs(design);
    replaced.inputs |= ApplyAll<double>(design, kInputRules);
    replaced.inputs |= ApplyAll<int16_t>(design, kChoiceRules);
    // Needs the fluid type already settled by kChoiceRules, since the percentage is judged against
    // it.
    replaced.inputs |=
        design_rules::ApplyPercentAntifreeze(design.percentAntifreeze, design.fluidType);
    replaced.inputs |= ApplyPipeRules(design);
    // The pipe step has to be finished here, because the resistances are computed from its
    // diameters.
    replaced.inputs |= ApplyResistanceRules(design, PipeInputs(design) != pipe,
                                            BoreholeInputs(design) != borehole);
    replaced.inputs |= ApplyFieldSizeRules(design);
    // Kept out of inputs so that a caller can tell a changed design from a stored result that was
    // out of range.
    replaced.results = ApplyResultRules(design);
    return replaced;
}

}  // namespace borehole::rules
