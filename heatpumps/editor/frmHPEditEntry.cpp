// The Pump Information frame: entering a new manufacturer with its first series, a new series
// of a manufacturer of the catalogue, or editing the open series' records. Each accepted entry
// reads, creates or rewrites the series file and then rewrites the catalogue index.
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include "shell/modResource.h"
#include "heatpumps/IndexedMember.h"
#include "heatpumps/ModPumpsIO.h"
#include "heatpumps/PumpSeriesFile.h"
#include "heatpumps/editor/frmHPEdit.h"
#include "platform/Dialogs.h"
#include "platform/VbColor.h"

namespace {

constexpr int kChooseManufacturerRow = 4107;  // "Select Manufacturer or 'New Manufacturer'"
constexpr int kNewManufacturerRow = 4108;     // "-- New Manufacturer --"
constexpr int kProceedCaption = 4119;         // "Proceed"
constexpr int kReturnCaption = 2868;          // "Return"

// List rows carry a leading space, so a maker named "ABC" appears as " ABC". A comparison with a
// combo box's text, or a search for a row, must build its text through Row() or it will not match.
QString Row(const QString& text) { return QStringLiteral(" ") + text; }
QString Row(int32_t id) { return Row(modResource::ResourceQText(id)); }
QString Row(const std::string& name) { return Row(QString::fromStdString(name)); }

using Info = heatpumps::PumpManufacturerInfo;
// The manufacturer boxes 0 to 4 in order.
constexpr std::string Info::*kAddressFields[] = {&Info::mfgName, &Info::addressLine1,
                                                 &Info::addressLine2, &Info::country, &Info::phone};

// With DateOf() and QDateOf() a date passes between the date box and the series record unchanged.
// QDate gives its month and day as int, while the chrono types take unsigned.
runtime::Date DateOf(const QDate& date) {
    return runtime::Date{std::chrono::year{date.year()},
                         std::chrono::month{static_cast<unsigned>(date.month())},
                         std::chrono::day{static_cast<unsigned>(date.day())}};
}

// The month and day go through unsigned first, because the chrono types convert explicitly to
// unsigned and not straight to int.
QDate QDateOf(const runtime::Date& date) {
    return QDate(static_cast<int>(date.year()),
                 static_cast<int>(static_cast<unsigned>(date.month())),
                 static_cast<int>(static_cast<unsigned>(date.day())));
}

}  // namespace

// Collects the boxes as typed, without checking or trimming them; ProceedCommand_Click() passes
// the result to RefusedEntry() before anything is changed.
hpeditor::SeriesEntry frmHPEdit::typedEntry() const {
    hpeditor::SeriesEntry entry;
    for (int k = 0; k <= 4; ++k) {
        // Box k goes to the k-th field of kAddressFields: box 0 is the manufacturer's name and box
        // 4 the phone. The same table fills the boxes, so reading and showing cannot fall out of
        // step.
        entry.mfgInfo.*kAddressFields[k] =
            control<QLineEdit>(QStringLiteral("ManufacturerAddressText"), k).text().toStdString();
    }
    entry.seriesInfo.seriesName =
        control<QLineEdit>(QStringLiteral("SeriesInfoText"), 0).text().toStdString();
    entry.seriesInfo.FileName =
        control<QLineEdit>(QStringLiteral("SeriesInfoText"), 1).text().toStdString();
    entry.seriesInfo.currentDate =
        DateOf(control<QDateEdit>(QStringLiteral("SeriesInfoDTPicker")).date());
    return entry;
}

// Locked boxes are read-only rather than disabled, so their text can still be selected and copied.
// The button colour and the missing frame make them look like plain labels.
void frmHPEdit::setManufacturerBoxesEditable(bool editable) {
    for (int k = 0; k <= 4; ++k) {
        auto& box = control<QLineEdit>(QStringLiteral("ManufacturerAddressText"), k);
        QPalette palette = box.palette();
        palette.setColor(QPalette::Base, editable ? platform::VbColor(0xFFFFFF)
                                                  : QPalette().color(QPalette::Button));
        box.setPalette(palette);
        box.setFrame(editable);
        box.setReadOnly(!editable);
    }
}

