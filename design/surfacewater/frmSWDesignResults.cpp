// The surface-water window's Calculate command and results panel.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QStringList>
#include <array>
#include <cmath>
#include <memory>
#include <optional>

#include "shell/MainWindow.h"
#include "shell/LoadsWindow.h"
#include "shell/modResource.h"
#include "calc/LoadSteps.h"
#include "design/PeakDemand.h"
#include "design/surfacewater/SurfaceWaterSizing.h"
#include "design/surfacewater/frmSWDesign.h"
#include "design/surfacewater/frmSWDesignEntries.h"
#include "platform/Dialogs.h"
#include "runtime/RunTimeError.h"
#include "runtime/UnitFactors.h"

namespace {

using namespace surfacewater_entries;

using surfacewater::SizingResults;

using namespace design_colours;

// Colours hold red in the lowest byte and blue in the highest, so 0xFF is red and 0xFF0000 is
// blue.
constexpr uint32_t kBlue = 0xFF0000;
constexpr uint32_t kRed = 0xFF;
constexpr uint32_t kPurple = 0x800080;
constexpr uint32_t kPink = 0xFFC0FF;

constexpr double kCircuitFeetToMetres = 0.304799;  // the circuit length's own factor

}  // namespace

// Sets the captions that are the same in both unit systems. The system efficiency caption is the
// exception: ShowResults replaces it with the one for the current units, so it has to run after
// this method, as it does in ShowSizing.
void frmSWDesign::SetResultsCaptions() {
    SetPageTitles({{0, 9026}, {1, 9027}, {2, 9028}, {3, 9029}, {4, 5038}, {5, 9031}});
    SetCaptions({{"PALengthModeOption", 0, 9032},
                 {"CATitleFrame", -1, 3101},
                 {"CATopLabel", 0, 2102},
                 {"CATopLabel", 1, 2103},
                 {"CALoopNumberLabel", 2, 3104},
                 {"CAMaxParallelLoopNumberLabel", 2, 3105},
                 {"CAPeakDemandLabel", 2, 2115},
                 {"CASystemCOPLabel", 2, 2118},
                 {"CACalculateCommand", 0, 2002},
                 {"CACalculateCommand", 1, 2002}});
}

// Draws the results panel from found_, the results last taken, and not from the design being
// edited. Entries changed after a Calculate therefore do not mix with the figures it found. With
// nothing in found_ the value rows of both modes are cleared.
void frmSWDesign::ShowResults() {
    const bool metric = isMetric();
    // The summary frame repeats the length captions at index 3, the temperatures' at 5.
    SetUnitCaptions(metric, {{"CATotalLengthLabel", 2, 2104, 2105},
                             {"CATotalLengthLabel", 3, 2104, 2105},
                             {"CALoopLengthLabel", 2, 3102, 3103},
                             {"CALoopLengthLabel", 3, 3102, 3103},
                             {"CAApproachTempLabel", 2, 3106, 3107},
                             {"CAUnitInletLabel", 2, 2109, 2110},
                             {"CAUnitInletLabel", 5, 2109, 2110},
                             {"CAUnitOutletLabel", 2, 2111, 2112},
                             {"CAUnitOutletLabel", 5, 2111, 2112},
                             {"CATotalCapacityLabel", 2, 2122, 2123},
                             {"CAPeakLoadLabel", 2, 2113, 2114},
                             {"CAPumpCOPLabel", 2, 2116, 9102},
                             {"CASystemCOPLabel", 2, 2118, 9103},
                             {"CAFlowRateLabel", 2, 2120, 2121},
                             {"CAPrimaryHeaderFlowRateLabel", 2, 3114, 3115},
                             {"CABranchHeaderFlowRateLabel", 2, 3116, 3117},
                             {"CACircuitFlowRateLabel", 2, 3118, 3119},
                             {"CALoopLossLabel", 2, 3108, 3109},
                             {"CAHeaderLossLabel", 2, 3110, 3111},
                             {"CATotalLossLabel", 2, 3112, 3113}});

    for (int m = 0; m <= 1; ++m) {
        if (found_) {
            ShowFoundMode(m, *found_);
            continue;
        }
        ClearFoundRows(m);
        ClearModeRows(m, {{"CAPeakLoadLabel", {0}},
                          {"CAFlowRateLabel", {0}},
                          {"CAPrimaryHeaderFlowRateLabel", {0}},
                          {"CABranchHeaderFlowRateLabel", {0}},
                          {"CACircuitFlowRateLabel", {0}},
                          {"CALoopLossLabel", {0}},
                          {"CAHeaderLossLabel", {0}},
                          {"CATotalLossLabel", {0}},
                          {"CALoopNumberLabel", {0}},
                          {"CAMaxParallelLoopNumberLabel", {0}}});
    }
}

