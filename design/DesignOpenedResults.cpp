// Whether an opened design's results are current: those the Calculate command shows when run on
// the design as it opens (its zones as its zone file now holds them, its inputs as read). The
// command runs with its messages held and nothing pushed into the loads window, and the window,
// its zones and the loads window are put back as they were, so that the user sees nothing of it.
#include <QCryptographicHash>
#include <QLabel>
#include <QWidget>

#include <exception>
#include <memory>
#include <optional>

#include "shell/LoadsWindow.h"
#include "shell/modResource.h"
#include "design/DesignPageWiring.h"
#include "design/DesignWindow.h"
#include "loads/LoadsPanel.h"
#include "platform/Dialogs.h"
#include "platform/EventWait.h"
#include "platform/ShownControls.h"

namespace {

// "A Calculate of this design with the zones of %1 as they are now would not give the results
// it was saved with ..."
constexpr int32_t kResultsNotCurrentText = 11830;
// The same where the zones are those it was saved with: an input its file does not keep.
constexpr int32_t kResultsNotCurrentSameZonesText = 11831;

// Zones whose units are their own: a change of the copies' units leaves these alone.
std::vector<Zone> OwnCopies(std::vector<Zone> zones) {
    for (Zone& zone : zones) {
        if (zone.pump()) zone.setPump(std::make_shared<MiniPump>(*zone.pump()));
    }
    return zones;
}

// What a Calculate may change in the loads window it takes its zones from: the zones and their
// units' ratings, the design conditions, the design it counts as showing, the project
// information and what its controls show.
class KeptLoadsWindow {
public:
    explicit KeptLoadsWindow(LoadsWindow& loads)
        : loads_(&loads),
          form_(dynamic_cast<QWidget*>(&loads)),
          panel_(loads.loadsPanel()),
          zones_(OwnCopies(panel_.zones.ZoneList)),
          designLinkID_(loads.designLinkID()),
          information_(loads.projectInformation()),
          controls_(*form_),
          putBackUnitNotes_(loads.KeepUnitNotes()) {}

    void Restore() const {
        // A loads window that closed meanwhile has nothing to put back.
        if (form_.isNull()) return;
        modLoads::LoadsPanel& panel = loads_->loadsPanel();
        panel = panel_;
        panel.zones.ZoneList = OwnCopies(zones_);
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
    // The window's own copy of the zones and what the pull takes with them.
    const std::vector<Zone> zones = OwnCopies(zones_);
    const int16_t zoneNumber = zoneNumber_;
    const int16_t zoneCount = zoneCount_;
    const QString activeSeries = activeSeries_;
    const std::filesystem::path zoneDirectory = workingZoneDirectory_;
    const QString zoneFile = workingZoneFile_;
    const bool fileCheck = workingFileCheck_;
    const int16_t selectedZone = loadsSelectedZone_;
    const bool saveState = loadsSaveState_;
    const ZonesBeyondCapacitySaid beyondCapacity = zonesBeyondCapacitySaid_;
    const std::array<bool, 2> notSized = notSized_;
    const bool refusal = refusalStands_;
    const auto putBack = [&] {
        putBackDesign();
        zones_ = OwnCopies(zones);
        zoneNumber_ = zoneNumber;
        zoneCount_ = zoneCount;
        activeSeries_ = activeSeries;
        workingZoneDirectory_ = zoneDirectory;
        workingZoneFile_ = zoneFile;
        workingFileCheck_ = fileCheck;
        loadsSelectedZone_ = selectedZone;
        loadsSaveState_ = saveState;
        zonesBeyondCapacitySaid_ = beyondCapacity;
        notSized_ = notSized;
        refusalStands_ = refusal;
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
        MarkResultsStale();
        // Zones as they were saved leave only the inputs: one the file does not keep, or the
        // view. A file that kept no digest cannot tell.
        const bool zonesAsSaved =
            !savedResults_.zonesDigest.empty() && savedResults_.zonesDigest == ZonesDigest();
        const QString text =
            zonesAsSaved ? modResource::ResourceQText(kResultsNotCurrentSameZonesText)
                         : modResource::ResourceQText(kResultsNotCurrentText).arg(workingZoneFile());
        platform::MsgBox(text, platform::Buttons::OK, platform::Icon::Information, {}, this);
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

SavedResults DesignWindow::SavedResultsState() const { return {notSized_, ZonesDigest()}; }

std::string DesignWindow::ZonesDigest() const {
    if (zoneNumber_ <= 0 || !holdsZones()) return {};
    // What the zone file keeps of each zone, numbers to the last bit; not its name, which the
    // pull gives by its place.
    QString kept;
    const auto add = [&kept](double value) { kept += QString::number(value, 'g', 17) + ','; };
    const auto name = [&kept](const std::string& text) {
        kept += QString::fromStdString(text) + QLatin1Char('\n');
    };
    // With the design conditions the pull takes with them (only read here).
    const DesignConditions conditions = const_cast<DesignWindow*>(this)->designConditions();
    add(conditions.flowRate);
    add(conditions.inletTemp[0]);
    add(conditions.inletTemp[1]);
    for (int z = 0; z < zoneNumber_; ++z) {
        const Zone& zone = zones_[static_cast<size_t>(z)];
        if (!zone.pump()) return {};
        const MiniPump& pump = *zone.pump();
        for (int mode = 0; mode <= 1; ++mode) {
            for (int period = 0; period < 4; ++period) add(zone.gains(period, mode));
            add(zone.hours(mode));
            add(pump.efficiency(mode));
            add(pump.watts(mode));
            add(pump.capacity(mode));
            add(pump.flowRate(mode));
            add(pump.plf(mode));
            add(pump.elt(mode));
            add(zone.hoursAtPeak(mode));
            for (int month = 0; month < 12; ++month) {
                add(zone.totalLoads(month, mode));
                add(zone.peakLoads(month, mode));
            }
        }
        add(zone.days());
        add(pump.pumpType());
        add(pump.number());
        add(pump.customPump());
        name(zone.title());
        name(pump.mfgName());
        name(pump.seriesName());
        name(pump.name());
    }
    return QCryptographicHash::hash(kept.toUtf8(), QCryptographicHash::Sha1).toHex().toStdString();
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
