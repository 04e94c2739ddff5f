// The main window as its child windows see it: the MDI area, the window registry, the active
// window, the menu items and units they read and tick, the commands that open the other
// windows, and the links and hand-overs between windows (links()). The main window of app/
// implements it, so that a window never needs to know the main window or another folder's window.
#pragma once

#include <QMainWindow>
#include <QSizeF>
#include <QString>
#include <filesystem>

#include "shell/DesignKind.h"
#include "shell/WindowLinks.h"
#include "shell/WindowRegistry.h"

class ChildWindow;
class DocumentWindow;
class LoadsWindow;
class QAction;
class QMdiArea;

class MainWindow : public QMainWindow {
public:
    using QMainWindow::QMainWindow;

    virtual QMdiArea* mdiArea() const = 0;
    virtual WindowRegistry& registry() = 0;
    virtual const WindowRegistry& registry() const = 0;
    // The links between design and loads windows and the monthly hand-over between windows.
    virtual WindowLinks& links() = 0;

    // The file commands' dialog; a design window created by File Open reads the chosen path.
    struct CommonDialog {
        std::filesystem::path FileName;
    };
    virtual const CommonDialog& MainCommonDialog() const = 0;

    // The active child window (the current one while a dialog has the focus); nullptr for none.
    virtual QWidget* ActiveForm() const = 0;

    // Menu items by their menu names; the windows tick, enable and read them.
    virtual QAction* Metric() const = 0;
    virtual QAction* English() const = 0;
    virtual QAction* mnuResidential() const = 0;
    virtual QAction* mnuFileSave() const = 0;
    virtual QAction* mnuFileSaveAs() const = 0;
    virtual QAction* mnuFilePrint() const = 0;
    virtual QAction* mnuFilePrintSetup() const = 0;
    // The toolbar entry at a position 1-22 (separators and the placeholder included).
    virtual QAction* tbrMainButton(int position) const = 0;

    virtual bool MetricTicked() const = 0;
    virtual bool ResidentialView() const = 0;
    // Ticks Metric or English after a window's unit box.
    virtual void setUnitChecks(bool metric) = 0;
    // Toolbar buttons 3 and 4 and the File items Save, Save As, Print and Print Setup follow
    // the active window: enabled for a design window, disabled for any other.
    virtual void setDocumentCommandsEnabled(bool enabled) = 0;
    // The inner size of the client area in twips (ScaleWidth, ScaleHeight).
    virtual QSizeF ScaleSize() const = 0;
    virtual void HideSplash() = 0;

    // Single-instance windows: focus the open one, or create, register and show it.
    virtual void mnuZoneManage_Click() = 0;
    virtual void mnuAvgBlock_Click() = 0;
    virtual void mnuDiffCalc_Click() = 0;
    virtual void mnuEqvHours_Click() = 0;
    virtual void mnupumpPowerCalc_Click() = 0;
    virtual void Import1_Click(const QString& importFileName, int16_t fileType) = 0;
    // Tables > Soil Properties: the soil reference page in a new browser window.
    virtual void SoilProperties_Click() = 0;
    // File Save of the active design window.
    virtual void mnuFileSave_Click() = 0;

    // The open windows, nullptr where none is open; design windows by registry index.
    virtual LoadsWindow* NewFrmZoneManage() const = 0;
    virtual LoadsWindow* NewFrmAvgBlock() const = 0;
    virtual ChildWindow* NewFrmEqvHoursCalc() const = 0;
    virtual ChildWindow* NewFrmImport1() const = 0;
    virtual DocumentWindow* NewFrmBHDesign(int index) const = 0;
    virtual DocumentWindow* NewFrmHZDesign(int index) const = 0;
    virtual DocumentWindow* NewFrmSWDesign(int index) const = 0;
    virtual DocumentWindow* designWindow(DesignKind kind, int index) const = 0;
    // The design windows the finance import lists: kind 0 borehole, 1 horizontal, 2 surface
    // water. Any other kind, or an index without an open window, gives "" and nullptr.
    virtual QString Get_Design_Module_Caption(int16_t formType, int16_t Index) const = 0;
    virtual DocumentWindow* Get_Design_Module_Form(int16_t formType, int16_t Index) const = 0;

    // A reference page of the program folder's tables folder: text 1100, text 1102, the page
    // name, "Metric" when asked, ".html".
    static QString ReferencePageAddress(const QString& pageName, bool metricSuffix);
};
