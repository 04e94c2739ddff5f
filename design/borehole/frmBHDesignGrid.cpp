// The grid file controls of the arrangement page: Use External File (mirrored in the compact
// panel), the file name boxes, Select, Clear and Show, and the switch between the rows layout
// and the grid layout of the field.
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "shell/MainWindow.h"
#include "shell/modResource.h"
#include "calc/GridFile.h"
#include "design/borehole/BoreholeGridFile.h"
#include "design/borehole/BoreholeUnits.h"
#include "design/borehole/frmBHDesign.h"
#include "design/borehole/frmBHDesignBoxes.h"
#include "design/borehole/frmGridFileData.h"
#include "platform/Dialogs.h"
#include "platform/ErrorTrap.h"
#include "platform/ProgramFolder.h"
#include "platform/TrappedConnection.h"

using borehole_boxes::Shown;

namespace {

constexpr int32_t kNoFileText = 9037;             // "No File"
constexpr int32_t kBadUnitWordText = 9059;        // "Unit designation in file must be ..."
constexpr int32_t kVerificationErrorText = 9060;  // "Grid file verification error."
constexpr int32_t kNotGridFolderText = 9061;      // "Must select from the 'Grid Files' ..."

void Tell(int32_t textId, QWidget* parent) {
    platform::MsgBox(modResource::ResourceQText(textId), platform::Buttons::OK,
                     platform::Icon::None, {}, parent);
}

// The name boxes show the grey of a button face, whether enabled or not.
void ButtonFaceBackground(QLineEdit& box) {
    QPalette palette = box.palette();
    // Without a colour group, setColor sets the role for all groups, so one call covers the
    // enabled and the disabled look.
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    box.setPalette(palette);
}

std::filesystem::path GridFolder() { return platform::ProgramPath("\\Grid Files"); }

}  // namespace

void frmBHDesign::connectGridControls() {
    for (int index = 0; index <= 1; ++index) {
        QLineEdit& name = Box("PAFileNameText", index);
        ButtonFaceBackground(name);
        platform::ConnectTrapped(&name, &QLineEdit::textChanged, this,
                                 [this, index] { PAFileNameText_Change(index); });
        platform::ConnectTrapped(&Control<QCheckBox>(Indexed("PAUseExternalFileCheck", index)),
                                 &QCheckBox::toggled, this,
                                 [this, index] { PAUseExternalFileCheck_Click(index); });
    }
    for (int index = 0; index <= 2; ++index) {
        platform::ConnectTrapped(&Button("PAGridBrowseCommand", index), &QAbstractButton::clicked,
                                 this, [this, index] { PAGridBrowseCommand_Click(index); });
    }
    auto& gFunction = Control<QCheckBox>(QStringLiteral("CAGFunctionCheck"));
    // toggled fires for the user's click and for setChecked alike, while clicked, connected below,
    // fires only for the user. A change of method made by code therefore runs this handler but not
    // the one that marks the results stale.
    platform::ConnectTrapped(&gFunction, &QCheckBox::toggled, this,
                             [this] { CAGFunctionCheck_Click(); });
    // The method is an input: the user's choice of another leaves the results found with the
    // one before.
    platform::ConnectTrapped(&gFunction, &QCheckBox::clicked, this, [this] { MarkResultsStale(); });
}

void frmBHDesign::ShowGridFileName() {
    // The "No File" text is for display only; design_ keeps kNoGridFile, which the tick box
    // handler compares with.
    const QString shown = design_.gridFileName == borehole::kNoGridFile
                              ? modResource::ResourceQText(kNoFileText)
                              : QString::fromStdString(design_.gridFileName);
    Write(Box("PAFileNameText", 0), shown);
    Write(Box("PAFileNameText", 1), shown);
}

void frmBHDesign::PAFileNameText_Change(int) {
    // Whatever is typed, the boxes show the stored name.
    ShowGridFileName();
}

// Resets the name, the flag and the Clear and Show buttons; the borehole count, gridPoints_ and
// the tick boxes stay as they are. After a failed ReadGridFile the count is 0, so those callers
// also recompute it from the rows.
void frmBHDesign::ForgetGridFile() {
    design_.gridFileName = borehole::kNoGridFile;
    design_.useExternalFile = false;
    ShowGridFileName();
    Button("PAGridBrowseCommand", 1).setEnabled(false);
    Button("PAGridBrowseCommand", 2).setEnabled(false);
}

void frmBHDesign::PAGridBrowseCommand_Click(int index) {
    platform::RunTrapped(
        [&] {
            if (index == 0) SelectGridFile();
            if (index == 1) ClearGridFile();
            if (index == 2) ShowGridFileData();
        },
        {}, this);
}

