// What the two loads windows (average block loads and zone manager) share: their zones and
// zone file, the design they feed with its project information, the heat-pump catalogue, the
// unit box, the filling flag, the activation and close steps the main window relies on, and
// the handlers that are the same in both: the zone file commands, the design loop conditions,
// the zone's loads boxes and the catalogue pump selection (LoadsWindowBase*.cpp). Each window
// keeps what is its own.
//
// A missing or unreadable catalogue index is reported once, by the load step, and leaves
// zavTotalSeriesCount at 0, upon which the main window closes the window unseen.
#pragma once

#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "heatpumps/PumpRecords.h"
#include "loads/LoadsPanel.h"
#include "loads/LoadsSeriesChoice.h"
#include "loads/ZoneUnitRater.h"
#include "runtime/FieldRule.h"
#include "shell/ChildWindow.h"
#include "shell/LoadsWindow.h"
#include "zones/Zone.h"

class QComboBox;
class QLineEdit;
class QPushButton;

class LoadsWindowBase : public ChildWindow, public LoadsWindow {
    Q_OBJECT

public:
    LoadsWindowBase(MainWindow& main, const QString& formName);

    QString Name() const override { return ChildWindow::Name(); }
    QCheckBox* MetricCheck() const override { return ChildWindow::MetricCheck(); }

    QString FileName() const override { return FileName_; }
    void setFileName(const QString& value) override { FileName_ = value; }
    void SetFluidsTabbedPaneSwitchVariables() override;
    void SetLoadsTabbedPaneSwitchVariables() override;
    int16_t checkZoneFile() override;
    bool SaveZoneFile() override;
    bool SaveZoneSet(modLoads::ZoneSet& set, const QString& projectFileName) override;
    // Shows a new set of the window's own, empty, with a new window's design conditions.
    void ShowNewZoneSet() override;
    void ZonesFiled(bool written) override;
    void CommitBoxInUse() override;
    void LOCancelCommand_Click() override;
    void LOSelectCommand_Click() override;

    // Loads series file `fileName` (no folder, no extension) into row `slot` of PumpList.
    void readPumps(const std::string& fileName, int16_t slot);

    // The zone report chosen in the report options dialog; 0 when cancelled.
    int16_t LOPrintOption() const { return LOPrintOption_; }
    void setLOPrintOption(int16_t value) { LOPrintOption_ = value; }

    int16_t zoneNumber() const override;
    const Zone& ZoneList(int zone) const override;

    int16_t designLinkID() const override { return designLinkID_; }
    void setDesignLinkID(int16_t value) override { designLinkID_ = value; }
    DocumentWindow* linkedDesign() const override;
    // Records the design, titles the window after it and keeps the title after its caption.
    void setLinkedDesign(DocumentWindow* design) override;

    QAbstractButton* LOSaveCommand() const override;
    void LOSaveCommand_Click() override;
    ZonesEdit zonesEdit() const override;
    void setZonesEdit(const ZonesEdit& edit) override;
    void MarkZonesEdited() override;

    const std::filesystem::path& workingZoneDirectory() const override {
        return panel_.zones().workingFile.workingZoneDirectory;
    }
    const QString& workingZoneFile() const override;
    bool workingFileCheck() const override { return panel_.zones().workingFile.workingFileCheck; }

    int16_t zavTotalSeriesCount() const override { return panel_.catalogue.zavTotalSeriesCount; }

    modLoads::LoadsPanel& loadsPanel() override { return panel_; }
    bool settingUnits() const override { return settingUnits_; }
    void setSettingUnits(bool value) override { settingUnits_ = value; }
    bool openCall() const override;
    bool saveCancelled() const override;
    bool ResidentialView() const override;
    void Import1_Click(const QString& importFileName, int16_t fileType) override;
    std::shared_ptr<const modLoads::ZoneUnitRater> UnitRater() override;
    void RateUnitsAt(const std::array<double, 2>& inletTemp) override;
    std::function<void()> KeepUnitNotes() override;

    void Form_Activate() override;
    // Every design and window variable back to a new window's, with the window's starting
    // series active; nothing without a catalogue.
    void InitializeVariables() override;
    // The unit switch: linked designs follow, then the window shows itself in the new units.
    void MetricCheck_Click() override;

