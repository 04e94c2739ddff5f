// Whether an opened design's results are current: those the Calculate command shows when run on
// the design as it opens (its zones as its zone file now holds them, its inputs as read). The
// command runs with its messages held and nothing pushed into the loads window, and the window,
// its zones and the loads window are put back as they were, so that the user sees nothing of it.
#include <QLabel>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>

#include <exception>
#include <memory>
#include <optional>

#include "shell/LoadsWindow.h"
#include "shell/modResource.h"
#include "design/DesignBoxes.h"
#include "design/DesignPageWiring.h"
#include "design/DesignWindow.h"
#include "loads/LoadsPanel.h"
#include "loads/ZoneUnitRater.h"
#include "loads/ZonesAsFiled.h"
#include "platform/Dialogs.h"
#include "platform/EventWait.h"
#include "platform/ShownControls.h"
#include "runtime/RunTimeError.h"

namespace {

// "A Calculate of this design with the zones of %1 as they are now would not give the results
// it was saved with ..."
constexpr int32_t kResultsNotCurrentText = 11830;
// The same where the zones are those it was saved with: an input its file does not keep, from
// a file that does not say which (the borehole's method or the view; only the view).
constexpr int32_t kResultsNotCurrentSameZonesText = 11831;
constexpr int32_t kResultsNotCurrentViewText = 11833;
// The results were saved not current.
constexpr int32_t kResultsSavedNotCurrentText = 11832;
// Found with inputs the file does not keep, named (%1), that the design does not use now.
constexpr int32_t kResultsFoundWithText = 11834;
constexpr int32_t kGFunctionMethodText = 11835;
constexpr int32_t kLineSourceMethodText = 11836;
constexpr int32_t kCommercialViewText = 11837;
constexpr int32_t kResidentialViewText = 11838;
// Nothing the file keeps shows what differs: the zones and the inputs it does not keep are as
// saved, and an edit of the inputs it keeps leaves no sign in it.
constexpr int32_t kResultsNotCurrentUnknownText = 11850;
// The zone file's inlets the design took (%1: each mode's).
constexpr int32_t kInletsTakenText = 11851;
constexpr int32_t kInletTakenText = 11852;
constexpr int32_t kCoolingName = 2839;
constexpr int32_t kHeatingName = 2840;
constexpr int32_t kCelsiusText = 2205;
constexpr int32_t kFahrenheitText = 2206;

using modLoads::OwnCopies;

// What a Calculate may change in the loads window it takes its zones from: the zones and their
// units' ratings, the design conditions, the design it counts as showing, the project
// information and what its controls show.
class KeptLoadsWindow {
public:
    explicit KeptLoadsWindow(LoadsWindow& loads)
        : loads_(&loads),
          form_(dynamic_cast<QWidget*>(&loads)),
          panel_(loads.loadsPanel()),
          zones_(OwnCopies(panel_.zones().ZoneList)),
          designLinkID_(loads.designLinkID()),
          information_(loads.projectInformation()),
          controls_(*form_),
          putBackUnitNotes_(loads.KeepUnitNotes()) {}

