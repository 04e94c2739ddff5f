// What the three design windows (borehole, horizontal, surface water) share: their place in the
// main window's registry, their load, activation and close steps with a hook for each part a
// window does its own way, the binding to their design file, the link to a loads window, the
// shared pages and the two files they write.
//
// A write that fails is reported by the program's error policy (file not found, input past end
// and out of memory warn; other errors end the save quietly) and leaves the old file in place.
// The design's copy of the linked zones raises run-time error 9 for an index outside it.
#pragma once

#include <QColor>
#include <QPointer>
#include <QStringList>
#include <array>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "shell/ChildWindow.h"
#include "shell/DesignKind.h"
#include "shell/DocumentWindow.h"
#include "shell/LoadsWindow.h"
#include "calc/CalculationWindow.h"
#include "design/DesignCoolingTower.h"
#include "design/DesignLink.h"
#include "design/LoopFluid.h"
#include "design/SavedResults.h"
#include "shell/ProjectInformation.h"
#include "loads/WorkingZoneFile.h"
#include "loads/ZoneFile.h"
#include "loads/ZoneSet.h"
#include "loads/ZonesAsFiled.h"
#include "zones/Zone.h"
#include "platform/Dialogs.h"
#include "platform/FormBuilder.h"
#include "runtime/ReplacedLines.h"
#include "runtime/RunTimeError.h"

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
namespace design_sizing {
struct UnreachableTemperature;
}
namespace design_layout {
struct FormPlace;
}

// The text colours of the results, as 0x00BBGGRR values: the governing mode's cooling and
// heating colours and the grey of the mode that does not govern.
namespace design_colours {
inline constexpr uint32_t kBlack = 0x000000;
inline constexpr uint32_t kGrey = 0x777777;
inline constexpr uint32_t kCoolingColour = 0x883030;
inline constexpr uint32_t kHeatingColour = 0x5050BB;
}  // namespace design_colours

class DesignWindow : public ChildWindow, public DocumentWindow, public CalculationWindow {
    Q_OBJECT

public:
    // The page title labels: the window's title label array and the indexes of the circulation
    // pumps, cooling tower, additional power and project information titles.
    struct PageTitles {
        const char* label;
        int circulation, tower, additional, information;
    };
    // What the extra power page holds: the cooling tower rows (powers 3 to 6 and efficiency
    // boxes 1 and 2; without them the one efficiency box has no index), and whether the
    // horsepower row follows the main window's Metric item or the window's own unit box.
    struct ExtraPowerShape {
        bool towerRows = true;
        bool menuUnits = true;
    };
    // What sets a window kind apart in the shared steps, fixed for the kind.
    struct KindConstants {
        DesignKind kind{};
        // The resource texts of the tab captions.
        std::span<const int32_t> tabTexts{};
        // The colour (0x00BBGGRR) of stale results; a kind without its own colour marks them in
        // the face colour.
        std::optional<uint32_t> staleColour{};
        PageTitles pageTitles{};
        ExtraPowerShape extraPowerShape{};
        // Where the load step places the window, without its summary panels; a kind without
        // one places itself.
        const design_layout::FormPlace* loadPlace = nullptr;
        // The frame of the fluid page that holds the specific heat and density boxes.
        const char* fluidPropertiesFrame = "FLFrame(4)";
        // False when the unit switch has nothing to redraw while the load step sets the units.
        bool switchesUnitsAtLoad = true;
        // True when the push names the design's file in the loads window (Untitled.zon without
        // one), and shows Untitled.zon for a design without a working zone file.
        bool namesLoadsFiles = false;
        // True when a transfer shows the loads window's hours and days in the residential view
        // too; otherwise only a commercial design uses them.
        bool usesLoadsHoursInBothViews = false;
    };

    DesignWindow(MainWindow& main, const KindConstants& constants);

    DesignKind designKind() const { return constants_.kind; }

    int16_t counter() const override { return counter_; }
    void setCounter(int16_t value) override { counter_ = value; }
    int16_t myID() const override { return myID_; }
    void setMyID(int16_t value) override { myID_ = value; }
    QCheckBox* MetricCheck() const override { return ChildWindow::MetricCheck(); }
    bool settingUnits() const override { return settingUnits_; }
    void setSettingUnits(bool value) override { settingUnits_ = value; }

    const std::filesystem::path& directoryName() const override { return directoryName_; }
    void setDirectoryName(std::filesystem::path value) override {
        directoryName_ = std::move(value);
    }
    const QString& FileName() const override { return FileName_; }
    void setFileName(const QString& value) override { FileName_ = value; }
    bool currentFileCheck() const override { return currentFileCheck_; }
    void setCurrentFileCheck(bool value) override { currentFileCheck_ = value; }
    QString Caption() const override { return ChildWindow::Caption(); }
    void setCaption(const QString& value) override { ChildWindow::setCaption(value); }

    const QString& linkType() const override { return linkType_; }
    void setLinkType(const QString& value) override {
        linkType_ = value;
        if (!value.isEmpty()) linkOfMissingZoneFile_.reset();
    }
    // The link an opened design's file named when its zone file was gone, until the design is
    // linked again.
    const std::optional<DesignLink>& linkOfMissingZoneFile() const {
        return linkOfMissingZoneFile_;
    }
    LoadsWindow* LoadsHome() const override;
    void setLoadsHome(LoadsWindow* value) override;

