// The editor's top lists: filling them from the catalogue index, choosing a manufacturer and
// opening one of its series; and the deletion of the open series from the index.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "shell/modResource.h"
#include "heatpumps/editor/CatalogueIndexEdits.h"
#include "heatpumps/editor/frmHPEdit.h"
#include "platform/Dialogs.h"

namespace {

// These are ids for modResource::ResourceQText, and the quoted texts are what the lists show.
// FillEditorSeriesCombo recognises a prompt row by comparing its text, so filling and comparing
// must both go through Row() with the same id.
constexpr int kSelectManufacturerRow = 4101;  // "Select Manufacturer or 'New Series'"
constexpr int kNewSeriesRow = 4102;           // "-- New Series --"
constexpr int kSeriesNamePrompt = 4103;       // "Series Name"
constexpr int kSelectSeriesRow = 4104;        // "Select Series"
constexpr int kChooseManufacturerRow = 4107;  // "Select Manufacturer or 'New Manufacturer'"
constexpr int kNewManufacturerRow = 4108;     // "-- New Manufacturer --"

// Every row of the three lists is a blank and a text.
QString Row(const QString& text) { return QStringLiteral(" ") + text; }
QString Row(int32_t id) { return Row(modResource::ResourceQText(id)); }
QString Row(const std::string& name) { return Row(QString::fromStdString(name)); }

struct FrameCaption {
    const char* control;
    int32_t id;
};

// Ids 4109 and 4115 are left out because they are the titles of the two frames around these
// labels; SetPumpInfoFrameVariables sets them itself.
constexpr FrameCaption kPumpInfoCaptions[] = {
    {"ManufacturerAddressLabel(0)", 4110}, {"ManufacturerAddressLabel(1)", 4111},
    {"ManufacturerAddressLabel(2)", 4112}, {"ManufacturerAddressLabel(3)", 4113},
    {"ManufacturerAddressLabel(4)", 4114}, {"SeriesInfoLabel(0)", 4116},
    {"SeriesInfoLabel(1)", 4117},          {"SeriesInfoLabel(2)", 4118},
};

}  // namespace

// Reads the index into state_ and refills the top lists from it. A read that returns a message
// does not stop the refill, so the lists still match whatever state_ holds.
void frmHPEdit::FillManufacturerCombos() {
    state_.totalSeriesCount = 0;
    // A missing or unreadable index leaves the manufacturers of the last good read.
    if (const auto message = heatpumps::ReadPumpListIntoEditor(state_)) showMessage(*message);
    rebuildManufacturerLists();
    auto& series = control<QComboBox>(QStringLiteral("SeriesCombo"));
    series.clear();
    // The prompt is edit text and not a row: after clear() the list has no rows, so there is
    // nothing to choose until a manufacturer fills it.
    series.setEditText(Row(kSeriesNamePrompt));
}

// Builds both manufacturer lists from state_ without reading the index. Rows 0 and 1 are prompts,
// so manufacturer i stands at row i + 2: with two manufacturers they take rows 2 and 3.
void frmHPEdit::rebuildManufacturerLists() {
    mfgComboRows_ = {Row(kSelectManufacturerRow), Row(kNewSeriesRow)};
    for (int i = 0; i < hpeditor::ManufacturerCount(state_); ++i) {
        mfgComboRows_.append(Row(state_.mfgList[static_cast<std::size_t>(i)].mfgInfo.mfgName));
    }
    fillManufacturerCombo(mfgComboRows_, QStringLiteral("MfgCombo"));
    // The two lists differ in their prompts alone, so the first two rows are overwritten once
    // MfgCombo has been filled. Afterwards mfgComboRows_ holds the rows of SelectMfgCombo.
    mfgComboRows_[0] = Row(kChooseManufacturerRow);
    mfgComboRows_[1] = Row(kNewManufacturerRow);
    fillManufacturerCombo(mfgComboRows_, QStringLiteral("SelectMfgCombo"));
}

void frmHPEdit::fillManufacturerCombo(QStringList rows, const QString& name) {
    auto& combo = control<QComboBox>(name);
    combo.clear();
    combo.addItems(rows);
    combo.setCurrentIndex(0);
}

// The text must carry the leading blank that Row() adds, since the match is exact and
// case-sensitive.
void frmHPEdit::selectComboText(const QString& name, const QString& text) {
    auto& combo = control<QComboBox>(name);
    const int row = combo.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // findText returns -1 when no row matches; passing that on would clear the selection, so the
    // current row is kept instead.
    if (row >= 0) combo.setCurrentIndex(row);
}

