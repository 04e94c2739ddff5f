// The borehole window's Calculate command: pull the linked loads, check them, run the sizing
// steps and the length iteration, the fixed-length solve, and show the results. A run-time
// error anywhere, and a result no results box can show, ends the run with a message: the
// results shown are those from before the run, marked stale.
#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QSlider>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "design/DesignPageWiring.h"
#include "design/DesignUnits.h"
#include "design/borehole/BoreholeFieldRules.h"
#include "design/borehole/BoreholeSizing.h"
#include "design/borehole/frmBHDesign.h"
#include "design/borehole/frmBHDesignBoxes.h"
#include "loads/LoadsPanel.h"
#include "loads/ZoneUnitRater.h"
#include "platform/Dialogs.h"
#include "platform/EventWait.h"
#include "platform/TrappedConnection.h"
#include "runtime/RunTimeError.h"
#include "shell/LoadsWindow.h"
#include "shell/MainWindow.h"
#include "shell/modResource.h"

namespace {

constexpr int kNotConvergedText = 9049;
constexpr int kFixedLengthFailedText = 9050;
constexpr int kIterationsText = 9068;
constexpr int kChangeBeyondLimitText = 11709;
constexpr int kNoLengthHoldsChangeText = 11710;
constexpr int kInletBeyondRatingDataText = 11766;
constexpr int kUpToText = 11770;
constexpr int kDownToText = 11771;
constexpr int kNoAgreeingInletText = 11772;
constexpr int kUnratableOnTheWayText = 11773;
constexpr int kLengthCarriesNoInletText = 11774;
constexpr int kLengthCarriesTheLoadsText = 11775;
constexpr int kNoLengthCarriesTheLoadsText = 11776;
constexpr int kOtherModeRefusedTooText = 11777;
constexpr int kCoolingName = 2839;
constexpr int kHeatingName = 2840;
// A field packed too tightly, and one with too few bores for its loads.
constexpr DesignWindow::PastTheLongestTexts kFieldPastTheLongestTexts{.tooClose = 11702,
                                                                      .tooShort = 11707};

using borehole_boxes::Shown;

// The results of a Calculate without a load balance: no share, tower or boiler.
void ClearHybridResults(borehole::SizingResults& r, bool keepTowerSizes) {
    r.hybridPercent = {0, 0};
    r.requiredCondenserCapacity = 0;
    r.boilerCapacity = 0;
    if (!keepTowerSizes) {
        r.condenserCapacity = 0;
        r.coolingTowerFlowRate = 0;
        r.coolingTowerHours = 0;
    }
}

}  // namespace

void frmBHDesign::connectCalculate() {
    AddResultsPanel();
    connectHybridControls();
    connectMonthlyData();
    for (int index = 0; index <= 1; ++index) {
        platform::ConnectTrapped(&Button("CACalculateCommand", index), &QAbstractButton::clicked,
                                 this, [this, index] { CACalculateCommand_Click(index); });
    }
}

borehole::BoreholeSizing frmBHDesign::Sizing() {
    sizing_.useGFunction = design_.useGFunction;
    sizing_.hybridRecalculation = hybridRecalculation_;
    return borehole::BoreholeSizing(design_, sizing_, *this);
}

void frmBHDesign::CalculateUnitPower() { Sizing().CalculateUnitPower(); }

void frmBHDesign::CACalculateCommand_Click(int index) {
    const borehole::SizingResults results = design_.results;
    const std::array<double, 2> outletTemp = design_.unitOutletTemp;
    const std::array<bool, 2> notSized{ModeNotSized(0), ModeNotSized(1)};
    const std::optional<FoundResults> found = found_;
    const std::optional<ResultsFoundWith> asSaved = ForgetResultsAsSaved();
    try {
        RunCalculate();
    } catch (const runtime::RunTimeError& error) {
        design_.results = results;
        design_.unitOutletTemp = outletTemp;
        found_ = found;
        PutBackResultsAsSaved(asSaved);
        // The results shown again are those of the Calculate before, with its refusals.
        for (int mode = 0; mode < 2; ++mode) {
            if (notSized[mode]) MarkModeNotSized(mode);
        }
        ShowResults();
        ShowCalculationStopped(error);
        return;
    }
    // A refused mode leaves the results stale.
    if (index == 1 && !ModeNotSized(0) && !ModeNotSized(1)) {
        ShowBoreholeNumber();
        ClearResultsStale();
    }
}

