// The finance window: a single-instance child window of the main window that compares the
// life-cycle cost of a geothermal system, with its optional hybrid component, with up to five
// conventional systems. It owns one finance model for its whole life and shows the cost
// engine's texts in its named controls.
//
// Input boxes store into the model as the user types, each under the rule that the files'
// readers apply too (FinanceFieldRules.h); code that fills a box never changes the model, and
// neither does a visit to a box or a list without a key or a choice. A box handler that fails
// ends without a message and keeps what it stored before the failure.
// Calculate, Print, Save and Open say why they fail; a failed open leaves the model as it was,
// a failed Calculate the results it had, shown as not current.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "shell/ChildWindow.h"
#include "shell/ProjectInformation.h"
#include "finance/FinanceModel.h"
#include "finance/FinanceProjectFile.h"
#include "finance/FinanceViews.h"
#include "runtime/FieldRule.h"
#include "runtime/RunTimeError.h"

class DocumentWindow;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace platform {
class TypedUpDown;
}

class frmFinance : public ChildWindow {
    Q_OBJECT

public:
    explicit frmFinance(MainWindow& main);

    void Form_Load() override;
    void Form_Activate() override;

    // The model; the finance reports read it by member name.
    finance::FinanceModel& model() { return model_; }
    const finance::FinanceModel& model() const { return model_; }
    int16_t FIPrintOption() const { return model_.FIPrintOption; }
    void setFIPrintOption(int16_t value) { model_.FIPrintOption = value; }
    bool metric() const;

    // The print command's report, after it calculated: the reports set it
    // (reports::InstallPrintCommands); empty, the command prints nothing.
    static std::function<void(MainWindow&, frmFinance&)> ReportPrinter;

    // The commands of the button bar and the Results tab.
    void FISaveCommand_Click();
    void FIOpenCommand_Click();
    void FIPrintCommand_Click();
    void btnFinanceImport_Click();
    void CACalculateCommand_Click();
    // Takes the values of a chosen design window into the model, then recalculates and shows
    // them; a member the window lacks ends it quietly with the values taken so far.
    void ImportDesign(DocumentWindow& design);
    // Asks to save unsaved changes before the window closes: -1 keeps it open, 0 lets it go.
    int16_t PromptSaveFinanceProject();

protected:
    void Form_Unload(bool& cancel) override;
    void MetricCheck_Click() override;
    Qt::WindowFlags subWindowFlags() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using BoxHandler = void (frmFinance::*)(int index);

    // Layout (frmFinanceLayout.cpp, frmFinancePages.cpp).
    void LayOut();
    void LayOutTabs();
    void LayOutResultsPage(QWidget& page);
    void LayOutGeothermalPage(QWidget& page);
    void LayOutConventionalPage(QWidget& page);
    void LayOutUtilitiesPage(QWidget& page);
    void LayOutOtherCostsPage(QWidget& page);
    void LayOutIncentivesPage(QWidget& page);
    void DressControls();
    void ConnectControls();
    void BindBox(const char* name, int index, BoxHandler change, BoxHandler leave);

    // Controls by name; run-time error 438 when there is none.
    QLabel& Label(const char* name, int index = -1) const;
    QLineEdit& Box(const char* name, int index = -1) const;
    QComboBox& Combo(const char* name, int index = -1) const;
    QRadioButton& optImport(int index) const;
    platform::TypedUpDown& updCurrentSystem(int index) const;
    QPushButton& FISaveCommand() const;
    QPushButton& CACalculateCommand() const;
    QTabWidget& sstFinance1() const;

    // Filling controls from code: no Change handler runs.
    void WriteBox(QLineEdit& box, const QString& text);
    void WriteBox(QLineEdit& box, double value, std::string_view pattern);
    void SetLabel(const char* name, int index, const QString& text);
    void SetLabel(const char* name, int index, int32_t textId, const char* suffix = "");
    static void SetComboText(QComboBox& combo, const QString& text);
    static void FillCombo(QComboBox& combo, const QStringList& items, const QString& text);
    static QString Text(int32_t id);
    static std::string Std(int32_t id);
    using QWidget::metric;  // the paint-device query keeps its name beside the unit system's
    void MarkChanged();  // the unsaved-changes flag: FISaveCommand enabled