    // The design's zones: its own set, which the linked loads window edits in place while it
    // shows the design. Never null.
    const std::shared_ptr<modLoads::ZoneSet>& zoneSet() const { return zoneSet_; }
    // A design linked to a loads window starts from a copy of the set shown there.
    void setZoneSet(std::shared_ptr<modLoads::ZoneSet> set);
    int16_t zoneNumber() const override;
    const Zone& ZoneList(int zone) const override;
    // The number of zones the design counts: those of its set, but for a design opened without
    // its zones the number its file names (zones it does not hold).
    void setZoneNumber(int16_t value);
    Zone& zoneAt(int zone);
    // The set's zones made n new ones, without units.
    void ReDimZoneList(int16_t n);
    // Whether the set holds each of the zoneNumber zones: a design opened without its zones
    // counts zones it does not hold.
    bool holdsZones() const;
    // zoneCount numbers the zones the set's list made.
    int16_t zoneCount() const;
    void setZoneCount(int16_t value);

    // The zone file of the design's zones, as they were last read or written.
    const std::filesystem::path& workingZoneDirectory() const;
    const QString& workingZoneFile() const;
    bool workingFileCheck() const;
    void setWorkingZoneDirectory(std::filesystem::path value);
    void setWorkingZoneFile(const QString& value);
    void setWorkingFileCheck(bool value);
    // The heat-pump series of the zones: manufacturer name directly followed by series name.
    const QString& activeSeries() const;
    void setActiveSeries(const QString& value);
    // True when the zone-file save that checkZoneFile started did not take place.
    bool zoneSaveCancelled() const { return zoneSaveCancelled_; }

    // The project information; the information page edits it and the transfers copy it into
    // the loads window.
    const ProjectInformation& projectInformation() const override { return projectInformation_; }
    void setProjectInformation(const ProjectInformation& value) { projectInformation_ = value; }

    // The calculation library's view of the window.
    int MetricCheckValue() const override;
    void setCACondenserCapacityUpDownMin(double minimum) override;

    // The loads transfers of the link. The pull takes the design conditions of the design's
    // set into its own boxes and marks the results stale where its loads changed since it last
    // took them; the push makes the loads window show the design's set. Both write the project
    // information into the loads window and light the link lights for a moment; a loads window
    // that goes away meanwhile ends them quietly.
    virtual void TransferLoadsVariablesIn();
    virtual void TransferLoadsVariablesOut();
    // The push without the lights: `loads` shows the design's set, named after the design.
    void ShowZonesIn(LoadsWindow& loads);
    // After a key in the design condition boxes of the loads window showing this design: the
    // design's own boxes show the value at once, a box typed in and not left included.
    void TakeTypedZoneConditions();
    // A design opened from its file: its set holds the design's own loop conditions until its
    // zone file gives others, so that a loads window showing the set shows them.
    void KeepOwnConditionsInSet();

    // Results stale: both Calculate buttons in the window's stale colour, or in the face. A
    // window kind without its own colour marks them in the face colour.
    void MarkResultsStale();
    void ClearResultsStale();
    bool ResultsMarkedStale() const;
    // The results of a Calculate that refused to size the modes marked not sized: stale, yet
    // those of the inputs shown until one of them changes, so that calculating again would only
    // be refused again.
    void MarkResultsRefused();
    bool RefusalStands() const { return refusalStands_; }
    // A Calculate that `error` stopped before it sized: the results from before it marked
    // stale, and a warning that says so with the error.
    void ShowCalculationStopped(const runtime::RunTimeError& error);
    // The kind's own refusals of a mode whose loop would be longer than the longest: packed so
    // tightly that its penalty runs away, or too short for the loads with any change within
    // the limit.
    struct PastTheLongestTexts {
        int tooClose = 0;
        int tooShort = 0;
    };
    // A Calculate that found modes with load the loop cannot be sized for: the results shown
    // with no length for those modes until results are current again, marked stale, and a
    // warning per mode that names its temperatures and what to change.
    void ShowUnreachableTemperatures(
        const std::vector<design_sizing::UnreachableTemperature>& unreachable,
        const PastTheLongestTexts& pastTheLongest);
    // After a Calculate that sized: names the zones whose heat pumps cannot carry their load
    // at the peak, for which the peak demand and the system COP count only what the units
    // carry; once for each change of that list or of the zones. A run of the load balance
    // (`balanceRun`, a slider or a peak-only box) names only the zones and modes not named
    // since the last Calculate press.
    void ShowZonesBeyondUnitCapacity(bool balanceRun);
    // Whether the results panel shows no length for `mode` (0 cooling, 1 heating): a
    // Calculate refused to size it. Results current again show every length.
    bool ModeNotSized(int mode) const { return notSized_[mode]; }
    void MarkModeNotSized(int mode) { notSized_[mode] = true; }
    // Another design's results: every length shows again.
    void ForgetModesNotSized() { notSized_ = {}; }
    // How the results stand, for the design file; and, from an opened one, how they stood
    // when it was saved: the modes refused then show no length.
    SavedResults SavedResultsState() const;
    // From the file an opened design was read from, before its link brings the zone file's
    // design conditions: the design's inlets as saved are kept with it.
    void TakeSavedResults(const SavedResults& saved);
    // The inlets and installed capacity the results page shows: those the results were found
    // with. An opened design shows those it was saved with until a Calculate, so that no row
    // stands beside a row of other inlets or other zones; otherwise the last results' own.
    const std::array<double, 2>& ResultsInletTemp(const std::array<double, 2>& design) const;
    const std::array<double, 2>& ResultsCapacity(const std::array<double, 2>& sized) const;
    // The design's results as they now stand (a Calculate's, sized or refused, or an opened
    // design's as read) become what the results page shows, with the inlets and installed
    // capacity they were found with; an input changed later redraws none of them.
    void TakeFoundResults();