    void Restore() const {
        // A loads window that closed meanwhile has nothing to put back.
        if (form_.isNull()) return;
        modLoads::LoadsPanel& panel = loads_->loadsPanel();
        panel = panel_;
        panel.zones().ZoneList = OwnCopies(zones_);
        loads_->setDesignLinkID(designLinkID_);
        loads_->projectInformation() = information_;
        putBackUnitNotes_();
        controls_.Restore();
    }

private:
    LoadsWindow* loads_;
    QPointer<QWidget> form_;
    modLoads::LoadsPanel panel_;
    std::vector<Zone> zones_;
    int16_t designLinkID_;
    LoadsProjectInformation information_;
    platform::ShownControls controls_;
    // After the zones: the notes name the units of the zones put back.
    std::function<void()> putBackUnitNotes_;
};

// Copies of `zones` as a Calculate that finds the inlets takes them: it rates the units that
// `loads` rates again at each inlet it tries, so their ratings are none of its inputs, whichever
// inlet gave them. Rated at `inletTemp`, the part-load factors the rating derives are those of
// the inlets found; the governing one is the user's.
std::vector<Zone> WithoutRatingsFound(const std::vector<const Zone*>& zones,
                                      const std::array<double, 2>& inletTemp, LoadsWindow& loads) {
    std::vector<Zone> copies;
    for (const Zone* zone : zones) copies.push_back(*zone);
    copies = OwnCopies(std::move(copies));
    std::shared_ptr<const modLoads::ZoneUnitRater> rater;
    try {
        rater = loads.UnitRater();
    } catch (const runtime::RunTimeError&) {
        return copies;  // a loads window that rates no units
    }
    for (Zone& zone : copies) {
        if (!zone.pump() || rater->ModelOf(*zone.pump()) == nullptr) continue;
        // A unit that cannot be rated there keeps what it had.
        const MiniPump before = *zone.pump();
        if (rater->Rate(zone, inletTemp)) *zone.pump() = before;
        MiniPump& unit = *zone.pump();
        for (int mode = 0; mode <= 1; ++mode) {
            unit.setCapacity(mode, 0);
            unit.setWatts(mode, 0);
            unit.setEfficiency(mode, 0);
            unit.setFlowRate(mode, 0);
        }
    }
    return copies;
}

}  // namespace

struct DesignWindow::CalculateSeen {
    QStringList labels;
    std::array<bool, 2> notSized{};
    bool refused = false;
    bool stale = false;
    bool showedNothing = false;
};

DesignWindow::CalculateSeen DesignWindow::CalculateHeld() {
    std::optional<KeptLoadsWindow> loads;
    if (LoadsHome() != nullptr) loads.emplace(*LoadsHome());
    const platform::ShownControls controls(*this);
    const std::function<void()> putBackDesign = KeepDesignState();
    // The design's zone set as it stands, and what the pull notes of it.
    const std::shared_ptr<modLoads::ZoneSet> set = zoneSet_;
    const std::shared_ptr<const modLoads::ZoneSet> setBefore = modLoads::CopyOfZoneSet(*set);
    const std::optional<int16_t> zonesCounted = zonesCounted_;
    const std::vector<Zone> zonesTaken = OwnCopies(zonesTaken_);
    const ZonesBeyondCapacitySaid beyondCapacity = zonesBeyondCapacitySaid_;
    const std::array<bool, 2> notSized = notSized_;
    const bool refusal = refusalStands_;
    const std::optional<ResultsFoundWith> asSaved = resultsAsSaved_;
    const std::optional<std::array<double, 2>> resultsInletTemp = resultsInletTemp_;
    const std::optional<bool> resultsGFunction = resultsGFunction_;
    const auto putBack = [&] {
        putBackDesign();
        zoneSet_ = set;
        *zoneSet_ = *modLoads::CopyOfZoneSet(*setBefore);
        zonesCounted_ = zonesCounted;
        zonesTaken_ = OwnCopies(zonesTaken);
        zonesBeyondCapacitySaid_ = beyondCapacity;
        notSized_ = notSized;
        refusalStands_ = refusal;
        resultsAsSaved_ = asSaved;
        resultsInletTemp_ = resultsInletTemp;
        resultsGFunction_ = resultsGFunction;
        controls.Restore();
        if (loads) loads->Restore();
    };
    CalculateSeen seen;
    try {
        const platform::HeldMessages messages;
        const design_pages::HeldConditionsInLoads pushes;
        // A click meanwhile waits for the window to stand as opened; the pauses that show
        // the user the loads moving show nothing here, and would let other events in.
        const platform::HeldUserInput input;
        const platform::SkippedWaits waits;
        calculateShowedNothing_ = false;
        RunCalculateCommand();
        seen = {ShownLabelTexts(), notSized_, RefusalStands(), ResultsMarkedStale(),
                calculateShowedNothing_};
    } catch (...) {
        putBack();
        throw;
    }
    putBack();
    return seen;
}

