// Choosing a zone's catalogue heat pump by hand, as both loads windows do: the selection frame
// with its manufacturer, series and model lists, the details frame whose Return rates the pump
// again at the load-side values just edited, and the cleared ratings of a pump taken away.
//
// Row 0 of PumpList holds the active series, row 1 the series the selection lists show. A
// series file that cannot be read is reported by its reader and leaves the row as it was.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <map>
#include <memory>

#include "heatpumps/ModPumpsIO.h"
#include "heatpumps/PumpIndexFile.h"
#include "heatpumps/PumpPerformance.h"
#include "loads/LoadsComboText.h"
#include "loads/LoadsSeriesChoice.h"
#include "loads/LoadsWindowBase.h"
#include "loads/PanelControls.h"
#include "loads/PumpValueBoxes.h"
#include "loads/RaisedFlag.h"
#include "loads/ZoneFieldRules.h"
#include "loads/ZonePumpRating.h"
#include "platform/Dialogs.h"
#include "platform/TrappedConnection.h"
#include "runtime/Format.h"
#include "runtime/Rounding.h"
#include "runtime/UnitFactors.h"
#include "runtime/Val.h"
#include "shell/modResource.h"

namespace {

using modLoads::Entry;
using modLoads::SetComboText;
namespace ZoneFieldRules = modLoads::ZoneFieldRules;

// Load-side inlet temperatures by mode, cooling (0) then heating (1), that clearPumpRatings gives
// a pump whose ratings are gone.
constexpr std::array<double, 2> kClearedLoadTemperature = {67, 70};
constexpr int kCustomPumpText = 2864;  // "Custom Pump"
constexpr int kNotRatableText = 11767;
constexpr int kNoFirstRatingFlowText = 11840;
constexpr int kCapacityAtMostZeroText = 11841;
constexpr int kPowerAtMostZeroText = 11842;
constexpr int kCopAtMostOneText = 11843;
// The last sentence of a refusal: the unit was kept, one unit was cleared, or, for
// kUnitsClearedText, several were. kUnitOfZoneText names a unit together with its zone number.
constexpr int kUnitKeptText = 11844;
constexpr int kUnitClearedText = 11845;
constexpr int kUnitOfZoneText = 11846;
constexpr int kUnitsClearedText = 11847;
constexpr int kFahrenheitText = 2206;
constexpr int kCelsiusText = 2205;

// Val gives a plain number for whatever the box holds, where ParseNumber's result would have to be
// tested first; CInt makes it the 16-bit count SetPumpValues is called with.
int16_t UnitsIn(const QLineEdit& box) {
    return runtime::CInt(runtime::Val(box.text().toStdString()));
}

}  // namespace

void LoadsWindowBase::connectPumpSelection() {
    connectCommands({
        {"LOSelectCommand", [this] { LOSelectCommand_Click(); }},
        {"LOSelectPumpCommand", [this] { LOSelectPumpCommand_Click(); }},
        {"LOCancelCommand", [this] { LOCancelCommand_Click(); }},
        {"LODetailsCommand", [this] { LODetailsCommand_Click(); }},
        {"LOReturnCommand", [this] { LOReturnCommand_Click(); }},
        {"LOClearPumpsCommand", [this] { LOClearPumpsCommand_Click(); }},
    });
    // Code that changes the box's value runs its Click step too, as a click does.
    platform::ConnectTrapped(&static_cast<QCheckBox&>(control(QStringLiteral("LOCustomPumpCheck"))),
                             &QCheckBox::toggled, this, [this] { LOCustomPumpCheck_Click(); });
    // A user's choice in a list; lists filled by code run nothing.
    platform::ConnectTrapped(&combo("LOMfgCombo"), &QComboBox::activated, this,
                             [this] { LOMfgCombo_Click(); });
    platform::ConnectTrapped(&combo("LOSeriesCombo"), &QComboBox::activated, this,
                             [this] { LOSeriesCombo_Click(); });
}

// Returns nothing, so a caller cannot tell a failed read from a good one and goes on with the
// pumps the row then holds. The slot is the row of PumpList to fill.
void LoadsWindowBase::readPumps(const std::string& fileName, int16_t slot) {
    modLoads::LoadsPanel& panel = loadsPanel();
    if (const auto message =
            heatpumps::ModPumpsIO::ReadPumpSeriesFile(fileName, slot, panel.PumpList)) {
        modLoads::ShowCatalogueFault(*message, panel.faultsTold, this);
    }
}