    // The extra power page: circulation pumps, additional power, cooling tower pump and fan
    // with their motor efficiencies and the input powers derived from them.
    void SetExtraPowerCaptions();
    void SetExtraPowerUnits();
    void CalculatePumpInputPower();
    void CalculateTowerInputPower(int row);
    // The project information page: captions, and the controls filled from the properties.
    void SetInformationCaptions();
    // The open design window of a link id (registry index, + 50 surface water, + 100
    // horizontal); nullptr when none is open under it.
    static DesignWindow* OfLinkId(const MainWindow& main, int16_t linkId);

    // The zone question of the design's set (modLoads::KeepsZoneSet, text 1206 here):
    // 2 Cancel, 6 Yes, 7 No or nothing to ask.
    int16_t checkZoneFile() override;
    // The rule of the zone question for the design's set (modLoads::AsksAboutZoneSet).
    bool AsksAboutZones() const;
    // Runs `change`, a step of the program's own that gives the zones values (inlets found, units
    // rated there, a start): what the user changed stays as it was, nothing more.
    void KeepingZonesUnedited(const std::function<void()>& change);
    // The zone question of the design's set where its rule asks (text 1202, the zone file,
    // text 1203, and the note of a file changed since); Yes writes the set to the file the
    // save dialog chooses. True when the zones stay unsaved after Cancel or a save that did
    // not happen. No window changes what it shows.
    bool KeepsUnsavedZones();
    // The open design linked to `loads` whose set `loads` shows; nullptr for none.
    static DesignWindow* OwnerOfZonesIn(const MainWindow& main, const LoadsWindow& loads);
    // Makes `loads` show the first open design linked to it but `leaving`, or an empty set of
    // its own where there is none: what a loads window shows after a design left it.
    static void ShowNextDesignIn(const MainWindow& main, LoadsWindow& loads,
                                 const DesignWindow* leaving);
    // The open designs linked to `loads`, in the order they were made.
    static std::vector<DesignWindow*> DesignsLinkedTo(const MainWindow& main,
                                                      const LoadsWindow& loads);
    // Whether the design's link is to `loads`.
    bool IsLinkedTo(const LoadsWindow& loads) const;
    // The loads window of the link while it shows this design's set; nullptr otherwise.
    LoadsWindow* LoadsShowingOwnZones() const;
    // After the design conditions of the set changed through one of the design's own boxes:
    // the loads window showing the set shows them (its units rated again with `rerate`); a
    // `userChange` marks the set changed by the user.
    void ShowZoneConditions(bool rerate, bool userChange);
    // A change of the user's to the design's set.
    void MarkZoneSetEdited();
    // The loads window shows this design's set.
    bool ShowsOwnZonesIn(const LoadsWindow& loads) const;
    void saveZAVFile(const std::filesystem::path& path) override;
    void saveINIFile() override;
    void Print_Click() override;
    // Greys the results of the mode that does not govern and colours the other's; a window
    // kind without results has nothing to colour.
    virtual void HighlightGoverningMode(int16_t) {}

    // The load step: the design of the file File Open chose, with its loads when it names a
    // zone file, or a new design; then the window placed and every page filled. An opened
    // design's results are current, a new one's stale, and so are those of a design whose file
    // held values that the boxes' rules replaced or whose zone file is gone.
    void Form_Load() override;
    // The activation step: the document menus on, the link checked (a loads window that cannot
    // be reached ends only that), the layout of the view and the units redrawn. Focus changes
    // made while the link is checked come back here; one activation is enough.
    void Form_Activate() override;
    // True only while the activation step runs.
    bool activating() const { return activating_; }
    // Reads the design file at `path` into the window.
    virtual void OpenDesignFile(const std::filesystem::path&) {}

    // The loads window's hours and days inputs and their labels shown or hidden.
    static void ShowLoadsHoursAndDays(QWidget& loadsForm, bool visible);

protected:
    // The close step: the save question, the registry, and the linked loads window, which is
    // emptied (asking about its own unsaved zones after No) and unlinked even when the window
    // stays open.
    void Form_Unload(bool& cancel) override;
    // The close step's question (text 1202, the file name or caption, text 1203): Yes saves
    // through File Save. True when the window may close; Cancel, and a save that did not
    // happen, keep it open with Save and Save As enabled.
    bool AskToSaveBeforeClosing(platform::Answer& answer);
    // Out of the registry: its flag, its file entry and one window fewer.
    void Deregister();
    // With no child window left, Save, Save As and toolbar buttons 3 and 4 go off.
    void DisableSavingWhenLastWindow();

    // What differs between the design windows in the shared steps. A window kind that has not
    // got a page or a link step keeps the defaults: no extra power values or design conditions
    // (error 438 on use).
    //
    // The load step's parts: a new design's values, what follows the reading of an opened
    // design's file and where the window stands. Then the window's own pages are filled, and
    // the extra power and information pages after them.
    virtual void InitializeDefaultDesign() {}
    virtual void FinishOpening() {}
    virtual void PlaceAtLoad();
    // True when an opened design names the zone file its loads come from.
    bool OpenedWithZoneFile() const;
    // The activation step's layout of the residential or commercial view.
    virtual void LayOutForView(bool) {}
    // Every page but the extra power and information pages: each page's captions, when asked
    // for, then its values in the window's units. The results, fluid and soil pages come first,
    // then the window's own pages.
    void ShowPages(bool captions);
    virtual void ShowOwnPages(bool /*captions*/) {}
    // The results page's captions, and its values in the window's units.
    virtual void SetResultsCaptions() {}
    virtual void ShowResults() {}
    // The kind's copy of what the results page shows, taken by TakeFoundResults.
    virtual void KeepShownResults() {}
    // The inputs of the kind's items that the results shown were found at, for its file (none
    // where the kind names none, or nothing was found); and those an opened file held, taken
    // into what the page shows.
    virtual std::vector<int16_t> FoundAtInputs() const { return {}; }
    virtual void TakeFoundAt(const std::vector<int16_t>& /*foundAt*/) {}
    // An opened file that does not keep them, whose results were saved not current: the
    // inputs they were found at are not known, and the page shows no row that depends on them.
    virtual void ForgetFoundAt() {}
    // ShowPages over the pages of the window `Window`, each a captions step and a values step.
    template <typename Window>
    void ShowPageSteps(
        bool captions,
        std::initializer_list<std::pair<void (Window::*)(), void (Window::*)()>> pages) {
        auto* window = static_cast<Window*>(this);
        for (const auto& page : pages) {
            if (captions) (window->*page.first)();
            (window->*page.second)();
        }
    }
    // The unit switch's redraw of every page, which keeps the stale mark as it finds it.
    void RedrawPageUnits();

