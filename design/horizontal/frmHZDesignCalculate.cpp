// The horizontal window's Calculate command, its results panel (captions, values in both unit
// systems, the governing mode's colours) and the cooling tower and boiler controls.
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <array>
#include <memory>
#include <optional>

#include "shell/MainWindow.h"
#include "shell/modResource.h"
#include "design/DesignBoxes.h"
#include "design/DesignUnits.h"
#include "design/PeakDemand.h"
#include "design/horizontal/frmHZDesign.h"
#include "platform/Dialogs.h"
#include "platform/ErrorTrap.h"
#include "platform/TrappedConnection.h"
#include "runtime/Rounding.h"
#include "runtime/RunTimeError.h"
#include "runtime/UnitFactors.h"

using design_boxes::Shown;
using namespace design_colours;
using namespace horizontal;
namespace units = design_units;

namespace {

// The text takes two arguments in order: the least depth already formatted, then the name of the
// length unit.
constexpr int32_t kNoCoverText = 11620;
// Trenches packed too tightly, and a loop too short for its loads.
constexpr DesignWindow::PastTheLongestTexts kLoopPastTheLongestTexts{.tooClose = 11703,
                                                                     .tooShort = 11708};

QString Percent(double share) { return QString::number(runtime::CInt(share)) + QStringLiteral(" %"); }

// The results rows whose values are black in the governing mode and grey in the other.
constexpr std::array kModeValueRows{"CATotalPipeLengthLabel", "CATrenchNumberLabel",
                                    "CAPipeLengthPerTrenchLabel", "CAUnitInletLabel",
                                    "CAUnitOutletLabel", "CATotalCapacityLabel",
                                    "CAPeakLoadLabel", "CAPeakDemandLabel", "CAPumpCOPLabel",
                                    "CASystemCOPLabel", "CAFlowRateLabel"};

// Mode 0 is cooling and mode 1 heating, as in every per-mode array and label index of this page.
uint32_t ModeColour(int mode) { return mode == 0 ? kCoolingColour : kHeatingColour; }

// The results of a Calculate without a load balance: no share, boiler or, with `towerToo`,
// tower.
void ClearHybridResults(HorizontalResults& r, bool towerToo) {
    r.hybridPercent = {0, 0};
    r.minCondenserCapacity = 0;
    r.boilerCapacity = 0;
    // A caller passing false keeps the tower's capacity, flow rate and hours and loses only the
    // shares, the least condenser capacity and the boiler. The cooling range is reset in neither
    // case.
    if (towerToo) {
        r.condenserCapacity = 0;
        r.coolingTowerFlowRate = 0;
        r.coolingTowerHours = 0;
    }
}

// A loop with no cover is not sized: no length, pipe or change in either mode, and no loads
// found for it.
void ClearLengths(HorizontalResults& r) {
    r.requiredLength = {};
    r.totalPipeLength = {};
    r.temperaturePenalty = {};
    // HoldsResults() compares the peak loads with zero, so clearing them also makes the design
    // count as one without results.
    r.peakLoad = {};
    r.systemFlowRate = {};
}

}  // namespace

void frmHZDesign::connectResults() {
    for (int index = 0; index <= 1; ++index) {
        OnClick(Button("CACalculateCommand", index), [this] { CACalculateCommand_Click(); });
    }
    ConnectClicks("CAPeakOnlyCheck", 2, &frmHZDesign::CAPeakOnlyCheck_Click);
    // Sliders 0 and 1 are cooling and heating, 2 and 3 their twins. valueChanged also fires when
    // code moves a slider, so such writes need settingUnits() on or the slider's signals blocked,
    // or they start a sizing run.
    for (int index = 0; index <= 3; ++index) {
        platform::ConnectTrapped(&Control<QSlider>(Indexed("CAHybridSlider", index)),
                                 &QSlider::valueChanged, this,
                                 [this, index] { CAHybridSlider_Change(index); });
    }
    connectTowerUpDowns();
}