// Fills one mode's column, 0 for cooling and 1 for heating, from the design copy stored with the
// results. In each label group the mode is the index and 2 is the caption; the summary frame's
// copies lie 4 further on for lengths and 6 for temperatures. Rows are written first and blanked
// afterwards where the figures do not hold.
void frmSWDesign::ShowFoundMode(int m, const FoundResults& found) {
    const bool metric = isMetric();
    const surfacewater::SurfaceWaterDesign& d = found.design;
    const SizingResults& r = d.results;
    const auto value = [this](const char* label, int index, double shown) {
        SetText(label, index, Shown(shown, "###0.0"));
    };
    // The length of one circuit is the total divided by this count: 3000 ft over 10 circuits shows
    // 300.0.
    const double circuits = surfacewater::CircuitCount(d.parallelLoops[m]);
    const double total = metric ? r.totalLength[m] * runtime::kMetresPerFoot : r.totalLength[m];
    const double circuit =
        metric ? r.totalLength[m] * kCircuitFeetToMetres / circuits : r.totalLength[m] / circuits;
    // For heating this writes labels 1 and 5.
    for (int copy : {m, m + 4}) {
        value("CATotalLengthLabel", copy, total);
        value("CALoopLengthLabel", copy, circuit);
    }
    const double inlet = metric ? Celsius(d.inletTemp[m]) : d.inletTemp[m];
    const double outlet = metric ? Celsius(r.unitOutletTemp[m]) : r.unitOutletTemp[m];
    // For heating this writes labels 1 and 7; the temperatures' copies sit further on than the
    // lengths'.
    for (int copy : {m, m + 6}) {
        value("CAUnitInletLabel", copy, inlet);
        value("CAUnitOutletLabel", copy, outlet);
    }
    const double power = metric ? runtime::kKilowattsPerKBtuPerHour : 1;
    const double flow = metric ? runtime::kLitresPerGallon : 1;
    const double head = metric ? runtime::kMetresPerFoot : 1;
    // The approach is a difference of temperatures, so it is scaled without taking off 32: 9 °F
    // becomes 5.0 °C. Celsius() would give a wrong figure here.
    value("CAApproachTempLabel", m, metric ? r.approachTemp[m] * 5 / 9 : r.approachTemp[m]);
    value("CATotalCapacityLabel", m, found.totalCapacity[m] * power);
    value("CAPeakLoadLabel", m, r.peakLoad[m] * power);
    value("CAFlowRateLabel", m, r.systemFlow[m] * flow);
    value("CAPrimaryHeaderFlowRateLabel", m, r.primaryHeaderFlow[m] * flow);
    value("CABranchHeaderFlowRateLabel", m, r.branchHeaderFlow[m] * flow);
    value("CACircuitFlowRateLabel", m, r.circuitFlow[m] * flow);
    value("CALoopLossLabel", m, r.loopHeadLoss[m] * head);
    value("CAHeaderLossLabel", m, r.headerHeadLoss[m] * head);
    value("CATotalLossLabel", m, (r.loopHeadLoss[m] + r.headerHeadLoss[m]) * head);
    SetText("CALoopNumberLabel", m, Shown(d.parallelLoops[m], "###0"));
    SetText("CAMaxParallelLoopNumberLabel", m, Shown(r.maxParallelLoops[m], "###0"));
    // No cooling tower here.
    const double demand = design_demand::ShownPeakDemand(m, r.unitPower[m], d.extraKW, 0);
    SetText("CAPeakDemandLabel", m, Shown(demand, "###0.0"));
    // Cooling efficiencies as EER in English units.
    const double eer = m == 0 && !metric ? runtime::kEerPerCop : 1;
    // A cooling COP of 4 shows as about 13.6 in English units; heating keeps its COP in both
    // systems.
    SetText("CAPumpCOPLabel", m, Shown(r.pumpCOP[m] * eer, "####0.0"));
    SetText("CASystemCOPLabel", m, Shown(r.systemCOP[m] * eer, "####0.0"));
    // A mode no circuit can serve shows nothing found.
    if (ModeNotSized(m)) ClearFoundRows(m);
    // Circuits no Calculate is known to have found the length at divide it into nothing.
    if (!found.foundAtKnown) {
        // Blanks the rows that rest on the number of circuits, the length in both its copies. The
        // total length is not divided by that number and stays.
        ClearModeRows(m, {{"CALoopLengthLabel", {0, 4}},
                          {"CALoopNumberLabel", {0}},
                          {"CACircuitFlowRateLabel", {0}}});
    }
}