// Runs through the whole catalogue without stopping at a match: where two series share a key both
// are read, and the later one stays in the row. A key that matches no series reads nothing and
// leaves the row alone. LODetailsCommand_Click builds its key as the manufacturer's name followed
// directly by the series name.
void LoadsWindowBase::readPumpsWithKey(const std::string& key, int16_t slot) {
    const heatpumps::LoadsPumpIndex& catalogue = panel().catalogue;
    for (int m = 0; m < modLoads::ManufacturerCount(catalogue); ++m) {
        for (int s = 0; s < catalogue.zavPumpNames[static_cast<std::size_t>(m)].seriesCount; ++s) {
            if (modLoads::SeriesKey(catalogue, {m, s}) == key) {
                readPumps(modLoads::SeriesAt(catalogue, {m, s}).FileName, slot);
            }
        }
    }
}

void LoadsWindowBase::SetUpLoadsSeriesList(const QString& manufacturer) {
    const heatpumps::LoadsPumpIndex& catalogue = panel().catalogue;
    QComboBox& series = combo("LOSeriesCombo");
    for (int m = 0; m < modLoads::ManufacturerCount(catalogue); ++m) {
        const heatpumps::PumpList& entry = catalogue.zavPumpNames[static_cast<std::size_t>(m)];
        // The manufacturer comes from a combo text or from a pump, passed through Entry, so the
        // catalogue's name takes the same form before the two are compared.
        if (Entry(entry.mfgInfo.mfgName) != manufacturer) continue;
        const QSignalBlocker blocker(series);
        series.clear();
        for (int s = 0; s < entry.seriesCount; ++s) {
            series.addItem(Entry(entry.seriesInfo(s).seriesName));
        }
        break;
    }
    // Filling the list ends on its first series, or on an empty text where there is none. A caller
    // that wants another series shown must set it after this call, as LOSelectCommand_Click does.
    SetComboText(series, series.count() > 0 ? series.itemText(0) : QString());
}

// Fills the model list from row 1, so the wanted series has to be read into that row first. The
// index goes to zoneAt unchecked; callers test it against zoneNumber() beforehand.
void LoadsWindowBase::showLoadsPumps(int16_t zoneIndex) {
    const heatpumps::LoadsPumpRows& rows = panel().PumpList;
    const std::string& current = zoneAt(zoneIndex).pump()->name();
    QComboBox& pumps = combo("LOPumpNameCombo");
    const QSignalBlocker blocker(pumps);
    pumps.clear();
    // Row 0 is selected when the zone's pump is not a model of the listed series. Where several
    // models bear its name, the last one wins.
    int shown = 0;
    for (int k = 0; k < rows.Size(1); ++k) {
        pumps.addItem(QString::fromStdString(rows.PumpList(1, k).name));
        if (rows.PumpList(1, k).name == current) shown = k;
    }
    if (pumps.count() > 0) {
        pumps.setCurrentIndex(shown);
    } else {
        pumps.setEditText(QString());
    }
}