DesignWindow::TowerState frmHZDesign::towerState() {
    // The tower serves cooling alone, so the ton hours and the load share handed over are those of
    // mode 0.
    HorizontalResults& r = design_.results;
    return {{r.condenserCapacity, r.minCondenserCapacity, r.coolingTowerFlowRate, r.coolingRange,
             r.coolingTowerHours},
            {design_.fluidDensity, design_.specificHeat, sizing_.loadTonHours[0],
             r.hybridPercent[0]}};
}

void frmHZDesign::CalcUnitPartLoads() {
    // The sizing object works directly on design_ and sizing_, so this call can change the stored
    // results too. FinishOpening relies on knowing that: it saves the results before the call and
    // puts them back after it.
    HorizontalSizing sizing(design_, sizing_, *this);
    sizing.CalcUnitPartLoads();
}

void frmHZDesign::CACalculateCommand_Click() {
    // A second click while the link lights wait would size on half-taken loads.
    if (calculating_) return;
    // The rollback clears the flag on every way out, an exception included. A flag left set would
    // make the Calculate buttons dead for the rest of the window's life.
    const QScopedValueRollback<bool> calculating(calculating_, true);
    // These copies must be taken before RunCalculate, which writes to the results and the sizing
    // state as it goes. ForgetResultsAsSaved comes last and hands back what it drops, so that the
    // catch below can restore it.
    const HorizontalResults results = design_.results;
    const PerMode outletTemp = design_.unitOutletTemp;
    const SizingState sized = sizing_;
    const std::optional<FoundResults> found = found_;
    const std::optional<ResultsFoundWith> asSaved = ForgetResultsAsSaved();
    try {
        RunCalculate();
    } catch (const runtime::RunTimeError& error) {
        // A design the sizing cannot take keeps the results it had, shown as not current.
        design_.results = results;
        // Of the design's inputs only the outlet temperatures are put back, as they are kept
        // outside the results. Other inputs stay as the run left them.
        design_.unitOutletTemp = outletTemp;
        sizing_ = sized;
        found_ = found;
        PutBackResultsAsSaved(asSaved);
        // The redraw has to follow the restoring: the captions read design_.results and the value
        // rows read found_.
        SetResultsCaptions();
        ShowResults();
        ShowCalculationStopped(error);
    }
}

// Serves a trench without enough cover. Both modes are marked not sized before the redraw, because
// ShowFoundMode asks ModeNotSized to decide whether to blank a column, and a plain 0.0 there would
// read as a mode with no load.
void frmHZDesign::ShowNotSized() {
    ClearLengths(design_.results);
    for (int mode = 0; mode <= 1; ++mode) MarkModeNotSized(mode);
    HighlightNoGoverningMode();
    // ShowResults draws from found_ and not from design_, so the cleared results have to be taken
    // over before it runs.
    TakeFoundResults();
    MarkResultsRefused();
    SetResultsCaptions();
    ShowResults();
}