// Blanks what a sizing finds for one mode. The numbers in braces are offsets added to the mode, so
// 4 reaches the copy in the summary frame.
void frmSWDesign::ClearFoundRows(int m) {
    ClearModeRows(m, {{"CATotalLengthLabel", {0, 4}},
                      {"CALoopLengthLabel", {0, 4}},
                      {"CAApproachTempLabel", {0}}});
    ClearUnitRows(m);
}

// The mode passed in is the one that gets greyed, and the opposite column takes its colours: 0
// greys cooling and colours heating. ShowSizing accordingly passes the result of GreyedMode. The
// mode must be 0 or 1, as 1 - mode is used as an index.
void frmSWDesign::HighlightGoverningMode(int16_t mode) {
    ColourModeColumn(1 - mode, false);
    ColourModeColumn(mode, true);
}

void frmSWDesign::HighlightNoGoverningMode() {
    for (int mode = 0; mode <= 1; ++mode) ColourModeColumn(mode, false);
}

// Paints one mode's column, either all grey or in the colours of the table. Because the table
// includes both length rows and their copies, it also removes the pink that ShowLengthFallback
// left from an earlier Calculate.
void frmSWDesign::ColourModeColumn(int mode, bool greyed) {
    // A row of the column: the offset of its copy in the summary frame (0: none) and its
    // colour in the cooling and the heating column.
    struct Row {
        const char* label;
        int copy;
        std::array<uint32_t, 2> colour;
    };
    static constexpr Row kRows[] = {
        {"CATopLabel", 0, {kCoolingColour, kHeatingColour}},
        {"CALoopLengthLabel", 4, {kBlue, kCoolingColour}},
        {"CALoopNumberLabel", 0, {kCoolingColour, kBlue}},
        {"CAMaxParallelLoopNumberLabel", 0, {kRed, kRed}},
        {"CATotalLossLabel", 0, {kPurple, kPurple}},
        {"CATotalLengthLabel", 4, {kBlack, kBlack}},
        {"CAUnitInletLabel", 6, {kBlack, kBlack}},
        {"CAUnitOutletLabel", 6, {kBlack, kBlack}},
        {"CATotalCapacityLabel", 0, {kBlack, kBlack}},
        {"CAPeakLoadLabel", 0, {kBlack, kBlack}},
        {"CAPeakDemandLabel", 0, {kBlack, kBlack}},
        {"CAPumpCOPLabel", 0, {kBlack, kBlack}},
        {"CASystemCOPLabel", 0, {kBlack, kBlack}},
        {"CALoopLossLabel", 0, {kBlack, kBlack}},
        {"CAHeaderLossLabel", 0, {kBlack, kBlack}},
        {"CAFlowRateLabel", 0, {kBlack, kBlack}},
        {"CAPrimaryHeaderFlowRateLabel", 0, {kBlack, kBlack}},
        {"CABranchHeaderFlowRateLabel", 0, {kBlack, kBlack}},
        {"CACircuitFlowRateLabel", 0, {kBlack, kBlack}},
        {"CAApproachTempLabel", 0, {kBlack, kBlack}},
    };
    for (const Row& row : kRows) {
        const uint32_t colour = greyed ? kGrey : row.colour[mode];
        Colour(Indexed(row.label, mode), colour);
        // A copy of 0 means the row has no second label; adding it would only paint the first
        // label again.
        if (row.copy != 0) Colour(Indexed(row.label, mode + row.copy), colour);
    }
    // Index 2 is the caption beside the two columns, which stays black even when a column is
    // greyed.
    for (const char* label :
         {"CALoopLengthLabel", "CALoopNumberLabel", "CAMaxParallelLoopNumberLabel",
          "CATotalLossLabel", "CATotalLengthLabel", "CAApproachTempLabel"}) {
        Colour(Indexed(label, 2), kBlack);
    }
}