    LoadsProjectInformation& projectInformation() override { return projectInformation_; }

protected:
    void Form_Unload(bool& cancel) override;
    // The steps each loads window has in its own way; a window without the controls has none.
    // The main window's flag of this kind of loads window, cleared when it closes.
    virtual void clearWindowExists() {}
    // The series a new window rates with; none keeps the active series.
    virtual std::optional<modLoads::SeriesPosition> startingSeries() const { return {}; }
    // The window's values and unit captions in the units now chosen.
    virtual void showInUnits() {}
    // The controls the Commercial or the Residential view shows; the window has one layout for
    // both unless it says otherwise.
    virtual void layOutForView(bool /*residential*/) {}
    // The selected zone's hours and noon loads as the view now chosen shows them: whole hours,
    // or in the Residential view a share of the year's 8760 in percent, and there in the zone
    // manager each mode's largest load.
    void showSelectedZoneInView();

    // Raises settingUnits while code fills the window's controls; a flag that was already set
    // stays set for the caller that set it.
    class FillingControls {
    public:
        explicit FillingControls(LoadsWindowBase& window)
            : window_(window), wasSet_(window.settingUnits_) {
            window_.settingUnits_ = true;
        }
        ~FillingControls() { window_.settingUnits_ = wasSet_; }
        FillingControls(const FillingControls&) = delete;
        FillingControls& operator=(const FillingControls&) = delete;

    private:
        LoadsWindowBase& window_;
        bool wasSet_;
    };

    // The window's size and cascaded start position (k from windowCounter + 1, 300 twips a
    // step from `left`, 500).
    void placeLoadsWindow(double widthTwips, double heightTwips, double leftTwips);
    // Empty texts and both dates today.
    void resetProjectInformation();
    const modLoads::LoadsPanel& panel() const { return panel_; }
    // The close step's registry part: counted out, then the main window's Unlink runs.
    void unregister();

    // What the windows' handlers share.
    // Runs a handler under the program's error policy.
    void handle(const std::function<void()>& body);
    // Change of a box: while `handler` runs for the user's typing, what it writes into that box
    // waits until the box is left (platform::ShowWhenLeft), so typing goes on over the keys.
    void onTyping(QLineEdit& edit, std::function<void()> handler);
    // LostFocus, KeyPress (true swallows the key) and a label's Click, through the event filter.
    // A box's LostFocus runs when the user leaves it after a key, never after a visit without one.
    void onLeave(QWidget& watched, std::function<void()> handler);
    void onKeyPress(QWidget& watched, std::function<bool(int key, Qt::KeyboardModifiers)> handler);
    void onClick(QWidget& watched, std::function<void()> handler);
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Controls by name ("LOGainsText", 3 is "LOGainsText(3)"); error 438 when there is none.
    QWidget& control(const QString& name) const;
    QWidget& control(const char* name, int index) const;
    QLineEdit& box(const char* name, int index = -1) const;
    QComboBox& combo(const char* name) const;
    // Connects each named button's click to its step, under the error trap.
    void connectCommands(
        std::initializer_list<std::pair<const char*, std::function<void()>>> commands);
    // Shows `text` in a box without running its Change handler; in the box being typed in, once
    // the user leaves it.
    void writeBox(QLineEdit& box, const QString& text);
    bool metric() const;
    using QWidget::metric;  // the paint-device query keeps its name beside the unit system's
    void setUnsaved();
    // The first selected entry of LOZoneList, or -1.
    int selectedZoneIndex() const;
    Zone* selectedZone();
    // Zone `index` of the list; error 9 outside it.
    Zone& zoneAt(int index);
    // The Transfer command: the equivalent hours calculator's or the monthly loads importer's
    // results into the selected zone, asking which source and which mode where there is a
    // choice; marks the zones unsaved when something was transferred.
    void transferMonthlyResults();

    // Zone files (LoadsWindowBaseFiles.cpp). Both windows' Open, Save, Import and Print
    // buttons and the working file box; a window connects its own commands beside them.
    void connectFileCommands();
    virtual void LOOpenCommand_Click();
    virtual void LOImportCommand_Click() {}
    virtual void LOPrintCommand_Click() {}
    // Whether the save may write the zone file the user chose; the window's own check.
    virtual bool zoneFileMayBeWritten(const std::filesystem::path&) { return true; }
    // Before the window's own Open or New replaces the zones it shows: the question about
    // them, by the rule of the design whose zones they are where it shows a linked design's.
    // -1 when the user cancelled it, else 0.
    int16_t CheckForSave();
    // The New command: the zones emptied, unless the question before was cancelled.
    void clearZonesAfterPrompt();
    // The set shown was saved or read from its file: a box typed in and not left took its
    // keys into the set already, and leaving it later marks nothing and stores nothing again.
    void fileTyping();