void DesignWindow::SettleOpenedResults() {
    // The modes saved refused show as saved: no length, and in fixed-length mode no inlet.
    const std::array<bool, 2> opened = savedResults_.notSized;
    notSized_ = opened;
    if (LoadsHome() == nullptr || !HoldsResults()) {
        if (opened != std::array<bool, 2>{}) MarkResultsRefused();
        return;
    }
    CalculateSeen seen;
    bool same = false;
    // A check that cannot be made cannot call the results current.
    try {
        seen = CalculateHeld();
        // A refused mode shows no length; saved with that refusal, the design shows none
        // either.
        if (seen.refused) notSized_ = seen.notSized;
        SetResultsCaptions();
        ShowResults();
        same = !seen.showedNothing && ShownLabelTexts() == seen.labels;
    } catch (const std::exception&) {
        same = false;
    }
    if (!same) {
        notSized_ = opened;
        SetResultsCaptions();
        ShowResults();
        // Where the file does not say the method of results it saved current and the message
        // would not name it, a check with the other one tells whether it is what the results
        // were found with.
        QString told = NotCurrentText();
        const bool savedCurrent =
            !savedResults_.foundWithKnown || savedResults_.foundWith.current;
        if (told != OtherMethodText() && savedCurrent && FoundWithOtherMethod()) {
            told = OtherMethodText();
        }
        MarkResultsStale();
        platform::MsgBox(told, platform::Buttons::OK, platform::Icon::Information, {}, this);
        return;
    }
    // As the command leaves them: refused, not current (a sizing it does not count as one), or
    // current.
    if (seen.refused) {
        MarkResultsRefused();
    } else if (seen.stale) {
        MarkResultsStale();
    } else {
        ClearResultsStale();
    }
}

bool DesignWindow::FoundWithOtherMethod() {
    if (!GFunctionUnsaid()) return false;
    const bool now = UsesGFunction();
    SetUsesGFunction(!now);
    // The method decides the lengths: where the other one gives those shown, it is what they
    // were found with, whatever else the zones as rated now change on the page.
    const auto lengths = [](const QStringList& labels) {
        return labels.filter(QRegularExpression(QStringLiteral("^CATotalLengthLabel\\(")));
    };
    bool same = false;
    try {
        const CalculateSeen seen = CalculateHeld();
        same = !seen.showedNothing && !seen.refused &&
               lengths(ShownLabelTexts()) == lengths(seen.labels);
    } catch (const std::exception&) {
        same = false;  // a check that cannot be made names nothing
    }
    SetUsesGFunction(now);
    return same;
}

QString DesignWindow::OtherMethodText() const {
    const auto text = [](int32_t id) { return modResource::ResourceQText(id); };
    return text(kResultsFoundWithText)
        .arg(text(UsesGFunction() ? kLineSourceMethodText : kGFunctionMethodText));
}