// Refreshes the total capacities in the design's results and nothing else there. The block loads
// come first because ComputeUnitPower needs their peak blocks; the loads, zone powers and part
// loads are worked out in locals and dropped.
void frmSWDesign::CalculateUnitPower() {
    modCalculations::BlockModeArray blockLoads{};
    modCalculations::PeakBlocks peakBlock{};
    modCalculations::PerMode peakLoad{};
    modCalculations::ComputeBlockLoads(*this, blockLoads, peakLoad, peakBlock);
    modCalculations::ZoneModeArray zonePower;
    modCalculations::ZoneModeArray zonePartLoad;
    // The power shown is the one the results were sized with; only the capacities are new.
    modCalculations::PerMode unitPower{};
    modCalculations::ComputeUnitPower(*this, unitPower, zonePower, zonePartLoad,
                                      design_.results.totalCapacity, peakBlock);
}

void frmSWDesign::CalculateFlows() { surfacewater::CalculateFlows(design_); }

// Paints the lengths of both modes pink, in the columns and in the summary frame. It has to come
// after the column colouring, which would paint over the pink.
void frmSWDesign::ShowLengthFallback(int32_t errorNumber) {
    // The sizing goes on with 1 ft circuits; say so rather than show them as a result.
    ShowFileError(runtime::RunTimeError(errorNumber));
    for (int mode = 0; mode <= 1; ++mode) {
        for (int copy : {mode, mode + 4}) {
            Colour(Indexed("CATotalLengthLabel", copy), kPink);
            Colour(Indexed("CALoopLengthLabel", copy), kPink);
        }
    }
}

QString frmSWDesign::ShownTemperature(double fahrenheit) const {
    const bool metric = isMetric();
    const double shown = metric ? Celsius(fahrenheit) : fahrenheit;
    return Shown(shown, "###0.0") + QLatin1Char(' ') + Text(metric ? 2205 : 2206);
}

// Converts both temperatures before ShownApart compares them, because what matters is whether they
// differ as displayed. A gap of 0.09 °F is only 0.05 °C, so a pair distinct in one unit may look
// equal in the other.
design_boxes::ShownPair frmSWDesign::ShownTemperaturesApart(double fahrenheit,
                                                           double reference) const {
    const bool metric = isMetric();
    const auto shown = [metric](double t) { return metric ? Celsius(t) : t; };
    design_boxes::ShownPair pair = design_boxes::ShownApart(shown(fahrenheit), shown(reference));
    const QString unit = QLatin1Char(' ') + Text(metric ? 2205 : 2206);
    return {pair.value + unit, pair.reference + unit};
}

// Builds the explanation for one mode that could not be sized, with temperatures in the user's
// units. The pairs of text numbers are ordered cooling, heating and indexed by the mode.
// CircuitRefusal::None gives an empty text.
QString frmSWDesign::CircuitRefusalText(int mode, surfacewater::CircuitRefusal refusal) const {
    using surfacewater::CircuitRefusal;
    const double inlet = design_.inletTemp[mode];
    const double water = design_.waterLoopTemp[mode];
    switch (refusal) {
        case CircuitRefusal::Inlet: {
            constexpr std::array<int32_t, 2> kInletText{11740, 11741};
            return Text(kInletText[mode]).arg(ShownTemperature(inlet), ShownTemperature(water));
        }
        case CircuitRefusal::PastWater: {
            constexpr std::array<int32_t, 2> kPastWaterText{11742, 11743};
            // Starts from the water's own temperature, to tell the user what the fluid would be at
            // the heat pumps if the circuits brought it that far.
            const double delivered = surfacewater::FluidAtHeatPumps(design_, water, mode);
            return Text(kPastWaterText[mode])
                .arg(ShownTemperature(water), ShownTemperature(delivered), ShownTemperature(inlet));
        }
        case CircuitRefusal::HeadersSettle: {
            // In the order the fluid passes them: branch and primary lines in water, in soil.
            constexpr std::array<int32_t, 4> kRunText{11745, 11746, 11747, 11748};
            // HeaderRuns must return the runs in the order of kRunText, since the same index picks
            // the run and its text.
            const std::array<surfacewater::HeaderRun, 4> runs =
                surfacewater::HeaderRuns(design_, mode);
            QStringList settling;
            for (size_t run = 0; run < runs.size(); ++run) {
                // Only runs in which the fluid settles to the temperature around it are named; the
                // others play no part in the refusal.
                if (!surfacewater::ReachesSurroundings(runs[run])) continue;
                settling << Text(kRunText[run]).arg(ShownTemperature(runs[run].surroundings));
            }
            const double atHeatPumps = surfacewater::FluidAtHeatPumps(design_, inlet, mode);
            const design_boxes::ShownPair shown = ShownTemperaturesApart(atHeatPumps, inlet);
            // One arg call with all the texts fills the places in a single pass. Chained calls
            // would search the text already inserted for further place marks.
            return Text(11744).arg(Text(mode == 0 ? 2839 : 2840),
                                   settling.join(QStringLiteral(", ")), shown.value,
                                   shown.reference);
        }
        case CircuitRefusal::None:
            break;
    }
    return {};
}