// Sets up the entry frame for the chosen row and records what Proceed will do with it:
// seriesEntryMode_ selects the kind of entry, and selectedMfg_ the manufacturer a new series goes
// to.
void frmHPEdit::SelectMfgCombo_Click() {
    const QString text = control<QComboBox>(QStringLiteral("SelectMfgCombo")).currentText();
    auto& inside = control<QWidget>(QStringLiteral("InsidePumpInfoPicture"));
    auto clearSeriesFields = [this] {
        for (int k = 0; k <= 1; ++k)
            control<QLineEdit>(QStringLiteral("SeriesInfoText"), k).clear();
        control<QDateEdit>(QStringLiteral("SeriesInfoDTPicker")).setDate(QDate::currentDate());
    };
    // The prompt row is no choice: the boxes are hidden and the entry mode is left as it was.
    if (text == Row(kChooseManufacturerRow)) {
        inside.setVisible(false);
    } else if (text == Row(kNewManufacturerRow)) {
        setManufacturerBoxesEditable(true);
        for (int k = 0; k <= 4; ++k) {
            control<QLineEdit>(QStringLiteral("ManufacturerAddressText"), k).clear();
        }
        clearSeriesFields();
        inside.setVisible(true);
        control<QLineEdit>(QStringLiteral("ManufacturerAddressText"), 0).setFocus();
        existingMfgSelected_ = false;
        seriesEntryMode_ = hpeditor::kNewManufacturer;
    } else {
        for (int j = 0; j < hpeditor::ManufacturerCount(state_); ++j) {
            const heatpumps::PumpList& maker = state_.mfgList[static_cast<std::size_t>(j)];
            // Both sides carry the leading space. The first manufacturer with this name is taken,
            // as the loop ends at the first match.
            if (Row(maker.mfgInfo.mfgName) != text) continue;
            selectedMfg_ = static_cast<int16_t>(j);
            existingMfgSelected_ = true;
            seriesEntryMode_ = hpeditor::kNewSeries;
            // The count is tested first because seriesInfo(0) needs at least one series. A missing
            // file does not stop the new entry: the flag is lowered again and the boxes are filled
            // as usual.
            if (maker.seriesCount >= 1 &&
                readSeries(maker.seriesInfo(0).FileName) == heatpumps::SeriesLoad::FileMissing) {
                state_.seriesFileMissing = false;
            }
            // The manufacturer exists already, so its details are shown for reference and only the
            // series boxes can be typed in.
            setManufacturerBoxesEditable(false);
            for (int k = 0; k <= 4; ++k) {
                control<QLineEdit>(QStringLiteral("ManufacturerAddressText"), k)
                    .setText(QString::fromStdString(maker.mfgInfo.*kAddressFields[k]));
            }
            clearSeriesFields();
            inside.setVisible(true);
            control<QLineEdit>(QStringLiteral("SeriesInfoText"), 0).setFocus();
            break;
        }
    }
    // EditSeriesCommand_Click() changes this caption to "Return", so it is set back here for a new
    // entry.
    control<QPushButton>(QStringLiteral("ProceedCommand"))
        .setText(modResource::ResourceQText(kProceedCaption));
}

// Cuts the file name at its first dot when the box is left: "pumps.v2.dat" becomes "pumps". A name
// without a dot is not written back, and one that starts with a dot becomes empty.
void frmHPEdit::SeriesInfoText_LostFocus() {
    auto& file = control<QLineEdit>(QStringLiteral("SeriesInfoText"), 1);
    const QString name = file.text();
    const auto dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0) file.setText(name.left(dot));
}