void frmBHDesign::HideTimeStepResults() {
    for (int index = 0; index <= 1; ++index) {
        Button("CATimeDataCommand", index).setVisible(false);
        Button("CATimeGraphCommand", index).setVisible(false);
    }
    Control<QWidget>(QStringLiteral("CATimeDataHourlyCommand")).setVisible(false);
    DiscardTimeStepRun();
}

void frmBHDesign::ResetHybridShare(bool keepTowerSizes) {
    const bool wasSetting = settingUnits();
    setSettingUnits(true);
    ClearHybridResults(design_.results, keepTowerSizes);
    for (int index = 0; index <= 3; ++index) {
        auto& slider = Control<QSlider>(Indexed("CAHybridSlider", index));
        const QSignalBlocker blocker(slider);
        slider.setValue(0);
        Label("CAPercentHybridLabel", index).setText(QStringLiteral("0 %"));
    }
    setSettingUnits(wasSetting);
}

void frmBHDesign::RunCalculate() {
    // Each Calculate shows only its own refusals.
    ForgetModesNotSized();
    // The extremes of the last monthly run belong to a design that may since have changed.
    for (const char* row : {"CAUnitInletLabel", "CAUnitOutletLabel"}) {
        for (int index : {3, 4, 8, 9}) Label(row, index).setVisible(false);
    }
    HideTimeStepResults();
    const WindowRegistry& registry = korvane().registry();
    if ((linkType() == QLatin1String("frmZoneManage") && registry.frmZoneManageWindowExists()) ||
        (linkType() == QLatin1String("frmAvgBlock") && registry.frmAvgBlockWindowExists())) {
        TransferLoadsVariablesIn();
    }
    // A design opened without its zones counts zones it does not hold: there is nothing to
    // size until a loads window hands them over.
    if (zoneNumber() == 0 || !holdsZones()) {
        ShowNoLoads();
        ResetHybridShare(true);
        return;
    }
    borehole::BoreholeSizing sizing = Sizing();
    sizing.CalculateBlockLoads();
    sizing.CalculateUnitPower();
    const bool cleared = ClearLoadsPastResidentialLimit(design_.results.peakLoad);
    if (cleared) design_.results.peakDemand = {0, 0};
    const auto& peak = design_.results.peakLoad;
    if (!(peak[0] > 0 || peak[1] > 0 || cleared)) {
        ShowNoLoads();
        ShowSimulationButtons(false);
        DiscardTimeStepRun();
        return;
    }
    if (hybridRecalculation_) {
        sizing.ApplyHybridShare();
    } else {
        ResetHybridShare(false);
    }

    // In fixed-length mode the inlets are solved for the fixed length; no sizing passes run.
    std::optional<borehole::FixedLengthOutcome> fixed;
    std::vector<design_sizing::UnreachableTemperature> unreachable;
    bool failed = false;
    std::shared_ptr<const modLoads::ZoneUnitRater> rater;
    borehole::RateUnitsAt rateUnits;
    // The solve rates the zones' units at each inlet it tries; what they give at the inlets
    // found is the design's results. The zones keep their units rated at their own inlets, as
    // the loads window and the zone file hold them, however the Calculate ends.
    std::vector<MiniPump> ratedAtZoneInlets;
    const auto keepZoneUnits = qScopeGuard([&] {
        for (size_t zone = 0; zone < ratedAtZoneInlets.size(); ++zone) {
            *zoneAt(static_cast<int>(zone)).pump() = ratedAtZoneInlets[zone];
        }
    });
    if (design_.fixedLengthMode) {
        if (isLinked()) rater = LoadsHome()->UnitRater();
        rateUnits = UnitRating(rater);
        for (int zone = 0; zone < zoneNumber(); ++zone) {
            ratedAtZoneInlets.push_back(*zoneAt(zone).pump());
        }
        // The inlets found are the program's, no change of the user's.
        KeepingZonesUnedited([&] {
            // An inlet agrees within what its label can tell apart.
            fixed = sizing.SolveFixedLength(
                rateUnits, {.perDegreeF = isMetric() ? 5.0 / 9 : 1.0, .places = 1});
        });
        failed = fixed->failed;
    } else {
        const borehole::IterationOutcome outcome = sizing.SizeField([this] {
            ShowResults();
            platform::LetPendingEventsRun();
        });
        unreachable = outcome.unreachable;
        failed = outcome.failed;
        if (outcome.failed && unreachable.empty()) {
            platform::MsgBox(modResource::ResourceQText(kNotConvergedText) + QStringLiteral("  ") +
                             modResource::ResourceQText(kIterationsText) + QStringLiteral(" = ") +
                             QString::number(outcome.iterations));
        }
        sizing.ClearUnsettledModes(outcome);
    }
    const bool refused = !unreachable.empty() || (fixed && fixed->failed);
    // The lengths are those of the field counted now, whatever rows are typed after.
    design_.results.boreholeNumber = design_.boreholeNumber;
    std::optional<borehole::ChangeBeyondLimit> beyondLimit;
    std::optional<double> carryingLength;
    if (fixed) {
        // Named as the length boxes take it back, in tenths as the message shows it.
        const borehole::BoreLengthShown lengthShown{
            .perFoot = isMetric() ? design_units::kMetresPerFoot : 1.0, .places = 1};
        beyondLimit = sizing.FixedLengthChangeBeyondLimit(*fixed, lengthShown, rateUnits);
        carryingLength = sizing.RefusedDesignLength(*fixed, lengthShown, rateUnits);
    }

    const auto& length = design_.results.requiredLength;
    // A design not sized, refused or failed, has no governing mode: both modes stand as the
    // fixed length shows them.
    const bool sized = !refused && !failed;
    if (design_.fixedLengthMode || !sized) {
        HighlightFixedLengthMode(0);
    } else {
        HighlightGoverningMode(length[0] > length[1] ? 1 : 0);
    }
    if (hybridRecalculation_) design_.results.peakLoad = sizing_.fullPeakLoad;
    borehole::rules::RaiseUnlessShowable(design_, sizing_.totalCapacity);

    // A refused mode shows nothing found; in fixed-length mode a refusal leaves neither mode
    // an inlet.
    if (fixed && fixed->failed) MarkFixedLengthRefusals();
    TakeFoundResults();
    SetResultsCaptions();
    if (!refused) {
        // Current results show every length.
        ClearResultsStale();
        ShowResults();
    }
    SetFluidUnits();
    SetArrangementUnits();
    ShowBoreholeNumber();
    // A refused design is not sized: nothing to simulate.
    ShowSimulationButtons(!refused);
    DiscardTimeStepRun();
    if (!unreachable.empty()) ShowUnreachableTemperatures(unreachable, kFieldPastTheLongestTexts);
    if (fixed && fixed->failed) ShowFixedLengthFailed(*fixed, carryingLength);
    if (fixed && !fixed->failed) ShowInletBeyondRatingData(rater.get());
    if (beyondLimit) ShowChangeBeyondLimit(*beyondLimit);
    if (sized) ShowZonesBeyondUnitCapacity(hybridRecalculation_);
}