    // The values of the extra power page.
    struct ExtraPowerValues {
        std::array<double, 7>& extraKW;
        double& pumpMotorEfficiency;
        std::array<double, 2>& towerMotorEfficiency;
    };
    virtual ExtraPowerValues extraPowerValues();
    ExtraPowerShape extraPowerShape() const { return constants_.extraPowerShape; }
    PageTitles pageTitles() const { return constants_.pageTitles; }
    // The fluid of the fluid page, which its automatic entry fills in, and the frame that holds
    // the specific heat and density boxes.
    virtual design_fluid::LoopFluid& loopFluid();
    const char* fluidPropertiesFrame() const { return constants_.fluidPropertiesFrame; }
    // The fluid page's captions, and its values in the window's units.
    virtual void SetFluidCaptions() {}
    virtual void SetFluidUnits() {}
    // The fluid page's shared captions: its frames, their three titles at `firstTitle` on of the
    // window's title labels (the second and third after `laterTitleBlanks`), the solution
    // frame's text, and the antifreeze entry's captions.
    void ShowFluidPageCaptions(int firstTitle, int32_t solutionText = 2211,
                               const char* laterTitleBlanks = "  ");
    // The fluid page's unit labels every window has: temperatures, flow rate, specific heat and
    // density.
    void ShowFluidUnitCaptions(bool metric);
    // A caption from the resource texts: the control `name`, or `name(index)` for an index of
    // 0 or more, shows text `textId` followed by `after`.
    struct PageCaption {
        const char* name;
        int index;
        int32_t textId;
        const char* after = "";
    };
    void SetCaptions(std::initializer_list<PageCaption> captions);
    // The captions of a row of both modes: `name(i)` below `count` shows `cooling` for an even
    // i and `heating` for an odd one (by default "Cooling:" and "Heating:").
    void SetModeCaptions(const char* name, int count = 2, int32_t cooling = 2203,
                         int32_t heating = 2204);
    // A unit caption: the metric or the English text by the units shown.
    struct UnitCaption {
        const char* name;
        int index;
        int32_t metricId;
        int32_t englishId;
    };
    void SetUnitCaptions(bool metric, std::initializer_list<UnitCaption> captions);
    // Title strips: the window's title label `index` shows `blanks` and text `textId`.
    struct PageTitle {
        int index;
        int32_t textId;
    };
    void SetPageTitles(std::initializer_list<PageTitle> titles, const char* blanks = "  ");
    // A temperature of 0 or 32 deg F is freezing, 32, when its box holds no number, or a number
    // it shows as 0.0; true for those two values, which the caller shows again.
    bool ApplyFreezingRule(QLineEdit& box, double& fahrenheit);
    // The cooling tower of the results panel, and what its water and load are.
    struct TowerState {
        design_tower::Tower tower;
        design_tower::TowerDuty duty;
    };
    virtual TowerState towerState();
    // The tower and boiler sizes the results page shows (English units): those of the results
    // found, none before a window has found any; with the least values their up-downs step to
    // (the unit's cooling rise and the capacity the hybrid sizing left to the tower).
    struct TowerSizes {
        double capacity, boiler, flowRate, range, hours, rangeFloor, capacityFloor;
    };
    virtual std::optional<TowerSizes> FoundTowerSizes() const { return std::nullopt; }
    // A tower the up-downs chose is the found results' tower too.
    virtual void KeepTowerTaken() {}
    // The soil of the soil list and the properties a preset brings.
    struct SoilChoice {
        int16_t& soilType;
        std::string& otherSoilName;
        double& conductivity;
        double& diffusivity;
    };
    virtual SoilChoice soilChoice();
    // The soil page's captions, and its values in the window's units.
    virtual void SetSoilCaptions() {}
    virtual void SetSoilUnits() {}
    // The soil page's unit captions: the ground temperature's, which every window has, and the
    // window's `own`.
    void ShowSoilUnitCaptions(bool metric, std::initializer_list<UnitCaption> own);
    // The soil page's captions of the air temperature swing and the extreme days, which the
    // horizontal and surface-water windows share.
    void ShowAirSwingCaptions();
    // The design's flow rate and inlet temperatures, which the link exchanges.
    struct DesignConditions {
        double& flowRate;
        std::array<double, 2>& inletTemp;
    };
    virtual DesignConditions designConditions();
    // The flow rate and inlet temperatures of the design's zones: what the loads window shows
    // and the zone file keeps. The design's own, but where its inlets are results
    // (InletsAreResults): the zones then keep the inlets the user typed or the file held.
    virtual DesignConditions zoneConditions() { return designConditions(); }
    // True while the inlet temperatures are what Calculate solves for, not what the loads
    // window hands over: the pull then keeps the loads window's inlets as the zones' only.
    virtual bool InletsAreResults() const { return false; }
    // The inlet temperature boxes' rules, run on the temperatures a pull brought.
    virtual void ApplyInletTempRules() {}
    // The pull hands over the loads window's design conditions, with transferringLoads_ set so
    // that the fluid page does not hand them back: the rules run and the fluid page shows them.
    void TakeDesignConditions(double flowRate, const std::array<double, 2>& inletTemp);
    // After a transfer: the loads window's hours and days inputs, shown for a commercial
    // design.
    virtual void UpdateLoadsHoursAndDays(QWidget& loadsForm);
    // True when the file can be opened for reading.
    static bool FileExists(const std::filesystem::path& path);
    // After an opened design's file was read: its link restored to the loads window its file
    // names, which opens the design's zone file, under the window's error trap. A zone file that
    // is gone or cannot be read leaves the design's results not current, after a message.
    // Whether the design is linked.
    bool RestoreLinkOfOpenedDesign();
    // The Calculate the results page runs on the design as it stands: the load-balance run
    // where the design holds a share (or, in a borehole design, a Peak box on). Traps what its
    // steps raise, as the command does.
    virtual void RunCalculateCommand() {}
    // True when the design holds sized results: a peak load in either mode.
    virtual bool HoldsResults() const { return false; }
    // The installed capacity of the units as the window's last rating left it, kBtu/h.
    virtual std::array<double, 2> InstalledCapacity() const { return {}; }
    // Whether the sizing takes the g-function method; only the borehole sizing has one.
    virtual bool UsesGFunction() const { return false; }
    // An opened design whose file does not say which method its results were found with (a
    // file of before the method had a line of its own), and the setting a check of the results
    // tries.
    virtual bool GFunctionUnsaid() const { return false; }
    virtual void SetUsesGFunction(bool) {}
    // The load balance's Peak boxes, cooling and heating; a kind without a load balance has
    // none ticked.
    virtual std::array<bool, 2> PeakOnly() const { return {}; }
    // A Calculate begins: the results page shows what it finds, no longer what was saved. One
    // stopped by an error shows the results of before again, found with what they were found
    // with: it puts back what this gave.
    std::optional<ResultsFoundWith> ForgetResultsAsSaved() {
        return std::exchange(resultsAsSaved_, std::nullopt);
    }
    void PutBackResultsAsSaved(const std::optional<ResultsFoundWith>& found) {
        resultsAsSaved_ = found;
    }
    // The window kind's design and sizing state, kept: the function given back puts it back.
    virtual std::function<void()> KeepDesignState() {
        return [] {};
    }
    // The mode that needs the longer pipe marked as governing (nothing marked for equal
    // lengths).
    void HighlightLongerMode(const std::array<double, 2>& requiredLength);
    // The error's description, " - " and its number, with the warning icon.
    void ShowFileError(const runtime::RunTimeError& error);
    // Names the lines of the opened file `path` whose values the boxes' rules replaced.
    void ShowReplacedLines(const runtime::ReplacedLines& lines, const std::filesystem::path& path);
    // Runs `write`; a design or defaults file that could not be written shows the error as a
    // warning, and a design file that was not written counts as not saved.
    void WriteOrReport(const std::function<void()>& write, bool designFile);
    // Activation: the design takes what was changed in its set where the loads window of its
    // link shows it; a loads window showing another set is claimed, lit and shows this one.
    void ReattachLoadsWindow();
    // The report File Print chose: option 0 is `residential` in the residential view and the
    // first of `reports` otherwise, option n the entry n of `reports`; none past them.
    template <typename Report>
    std::optional<Report> ChosenReport(Report residential,
                                       std::initializer_list<Report> reports) const {
        const int option = PrintOption();
        if (option == 0 && ResidentialView()) return residential;
        if (option < 0 || option >= static_cast<int>(reports.size())) return std::nullopt;
        return reports.begin()[option];
    }
    // The entry `index` of `values`; run-time error 9 outside them.
    template <typename Values>
    static auto& Entry(Values& values, int index) {
        if (index < 0 || index >= static_cast<int>(std::size(values))) {
            runtime::Raise(runtime::kSubscriptOutOfRange);
        }
        return values[static_cast<size_t>(index)];
    }

