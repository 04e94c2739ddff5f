/*
 * Builds the single-zone loads window, fills its captions, and refreshes it on activation and when
 * its units are shown anew. The constructor only lays out and connects the controls; Form_Load
 * then fills them between startLoading and finishLoading. Captions come from the text resources by
 * number, through a table and a run of month names. Much of the window's behaviour comes from
 * LoadsWindowBase, whose steps are called here in a set order.
 */
#include "loads/frmAvgBlock.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "shell/DocumentWindow.h"
#include "shell/MainWindow.h"
#include "shell/modResource.h"
#include "loads/LoadsSeriesChoice.h"
#include "loads/PanelControls.h"
#include "loads/PanelTexts.h"
#include "loads/modLoads.h"
#include "runtime/Format.h"
#include "runtime/RunTimeError.h"
#include "runtime/UnitFactors.h"

namespace {

// Text number whose wording is handed to DefaultSeries, together with the edition table, to choose
// the starting series.
constexpr int kEditionAddressText = 108;

// The window's own captions.
constexpr std::pair<const char*, int> kCaptions[] = {
    {"LOFlowRateLabel", 3213}, {"LOEqvHoursCommand(2)", 9067}, {"fraImport", 9064},
    {"cmdImport(1)", 9065},    {"cmdImport(2)", 2861},         {"lblEqvHours(0)", 2839},
    {"lblEqvHours(14)", 2840}, {"lblTitle(0)", 1511},          {"lblTitle(4)", 1511},
    {"lblTitle(2)", 1512},     {"lblTitle(6)", 1512},          {"lblTitle(8)", 9017},
    {"lblTitle(9)", 9017},
};
// First of twelve consecutive text numbers, one a month; the texts must stay in calendar order.
constexpr int kJanuaryText = 5113;
constexpr int kTotalText = 1511;

}  // namespace

frmAvgBlock::frmAvgBlock(MainWindow& main) : LoadsWindowBase(main, QStringLiteral("frmAvgBlock")) {
    // The controls have to exist before handlers can be connected to them.
    layOutControls();
    connectHandlers();
}

void frmAvgBlock::Form_Load() {
    startLoading(5970, 7170, 3000);
    SetFluidsTabbedPaneVariables();
    SetFluidsTabbedPaneSwitchVariables();
    finishLoading();
}

void frmAvgBlock::Form_Activate() {
    LoadsWindowBase::Form_Activate();
    // Held to the end of the method, so that the values filled in below are not stored as if the
    // user had typed them.
    const FillingControls filling(*this);
    // Values a design wrote while the window was inactive.
    SetFluidsTabbedPaneSwitchVariables();
    QWidget& print = control(QStringLiteral("LOPrintCommand"));
    // Only where the user is in no control yet.
    if (activationMovesFocus() && print.isEnabled() && print.isVisibleTo(this)) {
        print.setFocus(Qt::OtherFocusReason);
    }
}

std::optional<modLoads::SeriesPosition> frmAvgBlock::startingSeries() const {
    return modLoads::DefaultSeries(panel().catalogue,
                                   modResource::ResourceText(kEditionAddressText),
                                   modLoads::EditionTable());
}

void frmAvgBlock::showInUnits() {
    // The monthly grid's edit box goes away first, as the figure in it belongs to the units it was
    // opened with.
    box("txtImport1").hide();
    SetFluidsTabbedPaneSwitchVariables();
    SetLoadsTabbedPaneSwitchVariables();
    const int zone = selectedZoneIndex();
    // The index is negative while no zone is selected, and there is then nothing to show.
    if (zone >= 0) ShowSelectedZone(static_cast<int16_t>(zone));
}

void frmAvgBlock::SetFluidsTabbedPaneVariables() {
    for (const auto& [name, id] : kCaptions) {
        modLoads::SetControlText(control(QString::fromLatin1(name)),
                                 modResource::ResourceQText(id));
    }
    // Labels 1 to 12 take the months, so December (month 11) goes to label 12 with text 5124.
    // Labels 0 and 14 come from the caption table, and 13 is the total below.
    for (int month = 0; month < 12; ++month) {
        static_cast<QLabel&>(control("lblEqvHours", month + 1))
            .setText(modResource::ResourceQText(kJanuaryText + month));
    }
    // The colon is added here because the same text stands without one in the grid's titles.
    static_cast<QLabel&>(control("lblEqvHours", 13))
        .setText(modResource::ResourceQText(kTotalText) + QStringLiteral(":"));
}

double frmAvgBlock::yearTotal(int mode) const {
    // Checked before the cast, which would turn a negative mode into a huge index.
    if (mode < 0 || mode > 1) runtime::Raise(runtime::kSubscriptOutOfRange);
    return panel().yearTotal[static_cast<std::size_t>(mode)];
}

void frmAvgBlock::connectHandlers() {
    connectFileCommands();
    connectWindowCommands();
    // Both handlers lead to designBoxLeft. The second skips it while settingUnits() holds, but
    // moves the focus and returns false either way.
    connectDesignConditions([this](int box) { designBoxLeft(box); },
                            [this](int box) {
                                if (!settingUnits()) designBoxLeft(box);
                                moveFocusToPumpName();
                                return false;
                            });
    connectZoneInputs();
    connectPanelInputs();
    connectMonthlyGrid();
    connectLoadingCommands();
    connectPumpSelection();
}