borehole::RateUnitsAt frmBHDesign::UnitRating(
    std::shared_ptr<const modLoads::ZoneUnitRater> rater) {
    bool follows = false;
    for (int zone = 0; rater && zone < zoneNumber(); ++zone) {
        follows = follows || rater->ModelOf(*zoneAt(zone).pump()) != nullptr;
    }
    // Typed-in units are never rated: their rating does not follow the inlet.
    if (!follows) return {};
    // A unit that cannot be rated there: every zone keeps its rating.
    return [this, rater, kept = std::make_shared<modLoads::ZoneUnitRater::KeptRatings>()](
               int, const std::array<double, 2>& inletTemp) -> std::optional<int> {
        const int zones = zoneNumber();
        if (zones == 0) return std::nullopt;
        // The zones are one list: the last zone's place is checked as any.
        zoneAt(zones - 1);
        return rater->RateEvery({&zoneAt(0), static_cast<std::size_t>(zones)}, inletTemp, *kept);
    };
}

void frmBHDesign::ShowInletBeyondRatingData(const modLoads::ZoneUnitRater* rater) {
    if (rater == nullptr) return;
    const bool metric = isMetric();
    const QString unit = QStringLiteral(" ") + modResource::ResourceQText(metric ? 2205 : 2206);
    const auto shown = [&](double fahrenheit) {
        return Shown(metric ? design_units::Celsius(fahrenheit) : fahrenheit, "###0.0");
    };
    const auto temperature = [&](double fahrenheit) { return shown(fahrenheit) + unit; };
    QStringList said;
    for (int mode = 0; mode < 2; ++mode) {
        if (!(design_.results.requiredLength[mode] > 0)) continue;
        std::optional<std::pair<double, double>> range;
        for (int zone = 0; zone < zoneNumber(); ++zone) {
            const auto own = rater->EnteringRangeOf(*zoneAt(zone).pump(), mode);
            if (!own) continue;
            range = range ? std::pair{std::max(range->first, own->first),
                                      std::min(range->second, own->second)}
                          : *own;
        }
        if (!range) continue;
        // Compared as shown, so that the message never names an inlet that reads as the edge.
        const double inlet = design_.inletTemp[mode];
        const double inletShown = shown(inlet).toDouble();
        const bool below = inletShown < shown(range->first).toDouble();
        const bool above = inletShown > shown(range->second).toDouble();
        if (!below && !above) {
            // Back within the data: the mode's next run beyond it is a new excursion.
            std::erase_if(beyondDataSaid_,
                          [mode](const InletBeyondData& told) { return told.mode == mode; });
            continue;
        }
        const InletBeyondData beyond{mode, above, range->first, range->second};
        if (std::ranges::find(beyondDataSaid_, beyond) != beyondDataSaid_.end()) continue;
        beyondDataSaid_.push_back(beyond);
        said << modResource::ResourceQText(kInletBeyondRatingDataText)
                    .arg(modResource::ResourceQText(mode == 1 ? kHeatingName : kCoolingName),
                         temperature(inlet), temperature(range->first), temperature(range->second));
    }
    if (!said.isEmpty()) platform::MsgBox(said.join(QStringLiteral("\n\n")));
}

