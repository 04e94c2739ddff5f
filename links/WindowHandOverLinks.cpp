// The design-loads link: the Link and Unlink commands, the routing of a link id to its design
// window, and the clean-up of a loads window a design has left.
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QPointer>
#include <QScopeGuard>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "links/ShownZoneSets.h"
#include "links/WindowHandOver.h"
#include "shell/LoadsWindow.h"
#include "shell/MainWindow.h"
#include "design/DesignWindow.h"
#include "loads/LoadsPanel.h"
#include "loads/ModLoadsIO.h"
#include "loads/ZoneQuestion.h"
#include "loads/ZonesAsFiled.h"
#include "loads/modLoads.h"
#include "loads/link/frmLinkOptions.h"
#include "loads/link/modFun.h"
#include "platform/Dialogs.h"
#include "platform/ErrorTrap.h"
#include "platform/FocusReturn.h"
#include "shell/modResource.h"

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
        // Closed by its close box or Escape, the dialog links nothing, as its Cancel.
        const QPointer<QWidget> focus = QApplication::focusWidget();
        const bool chosen = options.exec() == QDialog::Accepted;
        platform::GiveFocusBack(focus);
        if (!chosen || LinkOption_ == frmLinkOptions::kCancelled) {
            LinkOption_ = kept;
            return;
        }
        toZoneManager = LinkOption_ == 1;
    } else {
        toZoneManager = main_.registry().frmZoneManageWindowExists();
    }
    LoadsWindow* loads = loadsWindow(toZoneManager);
    if (loads == nullptr) return;
    if (!linkTo(design, *loads, toZoneManager ? kZoneManage : kAvgBlock)) return;
    // The first pull: the design's boxes show the conditions of the zones it took.
    design.TransferLoadsVariablesIn();
}

bool WindowHandOver::linkTo(DesignWindow& design, LoadsWindow& loads, const QString& linkType) {
    CommitBoxesInUse();
    const std::shared_ptr<modLoads::ZoneSet> shown = loads.loadsPanel().shown;
    // A window showing no zones takes the design's own, as for an opened design, and one its
    // designs left, which shows no set, takes the design's own set whatever it holds, its
    // conditions included; otherwise the zones the design held give way to those of the
    // link, asked about first.
    const bool keepsOwnZones = shown->leftBehind || (shown->zones.zoneNumber() == 0 &&
                                                     design.zoneSet()->zones.zoneNumber() > 0);
    if (!keepsOwnZones) {
        if (keepsOwnZoneSetAtLink(design, loads)) return false;
        design.setZoneSet(modLoads::LinkedCopyOfZoneSet(*shown));
    }
    design.setLinkType(linkType);
    design.setLoadsHome(&loads);
    modFun::SetLinkLight(design, DesignLinkLight(linkType), true);
    modFun::SetLinkLight(design, kNotLinkedLight, false);
    modFun::SetLinkLight(Form(loads), kNotLinkedLight, false);
    modFun::SetLinkLight(Form(loads), kLoadsLinkedLight, true);
    design.TransferLoadsVariablesOut();
    loads.InitializeHeatPumpLists();
    return true;
}

bool WindowHandOver::keepsOwnZoneSetAtLink(DesignWindow& design, LoadsWindow& loads) {
    if (!modLoads::AsksAboutZoneSet(*design.zoneSet())) return false;
    // The loads window shows the set asked about, under the design's name, so that a Yes
    // writes what the user sees; it shows again what it showed once the question is answered.
    const ShownZoneSets before(main_);
    const auto showAgain = qScopeGuard([&before] { before.Restore(); });
    design.ShowZonesIn(loads);
    return KeepsZoneSetAtLink(*design.zoneSet(), design.FileName(), nullptr, &design);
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
    // No pull here: the design's next activation takes the conditions into its boxes.
    linkTo(*design, *home, toZoneManager ? kZoneManage : kAvgBlock);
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
        if (loads != nullptr) {
            cleanupLinks(*loads);
            // The design keeps its set, asked about as its own; the loads window shows another.
            if (design->ShowsOwnZonesIn(*loads)) {
                DesignWindow::ShowNextDesignIn(main_, *loads, design);
            }
        }
    }
    modFun::SetLinkLight(*design, kNotLinkedLight,
                         !modFun::LinkLightVisible(*design, kNotLinkedLight));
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

std::vector<DesignWindow*> WindowHandOver::openDesigns() const {
    std::vector<DesignWindow*> designs;
    for (QMdiSubWindow* child : main_.mdiArea()->subWindowList(QMdiArea::CreationOrder)) {
        auto* design = dynamic_cast<DesignWindow*>(child->widget());
        if (design != nullptr && !design->Unloaded()) designs.push_back(design);
    }
    return designs;
}

void WindowHandOver::CommitBoxesInUse() {
    for (bool zoneManager : {false, true}) {
        if (LoadsWindow* loads = loadsWindow(zoneManager)) loads->CommitBoxInUse();
    }
}

std::vector<modLoads::ZoneSet*> WindowHandOver::openZoneSets() const {
    std::vector<modLoads::ZoneSet*> sets;
    const auto add = [&sets](modLoads::ZoneSet* set) {
        if (std::find(sets.begin(), sets.end(), set) == sets.end()) sets.push_back(set);
    };
    for (DesignWindow* design : openDesigns()) add(design->zoneSet().get());
    for (bool zoneManager : {false, true}) {
        if (LoadsWindow* loads = loadsWindow(zoneManager)) add(loads->loadsPanel().shown.get());
    }
    return sets;
}