void frmHZDesign::RunCalculate() {
    if (isLinked()) TransferLoadsVariablesIn();
    // Pipes at the ground surface meet their own images: no length sized for them means anything,
    // and none is sized with less than a pipe spacing of soil over the top pipe.
    if (const std::optional<double> depth = DepthForCover(design_)) {
        // The panel is emptied before the message opens, so no old lengths stand behind it while
        // the user reads.
        ShowNotSized();
        platform::MsgBox(modResource::ResourceQText(kNoCoverText)
                             .arg(Shown(ShownLeastDepth(*depth), "###0.0"),
                                  modResource::ResourceQText(isMetric() ? 3306 : 3307)),
                         platform::Buttons::OK, platform::Icon::Warning, {}, this);
        return;
    }
    // Without a zone there is nothing to size. The load shares go back to zero, but the tower's
    // sizes are kept.
    if (zoneNumber() == 0) {
        ShowNoLoads();
        ResetHybridShare(false);
        return;
    }
    HorizontalSizing sizing(design_, sizing_, *this);
    // Both steps come before the residential limits and the test for missing loads, which judge
    // the peak loads in the results.
    sizing.CalcPeakBlockLoads();
    sizing.CalcUnitPartLoads();
    bool loadsZeroed = false;
    if (ResidentialView() && !CheckResidentialLimits(loadsZeroed)) return;
    if (loadsZeroed) sizing.ZeroLoads();
    const PerMode& peak = design_.results.peakLoad;
    // A residential design whose loads were dropped for being too large still goes through the
    // sizing, whereas one that had no loads to begin with stops below. The peaks are tested again,
    // so the exception holds only if zeroing really left both at 0.
    const bool zeroedOnPurpose = loadsZeroed && ResidentialView() && peak[0] == 0 && peak[1] == 0;
    // One mode with a load is enough: peaks of 0 and 36 go on, 0 and 0 stop unless they were
    // zeroed just above. Written as a negated test, it also stops on peaks that are not numbers,
    // since every comparison with those is false.
    if (!(peak[0] > 0 || peak[1] > 0 || zeroedOnPurpose)) {
        ShowNoLoads();
        return;
    }
    // RunHybridCalculate sets this flag for the length of its run. The share has to be applied, or
    // reset, before SizeTrenches, so that the loop is sized on the load that is really left to the
    // ground.
    if (sizing_.applyHybrid) {
        sizing.ApplyHybridShare();
    } else {
        if (isLinked()) AnimateCalculateLights();
        ResetHybridShare(true);
    }
    const IterationOutcome outcome = sizing.SizeTrenches();
    // A refusal is told by the list of unreachable temperatures and takes precedence over a failed
    // iteration: the iteration message is shown only when that list is empty, so the user gets one
    // explanation and not two.
    const bool refused = !outcome.unreachable.empty();
    if (outcome.failed && !refused) {
        platform::MsgBox(modResource::ResourceQText(9049) + QStringLiteral("  iterations=") +
                             QString::number(outcome.iterations),
                         platform::Buttons::OK, platform::Icon::None, {}, this);
    }
    // A design not sized, refused or failed, has no governing mode.
    const bool sized = !refused && !outcome.failed;
    if (sized) {
        HighlightGoverningMode(outcome.greyedMode);
    } else {
        HighlightNoGoverningMode();
    }
    for (int slider = 0; slider <= 3; ++slider) {
        Control<QSlider>(Indexed("CAHybridSlider", slider)).setEnabled(true);
    }
    // Puts the sliders at the shares the results now hold, after either branch above may have
    // changed them.
    ShowHybridSliders(design_.results.hybridPercent);
    if (IsSlinky(design_.configurationOption)) ShowPipeUnits();
    TakeFoundResults();
    SetResultsCaptions();
    // A refused run leaves here, before the results are marked as current.
    if (refused) {
        ShowUnreachableTemperatures(outcome.unreachable, kLoopPastTheLongestTexts);
        return;
    }
    // Current results show every length.
    ClearResultsStale();
    ShowResults();
    // The check of zones against their units makes sense only for a loop that was sized.
    if (sized) ShowZonesBeyondUnitCapacity(sizing_.applyHybrid);
}

void frmHZDesign::RunCalculateCommand() {
    // Results with a load balance come from the run its controls start.
    if (design_.results.hybridPercent != PerMode{}) {
        // The plain command would not do here: without applyHybrid, RunCalculate resets both
        // shares to zero and sizes the loop on the full load. A share in either mode is enough to
        // take this way.
        RunHybridCalculate();
    } else {
        CACalculateCommand_Click();
    }
}

// A peak load in one mode is enough to count as results.
bool frmHZDesign::HoldsResults() const { return design_.results.peakLoad != PerMode{}; }

// The trench the lengths shown divide between: its pipes and the trenches.
std::vector<int16_t> frmHZDesign::FoundAtInputs() const {
    // An empty list stands for counts that are not known, and TakeFoundAt ignores a list that does
    // not hold two values.
    if (!found_ || !found_->foundAtKnown) return {};
    // Pipes first, trenches second: TakeFoundAt reads them back in this order, so the two must
    // change together.
    return {found_->design.pipesPerTrench, found_->design.trenchCount};
}