QString DesignWindow::NotCurrentText() const {
    const auto text = [](int32_t id) { return modResource::ResourceQText(id); };
    // A file that kept no digest cannot tell. One that does not say what its results were
    // found with may have digested the zones without their load-side flows.
    const std::string& digest = savedResults_.zonesDigest;
    const bool zonesAsSaved =
        !digest.empty() &&
        (digest == ZonesDigest() || (!savedResults_.foundWithKnown && digest == ZonesDigest(false)));
    // In the other view another loads window rates the zones, by a rule of its own: their
    // ratings tell nothing of the zone file.
    const bool otherView = savedResults_.foundWithKnown &&
                           savedResults_.foundWith.residential != ResidentialView();
    if (!zonesAsSaved && !otherView) {
        QString told = text(kResultsNotCurrentText).arg(workingZoneFile());
        const QString inlets = ChangedInletsText();
        if (!inlets.isEmpty()) told += QStringLiteral("\n\n") + inlets;
        return told;
    }
    // Zones as they were saved leave the inputs: from a file that does not say which, those
    // the design's kind has that its file does not keep.
    if (!savedResults_.foundWithKnown) {
        return text(designKind() == DesignKind::Borehole ? kResultsNotCurrentSameZonesText
                                                          : kResultsNotCurrentViewText);
    }
    const ResultsFoundWith& found = savedResults_.foundWith;
    // A file that keeps the method and records another for its results: the method changed
    // after their Calculate.
    if (!found.current || found.gFunction != UsesGFunction()) {
        return text(kResultsSavedNotCurrentText);
    }
    const QString inputs = ChangedUnkeptInputs(found);
    if (inputs.isEmpty()) return text(kResultsNotCurrentUnknownText);
    return text(kResultsFoundWithText).arg(inputs);
}

QString DesignWindow::ChangedUnkeptInputs(const ResultsFoundWith& found) const {
    const auto text = [](int32_t id) { return modResource::ResourceQText(id); };
    // The method is no such input: a file of before records the box as saved with it.
    if (found.residential == ResidentialView()) return {};
    return text(found.residential ? kResidentialViewText : kCommercialViewText);
}

QString DesignWindow::ChangedInletsText() const {
    // Inlets a Calculate solves for are none the zone file brings.
    if (!inletsAsRead_ || InletsAreResults()) return {};
    const std::array<double, 2>& now =
        const_cast<DesignWindow*>(this)->designConditions().inletTemp;
    const bool metric = isMetric();
    const auto shown = [metric](double fahrenheit) {
        const double t = metric ? (fahrenheit - 32) * 5 / 9 : fahrenheit;
        return design_boxes::Shown(t, "###0.0") + QLatin1Char(' ') +
               modResource::ResourceQText(metric ? kCelsiusText : kFahrenheitText);
    };
    QStringList modes;
    for (int mode = 0; mode <= 1; ++mode) {
        const double saved = (*inletsAsRead_)[static_cast<size_t>(mode)];
        const double taken = now[static_cast<size_t>(mode)];
        if (saved == taken) continue;
        modes << modResource::ResourceQText(kInletTakenText)
                     .arg(modResource::ResourceQText(mode == 0 ? kCoolingName : kHeatingName),
                          shown(taken), shown(saved));
    }
    if (modes.isEmpty()) return {};
    return modResource::ResourceQText(kInletsTakenText).arg(modes.join(QStringLiteral("; ")));
}

void DesignWindow::TakeSavedResults(const SavedResults& saved) {
    savedResults_ = saved;
    notSized_ = saved.notSized;
    inletsAsRead_ = designConditions().inletTemp;
}

void DesignWindow::KeepResultsAsOpened() {
    // A file that could not be read gave the window nothing of its results.
    if (!inletsAsRead_) return;
    // From a file of before: the inlets it holds, and the capacity of its units as they open.
    resultsAsSaved_ = savedResults_.foundWithKnown
                          ? savedResults_.foundWith
                          : ResultsFoundWith{*inletsAsRead_, InstalledCapacity(), PeakOnly(),
                                             UsesGFunction(), ResidentialView(), true};
    // Values the boxes' rules replaced are inputs the results were not found with. A design
    // saved before any Calculate holds no results, and its page shows none; what its file kept
    // of them stays as read, so that a save of the design unchanged writes its file again.
    const bool withoutResults = OpenedWithoutResults();
    if (openedWithReplacedValues_ || withoutResults) resultsAsSaved_->current = false;
    if (withoutResults) return;
    KeepShownResults();
    const bool savedNotCurrent =
        savedResults_.foundWithKnown && !savedResults_.foundWith.current;
    if (savedResults_.foundAt.empty() && savedNotCurrent) {
        ForgetFoundAt();
    } else {
        TakeFoundAt(savedResults_.foundAt);
    }
}

