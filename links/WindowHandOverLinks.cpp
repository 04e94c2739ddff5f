// The design-loads link: the Link and Unlink commands, the routing of a link id to its design
// window, and the clean-up of a loads window a design has left.
#include <QCheckBox>
#include <QDate>
#include <QPointer>
#include <QWidget>
#include <array>

#include "links/WindowHandOver.h"
#include "shell/LoadsWindow.h"
#include "shell/MainWindow.h"
#include "design/DesignWindow.h"
#include "loads/LoadsPanel.h"
#include "loads/link/frmLinkOptions.h"
#include "loads/link/modFun.h"
#include "platform/ErrorTrap.h"

namespace {

constexpr int kHighestIndex = 50;
// The lights the link switches.
constexpr int kZoneManagerLight = 0;
constexpr int kAvgBlockLight = 8;
constexpr int kLoadsLinkedLight = 0;
constexpr int kNotLinkedLight = 6;

const QString kZoneManage = QStringLiteral("frmZoneManage");
const QString kAvgBlock = QStringLiteral("frmAvgBlock");

int DesignLinkLight(const QString& linkType) {
    return linkType == kZoneManage ? kZoneManagerLight : kAvgBlockLight;
}

QWidget& Form(LoadsWindow& loads) { return *dynamic_cast<QWidget*>(&loads); }

}  // namespace

void WindowHandOver::TransferCall(int16_t incomingID) {
    // A loads window may still name a design that has since closed: nobody takes its changes.
    if (DesignWindow* design = DesignWindow::OfLinkId(main_, incomingID)) {
        design->TransferLoadsVariablesIn();
    }
}

void WindowHandOver::mnuLink_Click() {
    if (!main_.registry().frmAvgBlockWindowExists() &&
        !main_.registry().frmZoneManageWindowExists())
        return;
    QWidget* active = main_.ActiveForm();
    if (auto* design = dynamic_cast<DesignWindow*>(active)) {
        if (design->linkType().isEmpty()) linkDesignWindow(*design);
    } else if (auto* loads = dynamic_cast<LoadsWindow*>(active)) {
        linkFromLoadsWindow(*loads);
    }
}

void WindowHandOver::linkDesignWindow(DesignWindow& design) {
    bool toZoneManager = false;
    if (main_.registry().frmAvgBlockWindowExists() &&
        main_.registry().frmZoneManageWindowExists()) {
        const int16_t kept = LinkOption_;
        frmLinkOptions options(main_);
        options.Form_Load();
        options.exec();
        if (LinkOption_ == frmLinkOptions::kCancelled) {
            LinkOption_ = kept;
            return;
        }
        toZoneManager = LinkOption_ == 1;
    } else {
        toZoneManager = main_.registry().frmZoneManageWindowExists();
    }
    LoadsWindow* loads = loadsWindow(toZoneManager);
    if (loads == nullptr) return;
    const QString linkType = toZoneManager ? kZoneManage : kAvgBlock;
    // The design the loads window shows takes what was changed there for it first, and the
    // new design takes its zones as they are now, with the file as that design knows it.
    loads->TransferCall(design.myID());
    const DesignWindow* taken = DesignWindow::OwnerOfZonesIn(main_, *loads);
    design.setLinkType(linkType);
    design.setLoadsHome(loads);
    loads->setLinkedDesign(&design);
    modFun::SetLinkLight(design, DesignLinkLight(linkType), true);
    modFun::SetLinkLight(design, kNotLinkedLight, false);
    modFun::SetLinkLight(Form(*loads), kNotLinkedLight, false);
    // The first pull: the design starts from the zones the loads window holds now, as the
    // window last filed them, and with the changes made there since.
    design.TransferLoadsVariablesIn();
    if (taken != nullptr && taken != &design) {
        design.TakeFilingOf(*taken);
    } else {
        design.TakeLoadsWindowsFiling();
    }
    modFun::SetLinkLight(Form(*loads), kLoadsLinkedLight, true);
    loads->loadsPanel().conditions.activeSeries = design.activeSeries().toStdString();
    loads->InitializeHeatPumpLists();
}