void frmHZDesign::TakeFoundAt(const std::vector<int16_t>& foundAt) {
    // Counts no box would hold are none a Calculate found anything at.
    if (!found_ || foundAt.size() != 2 || foundAt[1] < 1) return;
    const int16_t pipes = foundAt[0];
    // Both counts are checked before either is stored, so a bad pair leaves the earlier pair
    // whole.
    if (pipes < 1 || pipes > kMaxPipesPerTrench) return;
    // Only the copy behind the shown results changes. The design's own inputs may have been edited
    // since and stay as they are.
    found_->design.pipesPerTrench = pipes;
    found_->design.trenchCount = foundAt[1];
}

std::function<void()> frmHZDesign::KeepDesignState() {
    // The design, sizing state and found results are captured by value, so later edits do not
    // reach them. The window itself is captured as a pointer, so the function must not be called
    // after the window is gone. It restores data only and redraws nothing.
    return [this, design = design_, sizing = sizing_, found = found_] {
        design_ = design;
        sizing_ = sizing;
        found_ = found;
    };
}

bool frmHZDesign::CheckResidentialLimits(bool& loadsZeroed) {
    const PerMode& peak = design_.results.peakLoad;
    // Peaks are in thousands of Btu per hour. A peak of 150 brings the first message only, 250
    // brings both in turn, and exactly 120 brings none.
    if (peak[0] > 120 || peak[1] > 120) {
        platform::MsgBox(modResource::ResourceQText(585), platform::Buttons::OK,
                         platform::Icon::None, {}, this);
    }
    if (peak[0] > 200 || peak[1] > 200) {
        // Only reports the decision; RunCalculate does the zeroing. The flag is never set to false
        // here, so the caller has to start it at false.
        loadsZeroed = true;
        platform::MsgBox(modResource::ResourceQText(584), platform::Buttons::OK,
                         platform::Icon::None, {}, this);
    }
    return true;
}

void frmHZDesign::ResetHybridShare(bool towerToo) {
    // While this is on, CAHybridSlider_Change returns at once. Without it, moving the sliders to
    // zero could start a hybrid run from inside a Calculate.
    setSettingUnits(true);
    ClearHybridResults(design_.results, towerToo);
    ShowHybridSliders(design_.results.hybridPercent);
    // Labels 0 and 4 show the cooling share, 1 and 6 the heating share, as in SetResultsCaptions.
    for (int label : {0, 4, 1, 6}) SetCaption("CAPercentHybridLabel", label, Percent(0));
    setSettingUnits(false);
}

void frmHZDesign::SetResultsCaptions() {
    const auto text = [](int32_t id) { return modResource::ResourceQText(id); };
    const QString strip = QStringLiteral("  ");
    const int32_t titles[] = {9026, 9027, 9028, 9029, 5010, 9031};
    for (int index = 0; index < 6; ++index) {
        SetCaption("HZTitleLabel", index, strip + text(titles[index]));
    }
    SetCaption(QStringLiteral("CATitleFrame"), text(2101));
    for (int index : {0, 2, 4}) SetCaption("CATopLabel", index, text(2102));
    for (int index : {1, 3, 5}) SetCaption("CATopLabel", index, text(2103));
    SetCaption("CATrenchNumberLabel", 2, text(5005) + QStringLiteral(":"));
    SetCaption("CAPeakDemandLabel", 2, text(2115));
    for (int index : {0, 1}) SetCaption("CACalculateCommand", index, text(2002));
    SetCaption(QStringLiteral("CAHybridFrame"), text(9042));
    SetCaption("CACoolingTowerHoursLabel", 2, text(2148) + QStringLiteral(":"));
    // Shares and peak-only checks come from the live design, while the value rows in ShowFoundMode
    // come from the copy kept with the last results.
    const HorizontalResults& r = design_.results;
    setSettingUnits(true);
    ShowHybridSliders(r.hybridPercent);
    for (int mode = 0; mode <= 1; ++mode) {
        auto& peak = Button("CAPeakOnlyCheck", mode);
        // Setting the check by code must not count as a user's click, which would store the value
        // and start a hybrid run.
        const QSignalBlocker hold(peak);
        peak.setChecked(r.peakOnly[mode] == 1);
    }
    for (int label : {0, 4}) SetCaption("CAPercentHybridLabel", label, Percent(r.hybridPercent[0]));
    for (int label : {1, 6}) SetCaption("CAPercentHybridLabel", label, Percent(r.hybridPercent[1]));
    for (int label : {2, 5}) SetCaption("CAPercentHybridLabel", label, text(2141));
    setSettingUnits(false);
}