    // What a box's text reads as.
    enum class Entry { kNumber, kTypeMismatch, kFailed };
    static Entry ReadNumber(const QLineEdit& box, double& number);
    // The number a count's text reads as: none for a text that is no number, an infinity for a
    // number past any double.
    static std::optional<double> CountNumber(const QLineEdit& box);
    // Stores the box's number through `convert`; a result that breaks `rule` is replaced as the
    // rule says and shown in `pattern` once the user leaves the box. True when a number was stored;
    // a text that is not one stores `onMismatch`, any other failure stores nothing.
    bool StoreNumber(QLineEdit& box, double& member, const std::function<double(double)>& convert,
                     const runtime::FieldRule& rule, std::string_view pattern, double onMismatch);
    // The same for a 16-bit count (platform::TypedCount): a number past 16 bits keeps the count
    // from before the typing, and a count its text does not read as shows once the box is left.
    bool StoreWhole(QLineEdit& box, int16_t& member, const runtime::FieldRule& rule,
                    std::string_view pattern, int16_t onMismatch);
    // A value a rule replaced, in `pattern`: shown once the user leaves the box.
    void ShowWhenLeft(QLineEdit& box, double value, std::string_view pattern);
    // Shows a stored 0 in the box's pattern, so an emptied entry reads as zero.
    void ShowZero(QLineEdit& box, double stored, std::string_view pattern);

    // Engine steps with their display. A step out of scale shows nothing and marks the
    // results not current.
    bool CalculateStep(const std::function<void()>& steps);
    void CalcGeoPumpInputPower(int mode, bool recalculate = true);
    void CalcAndShowGeoEnergy();
    void CalcAndShowAltEnergy();
    void ShowAltAmounts();
    void RecalculateAlternate();
    void ShowGeoAmounts();
    void ShowResultsView();
    // Calculates and shows every result; false, after saying why, when it could not.
    bool CalculateAll();
    void ShowCalculationFailure(const runtime::RunTimeError& error);
    // After a user's calculation or an import: names the units carrying a load whose
    // efficiency of 0 counted no energy, once for each change of that list.
    void ShowZeroEfficiencies();

    // Window steps (frmFinance.cpp).
    void sstFinance1_Click(int previousTab);
    void ShowResultsStale();  // the Calculate button in the colour of results not current
    void ShowAllPages();

    // Results tab (frmFinanceResults.cpp).
    void SetResultsCaptions();
    void ShowResultsValues();
    void SetLifecycleHeading();
    void updCurrentSystem_Change(int index);
    // Keys typed into a selector choose the system they count, as the count boxes read their
    // keys; a count past the systems keeps the system from before the typing. Once left, the
    // selector holds the system shown.
    void updCurrentSystem_Typed(int index);
    void updCurrentSystem_LostFocus(int index);
    void ShowAlternateSystem(int index, int system);

    // Geothermal tab display, import choice and hybrid fuels (frmFinanceGeothermal.cpp).
    void SetGeothermalCaptions();
    void ShowGeothermalValues();
    void optImport_Click(int index);
    void SelectImportOption(int index, bool selected);
    void FillHybridFuelChoices(int mode);
    void cbxHybridEquipmentType_Click(int mode);
    void cbxHybridFuelType_Click(int mode);

    // Geothermal and hybrid input boxes (frmFinanceGeoInputs.cpp).
    void txtYears_Change(int);
    void txtYears_LostFocus(int);
    void txtGeoEqvFullLoadHours_Change(int mode);
    void txtGeoEqvFullLoadHours_LostFocus(int mode);
    void txtGeoInstalledCapacity_Change(int mode);
    void txtGeoInstalledCapacity_LostFocus(int mode);
    void txtGeoSeasonalEfficiency_Change(int mode);
    void txtGeoSeasonalEfficiency_LostFocus(int mode);
    void txtGeoCirculationPumpPower_Change(int mode);
    void txtGeoCirculationPumpPower_LostFocus(int mode);
    void txtGeoCirculationPumpMotorEfficiency_Change(int mode);
    void txtGeoCirculationPumpMotorEfficiency_LostFocus(int mode);
    void txtGeoAdditionalPower_Change(int mode);
    void txtGeoAdditionalPower_LostFocus(int mode);
    void txtGeoInstallationArea_Change(int mode);
    void txtGeoInstallationArea_LostFocus(int mode);
    void txtHybridEqvFullLoadHours_Change(int mode);
    void txtHybridEqvFullLoadHours_LostFocus(int mode);
    void txtHybridInstalledCapacity_Change(int mode);
    void txtHybridInstalledCapacity_LostFocus(int mode);
    void txtHybridUnitEfficiency_Change(int mode);
    void txtHybridUnitEfficiency_LostFocus(int mode);
    void txtHybridAdditionalPower_Change(int mode);
    void txtHybridAdditionalPower_LostFocus(int mode);
    void txtHybridInstallationArea_Change(int mode);
    void txtHybridInstallationArea_LostFocus(int mode);
    void txtHybridWaterUsage_Change(int mode);
    void txtHybridWaterUsage_LostFocus(int mode);
    void CopyHoursToAlternates(int mode);
    // The geothermal or hybrid capacity typed in `box`, with every alternate's capacity at the sum
    // of the two.
    void StoreCapacity(QLineEdit& box, double& member, int mode);
    void SumCapacityIntoAlternates(int mode);
    void ShowAltCapacity(int mode);
    // A design's analysis period as the finance window takes it: whole years, 1 to 999.
    static int16_t AnalysisYears(double years);