// Works in one of two ways. With beenHere_ set it returns to the manufacturer and series the boxes
// still show; otherwise it fills the manufacturers and starts from the active series. Both ways
// end by listing the models for the selected zone. With no valid zone selected the frame opens and
// its lists stay as they are.
void LoadsWindowBase::LOSelectCommand_Click() {
    control(QStringLiteral("LOSelectFrame")).show();
    const int zone = selectedZoneIndex();
    if (zone < 0 || zone >= zoneNumber()) return;
    const heatpumps::LoadsPumpIndex& catalogue = panel().catalogue;
    const heatpumps::LoadsPumpRows& rows = panel().PumpList;
    QComboBox& manufacturers = combo("LOMfgCombo");
    QComboBox& series = combo("LOSeriesCombo");
    const auto manufacturerEntry = [&](int m) {
        return Entry(catalogue.zavPumpNames[static_cast<std::size_t>(m)].mfgInfo.mfgName);
    };
    // The manufacturer of the series loaded for the lists, as its pumps name it.
    const auto listedManufacturer = [&](int m) {
        // Row 1 may hold no pump at all, and then the name comes from the catalogue index instead
        // of a first pump that does not exist.
        return rows.Size(1) > 0 ? Entry(rows.PumpList(1, 0).mfgInfo.mfgName) : manufacturerEntry(m);
    };
    if (beenHere_) {
        // Back on the manufacturer and series shown last.
        const QString shownManufacturer = manufacturers.currentText();
        // Both texts are copied before the loop because SetUpLoadsSeriesList refills the series
        // box and moves it to the first entry; SetComboText then puts this series back.
        const QString shownSeries = series.currentText();
        for (int m = 0; m < modLoads::ManufacturerCount(catalogue); ++m) {
            const heatpumps::PumpList& entry = catalogue.zavPumpNames[static_cast<std::size_t>(m)];
            if (manufacturerEntry(m) != shownManufacturer) continue;
            for (int s = 0; s < entry.seriesCount; ++s) {
                if (Entry(entry.seriesInfo(s).seriesName) != shownSeries) continue;
                // Read before the lists are set up: listedManufacturer looks at the first pump of
                // row 1 and would otherwise name the manufacturer of the series loaded earlier.
                readPumps(entry.seriesInfo(s).FileName, 1);
                SetUpLoadsSeriesList(listedManufacturer(m));
                SetComboText(series, Entry(entry.seriesInfo(s).seriesName));
                showLoadsPumps(static_cast<int16_t>(zone));
            }
        }
        return;
    }
    fillManufacturers(manufacturers);
    modLoads::SeriesPosition shown;
    // Takes the last series with the active key, the same one readPumpsWithKey leaves in the row
    // when a key occurs twice.
    if (const auto active =
            modLoads::LastSeriesWithKey(catalogue, panel().conditions().activeSeries)) {
        readPumps(modLoads::SeriesAt(catalogue, *active).FileName, 1);
        SetUpLoadsSeriesList(listedManufacturer(active->manufacturer));
        shown = *active;
    }
    // The position found in the catalogue serves directly as the list index, because
    // fillManufacturers and SetUpLoadsSeriesList add their entries in catalogue order.
    SetComboText(manufacturers, manufacturers.itemText(shown.manufacturer));
    SetComboText(series, series.itemText(shown.series));
    showLoadsPumps(static_cast<int16_t>(zone));
}

void LoadsWindowBase::LOMfgCombo_Click() {
    const int zone = selectedZoneIndex();
    if (zone < 0 || zone >= zoneNumber()) return;
    const QString manufacturer = combo("LOMfgCombo").currentText();
    SetUpLoadsSeriesList(manufacturer);
    // Its first series is listed; the active series stays.
    const heatpumps::LoadsPumpIndex& catalogue = panel().catalogue;
    for (int m = 0; m < modLoads::ManufacturerCount(catalogue); ++m) {
        const heatpumps::PumpList& entry = catalogue.zavPumpNames[static_cast<std::size_t>(m)];
        // A manufacturer without series has no entry 0 to read, so it is passed over and the model
        // list keeps what it showed.
        if (Entry(entry.mfgInfo.mfgName) != manufacturer || entry.seriesCount <= 0) continue;
        readPumps(entry.seriesInfo(0).FileName, 1);
        showLoadsPumps(static_cast<int16_t>(zone));
    }
}

void LoadsWindowBase::LOCancelCommand_Click() {
    control(QStringLiteral("LOSelectFrame")).hide();
    // Browsing may have left another series in row 1. The active one goes back there, while the
    // combos keep their choice for the next opening.
    readPumpsWithKey(panel().conditions().activeSeries, 1);
}

// Prepares row 1 for LOReturnCommand_Click, which looks the pump up there by name. A custom pump
// needs no series, so its frame opens with nothing read.
void LoadsWindowBase::LODetailsCommand_Click() {
    control(QStringLiteral("LODetailsFrame")).show();
    Zone* zone = selectedZone();
    if (zone == nullptr || zone->pump()->customPump() == 1) return;
    const MiniPump& pump = *zone->pump();
    // Without both names no series can be found to rate the pump from again, so its load-side
    // boxes are locked. LOReturnCommand_Click unlocks them for the next pump.
    if (pump.seriesName().empty() || pump.mfgName().empty()) {
        enableLoadSideBoxes(false);
        return;
    }
    readPumpsWithKey(pump.mfgName() + pump.seriesName(), 1);
}