    // Design loop conditions (LoadsWindowBaseConditions.cpp): box 0 and 1 the entering water
    // temperatures, box 2 the loop flow. `leave` runs when a box loses the focus, `enter` on
    // Enter in a box (true swallows the key).
    void connectDesignConditions(std::function<void(int box)> leave,
                                 std::function<bool(int box)> enter);
    void LOInletTempText_Change(int index);
    void FLFlowRateText_Change();
    // A temperature or flow left empty or at 0 takes its fallback; marks the zones unsaved.
    void keepDesignTemperature(int index);
    void keepDesignFlow();
    // Runs a design box's leave or Enter step: what the user changed of the zones stays as it
    // was, but where the user typed in the box for the set shown since it was last left.
    void keepingUntypedSave(const std::function<void()>& step);
    // A key in a design box: the set shown changed, and the design whose set it is shows it.
    void designBoxTyped();
    // True when the activation finds the user in no control of the window (its first one):
    // only then does the activation give a control the focus.
    bool activationMovesFocus() const;
    QString temperatureText(double fahrenheit) const;
    QString flowText(double gpmPerTon) const;

    // The zone's loads boxes (LoadsWindowBaseInputs.cpp): the zone list, reference and pump
    // name, design-day loads, hours and days.
    void connectZoneInputs();
    virtual void ShowSelectedZone(int16_t index);
    // Calculate Hours (0) and Transfer (1).
    virtual void LOEqvHoursCommand_Click(int index);
    void LOZoneList_Click();
    void LOGainsText_Change(int index);
    void LOGainsText_Leave(int index);
    // A block load entered for the selected zone; where the panel shows one maximum load per
    // mode, the mode's maximum.
    void StoreGains(Zone& zone, int period, int mode, double gains);
    // Whether the panel shows one maximum load per mode: the zone manager's residential view.
    bool showsMaximumLoads() const;
    // The zone's whole hours a year by the count rule (platform::TypedCount), or in the
    // residential view its running time in percent; both windows alike.
    void LOHoursText_Change(int mode);
    void LOHoursText_Leave(int mode);
    void LODaysperWeekText_Change();
    void LODaysperWeekText_Leave();