// Explains every refused mode in a single message. The modes are marked before ShowResults so that
// their found rows come out blank, and the message comes last so that the panel behind it is
// already up to date.
void frmSWDesign::ShowCircuitsRefused(const std::array<surfacewater::CircuitRefusal, 2>& refused) {
    using surfacewater::CircuitRefusal;
    QStringList paragraphs;
    for (int mode = 0; mode <= 1; ++mode) {
        if (refused[mode] == CircuitRefusal::None) continue;
        paragraphs << CircuitRefusalText(mode, refused[mode]);
        MarkModeNotSized(mode);
    }
    MarkResultsRefused();
    ShowResults();
    platform::MsgBox(paragraphs.join(QStringLiteral("\r\r")), platform::Buttons::OK,
                     platform::Icon::Warning, {}, this);
}

// Tells the user about modes whose flag says the headers alone do the work, comparing the fluid at
// the heat pumps with the inlet temperature asked for. It reads design_, so the sizing's results
// must have been stored there first. With neither flag set no message appears.
void frmSWDesign::ShowHeadersAlone(const std::array<bool, 2>& headersAlone) {
    QStringList paragraphs;
    for (int mode = 0; mode <= 1; ++mode) {
        if (!headersAlone[mode]) continue;
        const double atHeatPumps = surfacewater::FluidAtHeatPumps(
            design_, design_.results.unitOutletTemp[mode], mode);
        const design_boxes::ShownPair shown =
            ShownTemperaturesApart(atHeatPumps, design_.inletTemp[mode]);
        paragraphs << Text(11749).arg(Text(mode == 0 ? 2839 : 2840), shown.value,
                                      shown.reference);
    }
    if (paragraphs.isEmpty()) return;
    platform::MsgBox(paragraphs.join(QStringLiteral("\r\r")), platform::Buttons::OK,
                     platform::Icon::Information, {}, this);
}

// Runs a whole sizing: fetch linked loads, find the peak loads, size the loop on a copy, store the
// copy, then show it and any warnings. The index of the button clicked makes no difference.
void frmSWDesign::CACalculateCommand_Click(int /*index*/) {
    // A click that arrives while the link lights run belongs to the same Calculate.
    if (calculating_) return;
    // Resets the flag on every way out, including the early returns and an exception, so the
    // command cannot stay blocked.
    const QScopedValueRollback<bool> calculating(calculating_, true);

    const bool linked = isLinked();
    // The linked loads have to be in before the zones are counted, or a window with no zones yet
    // would be turned away.
    if (linked) TransferLoadsVariablesIn();
    if (zoneNumber() == 0) {
        ShowNoLoads();
        return;
    }
    // The design takes the sizing's results only when every step of it ends: one that raises
    // says why and leaves the results as they were, marked stale.
    try {
        // The block loads are worked out on a copy, so an error during them leaves the design
        // unchanged.
        surfacewater::SurfaceWaterDesign peaks = design_;
        const modCalculations::PeakBlocks peakBlock = surfacewater::CalculateBlockLoads(*this, peaks);
        std::array<double, 2>& peakLoad = peaks.results.peakLoad;
        // peakLoad refers into the copy, so loads cleared here are also the ones carried into the
        // sizing below.
        const bool cleared = ClearLoadsPastResidentialLimit(peakLoad);
        // Two zero loads normally mean there is nothing to size. If they are zero because the
        // residential limit cleared them, the calculation goes on instead of reporting that no
        // loads exist.
        if (!(peakLoad[0] > 0 || peakLoad[1] > 0 || cleared)) {
            ShowNoLoads();
            return;
        }
        if (linked) AnimateCalculateLights();

        // From a copy taken after the lights, which let the user's edits in.
        surfacewater::SurfaceWaterDesign run = design_;
        // Only the peak loads move over from the first copy; everything else comes from the design
        // as it stands after the lights.
        run.results.peakLoad = peakLoad;
        const surfacewater::SizingOutcome outcome = surfacewater::SizeLoop(*this, run, peakBlock);
        // The design changes only here, once SizeLoop has returned. The results are then taken
        // into found_, which must happen before ShowSizing because ShowResults draws from it.
        design_ = run;
        ForgetResultsAsSaved();
        TakeFoundResults();
        // A mode no circuit can serve has no length; the other mode is sized.
        const bool refused =
            outcome.refused != std::array<surfacewater::CircuitRefusal, 2>{};
        // The fallback's 1 ft circuits are no sizing either.
        const bool sized = !refused && !outcome.lengths.fellBack;
        ShowSizing(outcome, sized);
        // Must follow ShowSizing, which clears the stale mark; the other way round, the refusal
        // mark set here could be lost.
        if (refused) ShowCircuitsRefused(outcome.refused);
        ShowHeadersAlone(outcome.headersAlone);
        // Comparing zones with unit capacity follows only a full sizing, not a refused or fallback
        // one.
        if (sized) ShowZonesBeyondUnitCapacity(false);
    } catch (const runtime::RunTimeError& error) {
        ShowCalculationStopped(error);
    }
}

