// The main window: the MDI frame every child window lives in, its menus and toolbar, the window
// registry, and the commands that open, save and print design windows, open the single-instance
// windows and switch units, view and toolbar.
//
// Start-up gives every menu item and tool tip its resource text and shows the splash; without a
// resource library every text reads "Error : No Local Data" and the program starts in Metric
// units. Window-opening commands report only out of memory. Closing asks every child in turn and
// stops at the first one that cancels.
#pragma once

#include <QPointer>
#include <QSizeF>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "app/WindowKinds.h"
#include "calc/frmEqvHoursCalc.h"
#include "design/borehole/frmBHDesign.h"
#include "design/horizontal/frmHZDesign.h"
#include "design/surfacewater/frmSWDesign.h"
#include "links/WindowHandOver.h"
#include "loads/frmAvgBlock.h"
#include "loads/frmZoneManage.h"
#include "loads/link/frmImport1.h"
#include "shell/DesignKind.h"
#include "shell/MainWindow.h"
#include "shell/WindowRegistry.h"

class BrowserHelpViewer;
class ChildWindow;
class DesignWindow;
class DocumentWindow;
class LoadsWindow;
class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;
class frmConductivity;
class frmDiffusivityCalc;
class frmFinance;
class frmHPEdit;
class frmPumpPowerCalc;
class frmSplash;

class Korvane : public MainWindow {
    Q_OBJECT

public:
    static constexpr int kToolbarPositions = 22;

    explicit Korvane(QWidget* parent = nullptr);
    ~Korvane() override;

    QMdiArea* mdiArea() const override { return mdiArea_; }
    WindowRegistry& registry() override { return registry_; }
    const WindowRegistry& registry() const override { return registry_; }
    WindowLinks& links() override { return links_; }

    const CommonDialog& MainCommonDialog() const override { return MainCommonDialog_; }
    // The compiled help file the Help command opens.
    const std::filesystem::path& HelpFile() const { return HelpFile_; }

    // The active child window (the current one while a dialog has the focus); nullptr for none.
    QWidget* ActiveForm() const override;
    // The active child when it is a design window.
    DocumentWindow* ActiveDocument() const;
    // Runs the active child's activation step again, as when it becomes active after a dialog.
    void ActivateCurrentChild();

    // Menu items by their menu names; the windows tick, enable and read them.
    QAction* menuItem(const QString& name) const;
    QAction* Metric() const override { return Metric_; }
    QAction* English() const override { return English_; }
    QAction* mnuCommercial() const { return mnuCommercial_; }
    QAction* mnuResidential() const override { return mnuResidential_; }
    QAction* mnuShowToolbar() const { return mnuShowToolbar_; }
    QAction* mnuFileSave() const override { return mnuFileSave_; }
    QAction* mnuFileSaveAs() const override { return mnuFileSaveAs_; }
    QAction* mnuFilePrint() const override { return mnuFilePrint_; }
    QAction* mnuFilePrintSetup() const override { return mnuFilePrintSetup_; }
    QToolBar* tbrMain() const { return tbrMain_; }
    // The toolbar entry at a position 1-22 (separators and the placeholder included).
    QAction* tbrMainButton(int position) const override;

    bool MetricTicked() const override;
    bool ResidentialView() const override;
    // Ticks Metric or English after a window's unit box.
    void setUnitChecks(bool metric) override;
    // Toolbar buttons 3 and 4 and the File items Save, Save As, Print and Print Setup follow
    // the active window: enabled for a design window, disabled for any other.
    void setDocumentCommandsEnabled(bool enabled) override;
    // The inner size of the client area in twips (ScaleWidth, ScaleHeight).
    QSizeF ScaleSize() const override;

    void MDIForm_Resize();
    void mnuFileExit_Click();
    void HideSplash() override;
    frmSplash* splash() const;

    // Single-instance windows: focus the open one, or create, register and show it.
    void mnuZoneManage_Click() override;
    void mnuAvgBlock_Click() override;
    void mnuDiffCalc_Click() override;
    void mnuEqvHours_Click() override;
    void mnupumpPowerCalc_Click() override;
    void Import1_Click(const QString& importFileName, int16_t fileType) override;

    frmZoneManage* NewFrmZoneManage() const override;
    frmAvgBlock* NewFrmAvgBlock() const override;
    frmConductivity* NewFrmThermalConductivity() const;
    frmHPEdit* NewFrmHPEdit() const;
    frmFinance* NewFrmFinance() const;
    frmDiffusivityCalc* NewFrmDiffusivityCalc() const;
    frmEqvHoursCalc* NewFrmEqvHoursCalc() const override;
    frmPumpPowerCalc* NewFrmPumpPowerCalc() const;
    frmImport1* NewFrmImport1() const override;

    // Design windows by registry index; nullptr for a slot without an open window.
    frmBHDesign* NewFrmBHDesign(int index) const override;
    frmHZDesign* NewFrmHZDesign(int index) const override;
    frmSWDesign* NewFrmSWDesign(int index) const override;
    DesignWindow* designWindow(DesignKind kind, int index) const override;

