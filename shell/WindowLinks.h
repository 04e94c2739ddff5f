// What passes between the child windows: the links between design windows and loads windows, and
// the values the calculators and the monthly loads importer hand to the loads windows. The main
// window owns its one implementation and hands it to the windows through links(), so
// that no window folder needs another's window to reach a linked one.
#pragma once

#include <QString>
#include <cstdint>
#include <string>

class LoadsWindow;
class QWidget;
namespace modLoads {
struct ZoneSet;
}

class WindowLinks {
public:
    // The link options dialog's last choice: 0 average block loads window, 1 zone manager, 100
    // cancelled. 0 at start; kept until the program ends.
    virtual int16_t LinkOption() const = 0;
    virtual void setLinkOption(int16_t value) = 0;
    // The link machinery's Unlink command, which the loads windows' close steps run.
    virtual void mnuUnlink_Click() = 0;
    // After a design window left `loads`: linked to no design, plain caption, lights after the
    // remaining links, cleared project information. Its zones stay. Does nothing while no loads
    // window is open.
    virtual void cleanupLinks(LoadsWindow& loads) = 0;
    // After `set` was read from its zone file (`written` false) or written there: the file
    // as filed and, written, as this program wrote it; the sets of open windows that hold just
    // the changes written there (unsaved, naming that file and writing the very bytes written)
    // are saved with it, and those saved there that the file no longer holds are unsaved
    // again; every loads window showing one of them shows how it stands.
    virtual void ZoneSetFiled(modLoads::ZoneSet& set, bool written) = 0;
    // Before a step that files, compares or hands over a zone set (a save, a question, a link,
    // the exit): each open loads window commits its box in use (LoadsWindow::CommitBoxInUse).
    virtual void CommitBoxesInUse() = 0;
    // The zone question, for every window that asks it: where the set's rule asks
    // (modLoads::AsksAboutZoneSet), the question with the note of a file changed since; Yes
    // writes the set through `saver`'s save (its dialog and checks), or the plain save without
    // one. No window changes what it shows.
    enum class ZoneAnswer { NotAsked, No, Saved, NotSaved, Cancelled };
    virtual ZoneAnswer AskAboutZoneSet(modLoads::ZoneSet& set, bool beforeSaving,
                                       const QString& projectFileName, LoadsWindow* saver,
                                       QWidget* parent) = 0;
    // The question before a save (checkZoneFile): 2 Cancel, 6 Yes, 7 No or nothing asked. A
    // Cancel, or a Yes whose save did not happen (`notSaved`), says that the project file is
    // not saved and marks the save cancelled.
    virtual int16_t CheckZoneSet(modLoads::ZoneSet& set, const QString& projectFileName,
                                 LoadsWindow* saver, QWidget* parent, bool& notSaved) = 0;
    // The same, true where the set stays unsaved: Cancel, or a Yes whose save did not happen.
    bool KeepsZoneSet(modLoads::ZoneSet& set, const QString& projectFileName, LoadsWindow* saver,
                      QWidget* parent) {
        return Kept(AskAboutZoneSet(set, false, projectFileName, saver, parent));
    }
    // The same before a link puts another set in the place of `set`, asked in the words of a
    // save ("... save the modified zone file first?") and with no word of a project file: the
    // user asked for no save of one.
    bool KeepsZoneSetAtLink(modLoads::ZoneSet& set, const QString& projectFileName,
                            LoadsWindow* saver, QWidget* parent) {
        return Kept(AskAboutZoneSet(set, true, projectFileName, saver, parent));
    }
    // Before `loads` closes: the zone question of each design linked to it, and of the set of
    // its own where it shows one. False when the user cancelled: every link stays.
    virtual bool ReleaseLinkedDesigns(LoadsWindow& loads) = 0;
    // After a key in a design condition box of `loads`, or a zone file read into the set it
    // shows: the design whose set it is takes the conditions into its own boxes at once.
    virtual void ZoneConditionsChanged(LoadsWindow& loads) = 0;
    // A loads window's unit switch reaching the borehole or surface-water window at a registry
    // index (1-50): that window takes the loads window's units when the loads window is linked
    // to it (LoadsWindow::linkedDesign).
    virtual void LinkedBHSetMetric(int16_t index, LoadsWindow& loads) = 0;
    virtual void LinkedSWSetMetric(int16_t index, LoadsWindow& loads) = 0;

    // The equivalent hours calculator leaves the part-load factor of its peak month at index 0
    // for the loads windows' transfer; index 1 is kept as well. Another index raises 9.
    virtual double transferPLFm(int16_t index) const = 0;
    virtual void setTransferPLFm(int16_t index, double value) = 0;
    // The last choice of the transfer options dialog: the index of its checked option, or 100
    // after Cancel; closing the dialog otherwise keeps the value.
    virtual int16_t TransferOption() const = 0;
    virtual void setTransferOption(int16_t value) = 0;
    // The monthly loads importer leaves the load factor of each mode's peak month here (0
    // cooling, 1 heating) for the loads windows' transfer; it is current after every redraw.
    virtual double import1TransferPLFm(int mode) const = 0;
    virtual void setImport1TransferPLFm(int mode, double value) = 0;
    // Fills the open importer from the loads engine's monthly buffers and shows its cooling
    // table; the loads window is not used. Without an open importer nothing happens.
    virtual void TransferValuesToImport1(LoadsWindow& loads) = 0;
    // Hands one mode (0 cooling, 1 heating) of the open importer to the open equivalent hours
    // calculator and runs its Calculate; without both windows nothing happens.
    virtual void TransferValuesFromImport1ToCalc(int16_t mode) = 0;
    // Into the selected zones of a loads window, each shown again; true when a zone was written.
    // From the calculator: its full load (kBtu/h) in the peak period of mode TransferOption, its
    // hours, a seven-day week and the other periods from its part-load factor (transferPLFm(0)).
    virtual bool TransferEqvHourCalcValues(LoadsWindow& window) = 0;
    // From the importer: its monthly totals and peaks, largest peak, hours and peak-month factor,
    // both modes; the factor is kept as limited.
    virtual bool TransferValuesFromImport1ToLoadsModule(LoadsWindow& window) = 0;

protected:
    ~WindowLinks() = default;

private:
    static bool Kept(ZoneAnswer answer) {
        return answer == ZoneAnswer::NotSaved || answer == ZoneAnswer::Cancelled;
    }
};
