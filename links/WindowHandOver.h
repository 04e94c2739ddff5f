// The links between design windows and loads windows, and the monthly hand-over between the loads
// windows, the monthly loads importer and the equivalent full-load hours calculator. The main
// window owns the one instance and hands it to its windows as their WindowLinks.
//
// None of the link commands shows a message: nothing to link or unlink simply does nothing. A
// source window that is not open transfers nothing. Hours beyond the whole-hour field raise
// overflow (6) from the zone, after its block loads were written. All values in English units.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "shell/DesignKind.h"
#include "shell/WindowLinks.h"

class DesignWindow;
class MainWindow;

class WindowHandOver final : public WindowLinks {
public:
    explicit WindowHandOver(MainWindow& main);

    int16_t LinkOption() const override { return LinkOption_; }
    void setLinkOption(int16_t value) override { LinkOption_ = value; }
    // The main window's Link command: links the active design window, or the one unlinked
    // design window to the active loads window.
    void mnuLink_Click();
    void mnuUnlink_Click() override;
    void cleanupLinks(LoadsWindow& loads) override;
    void CommitBoxesInUse() override;
    void ZoneSetFiled(modLoads::ZoneSet& set, bool written) override;
    ZoneAnswer AskAboutZoneSet(modLoads::ZoneSet& set, bool beforeSaving,
                               const QString& projectFileName, LoadsWindow* saver,
                               QWidget* parent) override;
    int16_t CheckZoneSet(modLoads::ZoneSet& set, const QString& projectFileName,
                         LoadsWindow* saver, QWidget* parent, bool& notSaved) override;
    bool ReleaseLinkedDesigns(LoadsWindow& loads) override;
    void ZoneConditionsChanged(LoadsWindow& loads) override;
    void LinkedBHSetMetric(int16_t index, LoadsWindow& loads) override;
    void LinkedSWSetMetric(int16_t index, LoadsWindow& loads) override;

    double transferPLFm(int16_t index) const override;
    void setTransferPLFm(int16_t index, double value) override;
    int16_t TransferOption() const override { return TransferOption_; }
    void setTransferOption(int16_t value) override { TransferOption_ = value; }
    double import1TransferPLFm(int mode) const override { return import1TransferPLFm_.at(mode); }
    void setImport1TransferPLFm(int mode, double value) override {
        import1TransferPLFm_.at(mode) = value;
    }
    void TransferValuesToImport1(LoadsWindow& loads) override;
    void TransferValuesFromImport1ToCalc(int16_t mode) override;
    bool TransferEqvHourCalcValues(LoadsWindow& window) override;
    bool TransferValuesFromImport1ToLoadsModule(LoadsWindow& window) override;

private:
    DesignWindow* designWindow(DesignKind kind, int index) const;
    LoadsWindow* loadsWindow(bool zoneManager) const;
    // The link command's two cases: a design window links itself, or the one unlinked design
    // window is linked to the active loads window.
    void linkDesignWindow(DesignWindow& design);
    void linkFromLoadsWindow(LoadsWindow& loads);
    // A design linked to `loads` takes a copy of the set shown there, with its changes and its
    // filing, and the loads window shows the design's set; a design holding zones keeps its own
    // where the window shows none, and every design its own where the window shows no set (its
    // designs left it). False where the design's own set stays, unsaved, after its
    // question (Cancel): the design is not linked.
    bool linkTo(DesignWindow& design, LoadsWindow& loads, const QString& linkType);
    // The question about the design's own set before a link puts a copy of the set shown in
    // `loads` in its place, asked with `loads` showing the design's set under its name. True
    // where the design keeps its set, unsaved (Cancel, or a Yes whose save did not happen).
    bool keepsOwnZoneSetAtLink(DesignWindow& design, LoadsWindow& loads);
    // Every open design window.
    std::vector<DesignWindow*> openDesigns() const;
    // Every zone set open: each design's, and the set each loads window shows.
    std::vector<modLoads::ZoneSet*> openZoneSets() const;
    // The loads window of the design whose set is `set`, linked to it, shows that set.
    void showAskedSet(const modLoads::ZoneSet& set);
    // Ends one design window's link; the kind's unlink operations run it.
    void unlinkDesign(DesignWindow* design);
    void linkedSetMetric(DesignWindow* design, LoadsWindow& loads);

    MainWindow& main_;
    std::array<double, 2> transferPLFm_{};
    int16_t TransferOption_ = 0;
    int16_t LinkOption_ = 0;
    std::array<double, 2> import1TransferPLFm_{};
};