    // Calculate in the residential view: a peak load above 120 kBtu/h warns that the design
    // nears commercial size; one above 200 kBtu/h clears both peak loads after a message. True
    // when they were cleared.
    bool ClearLoadsPastResidentialLimit(std::array<double, 2>& peakLoad);
    // Whether Calculate in the residential view would clear these peak loads.
    bool LoadsPastResidentialLimit(const std::array<double, 2>& peakLoad) const;
    // Whether Calculate would size these peak loads: some load, and not cleared.
    bool SizesPeakLoads(const std::array<double, 2>& peakLoad) const;
    // Calculate without loads to size says so.
    void ShowNoLoads();

    // The end of the window's layout: its tab strip, whose double-click runs `toggleSummary`
    // (the window's summary or compact panels shown or hidden), and the shared pages' handlers
    // connected.
    void FinishLayout(QTabWidget* tabs, const std::function<void()>& toggleSummary);
    QTabWidget* TabStrip() const { return tabs_; }
    // The tabs fill the window right of where they stand and down to the status strip.
    void FillWithTabs();
    // Runs `redraw` with settingUnits set, so that the boxes it writes store nothing back.
    void RedrawSettingUnits(const std::function<void()>& redraw);
    // The window laid out at `place` with its summary panels (CATopFrame 0 and 1) shown or
    // hidden.
    void PlaceWindow(const design_layout::FormPlace& place, bool summary);
    // The summary panels shown when hidden and hidden when shown, with the Calculate command
    // on the side in sight. True when they are shown now.
    bool SwitchSummaryPanels(const design_layout::FormPlace& plain,
                             const design_layout::FormPlace& summary);
    bool SummaryPanelsShown() const;
    // The summary panels shown or hidden, with the Calculate command on the side in sight.
    void ShowSummaryPanels(bool shown);