void frmHPEdit::SetPumpInfoFrameVariables() {
    control<QGroupBox>(QStringLiteral("PumpInfoFrame")).setTitle(modResource::ResourceQText(4106));
    control<QGroupBox>(QStringLiteral("ManufacturerAddressFrame"))
        .setTitle(modResource::ResourceQText(4109));
    control<QGroupBox>(QStringLiteral("SeriesInfoFrame"))
        .setTitle(modResource::ResourceQText(4115));
    for (const FrameCaption& caption : kPumpInfoCaptions) {
        control<QLabel>(QString::fromUtf8(caption.control))
            .setText(modResource::ResourceQText(caption.id));
    }
    control<QPushButton>(QStringLiteral("ProceedCommand"))
        .setText(modResource::ResourceQText(4119));
    control<QPushButton>(QStringLiteral("CancelCommand")).setText(modResource::ResourceQText(2861));
}

// Sets the series list and the view for a row of MfgCombo, passed with its leading blank. A
// manufacturer's row lists its series; another text empties the list and shows the name prompt. Of
// those, the two prompt rows also choose a view, while an unknown text leaves the view as it was.
void frmHPEdit::FillEditorSeriesCombo(const QString& entry) {
    // While this is set, entryChanged, entryLeft and both Click handlers return before acting on a
    // change. The setFocus calls below can take the focus from an entry box, which would otherwise
    // run its range check.
    fillingControls_ = true;
    auto& series = control<QComboBox>(QStringLiteral("SeriesCombo"));
    auto& inside = control<QWidget>(QStringLiteral("InsidePumpInfoPicture"));
    bool matched = false;
    for (int i = 0; i < hpeditor::ManufacturerCount(state_); ++i) {
        const heatpumps::PumpList& maker = state_.mfgList[static_cast<std::size_t>(i)];
        if (Row(maker.mfgInfo.mfgName) != entry) continue;
        matched = true;
        series.clear();
        series.addItem(Row(kSelectSeriesRow));
        // The second bound keeps j inside the capacity of a PumpList even when seriesCount is
        // larger.
        for (int j = 0; j < maker.seriesCount && j < heatpumps::PumpList::kMaxSeries; ++j) {
            series.addItem(Row(maker.seriesInfo(j).seriesName));
        }
        series.setCurrentIndex(0);
        showView(View::Start);
        inside.setVisible(false);
        series.setFocus();
    }
    if (!matched) {
        series.clear();
        series.setEditText(Row(kSeriesNamePrompt));
        if (entry == Row(kNewSeriesRow)) {
            showView(View::Entry);
            auto& chooser = control<QComboBox>(QStringLiteral("SelectMfgCombo"));
            chooser.setCurrentIndex(0);
            chooser.setEnabled(true);
            chooser.setFocus();
            inside.setVisible(false);
        } else if (entry == Row(kSelectManufacturerRow)) {
            showView(View::Start);
            inside.setVisible(false);
        }
    }
    // This also ends the guard that MfgCombo_Click sets before calling here, so its later
    // readSeries runs with the flag off.
    fillingControls_ = false;
}

// Loads a series file into state_ and, on success, shows its first pump. The commands are
// refreshed on every outcome, but the view and the current indices are left to the caller, which
// decides by the returned status.
heatpumps::SeriesLoad frmHPEdit::readSeries(const std::string& FileName) {
    const heatpumps::SeriesLoadOutcome outcome = heatpumps::readPumps(state_, FileName);
    if (outcome.message) showMessage(*outcome.message);
    if (outcome.status == heatpumps::SeriesLoad::Loaded) {
        showPumpNames();
        // A series may load without pumps; then there is no pump 0 to show.
        if (!state_.PumpNamesList.items.empty()) {
            control<QTabWidget>(QStringLiteral("PumpDataTabs"))
                .setCurrentIndex(state_.commands.pumpDataTab);
            ShowPump(0);
        }
    }
    applyCommands();
    return outcome.status;
}