    // Catalogue pump selection (LoadsWindowBasePumps.cpp): the select, details and clear
    // commands and the manufacturer and series lists of the selection frame.
    void connectPumpSelection();
    void SetUpLoadsSeriesList(const QString& manufacturer);
    void showLoadsPumps(int16_t zoneIndex);
    void readPumpsWithKey(const std::string& key, int16_t slot);
    void LOMfgCombo_Click();
    virtual void LOSeriesCombo_Click() {}
    virtual void LOSelectPumpCommand_Click() {}
    void LODetailsCommand_Click();
    void LOReturnCommand_Click();
    virtual void LOClearPumpsCommand_Click() {}
    // The load-side boxes of the details frame, disabled for a pump without its series.
    virtual void enableLoadSideBoxes(bool /*enabled*/) {}
    // The zone's pump becomes a custom one, and the box stays checked.
    void LOCustomPumpCheck_Click();
    // Selects each zone in turn for `step`, then the zone that was selected last.
    void forEachZoneShown(const std::function<void(int zone)>& step);
    // The catalogue's manufacturers into `list`, without running its Click step.
    void fillManufacturers(QComboBox& list) const;
    // Reads the catalogue index again; false, with the message shown, when it is missing.
    bool rereadCatalogueIndex();
    // The zone's pump is no catalogue model any more: one water-to-air custom unit.
    void forgetCatalogueModel(MiniPump& pump);
    // Stores the value typed into rating box `name` of `mode` in English units (the English
    // cooling efficiency is typed as the EER): 0 for a text that is not a number, a value
    // outside the box's rule as the rule keeps it (ZoneFieldRules.h). A typed value makes the
    // pump a custom one.
    void pumpValueChange(const char* name, int mode);
    // Checking the box runs its Click step, which makes the zone's pump a custom one.
    void markCustomPump(MiniPump& pump);
    // A rating box left at 0 shows 0 in its pattern.
    void pumpValueLeave(const char* name, int mode);
    // Empties the ratings of `pump` and their boxes.
    void clearPumpRatings(MiniPump& pump);
    virtual void SetPumpValues(const heatpumps::pump& /*pump*/, int16_t /*units*/,
                               int16_t /*zoneIndex*/) {}
    // After a rating of `pump` that gave `unrated` a rating no heat pump can have at its
    // inlet: the zone kept its unit and rating, and the user is told.
    void refuseRating(const heatpumps::pump& pump,
                      const std::optional<modLoads::UnratedMode>& unrated);
    // Tells the user that `model` cannot be rated, naming the cause and, where the cause is
    // the inlet's, the inlet; and that the zone kept its unit, or had it `cleared`.
    void sayNotRatable(const std::string& model, const modLoads::UnratedMode& unrated,
                       bool cleared);
    // The cause why `unit` (a model, or a model of a zone) cannot be rated, and `outcome`.
    QString notRatableText(const QString& unit, const modLoads::UnratedMode& unrated,
                           const QString& outcome) const;
    // After a model was taken for `zone`: where its rating was refused, the zone's pump as it
    // was `before`, shown again.
    void keepPumpWhereRefused(int zone, const MiniPump& before);
    // A rating refused since the flag was last cleared raises `ratingRefused_`.
    bool ratingRefused_ = false;
    // After a zone's catalogue unit was rated: a unit rated while a mode of its zone had no
    // load is rated again, quietly, as the loads come (rateForLoadsThatCame).
    void noteRatedForLoads(const Zone& zone);
    // Where loads came to the zones, by any path (typed, pasted, imported, transferred, taken
    // from the monthly grid, read from a zone file): units awaiting loads are rated for them,
    // and a unit that cannot be rated for its zone's loads (FirstUnratedMode) is cleared from
    // the zone as a refused selection, the zones marked unsaved and the user told once, in one
    // message for all.
    void rateForLoadsThatCame();
    bool awaitsLoads(const Zone& zone) const;
    std::vector<std::weak_ptr<const MiniPump>> awaitingLoads_;
    // The series file of the catalogue that holds `unit`'s model: the series of its name of
    // its maker; nothing where the catalogue has none.
    std::optional<std::string> seriesFileOf(const MiniPump& unit) const;
    // How this window rates a zone's units (UnitRater).
    virtual modLoads::ZoneUnitRater::Rule unitRatingRule() const = 0;
    // The design conditions, the zone count, the file names and the pump steps' state back
    // to a new window's.
    void resetWindowVariables();
    // Stores a typed temperature (deg F) into `stored`: 0 for a text that is not a number
    // (false), the rule's reset for one outside its range.
    bool storeTypedTemperature(QLineEdit& edit, double& stored, const runtime::FieldRule& rule);

    // The load step's first part: the catalogue lists and variables, the window's place and
    // its unit box; and its last: the loads panel's captions, Print and Import off until zones
    // exist, nothing unsaved.
    void startLoading(double widthTwips, double heightTwips, double leftTwips);
    void finishLoading();
    // The loads heading LOLoadsLabel(2) and the frame of the design-day loads read alike in
    // the commercial captions: the user reads the heading once, where the label shows it.
    void showDesignLoadsTitleOnce();

    // The pump steps' state: the load-side values a rating in transit uses, and which step
    // rates.
    bool beenHere_ = false;
    bool selectingPump_ = false;
    bool updating_ = false;
    bool samePumpUpdated_ = false;
    bool returningFromDetails_ = false;
    std::array<double, 2> temporaryInletTemp_{67, 70};
    std::array<double, 2> temporaryInletFlow_{};

private:
    // Linked surface-water and borehole windows that this window shows follow its units.
    void linkedDesignsFollowUnits();
    // After View > Commercial or Residential, whichever window is active: the window's layout
    // and every box in the quantity of the view now chosen.
    void followView();
    int16_t askTransferSource();
    int16_t askTransferMode();

    std::map<QObject*, std::function<void()>> leaveHandlers_;
    std::map<QObject*, std::function<bool(int, Qt::KeyboardModifiers)>> keyHandlers_;
    std::map<QObject*, std::function<void()>> clickHandlers_;
    QLineEdit* typingIn_ = nullptr;  // the box whose Change handler runs
    QPushButton* saveCommand_;
    modLoads::LoadsPanel panel_;
    bool settingUnits_ = false;
    // The set typed for in a design condition box since one was left.
    std::weak_ptr<const modLoads::ZoneSet> designBoxTypedFor_;
    int16_t designLinkID_ = 0;
    QPointer<QWidget> linkedDesign_;
    QMetaObject::Connection captionFollowing_;
    LoadsProjectInformation projectInformation_;
    mutable QString workingZoneFileText_;
    QString FileName_;  // the working file's name as the interface hands it
    int16_t LOPrintOption_ = 0;
};