    // A new design: new project information, no file, no link and no zones, the program's
    // zones folder for a zone file, and the loads window's selection and save state forgotten.
    void ForgetFileAndLink();
    // True when the program folder holds the window kind's defaults file.
    bool DefaultsFileExists() const;

    // Controls by name.
    template <typename T>
    T& Control(const QString& name) const {
        return platform::Control<T>(*this, name);
    }
    static QString Indexed(const char* name, int index);
    QLineEdit& Box(const char* name, int index) const;
    QLineEdit& Box(const char* name) const;
    QLabel& Label(const char* name, int index) const;
    QAbstractButton& Button(const char* name, int index) const;
    QComboBox& Combo(const char* name, int index = -1) const;
    // Code writes: the box shows `text` and its entry rule does not run. True when the text
    // changed. A write into the box the user is typing in, from its own entry rule, shows once
    // the user leaves it (platform::ShowWhenLeft).
    bool Write(QLineEdit& box, const QString& text);
    // The caption of a label, button or frame; a box shows it as a code write.
    void SetCaption(const QString& name, const QString& caption);
    void SetCaption(const char* name, int index, const QString& caption);
    // The text colour of a label, frame or check box, as a 0x00BBGGRR value.
    void Colour(const QString& name, uint32_t colour);
    // A results row of both modes: the copies of a mode's value stand at the mode plus each of
    // `offsets`; the governing mode's take `colour`, the other mode's grey.
    void ColourModeRow(const char* row, int governing, std::initializer_list<int> offsets,
                       uint32_t colour);
    // A results row of a mode that shows nothing: the mode's value and its copies at the mode
    // plus each of `offsets` emptied.
    struct ModeRow {
        const char* row;
        std::initializer_list<int> offsets;
    };
    void ClearModeRows(int mode, std::initializer_list<ModeRow> rows);
    // The rows every kind shows of a mode's units (inlet, outlet, capacity, demand and the
    // efficiencies), emptied for a mode that shows nothing.
    void ClearUnitRows(int mode);
    // The load-balance sliders of a mode (m and m + 2) show its percentage, rounded, without
    // running their Change handlers.
    void ShowHybridSliders(const std::array<double, 2>& percent);
    // The hybrid frame, its capacities, the tower rows and the cooling Peak box in black.
    void ColourHybridSizes();
    // Results rows whose values (0 and 1) are black in the governing mode and grey in the
    // other, with their captions (2) black.
    void ColourResultRows(int governing, std::initializer_list<const char*> rows);
    // A focus-out of a box runs its leave rule.
    void OnLeave(QWidget& control, std::function<void()> rule);
    // A box the user types in: `change` runs on each edit (a type mismatch in it runs `reset`).
    void OnTyping(QLineEdit& box, std::function<void()> change, std::function<void()> reset = {});
    // The same, and `leave` runs when the focus leaves the box.
    void ConnectBox(QLineEdit& box, std::function<void()> change, std::function<void()> leave,
                    std::function<void()> reset = {});
    // The boxes `name(0)` to `name(count - 1)` of the window `Window`, each connected as above to
    // the window's handlers with its index, and reset through `reset` with its index.
    template <typename Window>
    void ConnectBoxes(const char* name, int count, void (Window::*change)(int),
                      void (Window::*leave)(int), std::function<void(int)> reset = {}) {
        auto* window = static_cast<Window*>(this);
        for (int index = 0; index < count; ++index) {
            ConnectBox(
                Box(name, index), [window, change, index] { (window->*change)(index); },
                [window, leave, index] { (window->*leave)(index); },
                reset ? std::function<void()>([reset, index] { reset(index); })
                      : std::function<void()>());
        }
    }
    // Two boxes served by one pair of the window's handlers, which take true for `first` and
    // false for `second`; a type mismatch stores 0 in the box's value.
    template <typename Window>
    void ConnectBoxPair(const char* first, const char* second, void (Window::*change)(bool),
                        void (Window::*leave)(bool), double& firstValue, double& secondValue) {
        auto* window = static_cast<Window*>(this);
        for (const bool isFirst : {true, false}) {
            double* value = isFirst ? &firstValue : &secondValue;
            ConnectBox(
                Box(isFirst ? first : second),
                [window, change, isFirst] { (window->*change)(isFirst); },
                [window, leave, isFirst] { (window->*leave)(isFirst); }, [value] { *value = 0; });
        }
    }
    // Enter in the box runs `enter`.
    void OnEnter(QLineEdit& box, std::function<void()> enter);
    // Enter in a box of the fluid page: unless the units are being set, `rule` runs; then the
    // focus moves to the tables button and the results are stale.
    void OnFluidEnter(QLineEdit& box, std::function<void()> rule);
    // A click of the button runs `click`.
    void OnClick(QAbstractButton& button, std::function<void()> click);
    // A click of each of the buttons `name(0)` to `name(count - 1)` of the window `Window` runs
    // the window's handler with the button's index.
    template <typename Window>
    void ConnectClicks(const char* name, int count, void (Window::*click)(int)) {
        auto* window = static_cast<Window*>(this);
        for (int index = 0; index < count; ++index) {
            OnClick(Button(name, index), [window, click, index] { (window->*click)(index); });
        }
    }
    // The change rule of a number box, unless the units are being set: the text read strictly
    // goes into `value` in English units (`fromMetric` converts a metric entry) and `rule`
    // follows; a text that is not a number stores 0 and runs `mismatch`.
    void TakeNumber(const QLineEdit& box, double& value,
                    const std::function<double(double)>& fromMetric,
                    const std::function<void()>& rule, const std::function<void()>& mismatch = {});
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool isMetric() const;
    bool menuMetric() const;
    bool ResidentialView() const;
    // Linked to a loads window that is open.
    bool isLinked() const;
    // While a linked design calculates, its lights and the loads window's run once.
    void AnimateCalculateLights();