void frmHZDesign::ShowResults() {
    const auto text = [](int32_t id) { return modResource::ResourceQText(id); };
    const bool metric = isMetric();
    const QString colon = QStringLiteral(":");
    const QString lengthUnit =
        QStringLiteral(" (") + text(metric ? 3306 : 3307) + QStringLiteral("):");
    // In the rows of this page index 0 is the cooling value, 1 the heating value and 2 the row's
    // caption; the higher indices are second showings of the same row.
    for (int index : {2, 3}) {
        SetCaption("CATotalLengthLabel", index, text(5006) + lengthUnit);
        SetCaption("CATrenchLengthLabel", index, text(5007) + lengthUnit);
    }
    SetCaption("CATotalPipeLengthLabel", 2, text(5008) + lengthUnit);
    SetCaption("CAPipeLengthPerTrenchLabel", 2, text(5009) + lengthUnit);
    for (int index : {2, 5}) {
        SetCaption("CAUnitInletLabel", index, text(metric ? 2109 : 2110));
        SetCaption("CAUnitOutletLabel", index, text(metric ? 2111 : 2112));
    }
    SetCaption("CATotalCapacityLabel", 2, text(metric ? 2122 : 2123));
    SetCaption("CAPeakLoadLabel", 2, text(metric ? 2113 : 2114));
    SetCaption("CAPumpCOPLabel", 2, text(metric ? 2116 : 9102));
    SetCaption("CASystemCOPLabel", 2, text(metric ? 2118 : 9103));
    SetCaption("CAFlowRateLabel", 2, text(metric ? 2120 : 2121));
    SetCaption("CASoilTempChangeLabel", 2, text(metric ? 2150 : 2151) + colon);
    SetCaption("CACondenserCapacityLabel", 2, text(metric ? 2142 : 2143) + colon);
    SetCaption("CACondenserCapacityLabel", 1, text(metric ? 9086 : 9087) + colon);
    SetCaption("CACoolingTowerFlowRateLabel", 2, text(metric ? 2144 : 2145) + colon);
    SetCaption("CACoolingTowerRangeLabel", 2, text(metric ? 2146 : 2147) + colon);

    for (int mode = 0; mode <= 1; ++mode) {
        if (found_) {
            ShowFoundMode(mode, *found_);
        } else {
            // With no results at all, the peak load, flow rate and trench count are blanked as
            // well. ClearFoundRows does not name those three, since a mode that was merely not
            // sized can still show them.
            ClearFoundRows(mode);
            ClearModeRows(mode, {{"CAPeakLoadLabel", {0}},
                                 {"CAFlowRateLabel", {0}},
                                 {"CATrenchNumberLabel", {0}}});
        }
    }
    // The hybrid sizes of the results found, as the rest of the page; the page stands filled
    // after them.
    setSettingUnits(true);
    ShowTowerSizes();
    setSettingUnits(false);
}