// Rates the first selected zone whose pump is not custom; the outer break then ends the search
// even if the model was not found in row 1. Row 1 is expected to hold the pump's own series, as
// LODetailsCommand_Click left it.
void LoadsWindowBase::LOReturnCommand_Click() {
    control(QStringLiteral("LODetailsFrame")).hide();
    enableLoadSideBoxes(true);
    if (!settingUnits()) {
        const QListWidget& list = modLoads::ZoneListBox(*this);
        for (int z = 0; z < list.count() && z < zoneNumber(); ++z) {
            MiniPump& pump = *zoneAt(z).pump();
            if (!list.item(z)->isSelected() || pump.customPump() == 1) continue;
            const heatpumps::LoadsPumpRows& rows = panel().PumpList;
            for (int k = 0; k < rows.Size(1); ++k) {
                if (rows.PumpList(1, k).name != pump.name()) continue;
                // Rated again with the load-side values just edited.
                const RaisedFlag returning(returningFromDetails_);
                // Both flags are raised for this one pass, so that they cover the SetPumpValues
                // call below.
                const RaisedFlag samePump(samePumpUpdated_);
                for (int m = 0; m <= 1; ++m) {
                    // The edited inlet temperature and flow of each mode reach the rating through
                    // these members, not as arguments, so they must be set before SetPumpValues is
                    // called.
                    temporaryInletTemp_[static_cast<std::size_t>(m)] = pump.elt(m);
                    temporaryInletFlow_[static_cast<std::size_t>(m)] = pump.elf(m);
                }
                SetPumpValues(rows.PumpList(1, k), UnitsIn(box("LONumberOfUnitsText", 0)),
                              static_cast<int16_t>(z));
                setUnsaved();
                break;
            }
            break;
        }
    }
    // Comes after the loop, which still needs the pump's own series in row 1.
    readPumpsWithKey(panel().conditions().activeSeries, 1);
}

// Takes away what ties a pump to the catalogue but leaves its ratings, which clearPumpRatings
// zeroes. The name box belongs to the selected zone whichever pump is passed; a caller working
// through several zones must show the selected one again afterwards, as rateForLoadsThatCame does
// with LOZoneList_Click.
void LoadsWindowBase::forgetCatalogueModel(MiniPump& pump) {
    pump.setMfgName({});
    pump.setSeriesName({});
    pump.setName({});
    writeBox(box("LOPumpNameText"), QString());
    pump.setPumpType(heatpumps::kWaterToAir);
    pump.setNumber(1);
    // Marked custom, the pump is passed over by UnitRater and LOReturnCommand_Click, which would
    // otherwise look for a model that has no name.
    pump.setCustomPump(1);
}

// One handler for all the pump value boxes: the box's name finds its row, whose member pointer
// stores the value. The typed number is brought to the stored unit, put through its field rule and
// stored, and the pump then counts as custom, since its value is no longer the catalogue's.
void LoadsWindowBase::pumpValueChange(const char* name, int mode) {
    Zone* zone = selectedZone();
    if (settingUnits() || zone == nullptr) return;
    const modLoads::PumpValueBox& row = modLoads::PumpValueBoxNamed(name);
    MiniPump& pump = *zone->pump();
    QLineEdit& edit = box(name, mode);
    const auto typed = runtime::ParseNumber(edit.text().toStdString());
    // The text stays in the box while the user is still typing; pumpValueLeave puts a zero there
    // once the box is left.
    if (!typed) {
        (pump.*row.set)(mode, 0);
        return;
    }
    // From here on the value is turned into the stored unit. A metric capacity of 3.517 kW becomes
    // about 12 thousand Btu per hour, and an English cooling entry of 13.65 becomes a COP of about
    // 4.
    double value = *typed;
    // Compared as a string_view, so the tests below compare the characters of the name and not two
    // pointers.
    const std::string_view kind(name);
    if (kind == "LOCapacityText" && metric()) value /= runtime::kKilowattsPerKBtuPerHour;
    if (kind == "LOFlowRateText" && metric()) value /= runtime::kLitresPerGallon;
    // The English cooling box shows the energy efficiency ratio.
    if (kind == "LOCOPText" && mode == 0 && !metric()) value /= runtime::kEerPerCop;
    // The part load factor has a rule of its own; the other boxes share the one for pump amounts.
    const double kept = kind == "LOPLFText" ? ZoneFieldRules::AppliedPartLoadFactor(value)
                                            : ZoneFieldRules::kPumpAmount.Applied(value);
    // The box is rewritten only when the rule changed the value. Writing it at each key would
    // reformat a half-typed number such as "3." under the user's hands.
    if (kept != value) writeBox(edit, QString::fromStdString(runtime::Format(kept, "###0.0")));
    (pump.*row.set)(mode, kept);
    setUnsaved();
    markCustomPump(pump);
}