// Choosing a manufacturer fills the series list and at once reads that manufacturer's first
// series. The save question comes first, while the open pumps are still in state_; a refusal
// leaves them untouched.
void frmHPEdit::MfgCombo_Click() {
    if (!control<QWidget>(QStringLiteral("PumpDataPicture")).isHidden() && !AskToSaveSeries()) {
        return;
    }
    if (fillingControls_) return;
    const QString text = control<QComboBox>(QStringLiteral("MfgCombo")).currentText();
    fillingControls_ = true;
    FillEditorSeriesCombo(text);
    for (int i = 0; i < hpeditor::ManufacturerCount(state_); ++i) {
        const heatpumps::PumpList& maker = state_.mfgList[static_cast<std::size_t>(i)];
        if (Row(maker.mfgInfo.mfgName) != text) continue;
        // A hand-made index entry without series has no first series to read.
        if (maker.seriesCount < 1) return;
        const heatpumps::SeriesLoad status = readSeries(maker.seriesInfo(0).FileName);
        if (status == heatpumps::SeriesLoad::Failed) return;  // the open series stays current
        // readSeries has already applied the commands, so they are applied again after Save is
        // switched off. Left set, seriesFileMissing would make SeriesCombo_Click skip its save
        // question.
        if (status == heatpumps::SeriesLoad::FileMissing) {
            state_.commands.saveEnabled = false;
            state_.seriesFileMissing = false;
            applyCommands();
        }
        // Reached after a successful read and after a missing file, but not after a failed one.
        state_.currentMfgIndex = static_cast<int16_t>(i);
        return;
    }
}

void frmHPEdit::SeriesCombo_Click() {
    // The save question is skipped when the last series file was missing or no pump data is on
    // show.
    if (!state_.seriesFileMissing &&
        !control<QWidget>(QStringLiteral("PumpDataPicture")).isHidden() && !AskToSaveSeries()) {
        return;
    }
    if (fillingControls_) return;
    auto& combo = control<QComboBox>(QStringLiteral("SeriesCombo"));
    const QString text = combo.currentText();
    // The list holds the series of the manufacturer chosen above it; another manufacturer
    // may have a series of the same name.
    const QString maker = control<QComboBox>(QStringLiteral("MfgCombo")).currentText();
    for (int i = 0; i < hpeditor::ManufacturerCount(state_); ++i) {
        const heatpumps::PumpList& entry = state_.mfgList[static_cast<std::size_t>(i)];
        if (Row(entry.mfgInfo.mfgName) != maker) continue;
        for (int j = 0; j < entry.seriesCount && j < heatpumps::PumpList::kMaxSeries; ++j) {
            if (Row(entry.seriesInfo(j).seriesName) != text) continue;
            const heatpumps::SeriesLoad status = readSeries(entry.seriesInfo(j).FileName);
            if (status == heatpumps::SeriesLoad::Loaded) {
                showView(View::Series);
                control<QWidget>(QStringLiteral("InsidePumpInfoPicture")).setVisible(false);
            } else {
                // Row 0 is the "Select Series" prompt that FillEditorSeriesCombo puts above the
                // names, so the list does not go on naming a series that did not open.
                combo.setCurrentIndex(0);
                showView(View::Start);
                // After a failed read the series that was open stays open and current.
                if (status == heatpumps::SeriesLoad::Failed) return;
                state_.commands.saveEnabled = false;
                state_.seriesFileMissing = false;
                applyCommands();
            }
            state_.currentMfgIndex = static_cast<int16_t>(i);
            state_.currentSeriesIndex = static_cast<int16_t>(j);
            return;
        }
        // The manufacturer was found but has no series of this name, so the search ends and the
        // start view follows.
        break;
    }
    // The "Select Series" prompt ends up here too, since it normally matches no series name.
    showView(View::Start);
    control<QWidget>(QStringLiteral("InsidePumpInfoPicture")).setVisible(false);
}

void frmHPEdit::DeleteSeriesCommand_Click() {
    if (platform::MsgBox(modResource::ResourceQText(4517), platform::Buttons::YesNo,
                         platform::Icon::Warning, modResource::ResourceQText(4518),
                         this) != platform::Answer::Yes) {
        return;
    }
    // The series is taken out of state_ first, because WritePumpList writes the index from there.
    // If the write reports a message, the steps below still run.
    hpeditor::DeleteOpenSeries(state_);
    if (const auto message = heatpumps::WritePumpList(state_)) showMessage(*message);
    showView(View::Start);
    state_.PumpNamesList = {};
    showPumpNames();
    // Rebuilt from state_ and not through FillManufacturerCombos, which would read the index file
    // again and could bring back the entry after a write that failed.
    rebuildManufacturerLists();
    auto& series = control<QComboBox>(QStringLiteral("SeriesCombo"));
    series.clear();
    series.setEditText(Row(kSeriesNamePrompt));
    applyCommands();
}