    // The soil list of the residential view: its texts, the soil's name, and a choice that
    // brings the preset's conductivity and diffusivity.
    void connectSoilList();
    void FillSoilList();
    void ShowSoilTypeName();
    void SOSoilTypeCombo_Click();
    // Conductivity and diffusivity of the stored soil type's preset: a new design in the
    // residential view starts from the soil list.
    void TakeSoilTypePreset();
    // The cooling tower's capacity, range and flow up-downs: each takes the value it shows,
    // the tower's other figures follow, and the labels and up-downs show them all.
    void connectTowerUpDowns();
    void CACondenserCapacityUpDown_Change();
    void CACoolingRangeUpDown_Change();
    void CACoolingTowerFlowRateUpDown_Change();
    void ShowTowerValues();
    // The same after the results were drawn again: the up-downs' least values too.
    void ShowTowerSizes();
    // The antifreeze entry of the fluid page: the fluid list, the concentration box with its
    // up-down, automatic entry by freezing point from the antifreeze table, and the fluid
    // tables button.
    void connectAntifreezeEntry();
    void FLFluidTypeCombo_Click();
    void FLFluidTypeCombo_Change();
    // The fluid of the list's text; water fills its own concentration and properties.
    void TakeFluidOfList();
    void FLFluidTypeCombo_LostFocus();
    void FLAutoEntryCheck_Click();
    void FLFreezePointCombo_Click(int row);
    void FLPercentAntifreezeText_Change();
    void FLPercentAntifreezeText_LostFocus();
    // Applies the antifreeze table to the fluid and freezing point.
    void FillAntifreezeTable();
    void ShowFluidTypeName();
    // The fluid type caption and list, the concentration box and label, and the captions of
    // the properties, the tables button and the automatic entry box.
    void ShowAntifreezeCaptions();
    // The freezing-point list in the given units, showing the design's freezing point.
    void ShowFreezePoint(bool metric);
    // The freezing-point list's five items in the given units, none chosen.
    void FillFreezePointList(bool metric);
    // The specific heat and density boxes in the window's units.
    void ShowSolutionProperties();
    // The concentration box and its up-down show `text`.
    void WritePercent(const QString& text);
    // A reference page of the help folder in a new browser window.
    void ShowReferencePage(const QString& page, bool metricSuffix);
    // An information page ("<page>.htm") of the help folder in a browser window of the given
    // width in twips.
    void ShowInformationPage(const char* page, double widthTwips);
    void connectExtraPowerPage();
    void connectInformationPage();

    // True while a pull puts the loads window's design conditions on the fluid page.
    bool transferringLoads_ = false;
    // Set by a design file's reader when the boxes' rules replaced values it held.
    bool openedWithReplacedValues_ = false;
    // Set when an opened design could not take its zones from its zone file, gone or not
    // readable, or when those zones no longer give the loads its results were sized for: no
    // loads stand behind its results.
    bool openedWithoutZones_ = false;
    // True while the load step fills an opened design's window: a Calculate a control starts
    // then waits for the design to stand whole, when the opening's check runs it.
    bool opening_ = false;

    // Holds `flag` set while it lives: a step asked for again while it runs is not started.
    struct Running {
        bool& flag;
        explicit Running(bool& set) : flag(set) { flag = true; }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
        ~Running() { flag = false; }
    };

private:
    // The end of the load step: Save, Save As and toolbar buttons 3 and 4 on, the cascade
    // place, the units of the Units menu and the tab captions.
    void FinishLoadStep();
    // The design file the window is bound to, and the bytes a save of the design writes there
    // (none where the write fails).
    std::filesystem::path BoundFilePath() const;
    std::optional<std::string> BytesSaveWrites();
    // True when the window is bound to a file that holds what saving would write, or to a file
    // of before, as it opened, and saving would write what it wrote of the design as it opened.
    bool UnchangedSinceSaved();
    // After the load step of an opened design: a file that lacks only the lines this program
    // writes after its kept blocks, which the design opened untouched would add, is noted with
    // what a save would write.
    void NoteFileOfBefore();
    struct FileOfBefore {
        std::filesystem::path path;
        std::string read;
        std::string written;
    };
    std::optional<FileOfBefore> fileOfBefore_;
    int PrintOption() const;
    void Unlink();
    bool ZoneFileFound() const;
    // Restores the link of an opened design. False, with the design unlinked, when the zone file
    // is gone (after a message) or the loads window did not stay open; after a Cancel at the
    // question of the loads window's zones also without a file name, so that the design does
    // not open, and with the window active before it active again.
    bool RestoreLink();
    // Before `loads` shows an opened design's zones in place of a set no design holds: the
    // user saves or gives up that set's unsaved changes, asked in the words of a link. False
    // where the user keeps them (Cancel).
    bool HandOverUnsavedZones(LoadsWindow& loads);
    // An opened design whose results stood the reading of its files: current only where a
    // Calculate of it now would show the results it shows. A mode that Calculate refuses and
    // that was saved without a length shows no length, and the refusal stands; results that
    // would differ, or a check that fails, leave them not current, as saved, after one message
    // that blames the zones only where they changed.
    void SettleOpenedResults();
    // Whether, where the file does not say the sizing's method, a Calculate with the other one
    // would show the results it shows; and the message that names it.
    bool FoundWithOtherMethod();
    QString OtherMethodText() const;
    // A digest of every value of the zones a Calculate would rate with, and of the design
    // conditions the pull takes with them: those of the linked loads window, which a Calculate
    // pulls first, or the design's own; empty while there are none. A file written
    // before the units' load-side flows were kept digested the zones without them
    // (`withLoadSideFlows` false), and is compared so.
    std::string ZonesDigest(bool withLoadSideFlows = true) const;
    // After the load step of an opened design: what its results were found with, as its file
    // kept it or, from a file written before it was kept, as the design opened.
    void KeepResultsAsOpened();
    // An opened design saved before any Calculate: no loads found and not saved current (a
    // Calculate of a design without loads finds none and is current).
    bool OpenedWithoutResults() const;
    // Why an opened design's results are not current: its zones changed since the save (naming
    // the zone file, and the inlets it now brings), the results were saved not current, or they
    // were found with an input the file does not keep.
    QString NotCurrentText() const;
    // The inlets the design takes from its zone file where they are not those it was saved
    // with, each mode with the one saved; empty where they are.
    QString ChangedInletsText() const;
    // The input beyond the file (the view) that differs from the one the results were found
    // with; empty where none does.
    QString ChangedUnkeptInputs(const ResultsFoundWith& found) const;
    // What the Calculate command shows when run on the design as it was opened, with its
    // messages held and nothing pushed into the loads window; the design, its zones, the loads
    // window and every control are put back as they were. Raises what keeping them raises.
    struct CalculateSeen;
    CalculateSeen CalculateHeld();
    // The texts of every label of the window: the results page as shown.
    QStringList ShownLabelTexts() const;