// Checking an unchecked box emits toggled, which runs LOCustomPumpCheck_Click and so drops the
// manufacturer and series. A box already checked emits nothing, and that step may also return
// early, so the flag is set here as well.
void LoadsWindowBase::markCustomPump(MiniPump& pump) {
    static_cast<QCheckBox&>(control(QStringLiteral("LOCustomPumpCheck"))).setChecked(true);
    pump.setCustomPump(1);
}

void LoadsWindowBase::pumpValueLeave(const char* name, int mode) {
    Zone* zone = selectedZone();
    if (settingUnits() || zone == nullptr) return;
    const modLoads::PumpValueBox& row = modLoads::PumpValueBoxNamed(name);
    // Tests the stored value, not the text: an emptied box or one holding letters was stored as 0,
    // and it now shows that zero in the pattern of its row.
    if ((zone->pump().get()->*row.get)(mode) == 0) {
        writeBox(box(name, mode), QString::fromStdString(runtime::Format(0, row.leavePattern)));
    }
}

// Zeroes the ratings of both modes and writes the zeros straight into the boxes of the selected
// zone, whichever zone the pump belongs to. The names and the custom flag are left to
// forgetCatalogueModel.
void LoadsWindowBase::clearPumpRatings(MiniPump& pump) {
    for (int m = 0; m <= 1; ++m) {
        pump.setCapacity(m, 0);
        pump.setWatts(m, 0);
        pump.setEfficiency(m, 0);
        pump.setFlowRate(m, 0);
        pump.setPlf(m, 0);
        writeBox(box("LOCapacityText", m), QStringLiteral("0.0"));
        writeBox(box("LOCOPText", m), QStringLiteral("0.0"));
        writeBox(box("LOFlowRateText", m), QStringLiteral("0.0"));
        writeBox(box("LOPowerText", m), QStringLiteral("0.00"));
        writeBox(box("LOPLFText", m), QStringLiteral("0.00"));
        // The load-side inlet goes back to a usual temperature instead of zero, while its flow
        // does go to zero.
        pump.setElt(m, kClearedLoadTemperature[static_cast<std::size_t>(m)]);
        pump.setElf(m, 0);
    }
}

// Makes the selected zone's pump a custom one: manufacturer and series go, while the model name,
// the ratings and the number of units stay, unlike after forgetCatalogueModel.
void LoadsWindowBase::LOCustomPumpCheck_Click() {
    if (settingUnits()) return;
    Zone* zone = selectedZone();
    if (zone == nullptr) return;
    auto& check = static_cast<QCheckBox&>(control(QStringLiteral("LOCustomPumpCheck")));
    {
        // Whatever the click or the code gave it, the box of a zone's pump ends checked.
        const QSignalBlocker blocker(check);
        // A user's click on a checked box arrives here with the box cleared. Checking it again
        // would emit toggled and run this step a second time, hence the blocker.
        check.setChecked(true);
    }
    MiniPump& pump = *zone->pump();
    pump.setCustomPump(1);
    pump.setMfgName({});
    pump.setSeriesName({});
    static_cast<QLabel&>(control("LODetailsLabel", 1))
        .setText(modResource::ResourceQText(kCustomPumpText));
    // The series, the model and, where the window shows it, the nominal flow.
    for (int label : {3, 5, 7}) {
        // A label the window does not have is found as null and passed over.
        if (auto* shown = findChild<QLabel*>(
                QString::fromStdString(modLoads::Element("LODetailsLabel", label)))) {
            shown->clear();
        }
    }
    control(QStringLiteral("LOInletAirFrame")).hide();
    control(QStringLiteral("LOInletWaterFrame")).hide();
    setUnsaved();
}