void frmHZDesign::ShowFoundMode(int mode, const FoundResults& found) {
    const bool metric = isMetric();
    // Inputs are read from the design as it stood with these results, not from design_. Editing a
    // box therefore cannot change the divisors under lengths already found.
    const HorizontalDesign& d = found.design;
    const HorizontalResults& r = d.results;
    const auto length = [&](double feet, const char* pattern) {
        return Shown(metric ? feet * units::kMetresPerFoot : feet, pattern);
    };
    const auto temperature = [&](double f) {
        return Shown(metric ? units::Celsius(f) : f, "###0.0");
    };
    const auto power = [&](double kbtu) {
        return Shown(metric ? kbtu * runtime::kKilowattsPerKBtuPerHour : kbtu, "###0.0");
    };
    // A count of zero or less is taken as one pipe, so the divisions below stay defined.
    const int16_t pipes = d.pipesPerTrench > 0 ? d.pipesPerTrench : int16_t{1};
    const int16_t trenches = d.trenchCount;
    // The required length counts every pipe, so dividing by the pipes gives trench length. With
    // 6000 ft, 4 pipes and 5 trenches, the trenches total 1500.0 ft and each is 300.0 ft.
    const QString total = length(r.requiredLength[mode] / pipes, "###0.0");
    // No trenches: the per-trench rows show 0.0 rather than divide by zero.
    const QString single = trenches == 0
                               ? QStringLiteral("0.0")
                               : length(r.requiredLength[mode] / (pipes * trenches), "###0.0");
    const QString pipePerTrench =
        trenches == 0 ? QStringLiteral("0.0") : length(r.totalPipeLength[mode] / trenches, "###0.0");
    for (int index : {mode, mode + 4}) {
        SetCaption("CATotalLengthLabel", index, total);
        SetCaption("CATrenchLengthLabel", index, single);
    }
    SetCaption("CATotalPipeLengthLabel", mode, length(r.totalPipeLength[mode], "####0.0"));
    SetCaption("CAPipeLengthPerTrenchLabel", mode, pipePerTrench);
    SetCaption("CATrenchNumberLabel", mode, Shown(trenches, "###0"));
    for (int index : {mode, mode + 6}) {
        SetCaption("CAUnitInletLabel", index, temperature(d.inletTemp[mode]));
        SetCaption("CAUnitOutletLabel", index, temperature(d.unitOutletTemp[mode]));
    }
    SetCaption("CATotalCapacityLabel", mode, power(found.totalCapacity[mode]));
    SetCaption("CAPeakLoadLabel", mode, power(r.peakLoad[mode]));
    SetCaption("CAFlowRateLabel", mode,
               Shown(metric ? r.systemFlowRate[mode] * units::kLitresPerGallon
                            : r.systemFlowRate[mode],
                     "###0.0"));
    // The cooling share is passed for both modes.
    const double demand = design_demand::ShownPeakDemand(mode, r.peakDemand[mode], d.extraKW,
                                                         r.hybridPercent[0]);
    SetCaption("CAPeakDemandLabel", mode, Shown(demand, "###0.0"));
    // Cooling efficiencies as EER in English units.
    const double eer = mode == 0 && !metric ? 3.412 : 1.0;
    // A cooling COP of 4.0 shows as 13.6 in English units (4.0 x 3.412) and as 4.0 in metric;
    // heating shows 4.0 in both.
    SetCaption("CAPumpCOPLabel", mode, Shown(r.heatPumpCOP[mode] * eer, "####0.0"));
    SetCaption("CASystemCOPLabel", mode, Shown(r.systemCOP[mode] * eer, "####0.0"));
    // This is a temperature difference, so it is scaled by 5/9 without the offset of 32 that a
    // temperature reading needs.
    const double penalty =
        metric ? r.temperaturePenalty[mode] * 5 / 9 : r.temperaturePenalty[mode];
    // The soil's change is the penalty with its sign turned. In metric units a penalty of -3.6 F
    // becomes -2 and shows as +2.0; one of 3.6 F shows as -2.0. The plus is added by hand because
    // the number format gives none.
    SetCaption("CASoilTempChangeLabel", mode,
               (penalty < 0 ? QStringLiteral("+") : QString()) + Shown(-penalty, "###0.0"));
    // A length of 0.0 says the mode has no load; a mode the loop cannot serve shows nothing
    // found, and nothing found at an inlet it was not found at.
    if (ModeNotSized(mode)) ClearFoundRows(mode);
    // Counts no Calculate is known to have found the lengths at divide them into nothing.
    if (!found.foundAtKnown) {
        // The total pipe length stays, as it is shown without dividing by either count.
        ClearModeRows(mode, {{"CATotalLengthLabel", {0, 4}},
                             {"CATrenchLengthLabel", {0, 4}},
                             {"CAPipeLengthPerTrenchLabel", {0}},
                             {"CATrenchNumberLabel", {0}}});
    }
}