void WindowHandOver::linkFromLoadsWindow(LoadsWindow& loads) {
    int found = 0;
    std::array<int, 3> lastIndex{};  // per kind, 0 for none
    constexpr std::array<DesignKind, 3> kScanOrder{DesignKind::Borehole, DesignKind::SurfaceWater,
                                                   DesignKind::Horizontal};
    for (int index = 1; index <= kHighestIndex; ++index) {
        for (size_t k = 0; k < kScanOrder.size(); ++k) {
            DesignWindow* design = designWindow(kScanOrder[k], index);
            if (design == nullptr || !design->linkType().isEmpty()) continue;
            ++found;
            lastIndex[k] = index;
        }
    }
    // Several unlinked designs: the command cannot tell which one is meant.
    if (found != 1) return;
    DesignWindow* design = nullptr;
    for (size_t k = 0; k < kScanOrder.size() && design == nullptr; ++k) {
        if (lastIndex[k] != 0) design = designWindow(kScanOrder[k], lastIndex[k]);
    }
    const bool toZoneManager = loads.Name() == kZoneManage;
    LoadsWindow* home = loadsWindow(toZoneManager);
    if (design == nullptr || home == nullptr) return;
    const QString linkType = toZoneManager ? kZoneManage : kAvgBlock;
    design->setLinkType(linkType);
    design->setLoadsHome(home);
    // No pull here: the loads window is now linked to the design, whose next activation pulls.
    home->setLinkedDesign(design);
    design->TakeLoadsWindowsFiling();
    modFun::SetLinkLight(*design, DesignLinkLight(linkType), true);
    modFun::SetLinkLight(Form(loads), kLoadsLinkedLight, true);
    modFun::SetLinkLight(*design, kNotLinkedLight, false);
    modFun::SetLinkLight(Form(loads), kNotLinkedLight, false);
    loads.InitializeHeatPumpLists();
}

namespace {

bool IsLoadsForm(const QWidget* window) {
    return window != nullptr &&
           (window->objectName() == kAvgBlock || window->objectName() == kZoneManage);
}

}  // namespace

void WindowHandOver::mnuUnlink_Click() {
    constexpr std::array<DesignKind, 3> kScanOrder{DesignKind::Borehole, DesignKind::SurfaceWater,
                                                   DesignKind::Horizontal};
    const auto unlinkKind = [this](DesignKind kind, int index) {
        unlinkDesign(designWindow(kind, index));
    };
    // Pass 1: the active design window and every link to a loads window that has closed.
    const QWidget* active = main_.ActiveForm();
    // The active window itself: two designs may carry the same caption.
    const auto isActive = [active](const DesignWindow* design) {
        return active != nullptr && dynamic_cast<const QWidget*>(design) == active;
    };
    for (int index = 1; index <= kHighestIndex; ++index) {
        for (DesignKind kind : kScanOrder) {
            DesignWindow* design = designWindow(kind, index);
            if (design == nullptr) continue;
            const bool stale =
                (design->linkType() == kZoneManage &&
                 !main_.registry().frmZoneManageWindowExists()) ||
                (design->linkType() == kAvgBlock && !main_.registry().frmAvgBlockWindowExists());
            if (stale) unlinkKind(kind, index);
            if (isActive(design)) unlinkKind(kind, index);
        }
    }
    // Pass 2: the one design window linked to the active loads window.
    if (!main_.registry().frmAvgBlockWindowExists() &&
        !main_.registry().frmZoneManageWindowExists())
        return;
    const QString activeName = active != nullptr ? active->objectName() : QString();
    int zoneManagerCount = 0;
    int avgBlockCount = 0;
    std::array<int, 3> lastIndex{};  // per kind in scan order, 0 for none
    for (int index = 1; index <= kHighestIndex; ++index) {
        for (size_t k = 0; k < kScanOrder.size(); ++k) {
            DesignWindow* design = designWindow(kScanOrder[k], index);
            if (design == nullptr) continue;
            if (!isActive(design) && !IsLoadsForm(active)) {
                continue;
            }
            if (activeName != kAvgBlock && design->linkType() == kZoneManage) {
                ++zoneManagerCount;
                lastIndex[k] = index;
            }
            if (activeName != kZoneManage && design->linkType() == kAvgBlock) {
                ++avgBlockCount;
                lastIndex[k] = index;
            }
        }
    }
    const auto unlinkTheOne = [&](const QString& linkType) {
        for (size_t k = 0; k < kScanOrder.size(); ++k) {
            if (lastIndex[k] == 0) continue;
            DesignWindow* design = designWindow(kScanOrder[k], lastIndex[k]);
            if (design != nullptr && design->linkType() == linkType) unlinkDesign(design);
            return;
        }
    };
    if (avgBlockCount == 1) {
        unlinkTheOne(kAvgBlock);
    } else if (zoneManagerCount == 1) {
        unlinkTheOne(kZoneManage);
    }
}

void WindowHandOver::unlinkDesign(DesignWindow* design) {
    if (design == nullptr) return;
    modFun::SetLinkLight(*design, kZoneManagerLight, false);
    modFun::SetLinkLight(*design, kAvgBlockLight, false);
    if (design->designKind() == DesignKind::Borehole) {
        for (const char* name : {"CATimeDataCommand(0)", "CATimeDataCommand(1)",
                                 "CATimeGraphCommand(0)", "CATimeGraphCommand(1)"}) {
            if (auto* button = design->findChild<QWidget*>(QString::fromLatin1(name))) {
                button->hide();
            }
        }
    }
    const QString linkType = design->linkType();
    if (linkType == kAvgBlock || linkType == kZoneManage) {
        design->setLinkType({});
        LoadsWindow* loads = loadsWindow(linkType == kZoneManage);
        if (loads != nullptr) cleanupLinks(*loads);
    }
    modFun::SetLinkLight(*design, kNotLinkedLight,
                         !modFun::LinkLightVisible(*design, kNotLinkedLight));
    design->ReDimZoneList(0);
    design->setZoneCount(0);
    design->setZoneNumber(0);
}