void frmBHDesign::SelectGridFile() {
    platform::FileDialogRequest request;
    request.initialDirectory = QString::fromStdString(platform::PathText(GridFolder()));
    request.filter =
        QStringLiteral("All Files (*.*)|*.*|Text Files") + QStringLiteral("(*.txt)|*.txt");
    // Filters are counted from 1, so 2 preselects Text Files.
    request.filterIndex = 2;
    const platform::FileDialogResult chosen = platform::GetOpenFileName(request, this);
    if (!chosen) return;
    // A file in the folder or a subfolder of it is stored by its name below the folder; one
    // that resolves anywhere else is refused.
    const std::optional<std::string> name =
        modGFunction::GridFileNameOf(std::filesystem::path(chosen->toStdString()));
    if (!name) {
        Tell(kNotGridFolderText, this);
        ForgetGridFile();
        return;
    }
    // ReadGridFile takes the name from design_, so it must be stored before the call; the failure
    // branch clears it again.
    design_.gridFileName = *name;
    if (ReadGridFile()) {
        design_.useExternalFile = true;
        ShowGridFileName();
        Button("PAGridBrowseCommand", 1).setEnabled(true);
        Button("PAGridBrowseCommand", 2).setEnabled(true);
        ShowBoreholeNumber();
        EnableGridFileControls(0);
    } else {
        // ReadGridFile has set the count to 0, so this branch puts the rows' product back as well
        // as forgetting the file. After a bad unit word, this message follows the one ReadGridFile
        // has given.
        Tell(kVerificationErrorText, this);
        ForgetGridFile();
        EnableGridFileControls(1);
        design_.boreholeNumber = borehole::RowsProduct(design_.patternRows);
        ShowBoreholeNumber();
    }
}

void frmBHDesign::ClearGridFile() {
    // The name must be gone before the tick box handler is called below; with a name still stored,
    // that handler would read the file again.
    ForgetGridFile();
    design_.boreholeNumber = borehole::RowsProduct(design_.patternRows);
    ShowBoreholeNumber();
    // The box is still ticked: its handler finds no file and keeps Select only.
    PAUseExternalFileCheck_Click(0);
    EnableGridFileControls(1);
    // Drops the cleared file's coordinates and leaves a single point at the origin.
    gridPoints_.assign(1, {0, 0});
}

void frmBHDesign::ShowGridFileData() {
    frmGridFileData list(this);
    list.List1().addItem(modResource::ResourceQText(9072) + QStringLiteral("\tX\tY"));
    const bool metric = isMetric();
    // A negative count is raised to 0 before the cast, since -1 as size_t would be huge. Taking
    // the smaller of the count and the number of points keeps the index inside gridPoints_: a
    // count of 12 with one point lists one line.
    const size_t count = std::min(static_cast<size_t>(std::max<int16_t>(design_.boreholeNumber, 0)),
                                  gridPoints_.size());
    for (size_t point = 0; point < count; ++point) {
        const auto coordinate = [&](int axis) {
            const double metres = gridPoints_[point][axis];
            // The points are held in metres whatever the window shows; 3.048 metres is listed as
            // 10.00 in feet.
            return Shown(metric ? metres : metres / borehole::units::kMetresPerFoot, "###0.00");
        };
        list.List1().addItem(QString::number(point + 1) + QStringLiteral(":\t") + coordinate(0) +
                             QStringLiteral(",\t") + coordinate(1));
    }
    // exec() returns only when the dialog is closed, so the dialog can live on the stack.
    list.exec();
}

// Returns true only when the points and the count both come from the file. On false the count is 0
// and gridPoints_ keeps its earlier content, so the caller must recompute the count from the rows.
// A bad unit word is reported here; other failures are left to the caller to report.
bool frmBHDesign::ReadGridFile() {
    design_.boreholeNumber = 0;
    const borehole::GridFileRead read = borehole::ReadBoreholeGridFile(design_.gridFileName);
    if (read.check == borehole::GridFileCheck::kBadUnitWord) {
        Tell(kBadUnitWordText, this);
        design_.gridFileName = borehole::kNoGridFile;
        ShowGridFileName();
        Button("PAGridBrowseCommand", 1).setEnabled(false);
        Button("PAGridBrowseCommand", 2).setEnabled(false);
        EnableGridFileControls(1);
        return false;
    }
    if (read.check != borehole::GridFileCheck::kRead) return false;
    gridPoints_ = read.points;
    design_.boreholeNumber = static_cast<int16_t>(read.points.size());
    return true;
}