void frmHZDesign::ClearFoundRows(int mode) {
    ClearModeRows(mode, {{"CATotalLengthLabel", {0, 4}},
                         {"CATrenchLengthLabel", {0, 4}},
                         {"CATotalPipeLengthLabel", {0}},
                         {"CAPipeLengthPerTrenchLabel", {0}},
                         {"CASoilTempChangeLabel", {0}}});
    ClearUnitRows(mode);
}

void frmHZDesign::HighlightGoverningMode(int16_t greyed) {
    // The argument names the mode to grey, so the governing mode is the other one: 0 greyed means
    // heating governs.
    const int g = 1 - greyed;
    ColourHybridSizes();
    ColourModeRow("CATopLabel", g, {0}, ModeColour(g));
    ColourModeRow("CATrenchLengthLabel", g, {0, 4}, ModeColour(g));
    ColourModeRow("CATotalLengthLabel", g, {0, 4}, kBlack);
    // Index 2 is the caption of the row and belongs to neither mode, so it stays black.
    Colour(Indexed("CATrenchLengthLabel", 2), kBlack);
    Colour(Indexed("CATotalLengthLabel", 2), kBlack);
    for (const char* row : kModeValueRows) ColourResultRows(g, {row});
    // The rows of kModeValueRows cover the first showing of these temperatures; the second starts
    // at index 6 and needs its own pass.
    for (const char* row : {"CAUnitInletLabel", "CAUnitOutletLabel"}) {
        ColourModeRow(row, g, {6}, kBlack);
    }
}

void frmHZDesign::HighlightNoGoverningMode() {
    // Greys the cooling column first, then the lines below undo exactly that. A row added to
    // HighlightGoverningMode must be given its colour back here too, or it stays grey for a design
    // that was not sized.
    HighlightGoverningMode(0);
    // The cooling column as the heating one stands: in its own colour, nothing grey.
    Colour(Indexed("CATopLabel", 0), ModeColour(0));
    for (int index : {0, 4}) {
        Colour(Indexed("CATrenchLengthLabel", index), ModeColour(0));
        Colour(Indexed("CATotalLengthLabel", index), kBlack);
    }
    for (const char* row : kModeValueRows) Colour(Indexed(row, 0), kBlack);
    for (const char* row : {"CAUnitInletLabel", "CAUnitOutletLabel"}) {
        Colour(Indexed(row, 6), kBlack);
    }
}

void frmHZDesign::CAHybridSlider_Change(int index) {
    // Sliders are also moved while the page is being filled; only a user's move may change the
    // share and start a run.
    if (settingUnits()) return;
    const int mode = index % 2;
    const int value = Control<QSlider>(Indexed("CAHybridSlider", index)).value();
    // Stored before the run starts, so the copy of the results that CACalculateCommand_Click takes
    // already holds the new share, and a run that is stopped keeps it.
    design_.results.hybridPercent[mode] = value;
    // Twins are two apart: 0 with 2 for cooling, 1 with 3 for heating.
    auto& twin = Control<QSlider>(Indexed("CAHybridSlider", index < 2 ? index + 2 : index - 2));
    {
        // Without the block, the twin's own valueChanged would enter this step again and start
        // another run.
        const QSignalBlocker hold(twin);
        twin.setValue(value);
    }
    // A load balance resizes the loop on the ground's share at once.
    RunHybridCalculate();
}

void frmHZDesign::RunHybridCalculate() {
    // If the run is stopped, sizing_ is restored from a copy taken with the flag already on. This
    // rollback happens after that, so the flag still returns to its earlier value and the next
    // plain Calculate is not taken for a hybrid one.
    const QScopedValueRollback<bool> applyHybrid(sizing_.applyHybrid, true);
    CACalculateCommand_Click();
}

void frmHZDesign::CAPeakOnlyCheck_Click(int mode) {
    if (settingUnits()) return;
    // The choice is stored before the run below, which sizes with it.
    design_.results.peakOnly[mode] = Button("CAPeakOnlyCheck", mode).isChecked() ? 1 : 0;
    // The mode's slider holds its load balance: the same hybrid run.
    CAHybridSlider_Change(mode);
}