bool DesignWindow::OpenedWithoutResults() const {
    return !HoldsResults() && !(savedResults_.foundWithKnown && savedResults_.foundWith.current);
}

const std::array<double, 2>& DesignWindow::ResultsInletTemp(
    const std::array<double, 2>& design) const {
    // Inlets typed since the results were found are none of theirs.
    if (resultsAsSaved_) return resultsAsSaved_->inletTemp;
    return resultsInletTemp_ ? *resultsInletTemp_ : design;
}

const std::array<double, 2>& DesignWindow::ResultsCapacity(
    const std::array<double, 2>& sized) const {
    return resultsAsSaved_ ? resultsAsSaved_->totalCapacity : sized;
}

SavedResults DesignWindow::SavedResultsState() const {
    SavedResults saved{notSized_, {}, {}, true, {}};
    // Results shown as an opened design saved them were found with what it kept: the zones of
    // its digest too, whatever the zones are now. A digest of the form of before names no
    // zones this program digests.
    if (resultsAsSaved_ && savedResults_.foundWithKnown && !savedResults_.zonesDigest.empty()) {
        saved.zonesDigest = savedResults_.zonesDigest;
    } else {
        saved.zonesDigest = ZonesDigest();
    }
    if (resultsAsSaved_) {
        saved.foundWith = *resultsAsSaved_;
    } else {
        saved.foundWith = {const_cast<DesignWindow*>(this)->designConditions().inletTemp,
                           InstalledCapacity(), PeakOnly(),
                           resultsGFunction_.value_or(UsesGFunction()), ResidentialView(), true};
        if (resultsInletTemp_) saved.foundWith.inletTemp = *resultsInletTemp_;
    }
    // A refusal stands for the inputs shown: calculating again only gives it again. Results
    // as an opened design saved them stay as current as they were saved until an input
    // changes.
    if (!resultsAsSaved_) saved.foundWith.current = !ResultsMarkedStale() || RefusalStands();
    saved.foundAt = FoundAtInputs();
    return saved;
}

std::string DesignWindow::ZonesDigest(bool withLoadSideFlows) const {
    // The zones and conditions a Calculate would take: the design's set, with the conditions
    // of the set where the design is linked, which a Calculate pulls first.
    auto* self = const_cast<DesignWindow*>(this);
    const DesignConditions own = self->designConditions();
    double flowRate = own.flowRate;
    std::array<double, 2> inletTemp = own.inletTemp;
    std::vector<const Zone*> zones;
    LoadsWindow* loads = isLinked() ? LoadsHome() : nullptr;
    if (loads != nullptr) {
        flowRate = zoneSet_->conditions.flowRate;
        if (!InletsAreResults()) inletTemp = zoneSet_->conditions.inletTemp;
    }
    if (!holdsZones()) return {};
    for (int z = 0; z < zoneNumber(); ++z) zones.push_back(&ZoneList(z));
    // A Calculate that finds the inlets rates the catalogue units at each it tries.
    std::vector<Zone> unrated;
    if (InletsAreResults() && loads != nullptr) {
        unrated = WithoutRatingsFound(zones, inletTemp, *loads);
        zones.clear();
        for (const Zone& zone : unrated) zones.push_back(&zone);
    }
    return ModLoadsIO::ZonesDigest(zones, flowRate, inletTemp, withLoadSideFlows);
}

QStringList DesignWindow::ShownLabelTexts() const {
    QStringList texts;
    for (const QLabel* label : findChildren<QLabel*>()) {
        texts << label->objectName() + QLatin1Char('=') + label->text();
    }
    // By name: a link light shown is raised over the others, which reorders the children.
    texts.sort();
    return texts;
}