    // Kept so that saving a design opened without its zone file still names that zone file,
    // and the saved design opens as this one did: saying so, its results not current.
    std::optional<DesignLink> linkOfMissingZoneFile_;
    QLineEdit& EfficiencyBox(int i) const;
    void EKWPumpPowerText_Change(int index);
    void EKWPumpPowerText_LostFocus(int index);
    // Stores a derived input power and shows it in box `box`; a power that changed makes the
    // results stale, whether or not the one-decimal text shows the change.
    void TakeInputPower(double& stored, double derived, int box);
    void EKWPumpEfficiencyText_Change(int index);
    void EKWPumpEfficiencyText_LostFocus(int index);
    QColor StaleColour() const;
    void WriteProjectInformationToLoads(LoadsWindow& loads);
    void LightLoadsSignal(LoadsWindow& loads, int own, int theirs, bool on);
    // After the design's close: the linked loads window shows another design linked to it,
    // or else a set of its own, empty.
    void ReleaseLoadsWindow();

    // A key in the design's own flow or inlet box reaches its set at once, a change of the
    // user's where the value differs, and the loads window showing the set shows it.
    void HandTypedConditionsToLoads();
    // The pull's taking of the set's design conditions and of the change of its loads, without
    // its lights.
    void TakeLoadsZones();

    KindConstants constants_;
    QTabWidget* tabs_ = nullptr;
    int16_t counter_ = 0;
    int16_t myID_ = 0;
    bool settingUnits_ = false;
    std::filesystem::path directoryName_;
    QString FileName_;
    bool currentFileCheck_ = false;
    QString linkType_;
    QPointer<QWidget> LoadsHome_;
    std::shared_ptr<modLoads::ZoneSet> zoneSet_ = std::make_shared<modLoads::ZoneSet>();
    // The zones an opened design's file counts while the design does not hold them.
    std::optional<int16_t> zonesCounted_;
    // The loads of the zones as the design last took them: a change since makes its results
    // stale at the next pull.
    std::vector<Zone> zonesTaken_;
    // The set's file name and series as QString, for the accessors that hand out references.
    mutable QString workingZoneFileText_;
    mutable QString activeSeriesText_;
    bool zoneSaveCancelled_ = false;
    ProjectInformation projectInformation_ = NewProjectInformation();
    bool transferRunning_ = false;
    bool activating_ = false;
    std::vector<std::pair<QObject*, std::function<void()>>> leaveRules_;
    QLineEdit* typingIn_ = nullptr;  // the box whose entry rule runs
    std::array<bool, 2> notSized_{};
    // How the results of an opened design stood when it was saved.
    SavedResults savedResults_;
    // The design's inlets as its file held them, before a pull brought the zone file's.
    std::optional<std::array<double, 2>> inletsAsRead_;
    // What the results shown were found with, while they are an opened design's as saved.
    std::optional<ResultsFoundWith> resultsAsSaved_;
    // The inlets of the results as they became the design's (current or refused): an inlet
    // typed since is none they were found with.
    std::optional<std::array<double, 2>> resultsInletTemp_;
    // The method the results were found with: the box may change after their Calculate.
    std::optional<bool> resultsGFunction_;
    // Notes the inlets and the method of the results as they became the design's.
    void NoteResultsFoundWith();
    bool refusalStands_ = false;
    // Set when a Calculate ends without showing results: no loads to size, or stopped by an
    // error.
    bool calculateShowedNothing_ = false;
    // What ShowZonesBeyondUnitCapacity has named; emptied when the zones change.
    struct ZonesBeyondCapacitySaid {
        QString atPress;         // the zones, modes and how, found at the last Calculate press
        QStringList sincePress;  // each zone and mode named since that press
    };
    ZonesBeyondCapacitySaid zonesBeyondCapacitySaid_;
};