void WindowHandOver::ZoneSetFiled(modLoads::ZoneSet& set, bool written) {
    ModLoadsIO::ZonesAsFiled& filed = set.zones.asFiled;
    filed.file = ModLoadsIO::StoredZoneFilePath(set.zones.workingFile);
    filed.stamp = ModLoadsIO::FileStamp(filed.file);
    std::vector<const modLoads::ZoneSet*> refiled{&set};
    if (written) {
        main_.registry().setZoneFileWritten(filed.file, filed.stamp);
        for (modLoads::ZoneSet* other : openZoneSets()) {
            if (other == &set || other->zones.zoneNumber() == 0) continue;
            if (other->unsaved && modLoads::SavedWith(*other, set)) {
                // A set that would write the very bytes written, to the file it names, is
                // saved with them; a save to another file leaves every other set where it was.
                other->zones.workingFile = set.zones.workingFile;
                other->zones.asFiled = filed;
                other->unsaved = false;
            } else if (!other->unsaved && modLoads::FiledIn(*other, filed.file) &&
                       !modLoads::FileAsFiled(*other) && !modLoads::FileHoldsZoneSet(*other)) {
                // A set saved there counts as saved only while its file holds it.
                other->unsaved = true;
            } else {
                continue;
            }
            refiled.push_back(other);
        }
    }
    for (bool zoneManager : {false, true}) {
        LoadsWindow* loads = loadsWindow(zoneManager);
        if (loads == nullptr) continue;
        const modLoads::ZoneSet* shown = loads->loadsPanel().shown.get();
        if (std::find(refiled.begin(), refiled.end(), shown) != refiled.end()) {
            modLoads::ShowFiled(*loads);
        }
    }
}

WindowLinks::ZoneAnswer WindowHandOver::AskAboutZoneSet(modLoads::ZoneSet& set,
                                                        bool beforeSaving,
                                                        const QString& projectFileName,
                                                        LoadsWindow* saver, QWidget* parent) {
    CommitBoxesInUse();
    if (!modLoads::AsksAboutZoneSet(set)) return ZoneAnswer::NotAsked;
    // The set asked about is on screen, with its design, so that a Yes writes what the user
    // sees; the windows show again what they showed once it is answered.
    const ShownZoneSets before(main_);
    const auto showAgain = qScopeGuard([&before] { before.Restore(); });
    showAskedSet(set);
    const QString note = modLoads::ZoneFileChangedNote(
        set, main_.registry().zoneFileWritten(set.zones.asFiled.file));
    const platform::Answer answer = modLoads::AskAboutZoneSet(
        set,
        beforeSaving ? modLoads::ZoneQuestionText::BeforeSaving
                     : modLoads::ZoneQuestionText::BeforeClosing,
        projectFileName.toStdString(), note, parent);
    if (answer == platform::Answer::Cancel) return ZoneAnswer::Cancelled;
    if (answer != platform::Answer::Yes) return ZoneAnswer::No;
    bool saved = false;
    if (saver != nullptr) {
        saved = saver->SaveZoneSet(set, projectFileName);
    } else if (ModLoadsIO::SaveZoneSet(set, projectFileName.toStdString(), parent)) {
        ZoneSetFiled(set, true);
        saved = true;
    }
    return saved ? ZoneAnswer::Saved : ZoneAnswer::NotSaved;
}

void WindowHandOver::showAskedSet(const modLoads::ZoneSet& set) {
    for (DesignWindow* design : openDesigns()) {
        if (design->zoneSet().get() != &set) continue;
        LoadsWindow* home = design->LoadsHome();
        if (home != nullptr && design->IsLinkedTo(*home) && !design->ShowsOwnZonesIn(*home)) {
            design->ShowZonesIn(*home);
        }
        return;
    }
}

int16_t WindowHandOver::CheckZoneSet(modLoads::ZoneSet& set, const QString& projectFileName,
                                     LoadsWindow* saver, QWidget* parent, bool& notSaved) {
    constexpr int16_t kCancel = 2;
    constexpr int16_t kYes = 6;
    constexpr int16_t kNo = 7;
    constexpr int kNotSavedText = 1207;  // "Project file not saved."
    const ZoneAnswer answer = AskAboutZoneSet(set, true, projectFileName, saver, parent);
    notSaved = answer == ZoneAnswer::NotSaved;
    if (answer == ZoneAnswer::Cancelled || notSaved) {
        platform::MsgBox(modResource::ResourceQText(kNotSavedText), platform::Buttons::OK,
                         platform::Icon::Warning, {}, parent);
        main_.registry().setSaveCancelled(true);
    }
    if (answer == ZoneAnswer::Cancelled) return kCancel;
    if (answer == ZoneAnswer::Saved || notSaved) return kYes;
    return kNo;
}

bool WindowHandOver::ReleaseLinkedDesigns(LoadsWindow& loads) {
    // A Cancel keeps the window, showing the set it showed.
    for (DesignWindow* design : DesignWindow::DesignsLinkedTo(main_, loads)) {
        if (design->KeepsUnsavedZones()) return false;
    }
    // A set of the window's own, which no design holds; a save cancelled before is no answer
    // to its question.
    if (DesignWindow::OwnerOfZonesIn(main_, loads) != nullptr) return true;
    if (main_.registry().saveCancelled()) return true;
    return !KeepsZoneSet(*loads.loadsPanel().shown, loads.FileName(), &loads, &Form(loads));
}

void WindowHandOver::ZoneConditionsChanged(LoadsWindow& loads) {
    if (DesignWindow* design = DesignWindow::OwnerOfZonesIn(main_, loads)) {
        design->TakeTypedZoneConditions();
    }
}