// An empty result means the pump was rated and nothing happens. Otherwise the raised flag tells
// keepPumpWhereRefused to put the earlier pump back, and the message says the unit was kept.
void LoadsWindowBase::refuseRating(const heatpumps::pump& pump,
                                   const std::optional<modLoads::UnratedMode>& unrated) {
    if (!unrated) return;
    ratingRefused_ = true;
    sayNotRatable(pump.name, *unrated, false);
}

void LoadsWindowBase::sayNotRatable(const std::string& model, const modLoads::UnratedMode& unrated,
                                    bool cleared) {
    platform::MsgBox(
        notRatableText(QString::fromStdString(model), unrated,
                       modResource::ResourceQText(cleared ? kUnitClearedText : kUnitKeptText)),
        platform::Buttons::OK, platform::Icon::None, {}, this);
}

// Builds the reason a unit cannot be rated, followed by the outcome. rateForLoadsThatCame passes
// an empty outcome, because it adds one closing sentence for all units; trimming removes the space
// this leaves at the end.
QString LoadsWindowBase::notRatableText(const QString& unit, const modLoads::UnratedMode& unrated,
                                        const QString& outcome) const {
    if (unrated.fault == modLoads::RatingFault::kNoFirstRatingFlow) {
        // Without the flow its ratings are taken at, no inlet rates the unit.
        return modResource::ResourceQText(kNoFirstRatingFlowText).arg(unit, outcome).trimmed();
    }
    const double inlet = panel_.conditions().inletTemp[static_cast<std::size_t>(unrated.mode)];
    const QString temperature =
        temperatureText(inlet) + QStringLiteral(" ") +
        modResource::ResourceQText(metric() ? kCelsiusText : kFahrenheitText);
    // A fault that is neither capacity nor power is worded as the COP one, so a new kind of
    // RatingFault needs its own case here.
    const int cause = unrated.fault == modLoads::RatingFault::kCapacity ? kCapacityAtMostZeroText
                      : unrated.fault == modLoads::RatingFault::kPower  ? kPowerAtMostZeroText
                                                                        : kCopAtMostOneText;
    return modResource::ResourceQText(kNotRatableText)
        .arg(unit, temperature, modResource::ResourceQText(cause), outcome)
        .trimmed();
}

// Needs a copy of the pump made before the rating was tried. The copy is assigned into the zone's
// existing pump object, so entries of awaitingLoads_ that point to it stay valid; showing the zone
// then brings its boxes back in line.
void LoadsWindowBase::keepPumpWhereRefused(int zone, const MiniPump& before) {
    if (!ratingRefused_) return;
    *zoneAt(zone).pump() = before;
    ShowSelectedZone(static_cast<int16_t>(zone));
}

// Gathers the catalogue model of each zone's unit. Custom and unnamed units, and units whose
// series or model is not found, get none, so ModelOf gives null for them and the callers leave
// their rating alone.
std::shared_ptr<const modLoads::ZoneUnitRater> LoadsWindowBase::UnitRater() {
    auto rater =
        std::make_shared<modLoads::ZoneUnitRater>(unitRatingRule(), panel_.conditions().flowRate);
    // Each series read once, into rows of its own: the window's lists stay as they are.
    std::map<std::string, heatpumps::LoadsPumpRows> series;
    for (int z = 0; z < zoneNumber(); ++z) {
        const MiniPump& unit = *ZoneList(z).pump();
        if (unit.customPump() == 1 || unit.name().empty()) continue;
        const std::optional<std::string> file = seriesFileOf(unit);
        if (!file) continue;
        // The series is added only the first time its file comes up: ten zones with units of one
        // series cost a single read.
        auto [read, added] = series.try_emplace(*file);
        // A series that cannot be read leaves its units as they are rated.
        if (added && heatpumps::ModPumpsIO::ReadPumpSeriesFile(*file, 0, read->second)) {
            // With no rows left the search below finds no model, and later zones with this series
            // meet the same empty rows without another read. The reader's message is not shown
            // here.
            read->second.Size(0) = 0;
        }
        const heatpumps::LoadsPumpRows& rows = read->second;
        for (int k = 0; k < rows.Size(0); ++k) {
            if (rows.PumpList(0, k).name == unit.name()) {
                rater->AddModel(unit, rows.PumpList(0, k));
                break;
            }
        }
    }
    return rater;
}