QString frmBHDesign::ShownChangeLimit() const {
    const bool metric = isMetric();
    const double limit = borehole::BoreholeSizing::kPenaltyLimit;
    return Shown(metric ? limit * 5 / 9 : limit, "###0.0") + QStringLiteral(" ") +
           modResource::ResourceQText(metric ? 2205 : 2206);
}

QString frmBHDesign::ShownBoreLength(double feet) const {
    const bool metric = isMetric();
    // Without thousands, as the length box takes it typed.
    return Shown(metric ? feet * design_units::kMetresPerFoot : feet, "###0.0") +
           QStringLiteral(" ") + modResource::ResourceQText(metric ? 3306 : 3307);
}

void frmBHDesign::ShowChangeBeyondLimit(const borehole::ChangeBeyondLimit& beyond) {
    const bool metric = isMetric();
    const QString unit = QStringLiteral(" ") + modResource::ResourceQText(metric ? 2205 : 2206);
    const auto difference = [&](double fahrenheit) {
        return metric ? fahrenheit * 5 / 9 : fahrenheit;
    };
    // The ground changes by minus the penalty, as the results panel shows it; past the limit
    // it shows as such, with more places where tenths would show the two alike.
    const double change = difference(-beyond.penalty);
    const double limitShown = difference(borehole::BoreholeSizing::kPenaltyLimit);
    const design_boxes::ShownPair shown = design_boxes::ShownApart(std::abs(change), limitShown);
    const QString changeShown =
        (change > 0 ? QStringLiteral("+") : QStringLiteral("-")) + shown.value + unit;
    const QString limit = shown.reference + unit;
    const QString modeName =
        modResource::ResourceQText(beyond.mode == 1 ? kHeatingName : kCoolingName);
    if (!(beyond.heldBoreLength > 0)) {
        platform::MsgBox(
            modResource::ResourceQText(kNoLengthHoldsChangeText).arg(modeName, changeShown, limit));
        return;
    }
    platform::MsgBox(
        modResource::ResourceQText(kChangeBeyondLimitText)
            .arg(modeName, changeShown, limit, ShownBoreLength(beyond.heldBoreLength)));
}

void frmBHDesign::MarkFixedLengthRefusals() {
    // A design refused in one mode shows neither with an inlet or a length.
    for (int mode = 0; mode <= 1; ++mode) {
        if (design_.results.systemFlowRate[mode] > 0) MarkModeNotSized(mode);
    }
}