    // Conventional tab (frmFinanceConventional.cpp, frmFinanceAltInputs.cpp).
    void SetConventionalCaptions();
    void ShowConventionalValues();
    void ShowHeatingEfficiency();
    void FillAltFuelChoices(int mode);
    void cbxAltEquipmentType_Click(int mode);
    void cbxAltFuelType_Click(int mode);
    finance::SystemDetails& currentSystem();
    void txtAltInstalledCapacity_Change(int mode);
    void txtAltUnitEfficiency_Change(int mode);
    void txtAltAdditionalPower_Change(int mode);
    void txtAltInstallationArea_Change(int mode);
    void txtAltWaterUsage_Change(int mode);
    void txtAltInstalledCapacity_LostFocus(int mode);
    void txtAltUnitEfficiency_LostFocus(int mode);
    void txtAltAdditionalPower_LostFocus(int mode);
    void txtAltInstallationArea_LostFocus(int mode);
    void txtAltWaterUsage_LostFocus(int mode);
    void LeaveAltBox(int mode, const char* name, double stored, std::string_view pattern,
                     bool testsSettingValues);

    // Utilities tab (frmFinanceUtilities.cpp).
    void SetUtilitiesCaptions();
    void ShowUtilitiesValues();
    void cbxEnergyInflationRate_Click(int);
    void txtSummerRate_Change(int source);
    void txtWinterRate_Change(int source);
    void txtSummerRate_LostFocus(int source);
    void txtWinterRate_LostFocus(int source);
    void txtInflationRate_Change(int index);
    void txtInflationRate_LostFocus(int index);
    void RateChange(int source, int season, QLineEdit& box);
    void RateLostFocus(int source, int season, QLineEdit& box);

    // Other Costs and Incentives tabs (frmFinanceOtherCosts.cpp).
    void SetOtherCostsCaptions();
    void ShowOtherCostsValues();
    void SelectCostSystemFromText();
    void cbxSystemMaintenanceType_Click(int);
    void cbxMaintenanceFuelType_Click(int);
    void txtEmissions_Change(int index);
    void txtEmissions_LostFocus(int index);
    void txtMechanicalRoom_Change(int index);
    void txtMechanicalRoom_LostFocus(int index);
    void txtEquipmentCosts_Change(int index);
    void txtEquipmentCosts_LostFocus(int index);
    double& EquipmentCost(int index);
    void SetIncentivesCaptions();
    void txtTaxCredit_Change(int index);
    void txtTaxCredit_LostFocus(int index);

    // Project file, save prompt (frmFinanceFiles.cpp).
    bool SaveProject();
    void saveINIFile();
    void SetWorkingFile(const std::filesystem::path& path);
    finance::ImportOptions CurrentImportOptions() const;
    void ApplyImportOptions(const finance::ImportOptions& options);

    // Import from a design window (frmFinanceDesignImport.cpp).
    struct DesignValues {
        QString base;  // of the caption and the suggested file name
        int16_t years = 0;
        finance::SystemDetails geo;
        finance::SystemDetails hybrid;
        ProjectInformation project;
    };
    DesignValues TakeDesignValues(DocumentWindow& design) const;
    void ApplyDesignValues(const DesignValues& taken);
    void RedisplayAfterImport();

    finance::FinanceModel model_;
    finance::GeothermalAmountsView geoView_;
    finance::ConventionalAmountsView altView_;
    finance::ResultsView resultsView_;
    bool settingValues = false;
    QString zeroEfficienciesShown_;  // the last list ShowZeroEfficiencies named
    int shownTab_ = 0;
    QHash<QObject*, std::pair<BoxHandler, int>> leaveHandlers_;
};