void frmSWDesign::RunCalculateCommand() { CACalculateCommand_Click(0); }

// A non-zero peak load in either mode is what counts as having results.
bool frmSWDesign::HoldsResults() const {
    return design_.results.peakLoad != std::array<double, 2>{};
}

// The parallel loops the circuit lengths shown divide between.
std::vector<int16_t> frmSWDesign::FoundAtInputs() const {
    // Returns the cooling and heating counts in that order, or an empty list when the counts are
    // unknown. TakeFoundAt accepts the same form and ignores an empty list.
    if (!found_ || !found_->foundAtKnown) return {};
    return {found_->design.parallelLoops[0], found_->design.parallelLoops[1]};
}

void frmSWDesign::TakeFoundAt(const std::vector<int16_t>& foundAt) {
    // Counts no box would hold are none a Calculate found anything at.
    if (!found_ || foundAt.size() != 2 || foundAt[0] < 1 || foundAt[1] < 1) return;
    // Goes into the stored results only; the counts in the design, which the boxes show, are left
    // alone.
    found_->design.parallelLoops = {foundAt[0], foundAt[1]};
    // The circuit flow the loops typed since divided the system flow by is theirs, not the
    // results'.
    SizingResults& r = found_->design.results;
    for (int mode = 0; mode <= 1; ++mode) {
        // Recomputed from the system flow, which does not depend on the count: a flow of 90 over
        // 15 circuits gives 6 each.
        r.circuitFlow[mode] = r.systemFlow[mode] / surfacewater::CircuitCount(foundAt[mode]);
    }
}

// Returns a function that puts back the design and the found results as they are now. It holds its
// own copies, so it can be called more than once, but it also holds this window and must not
// outlive it. It redraws nothing; the caller has to do that.
std::function<void()> frmSWDesign::KeepDesignState() {
    return [this, design = design_, found = found_] {
        design_ = design;
        found_ = found;
    };
}

// Brings the window in line with a finished sizing. The stale mark goes first, then come the
// counts, colours, captions and figures, and the fallback's pink and its new stale mark come last
// so that no earlier step undoes them.
void frmSWDesign::ShowSizing(const surfacewater::SizingOutcome& outcome, bool sized) {
    // Current results show every length.
    ClearResultsStale();
    for (int mode = 0; mode <= 1; ++mode) {
        // Writes the counts the sizing ended with to the page's box and to its copy on the compact
        // panel, so the two agree.
        Write(Box("PIParallelLoopsText", mode), Shown(design_.parallelLoops[mode], "###0"));
        Write(Box("PIParallelLoopsText", mode + 2), Shown(design_.parallelLoops[mode], "###0"));
    }
    // A design not sized has no governing mode.
    if (sized) {
        // GreyedMode names the column to grey, which is what HighlightGoverningMode expects
        // despite its name.
        HighlightGoverningMode(surfacewater::GreyedMode(design_.results));
    } else {
        HighlightNoGoverningMode();
    }
    SetResultsCaptions();
    ShowResults();
    if (!outcome.lengths.fellBack) return;
    ShowLengthFallback(outcome.lengths.errorNumber);
    // The 1 ft circuits are no sizing of the design.
    MarkResultsStale();
}
