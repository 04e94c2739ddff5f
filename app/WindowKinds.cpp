/*
 * Ties each window kind to what the main window needs to open and recognise it, through two
 * constant tables, one for the numbered design windows and one for the single-instance windows.
 * Opening goes from kind to row: the enumeration value is the index, and the row supplies the
 * factory and, for single windows, the registry accessors and caption id. The unit and view
 * switches go the other way, from the active form's object name to its kind. Compile-time checks
 * keep row order and enumeration in step.
 */
#include "app/WindowKinds.h"

#include "calc/frmDiffusivityCalc.h"
#include "calc/frmEqvHoursCalc.h"
#include "calc/frmPumpPowerCalc.h"
#include "conductivity/frmConductivity.h"
#include "design/borehole/frmBHDesign.h"
#include "design/horizontal/frmHZDesign.h"
#include "design/surfacewater/frmSWDesign.h"
#include "finance/frmFinance.h"
#include "heatpumps/editor/frmHPEdit.h"
#include "loads/frmAvgBlock.h"
#include "loads/frmZoneManage.h"
#include "loads/link/frmImport1.h"

namespace {

// Gives every window class a factory of the same signature, so that its address can stand in a
// table row. Window must derive from Base and be constructible from the main window.
template <typename Window, typename Base>
Base* Create(MainWindow& main) {
    return new Window(main);
}

// In the order of DesignKind.
constexpr std::array<DesignWindowKind, 3> kDesignWindowKinds{{
    {DesignKind::Borehole, &Create<frmBHDesign, DesignWindow>},
    {DesignKind::Horizontal, &Create<frmHZDesign, DesignWindow>},
    {DesignKind::SurfaceWater, &Create<frmSWDesign, DesignWindow>},
}};

using R = WindowRegistry;

// In the order of SingleWindow.
constexpr std::array<SingleWindowKind, kSingleWindowCount> kSingleWindowKinds{{
    {SingleWindow::HPEdit, "frmHPEdit", &Create<frmHPEdit, ChildWindow>, &R::HPEditWindowExists,
     nullptr, 4001, false, false},
    {SingleWindow::ZoneManage, "frmZoneManage", &Create<frmZoneManage, ChildWindow>,
     &R::frmZoneManageWindowExists, &R::setFrmZoneManageWindowExists, 1031, true, true},
    {SingleWindow::AvgBlock, "frmAvgBlock", &Create<frmAvgBlock, ChildWindow>,
     &R::frmAvgBlockWindowExists, &R::setFrmAvgBlockWindowExists, 1030, true, false},
    {SingleWindow::Finance, "frmFinance", &Create<frmFinance, ChildWindow>,
     &R::frmFinanceWindowExists, &R::setFrmFinanceWindowExists, 11000, false, false},
    {SingleWindow::ThermalConductivity, "frmConductivity", &Create<frmConductivity, ChildWindow>,
     &R::frmThermalConductivityWindowExists, &R::setFrmThermalConductivityWindowExists, 0, false,
     false},
    {SingleWindow::DiffusivityCalc, "frmDiffusivityCalc", &Create<frmDiffusivityCalc, ChildWindow>,
     &R::frmDiffusivityCalcExists, &R::setFrmDiffusivityCalcExists, 0, false, false},
    {SingleWindow::EqvHoursCalc, "frmEqvHoursCalc", &Create<frmEqvHoursCalc, ChildWindow>,
     &R::frmEqvHoursCalcExists, &R::setFrmEqvHoursCalcExists, 0, false, false},
    {SingleWindow::PumpPowerCalc, "frmPumpPowerCalc", &Create<frmPumpPowerCalc, ChildWindow>,
     &R::frmPumpPowerCalcExists, &R::setFrmPumpPowerCalcExists, 0, false, false},
    {SingleWindow::Import1, "frmImport1", &Create<frmImport1, ChildWindow>, &R::frmImport1Exists,
     &R::setFrmImport1Exists, 0, false, false},
}};

// Each table is indexed by its enumeration: every row must stand at its kind's place.
template <typename Row, std::size_t N>
constexpr bool InKindOrder(const std::array<Row, N>& rows) {
    // With Horizontal (1) in row 0, for example, 1 != 0 returns false and the build stops at the
    // assertion.
    for (std::size_t i = 0; i < N; ++i) {
        if (static_cast<std::size_t>(rows[i].kind) != i) return false;
    }
    return true;
}
static_assert(InKindOrder(kDesignWindowKinds));
static_assert(InKindOrder(kSingleWindowKinds));

// Matches the whole name, case included. Design forms are not in this table and give nullptr, as
// unknown names do.
const SingleWindowKind* SingleKindOfForm(const QString& formName) {
    for (const auto& kind : kSingleWindowKinds) {
        if (formName == QLatin1String(kind.formName.data(), kind.formName.size())) return &kind;
    }
    return nullptr;
}

}  // namespace

// The kind is not range-checked. The window comes from plain new and is not yet shown; the main
// window deletes it itself if loading fails before that.
DesignWindow* CreateDesignWindow(DesignKind kind, MainWindow& main) {
    return kDesignWindowKinds[static_cast<std::size_t>(kind)].create(main);
}

// The reference points into the constant table and stays valid for the whole run. A row may have a
// null setOpen or a caption id of 0, so callers test both before use.
const SingleWindowKind& KindOf(SingleWindow kind) {
    return kSingleWindowKinds[static_cast<std::size_t>(kind)];
}

// True for a form in either table, so a new kind takes part in unit switching as soon as it has
// its row.
bool IsUnitsAware(const QString& formName) {
    return DesignKindOfForm(formName.toStdString()) || SingleKindOfForm(formName) != nullptr;
}

// Design windows always follow the view, single-instance windows only if their row says so, and an
// unknown form never does.
bool FollowsTheView(const QString& formName) {
    if (DesignKindOfForm(formName.toStdString())) return true;
    const SingleWindowKind* kind = SingleKindOfForm(formName);
    return kind != nullptr && kind->followsTheView;
}