void LoadsWindowBase::RateUnitsAt(const std::array<double, 2>& inletTemp) {
    const std::shared_ptr<const modLoads::ZoneUnitRater> rater = UnitRater();
    bool rated = false;
    for (int z = 0; z < zoneNumber(); ++z) {
        if (rater->ModelOf(*zoneAt(z).pump()) == nullptr) continue;
        // Rate stands first so that it runs for every unit with a model. With the flag in front,
        // the first success would short-circuit the rest and leave the later zones unrated.
        rated = !rater->Rate(zoneAt(z), inletTemp) || rated;
    }
    if (!rated) return;
    LOZoneList_Click();
    setUnsaved();
}

// Records by zone number which units await loads and returns a step that restores the notes.
// Numbers are kept instead of pointers, so the notes land on whatever pumps the zones hold when it
// runs. The step uses this window and must not outlive it.
std::function<void()> LoadsWindowBase::KeepUnitNotes() {
    std::vector<int> awaiting;
    for (int z = 0; z < zoneNumber(); ++z) {
        if (awaitsLoads(zoneAt(z))) awaiting.push_back(z);
    }
    return [this, awaiting] {
        awaitingLoads_.clear();
        for (int z : awaiting) {
            // There may be fewer zones by then, and a number past the end is dropped.
            if (z < zoneNumber()) awaitingLoads_.push_back(zoneAt(z).pump());
        }
    };
}

// Compares the pump objects themselves, not their names: two zones with the same model are noted
// separately.
bool LoadsWindowBase::awaitsLoads(const Zone& zone) const {
    return std::any_of(awaitingLoads_.begin(), awaitingLoads_.end(),
                       [&](const auto& unit) { return unit.lock() == zone.pump(); });
}

// Call after a rating. The unit's old note is removed first, so it is never listed twice, and a
// new one is made while either mode has no load. With a cooling peak of 40 and a heating peak of 0
// the unit still awaits; once both are above 0 it does not.
void LoadsWindowBase::noteRatedForLoads(const Zone& zone) {
    // Units gone with their zones are forgotten too.
    std::erase_if(awaitingLoads_,
                  [&](const auto& unit) { return unit.expired() || unit.lock() == zone.pump(); });
    const bool loaded =
        modLoads::PeakBlockLoad(zone, 0) > 0 && modLoads::PeakBlockLoad(zone, 1) > 0;
    if (!loaded && zone.pump()->customPump() != 1) awaitingLoads_.push_back(zone.pump());
}

// Run when a loads box is left. Units chosen before their zone had loads are now rated for them,
// and units that cannot be rated are cleared. The selected zone is then shown again and one
// message covers all the units cleared.
void LoadsWindowBase::rateForLoadsThatCame() {
    const std::shared_ptr<const modLoads::ZoneUnitRater> rater = UnitRater();
    const std::array<double, 2>& inletTemp = panel_.conditions().inletTemp;
    QStringList cleared;
    bool rated = false;
    for (int z = 0; z < zoneNumber(); ++z) {
        Zone& zone = zoneAt(z);
        MiniPump& unit = *zone.pump();
        // Taken before anything changes the pump or the notes, as it decides both how the unit is
        // rated and whether it is noted again.
        const bool awaiting = awaitsLoads(zone);
        std::optional<modLoads::UnratedMode> unrated;
        if (rater->ModelOf(unit) != nullptr) {
            // A unit that awaits the loads is rated for them; any other keeps its rating and
            // is only tried, on a copy, for whether it can be rated at all.
            Zone tried = zone;
            // The trial zone gets a pump of its own, so that trying the rating does not write into
            // the unit it came from.
            tried.setPump(std::make_shared<MiniPump>(unit));
            unrated = rater->RateZone(awaiting ? zone : tried, inletTemp);
            rated = rated || awaiting;
        }
        if (unrated) {
            // A unit that cannot be rated for its zone's loads reaches no loaded zone: it goes
            // as a selection refused there would.
            const QString model = QString::fromStdString(unit.name());
            // Where the window holds more zones than one, the message says whose unit it was.
            cleared << notRatableText(
                zoneNumber() > 1
                    ? modResource::ResourceQText(kUnitOfZoneText).arg(model, QString::number(z + 1))
                    : model,
                *unrated, {});
            // Follows the message text, which quotes the name this call empties.
            forgetCatalogueModel(unit);
            clearPumpRatings(unit);
        }
        // A unit just cleared is custom by now and loses its note; one rated with a mode still at
        // zero load keeps it for the next time.
        if (awaiting) noteRatedForLoads(zone);
    }
    if (!rated && cleared.isEmpty()) return;
    // Needed after clearing too: forgetCatalogueModel and clearPumpRatings wrote blanks and zeros
    // into the boxes of the selected zone even when the unit was another zone's.
    LOZoneList_Click();
    if (cleared.isEmpty()) return;
    setUnsaved();
    // One message for every unit the loads cleared.
    const bool one = cleared.size() == 1;
    // One unit reads as its reason and the outcome in a single paragraph; several are set apart by
    // blank lines, with the plural outcome last.
    platform::MsgBox(cleared.join(QStringLiteral("\n\n")) +
                         (one ? QStringLiteral(" ") : QStringLiteral("\n\n")) +
                         modResource::ResourceQText(one ? kUnitClearedText : kUnitsClearedText),
                     platform::Buttons::OK, platform::Icon::None, {}, this);
}