    // File Save and Save As of the active design window; saveCancelled tells whether it
    // happened.
    void mnuFileSave_Click() override;
    void mnuFileSaveAs_Click();

    void Metric_Click();
    void English_Click();

    // Tables > Soil Properties: the soil reference page in a new browser window. The
    // diffusivity calculator's, the design windows' and the conductivity window's soil buttons
    // run it too.
    void SoilProperties_Click() override;

    // The design windows the finance import lists: kind 0 borehole, 1 horizontal, 2 surface
    // water. Any other kind, or an index without an open window, gives "" and nullptr.
    QString Get_Design_Module_Caption(int16_t formType, int16_t Index) const override;
    DocumentWindow* Get_Design_Module_Form(int16_t formType, int16_t Index) const override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Handler = void (Korvane::*)();

    // Start-up.
    void Form_Load();
    void createMenus();
    void createToolbar();
    void connectCommands();
    void connectSwitch(QAction* item, Handler handler);
    void setMenuCaptions();
    void setToolTips();

    // Design windows.
    void NewBorehole_Click();
    void NewHorizontal_Click();
    void NewSurfaceWater_Click();
    DocumentWindow* NewDesignWindow(DesignKind kind);
    DesignWindow* createDesignWindow(DesignKind kind);
    int nextDesignIndex(DesignKind kind);
    // False when the window was to show a file its load step could not read: it is not shown.
    bool openDesignWindow(DesignWindow& window, int n);
    // Takes a window that was never shown off the registry and deletes it.
    void discardUnshownWindow(DesignWindow& window, int n);
    void releaseClosedDesignWindows(const std::array<int, 3>& highestOpen);

    // Single-instance windows.
    bool AnyChildWindowOpen() const;
    void EditAdd_Click();
    void mnuFinance_Click();
    void mnuThermalConductivity_Click();
    void mnuMonthlyLoadsImport_Click();
    // Focuses the open window of a kind, or creates, registers and shows it; `handOver` gives
    // the window what the command brings, before it is shown or focused.
    void openSingleInstance(SingleWindow kind,
                            const std::function<void(ChildWindow&)>& handOver = {});
    void showSingleInstance(const SingleWindowKind& kind, ChildWindow& window,
                            const std::function<void(ChildWindow&)>& handOver);
    template <typename Window>
    Window* singleInstance(SingleWindow kind) const {
        return static_cast<Window*>(singleWindows_[static_cast<size_t>(kind)].data());
    }

    // Files and printing.
    void mnuFileOpen_Click();
    void mnuFilePrint_Click();
    void mnuFilePrintSetup_Click();
    int16_t askAboutLoads(DocumentWindow& window);
    bool isOpenInAnyWindow(const std::filesystem::path& path,
                           const std::filesystem::path& except = {}) const;
    void bindToFile(DocumentWindow& window, const std::filesystem::path& path);

    // Toolbar and switches.
    void tbrMain_ButtonClick(QAction* button);
    void mnuCommercial_Click();
    void mnuResidential_Click();
    void mnuShowToolbar_Click();
    void setResidentialView(bool residential);
    void mnuLink_Click();
    void mnuUnlink_Click();

    // Tables and Help menus.
    void FluidProperties_Click();
    void PipeProperties_Click();
    void Conversions_Click();
    void openBrowser(const QString& address);
    void mnuWebResources_Click();
    void mnuHelp_Click();
    void mnuAbout_Click();
    void mnuCheckForUpdates_Click();
    void fillWindowMenu();

    void onSubWindowActivated(QMdiSubWindow* window);
    void runActivation(QMdiSubWindow* window);

    QMdiArea* mdiArea_;
    WindowRegistry registry_;
    CommonDialog MainCommonDialog_;
    std::filesystem::path HelpFile_;

    QMenu* windowMenu_ = nullptr;
    QAction* Metric_ = nullptr;
    QAction* English_ = nullptr;
    QAction* mnuCommercial_ = nullptr;
    QAction* mnuResidential_ = nullptr;
    QAction* mnuShowToolbar_ = nullptr;
    QAction* mnuFileSave_ = nullptr;
    QAction* mnuFileSaveAs_ = nullptr;
    QAction* mnuFilePrint_ = nullptr;
    QAction* mnuFilePrintSetup_ = nullptr;
    QToolBar* tbrMain_ = nullptr;
    std::array<QAction*, kToolbarPositions + 1> tbrButtons_{};  // slot 0 unused

    QPointer<frmSplash> splash_;
    QPointer<QMdiSubWindow> lastActivated_;
    std::array<std::vector<QPointer<DesignWindow>>, 3> designWindows_;
    std::array<QPointer<ChildWindow>, kSingleWindowCount> singleWindows_;
    WindowHandOver links_{*this};
    // Shows the help pages for the help wrapper while the main window lives.
    std::unique_ptr<BrowserHelpViewer> helpViewer_;
};