// Carries out an entry in a fixed order: check it, keep a copy of the state, change the records
// and read or write the series file, then write the index. A refused entry returns before any
// record is changed, and a failed series write goes back to the copy.
void frmHPEdit::ProceedCommand_Click() {
    const hpeditor::SeriesEntry entry = typedEntry();
    if (const auto refused = hpeditor::RefusedEntry(state_, entry, seriesEntryMode_,
                                                    existingMfgSelected_, selectedMfg_)) {
        platform::MsgBox(modResource::ResourceQText(*refused), platform::Buttons::OK,
                         platform::Icon::Warning, QString(), this);
        return;
    }
    control<QPushButton>(QStringLiteral("NewCommand")).setEnabled(true);
    // A full copy, because the steps below change the manufacturer records before they know
    // whether the series file can be written. seriesEntryMode_ is not part of it and needs no
    // restoring: the add steps change it only on paths that succeed.
    const heatpumps::HPEditorState before = state_;
    // Read now, since the steps below may rebuild the lists and the selection would be lost.
    const QString chosenMaker = control<QComboBox>(QStringLiteral("SelectMfgCombo")).currentText();
    bool written = false;
    // The mode is tested once for the whole chain. An add step may switch it to kEditSeries on the
    // way, but that does not lead on into UpdateSeriesInfo().
    if (seriesEntryMode_ == hpeditor::kNewManufacturer) {
        written = AddManufacturerAndSeries(entry);
    } else if (seriesEntryMode_ == hpeditor::kNewSeries) {
        written = AddSeriesToManufacturer(entry);
        if (written) existingMfgSelected_ = false;
    } else if (seriesEntryMode_ == hpeditor::kEditSeries) {
        written = UpdateSeriesInfo(entry);
        // Undoes the lock set by EditSeriesCommand_Click(). After a failed write the list stays
        // locked, as the same series is still being edited.
        if (written) control<QComboBox>(QStringLiteral("SelectMfgCombo")).setEnabled(true);
    } else {
        return;  // no kind of entry was chosen
    }
    if (!written) {
        // The index must never name a series file that is not on disk: the entry is taken
        // back, the entry view stays for another try and Save stays available.
        state_ = before;
        state_.commands.saveEnabled = true;
        // The lists on screen may already show the entry that was taken back, so they are rebuilt
        // from the restored state and the user's manufacturer is selected again.
        rebuildManufacturerLists();
        fillingControls_ = true;
        selectComboText(QStringLiteral("SelectMfgCombo"), chosenMaker);
        fillingControls_ = false;
        showPumpNames();
        applyCommands();
        return;
    }
    // The series file was read or written first; the index follows it.
    if (const auto message = heatpumps::WritePumpList(state_)) showMessage(*message);

    // The rows to select are read from the records and not from the boxes, so they show what the
    // entry steps stored.
    const heatpumps::PumpList& maker = heatpumps::SlotOf(state_.mfgList, state_.currentMfgIndex);
    const QString makerRow = Row(maker.mfgInfo.mfgName);
    fillingControls_ = true;
    selectComboText(QStringLiteral("MfgCombo"), makerRow);
    FillEditorSeriesCombo(makerRow);
    // Raised a second time on purpose: the flag is a plain bool and not a counter, so a called
    // method that fills controls and lowers it at its end would leave the next selection
    // unguarded.
    fillingControls_ = true;
    selectComboText(QStringLiteral("SeriesCombo"),
                    Row(maker.seriesInfo(state_.currentSeriesIndex).seriesName));
    fillingControls_ = false;

    // An add that found pumps in an existing series file went on to edit that series.
    if (seriesEntryMode_ != hpeditor::kEditSeries) {
        state_.PumpNamesList = {};
        showPumpNames();
        state_.commands.saveEnabled = false;
        state_.commands.pumpDataTabsVisible = false;
    } else {
        // An existing series may also be empty; the tabs appear only when there is a pump to show.
        state_.commands.pumpDataTabsVisible = !state_.PumpNamesList.items.empty();
    }
    showView(View::Series);
    control<QWidget>(QStringLiteral("InsidePumpInfoPicture")).setVisible(false);
    // Comes last, because the command flags set above reach the buttons and tabs only here.
    applyCommands();
}

// The records are added first, then the series file is looked for. True means that the index may
// be written. The call to the function of the same name needs its hpeditor:: prefix, as the plain
// name means this method.
bool frmHPEdit::AddManufacturerAndSeries(const hpeditor::SeriesEntry& entry) {
    hpeditor::AddManufacturerAndSeries(state_, entry);
    rebuildManufacturerLists();
    // Cleared before the file is looked at, so that pumps of the series open until now do not show
    // under the new one.
    state_.PumpNamesList = {};
    showPumpNames();
    const std::string& FileName = entry.seriesInfo.FileName;
    if (heatpumps::ModPumpsIO::PumpFileExists(heatpumps::PumpSeriesPath(FileName))) {
        // The pumps of a file already on disk come with it; an empty file stays as it is.
        if (readSeries(FileName) == heatpumps::SeriesLoad::Loaded &&
            !state_.PumpNamesList.items.empty()) {
            hpeditor::FillEmptyManufacturerFields(state_, entry.mfgInfo);
            showView(View::Series);
            control<QWidget>(QStringLiteral("InsidePumpInfoPicture")).setVisible(false);
            // Tells ProceedCommand_Click() to keep the pumps just read. When the file holds none,
            // the mode stays as it was and the series is treated as new.
            seriesEntryMode_ = hpeditor::kEditSeries;
        }
        return true;
    }
    return writeOpenSeries(FileName);
}