void frmBHDesign::ShowFixedLengthFailed(const borehole::FixedLengthOutcome& outcome,
                                        std::optional<double> carryingLength) {
    using borehole::NoInlet;
    MarkResultsRefused();
    ShowResults();
    const bool metric = isMetric();
    const auto temperature = [&](double fahrenheit) {
        return Shown(metric ? design_units::Celsius(fahrenheit) : fahrenheit, "###0.0") +
               QStringLiteral(" ") + modResource::ResourceQText(metric ? 2205 : 2206);
    };
    const auto modeName = [](int mode) {
        return modResource::ResourceQText(mode == 1 ? kHeatingName : kCoolingName);
    };
    // What a longer field would do: the least length that carries the loads, or none.
    QString remedy;
    if (carryingLength && *carryingLength > 0) {
        remedy = modResource::ResourceQText(kLengthCarriesTheLoadsText)
                     .arg(ShownBoreLength(*carryingLength), ShownChangeLimit());
    } else if (carryingLength) {
        remedy = modResource::ResourceQText(kNoLengthCarriesTheLoadsText).arg(ShownChangeLimit());
    }
    bool failedSaid = false;
    for (int mode = 0; mode <= 1; ++mode) {
        const NoInlet why = outcome.refused[mode];
        // Outward from the ground: up in cooling, down in heating, to the boxes' edge.
        const QString outward =
            modResource::ResourceQText(mode == 1 ? kDownToText : kUpToText)
                .arg(temperature(mode == 1 ? borehole::kLowestInlet : borehole::kHighestInlet));
        QString text;
        if (why == NoInlet::kBeyondRange && !outcome.changeOfRefused) {
            text = modResource::ResourceQText(kNoAgreeingInletText).arg(modeName(mode), outward);
        } else if (why == NoInlet::kBeyondRange) {
            // Typed-in units: no rating to blame, only the length.
            text = modResource::ResourceQText(kLengthCarriesNoInletText)
                       .arg(modeName(mode), temperature(borehole::kLowestInlet),
                            temperature(borehole::kHighestInlet));
        } else if (why == NoInlet::kUnratable) {
            text = modResource::ResourceQText(kUnratableOnTheWayText).arg(modeName(mode), outward);
        } else if (why != NoInlet::kNone && !failedSaid) {
            // No solution or no settling concerns the design, not a mode: said once.
            failedSaid = true;
            text = modResource::ResourceQText(kFixedLengthFailedText);
            if (why == NoInlet::kUnsettled) {
                text += QStringLiteral("  ") + modResource::ResourceQText(kIterationsText) +
                        QStringLiteral(" =") + QString::number(outcome.passes);
            }
            platform::MsgBox(text);
            continue;
        }
        if (text.isEmpty()) continue;
        if (!remedy.isEmpty()) text += QStringLiteral(" ") + remedy;
        // The other mode found its inlet, but shows none: the refusal blanked its rows.
        const int other = 1 - mode;
        if (outcome.refused[other] == NoInlet::kNone && design_.results.systemFlowRate[other] > 0) {
            text += QStringLiteral(" ") +
                    modResource::ResourceQText(kOtherModeRefusedTooText).arg(modeName(other));
        }
        platform::MsgBox(text);
    }
}

void frmBHDesign::ShowSimulationButtons(bool finished) {
    const bool averageBlocks = linkType() == QLatin1String("frmAvgBlock") &&
                               korvane().registry().frmAvgBlockWindowExists();
    if (!averageBlocks) {
        HideTimeStepResults();
        return;
    }
    if (!Control<QWidget>(QStringLiteral("CATopFrame(0)")).isVisible()) {
        Button("CATimeDataCommand", 0).setEnabled(true);
        Button("CATimeDataCommand", 0).setVisible(true);
        // The hourly run stands beside the monthly one.
        Control<QWidget>(QStringLiteral("CATimeDataHourlyCommand")).setVisible(true);
    }
    Button("CATimeDataCommand", 1).setVisible(true);
    if (!finished) return;
    Button("CATimeDataCommand", 1).setEnabled(true);
    // The graph buttons stay hidden until a monthly run shows them.
    for (int index = 0; index <= 1; ++index) Button("CATimeGraphCommand", index).setEnabled(true);
}