// Matches manufacturer and series separately and exactly, and returns the first series found.
// Nothing is returned for a unit the catalogue does not list.
std::optional<std::string> LoadsWindowBase::seriesFileOf(const MiniPump& unit) const {
    const heatpumps::LoadsPumpIndex& catalogue = panel_.catalogue;
    for (int m = 0; m < modLoads::ManufacturerCount(catalogue); ++m) {
        const heatpumps::PumpList& entry = catalogue.zavPumpNames[static_cast<std::size_t>(m)];
        if (entry.mfgInfo.mfgName != unit.mfgName()) continue;
        for (int s = 0; s < entry.seriesCount; ++s) {
            if (entry.seriesInfo(s).seriesName == unit.seriesName()) {
                return entry.seriesInfo(s).FileName;
            }
        }
    }
    return std::nullopt;
}

// Runs the step with each zone selected in turn, for work that goes through the boxes of the zone
// on show. Afterwards the last row that was selected is selected alone; with none selected before,
// the last zone visited stays.
void LoadsWindowBase::forEachZoneShown(const std::function<void(int)>& step) {
    QListWidget& list = modLoads::ZoneListBox(*this);
    int remembered = -1;
    for (int row = 0; row < list.count(); ++row) {
        if (list.item(row)->isSelected()) remembered = row;
    }
    for (int z = 0; z < list.count() && z < zoneNumber(); ++z) {
        // Selecting the zone shows it.
        list.setCurrentRow(z, QItemSelectionModel::ClearAndSelect);
        step(z);
    }
    if (remembered >= 0) list.setCurrentRow(remembered, QItemSelectionModel::ClearAndSelect);
}

// Adds one entry for each manufacturer in catalogue order, skipping none, because
// LOSelectCommand_Click uses the manufacturer's number as the row.
void LoadsWindowBase::fillManufacturers(QComboBox& list) const {
    const heatpumps::LoadsPumpIndex& catalogue = panel().catalogue;
    const QSignalBlocker blocker(list);
    list.clear();
    for (int m = 0; m < modLoads::ManufacturerCount(catalogue); ++m) {
        list.addItem(Entry(catalogue.zavPumpNames[static_cast<std::size_t>(m)].mfgInfo.mfgName));
    }
}

bool LoadsWindowBase::rereadCatalogueIndex() {
    heatpumps::LoadsPumpIndex& catalogue = loadsPanel().catalogue;
    // Cleared before the file is looked for, so a missing index does not leave the count of an
    // earlier read standing.
    catalogue.zavTotalSeriesCount = 0;
    const std::filesystem::path index = heatpumps::PumpListPath();
    heatpumps::CatalogueFaultsTold& told = loadsPanel().faultsTold;
    if (!heatpumps::ModPumpsIO::PumpFileExists(index)) {
        modLoads::ShowCatalogueFault(heatpumps::PumpFileMissingMessage(index), told, this);
        return false;
    }
    if (const auto message = heatpumps::ModPumpsIO::ReadPumpListFile(catalogue)) {
        modLoads::ShowCatalogueFault(*message, told, this);
    }
    // False means the index file is missing; one that was found but could not be read properly is
    // reported and still gives true.
    return true;
}