// Relies on selectedMfg_, which SelectMfgCombo_Click() sets when a manufacturer is chosen. The
// manufacturer lists need no rebuilding, since only a series is added; ProceedCommand_Click()
// refills the series list afterwards.
bool frmHPEdit::AddSeriesToManufacturer(const hpeditor::SeriesEntry& entry) {
    hpeditor::AddSeriesToManufacturer(state_, selectedMfg_, entry.seriesInfo);
    state_.PumpNamesList = {};
    showPumpNames();
    const std::string& FileName = entry.seriesInfo.FileName;
    if (heatpumps::ModPumpsIO::PumpFileExists(heatpumps::PumpSeriesPath(FileName))) {
        readSeries(FileName);
        showView(View::Series);
        control<QWidget>(QStringLiteral("InsidePumpInfoPicture")).setVisible(false);
        // Unlike in AddManufacturerAndSeries(), a file already on disk switches the mode whether
        // or not it holds pumps. ProceedCommand_Click() then hides the tabs if the list is empty.
        seriesEntryMode_ = hpeditor::kEditSeries;
        return true;
    }
    return writeOpenSeries(FileName);
}

bool frmHPEdit::UpdateSeriesInfo(const hpeditor::SeriesEntry& entry) {
    hpeditor::UpdateSeriesInfo(state_, entry);
    // The manufacturer's name is one of the fields that can be edited, so the lists that show it
    // are rebuilt.
    rebuildManufacturerLists();
    // The pumps in memory, unsaved edits included, go to the file the record now names; a
    // file under a former name stays on disk.
    return writeOpenSeries(entry.seriesInfo.FileName);
}

// An empty result means the file was written. On failure the message is shown here, so callers
// only pass the false on and do not report it again.
bool frmHPEdit::writeOpenSeries(const std::string& FileName) {
    const auto message = heatpumps::WritePumpSeriesFile(state_, FileName);
    if (message) showMessage(*message);
    return !message;
}

// Where Cancel leads depends on the mode: a new entry goes back to the start view, an edited
// series back to its pump pages. The typed text is not read in either case, so it changes no
// record.
void frmHPEdit::CancelCommand_Click() {
    if (seriesEntryMode_ != hpeditor::kEditSeries) {
        control<QWidget>(QStringLiteral("NoInfoPicture")).setVisible(true);
        control<QWidget>(QStringLiteral("PumpInfoPicture")).setVisible(false);
        // Every accepted entry was written when it was accepted.
        FillManufacturerCombos();
    } else {
        control<QWidget>(QStringLiteral("PumpInfoPicture")).setVisible(false);
        control<QWidget>(QStringLiteral("PumpDataPicture")).setVisible(true);
    }
}

// Fills the boxes from the open series, the reverse of typedEntry(). It lowers fillingControls_ at
// the end, so a caller that goes on filling controls must raise the flag again.
void frmHPEdit::ShowSeriesInfoForEdit() {
    fillingControls_ = true;
    const heatpumps::PumpList& maker = heatpumps::SlotOf(state_.mfgList, state_.currentMfgIndex);
    const heatpumps::PumpSeriesInfo& series = maker.seriesInfo(state_.currentSeriesIndex);
    for (int k = 0; k <= 4; ++k) {
        control<QLineEdit>(QStringLiteral("ManufacturerAddressText"), k)
            .setText(QString::fromStdString(maker.mfgInfo.*kAddressFields[k]));
    }
    control<QLineEdit>(QStringLiteral("SeriesInfoText"), 0)
        .setText(QString::fromStdString(series.seriesName));
    control<QLineEdit>(QStringLiteral("SeriesInfoText"), 1)
        .setText(QString::fromStdString(series.FileName));
    control<QDateEdit>(QStringLiteral("SeriesInfoDTPicker")).setDate(QDateOf(series.currentDate));
    fillingControls_ = false;
}

// Opens the entry frame on the records of the open series. The boxes are unlocked first, because
// choosing an existing manufacturer for a new series may have left them read-only.
void frmHPEdit::EditSeriesCommand_Click() {
    setManufacturerBoxesEditable(true);
    ShowSeriesInfoForEdit();
    fillingControls_ = true;
    selectComboText(QStringLiteral("SelectMfgCombo"),
                    Row(heatpumps::SlotOf(state_.mfgList, state_.currentMfgIndex).mfgInfo.mfgName));
    fillingControls_ = false;
    // Locked while a series is edited: a choice in this list runs SelectMfgCombo_Click(), which
    // would clear or replace the boxes and turn the edit into a new entry. ProceedCommand_Click()
    // unlocks it once the edit is written.
    control<QComboBox>(QStringLiteral("SelectMfgCombo")).setEnabled(false);
    showView(View::Entry);
    control<QWidget>(QStringLiteral("InsidePumpInfoPicture")).setVisible(true);
    // Makes Proceed update the open series instead of adding one, and makes Cancel return to the
    // pump pages.
    seriesEntryMode_ = hpeditor::kEditSeries;
    control<QPushButton>(QStringLiteral("ProceedCommand"))
        .setText(modResource::ResourceQText(kReturnCaption));
}