void frmBHDesign::PAUseExternalFileCheck_Click(int index) {
    platform::RunTrapped(
        [&] {
            const bool ticked =
                Control<QCheckBox>(Indexed("PAUseExternalFileCheck", index)).isChecked();
            auto& gFunction = Control<QCheckBox>(QStringLiteral("CAGFunctionCheck"));
            auto& other = Control<QCheckBox>(Indexed("PAUseExternalFileCheck", 1 - index));
            if (ticked) {
                Control<QWidget>(QStringLiteral("CATopFrame(2)")).setVisible(false);
                // Changing the other box fires its own toggled signal, so this handler runs nested
                // for that index and reads the file there before this call goes on. The nested
                // call finds this box already ticked and goes no deeper. If the nested read fails,
                // it clears the name, and this call then takes the branch without a file, so the
                // error is told once.
                other.setChecked(true);
                for (int box = 0; box <= 1; ++box) {
                    Label("PARowsLabel", 4 + box).setEnabled(true);
                    Box("PAFileNameText", box).setEnabled(true);
                }
                Button("PAGridBrowseCommand", 0).setEnabled(true);
                if (design_.gridFileName != borehole::kNoGridFile) {
                    Button("PAGridBrowseCommand", 1).setEnabled(true);
                    Button("PAGridBrowseCommand", 2).setEnabled(true);
                    if (ReadGridFile()) {
                        design_.useExternalFile = true;
                        ShowGridFileName();
                        // While a design is being opened, the method its file named is kept.
                        // gFunctionUnsaid_ is set when the file named none, and then the grid
                        // ticks the box.
                        if (!opening_ || gFunctionUnsaid_) gFunction.setChecked(true);
                        EnableGridFileControls(0);
                        Button("PAGridBrowseCommand", 1).setEnabled(true);
                        Button("PAGridBrowseCommand", 2).setEnabled(true);
                        ShowBoreholeNumber();
                    } else {
                        Tell(kVerificationErrorText, this);
                        design_.gridFileName = borehole::kNoGridFile;
                        gFunction.setChecked(false);
                        ForgetGridFile();
                        EnableGridFileControls(1);
                        // The failed read left the count at 0, so it is taken from the rows again.
                        design_.boreholeNumber = borehole::RowsProduct(design_.patternRows);
                        ShowBoreholeNumber();
                    }
                } else {
                    Button("PAGridBrowseCommand", 1).setEnabled(false);
                    Button("PAGridBrowseCommand", 2).setEnabled(false);
                    // Ticked without a file, the field still counts as laid out by rows until a
                    // file is selected; of the three buttons, only Select is enabled.
                    design_.useExternalFile = false;
                }
            } else {
                Control<QWidget>(QStringLiteral("CATopFrame(2)")).setVisible(true);
                gFunction.setChecked(false);
                for (int box = 0; box <= 1; ++box) {
                    Label("PARowsLabel", 4 + box).setEnabled(false);
                    Box("PAFileNameText", box).setEnabled(false);
                    ButtonFaceBackground(Box("PAFileNameText", box));
                }
                for (int button = 0; button <= 2; ++button) {
                    Button("PAGridBrowseCommand", button).setEnabled(false);
                }
                // This runs the handler nested as in the ticked case, and ends there because this
                // box is already clear.
                other.setChecked(false);
                EnableGridFileControls(1);
                // The file name stays, so ticking the box again reads the same file.
                design_.boreholeNumber = borehole::RowsProduct(design_.patternRows);
                ShowBoreholeNumber();
                design_.useExternalFile = false;
            }
            MarkResultsStale();
        },
        {}, this);
}

// Mode 1 opens the rows and separation controls, mode 0 closes them for a grid file, and other
// values do nothing.
void frmBHDesign::EnableGridFileControls(int16_t mode) {
    if (mode != 0 && mode != 1) return;
    const bool enabled = mode == 1;
    for (int index = 0; index <= 3; ++index) {
        Label("PARowsLabel", index).setEnabled(enabled);
        Box("PAPatternRowsText", index).setEnabled(enabled);
    }
    for (int index = 0; index <= 1; ++index) {
        Label("PASeparationLabel", index).setEnabled(enabled);
        Label("PASeparationUnitsLabel", index).setEnabled(enabled);
        Box("PASeparationText", index).setEnabled(enabled);
    }
    // A grid file brings the g-function method with it; the rows bring back the neighbours,
    // but an opened design's pages, filled, leave the method its file gave it (a file of
    // before, silent on it, takes the grid's).
    if (!opening_ || (!enabled && gFunctionUnsaid_)) {
        // Outside opening, mode 0 ticks the box and mode 1 clears it. While a design is being
        // opened, mode 1 leaves it alone, and mode 0 ticks it only if gFunctionUnsaid_ is set.
        Control<QCheckBox>(QStringLiteral("CAGFunctionCheck")).setChecked(!enabled);
    }
}