void WindowHandOver::cleanupLinks(LoadsWindow& loads) {
    if (!main_.registry().frmAvgBlockWindowExists() &&
        !main_.registry().frmZoneManageWindowExists())
        return;
    bool anyOpen = false;
    bool anyLinked = false;
    const QString formName = loads.Name();
    for (int index = 1; index <= kHighestIndex; ++index) {
        for (DesignKind kind :
             {DesignKind::SurfaceWater, DesignKind::Borehole, DesignKind::Horizontal}) {
            const DesignWindow* design = designWindow(kind, index);
            if (design == nullptr) continue;
            anyOpen = true;
            if (design->linkType() == formName) anyLinked = true;
        }
    }
    QWidget& form = Form(loads);
    // A design still linked whose zones the window shows stays its design.
    if (DesignWindow* owner = DesignWindow::OwnerOfZonesIn(main_, loads)) {
        loads.setLinkedDesign(owner);
        return;
    }
    loads.setLinkedDesign(nullptr);
    if (!anyLinked) {
        modFun::SetLinkLight(form, kLoadsLinkedLight, false);
        modFun::SetLinkLight(form, kNotLinkedLight, true);
    }
    if (!anyOpen) modFun::SetLinkLight(form, kNotLinkedLight, false);
    DesignWindow::ShowLoadsHoursAndDays(form, true);
    LoadsProjectInformation& information = loads.projectInformation();
    information = LoadsProjectInformation{};
    information.currentDate = QDate::currentDate();
    information.projectStartDate = QDate::currentDate();
}

void WindowHandOver::LinkedBHSetMetric(int16_t index, LoadsWindow& loads) {
    linkedSetMetric(designWindow(DesignKind::Borehole, index), loads);
}

void WindowHandOver::LinkedSWSetMetric(int16_t index, LoadsWindow& loads) {
    linkedSetMetric(designWindow(DesignKind::SurfaceWater, index), loads);
}

void WindowHandOver::linkedSetMetric(DesignWindow* design, LoadsWindow& loads) {
    if (design == nullptr || design->MetricCheck() == nullptr || loads.MetricCheck() == nullptr) {
        return;
    }
    const bool metric = loads.MetricCheck()->isChecked();
    if (design->MetricCheck()->isChecked() == metric) return;
    // Only the design the loads window is linked to follows it, known by identity rather than by
    // a caption another design may share.
    if (design->LoadsHome() != &loads || loads.linkedDesign() != design) return;
    design->MetricCheck()->setChecked(metric);
}

namespace {

// The design whose zones `loads` shows, linked to it.
DesignWindow* ShownDesign(LoadsWindow& loads) {
    auto* design = dynamic_cast<DesignWindow*>(loads.linkedDesign());
    if (design == nullptr || !design->IsLinkedTo(loads) || design->myID() != loads.designLinkID()) {
        return nullptr;
    }
    return design;
}

}  // namespace

void WindowHandOver::ZonesFiled(LoadsWindow& loads) {
    // The window's Save and Open are the shown design's. Another design keeps its own zones;
    // where they hold just the changes saved, taken there and not changed since, they are saved.
    DesignWindow* shown = ShownDesign(loads);
    for (DesignWindow* design : DesignWindow::DesignsLinkedTo(main_, loads)) {
        if (design != shown && design->HoldsChangesSavedBy(loads)) design->TakeSavedChanges();
    }
    if (shown != nullptr) shown->TakeFiledZones();
}

bool WindowHandOver::ReleaseLinkedDesigns(LoadsWindow& loads) {
    // What was changed in the window reaches the design it shows first.
    const QPointer<DesignWindow> shown = ShownDesign(loads);
    if (shown) shown->TransferLoadsVariablesIn();
    // A Cancel keeps the window, showing again the design it showed.
    for (DesignWindow* design : DesignWindow::DesignsLinkedTo(main_, loads)) {
        if (design->KeepsUnsavedZones()) return false;
    }
    return true;
}

bool WindowHandOver::KeepsShownDesignsZones(LoadsWindow& loads) {
    DesignWindow* shown = ShownDesign(loads);
    return shown != nullptr && shown->KeepsUnsavedZones();
}

bool WindowHandOver::ShowsLinkedDesignsZones(LoadsWindow& loads) const {
    return ShownDesign(loads) != nullptr;
}
