// The main window's menu bar and toolbar: built from tables, captioned from the resource texts
// at start-up, and wired to their commands.
#include <QAction>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "app/Korvane.h"
#include "shell/ToolbarImages.h"
#include "shell/modResource.h"
#include "platform/TrappedConnection.h"

namespace {

// Bits that a row combines with |. A row with 0 is a plain item, visible and enabled from the
// start.
enum MenuFlag : unsigned {
    kSeparator = 1u << 0,
    kHidden = 1u << 1,
    kDisabled = 1u << 2,
    kCheckable = 1u << 3,
};

// One entry of the menu bar. A parent's row has to stand above the rows of its items, because
// createMenus looks the parent up among the menus it has already built. The name becomes the Qt
// object name by which menuItem, setMenuCaptions and connectCommands find the entry again, so
// renaming a row means changing those lookups too.
struct MenuRow {
    const char* name;    // nullptr for an unnamed separator
    const char* parent;  // "" for a menu of the menu bar
    int32_t textId;      // 0: the item keeps its designed caption
    // nullptr leaves the caption empty until setMenuCaptions fills it in. Print Setup, Commercial
    // and Residential have text id 0 and rely on the caption given here.
    const char* designCaption;
    const char* shortcut;
    unsigned flags;
};

// The menu bar in order. Captions with a text id are set at start-up; the others keep the
// caption they were designed with.
constexpr MenuRow kMenus[] = {
    {"File", "", 1002, nullptr, nullptr, 0},
    {"NewBorehole", "File", 1003, nullptr, nullptr, 0},
    {"NewHorizontal", "File", 1025, nullptr, nullptr, 0},
    {"NewSurfaceWater", "File", 1004, nullptr, nullptr, 0},
    {"mnuFinance", "File", 1026, nullptr, nullptr, 0},
    {"mnuThermalConductivity", "File", 1027, nullptr, nullptr, 0},
    {"mnuFileOpen", "File", 1005, nullptr, "Ctrl+O", 0},
    {"OpenProject", "File", 1006, nullptr, nullptr, kHidden | kDisabled},
    {nullptr, "File", 0, nullptr, nullptr, kSeparator},
    {"mnuFileSave", "File", 1007, nullptr, "Ctrl+S", kDisabled},
    {"mnuFileSaveAs", "File", 1008, nullptr, "Ctrl+A", kDisabled},
    {"SaveProject", "File", 1009, nullptr, nullptr, kHidden | kDisabled},
    {nullptr, "File", 0, nullptr, nullptr, kSeparator},
    {"mnuFilePrint", "File", 1010, nullptr, "Ctrl+P", kDisabled},
    {"mnuFilePrintSetup", "File", 0, "Print Setup", nullptr, kDisabled},
    {"mnuFileExit", "File", 1011, nullptr, "Ctrl+Q", 0},
    {"mnuView", "", 1040, nullptr, nullptr, 0},
    {"mnuShowToolbar", "mnuView", 1039, nullptr, nullptr, kCheckable},
    {"mnuCommercial", "mnuView", 0, "Commercial", nullptr, kCheckable},
    {"mnuResidential", "mnuView", 0, "Residential", nullptr, kCheckable},
    {"mnuLoads", "", 2009, nullptr, nullptr, 0},
    {"mnuAvgBlock", "mnuLoads", 1030, nullptr, nullptr, 0},
    {"mnuZoneManage", "mnuLoads", 1031, nullptr, "Ctrl+M", 0},
    {nullptr, "mnuLoads", 0, nullptr, nullptr, kSeparator},
    {"mnuLink", "mnuLoads", 1034, nullptr, nullptr, 0},
    {"mnuUnlink", "mnuLoads", 1032, nullptr, nullptr, 0},
    {"Split4", "mnuLoads", 0, nullptr, nullptr, kSeparator},
    {"mnuMonthlyLoadsImport", "mnuLoads", 1501, nullptr, nullptr, 0},
    {"mnuHeatPumps", "", 1012, nullptr, nullptr, 0},
    {"EditAdd", "mnuHeatPumps", 1013, nullptr, nullptr, 0},
    {"mnuTools", "", 1036, nullptr, nullptr, 0},
    {"mnuDiffCalc", "mnuTools", 1037, nullptr, nullptr, 0},
    {"mnuEqvHours", "mnuTools", 1038, nullptr, nullptr, 0},
    {"mnuPumpPowerCalc", "mnuTools", 5155, nullptr, nullptr, 0},
    {"mnuUnits", "", 1014, nullptr, nullptr, 0},
    {"Metric", "mnuUnits", 1015, nullptr, nullptr, kCheckable},
    {"English", "mnuUnits", 1016, nullptr, nullptr, kCheckable},
    {"Tables", "", 1017, nullptr, nullptr, 0},
    {"FluidProperties", "Tables", 1018, nullptr, nullptr, 0},
    {"SoilProperties", "Tables", 1020, nullptr, nullptr, 0},
    {"PipeProperties", "Tables", 1019, nullptr, nullptr, 0},
    {"Conversions", "Tables", 1021, nullptr, nullptr, 0},
    {"Window", "", 1024, nullptr, nullptr, 0},
    {"Help", "", 1022, nullptr, nullptr, 0},
    {"mnuHelp", "Help", 1022, nullptr, nullptr, 0},
    {"mnuAbout", "Help", 1023, nullptr, nullptr, 0},
    {"mnuWebResources", "Help", 9063, nullptr, nullptr, 0},
    {"mnuCheckForUpdates", "Help", 10003, nullptr, nullptr, 0},
};

// Each kind, the gap and the hidden entry included, takes up one toolbar position, which keeps the
// numbering of the buttons after it fixed.
enum class ToolKind { Separator, Placeholder, Button, WebSite };

// One toolbar position. Inserting or removing a row shifts every later position, and with it the
// fixed numbers 3 and 4 used for Save and Print.
struct ToolRow {
    ToolKind kind;
    // Stored as the button's data and compared letter for letter in tbrMain_ButtonClick; a tag
    // that has no match there makes a button that does nothing.
    const char* tag;
    // Read for the Button kind alone, as the number handed to imlMainToolbar.
    int image;
    int32_t toolTipId;        // 0: none set at start-up
    int32_t secondToolTipId;  // joined to the first by " - "
};

// Positions 1-22; other windows refer to the buttons by position.
constexpr ToolRow kToolbar[Korvane::kToolbarPositions] = {
    {ToolKind::Separator, nullptr, 0, 0, 0},
    {ToolKind::Button, "Open Project", 4, 1006, 0},
    {ToolKind::Button, "Save Project", 5, 1009, 0},
    {ToolKind::Button, "Print Project", 6, 1010, 0},
    {ToolKind::Separator, nullptr, 0, 0, 0},
    {ToolKind::Button, "New Borehole", 1, 1003, 0},
    {ToolKind::Button, "New Horizontal", 2, 1025, 0},
    {ToolKind::Button, "New Surface Water", 3, 1004, 0},
    {ToolKind::Placeholder, nullptr, 0, 0, 0},
    {ToolKind::Button, "Average Block Loads", 7, 1030, 0},
    {ToolKind::Button, "Zone Management Module", 8, 1031, 0},
    {ToolKind::Button, "Link to Loads", 9, 1035, 0},
    {ToolKind::Button, "Unlink from Loads", 10, 1033, 0},
    {ToolKind::Separator, nullptr, 0, 0, 0},
    {ToolKind::Button, "Edit/Add Heat Pumps", 11, 1013, 0},
    {ToolKind::Separator, nullptr, 0, 0, 0},
    {ToolKind::Button, "Metric-English Conversion", 12, 1015, 1016},
    {ToolKind::Separator, nullptr, 0, 0, 0},
    {ToolKind::Button, "Finance Module", 14, 1026, 0},
    {ToolKind::Separator, nullptr, 0, 0, 0},
    {ToolKind::Button, "Thermal Conductivity Module", 15, 1027, 0},
    // The distributor's web site button: no distributor, so it stays hidden.
    {ToolKind::WebSite, nullptr, 0, 0, 0},
};

}  // namespace

// Builds the menu bar in one pass over kMenus, then keeps pointers to the items that other methods
// tick or enable. It has to run before connectCommands and setMenuCaptions, which look the entries
// up by the object names given here.
void Korvane::createMenus() {
    QHash<QString, QMenu*> menus;
    for (const MenuRow& row : kMenus) {
        const QString name = QString::fromUtf8(row.name != nullptr ? row.name : "");
        const QString caption = QString::fromUtf8(row.designCaption ? row.designCaption : "");
        QAction* item = nullptr;
        // A menu of the bar is represented by its menuAction, so the flags below apply to it as
        // they do to an ordinary item. The menu and its action carry the same name and are told
        // apart by type when searched for.
        if (*row.parent == '\0') {
            QMenu* menu = menuBar()->addMenu(caption);
            menu->setObjectName(name);
            menus.insert(name, menu);
            item = menu->menuAction();
        } else if ((row.flags & kSeparator) != 0) {
            // The lookup yields a null pointer for a parent not built yet, hence the row order in
            // kMenus.
            item = menus.value(QString::fromUtf8(row.parent))->addSeparator();
        } else {
            item = menus.value(QString::fromUtf8(row.parent))->addAction(caption);
        }
        item->setObjectName(name);
        if (row.shortcut != nullptr)
            item->setShortcut(QKeySequence(QString::fromUtf8(row.shortcut)));
        // The flags are tested one by one. OpenProject has kHidden | kDisabled, 2 + 4 = 6: the bit
        // 8 is missing, so it is not checkable, while the bits 2 and 4 make it invisible and
        // disabled.
        item->setCheckable((row.flags & kCheckable) != 0);
        item->setVisible((row.flags & kHidden) == 0);
        item->setEnabled((row.flags & kDisabled) == 0);
    }
    windowMenu_ = menus.value(QStringLiteral("Window"));
    // The Window menu has no rows in the table. It is filled each time it is about to open, so
    // that it lists the windows and titles of that moment.
    connect(windowMenu_, &QMenu::aboutToShow, this, &Korvane::fillWindowMenu);

    // These names must match the table: menuItem returns nullptr for a name it cannot find, and
    // the later calls use the pointers unchecked.
    Metric_ = menuItem(QStringLiteral("Metric"));
    English_ = menuItem(QStringLiteral("English"));
    mnuCommercial_ = menuItem(QStringLiteral("mnuCommercial"));
    mnuResidential_ = menuItem(QStringLiteral("mnuResidential"));
    mnuShowToolbar_ = menuItem(QStringLiteral("mnuShowToolbar"));
    mnuFileSave_ = menuItem(QStringLiteral("mnuFileSave"));
    mnuFileSaveAs_ = menuItem(QStringLiteral("mnuFileSaveAs"));
    mnuFilePrint_ = menuItem(QStringLiteral("mnuFilePrint"));
    mnuFilePrintSetup_ = menuItem(QStringLiteral("mnuFilePrintSetup"));
    // setChecked does not emit triggered, so the tick appears without running the Show Toolbar
    // command.
    mnuShowToolbar_->setChecked(true);
}

// Creates the entries in table order and records each by its position. The buttons have no text or
// tool tip until setToolTips runs, once the resource library has been set up.
void Korvane::createToolbar() {
    tbrMain_ = addToolBar(QString());
    tbrMain_->setObjectName(QStringLiteral("tbrMain"));
    tbrMain_->setMovable(false);
    tbrMain_->setFloatable(false);
    for (int position = 1; position <= kToolbarPositions; ++position) {
        // Positions count from 1 and the array from 0: position 3, Save Project, is kToolbar[2].
        // Slot 0 of tbrButtons_ stays null.
        const ToolRow& row = kToolbar[position - 1];
        QAction* entry = nullptr;
        switch (row.kind) {
            case ToolKind::Separator:
                entry = tbrMain_->addSeparator();
                break;
            case ToolKind::Placeholder: {
                auto* gap = new QWidget(tbrMain_);
                gap->setFixedWidth(8);
                // The toolbar takes ownership of the gap widget and returns an action for it, so
                // this position has an entry like the others.
                entry = tbrMain_->addWidget(gap);
                break;
            }
            case ToolKind::Button:
                entry = tbrMain_->addAction(imlMainToolbar(row.image), QString());
                entry->setData(QString::fromUtf8(row.tag));
                break;
            case ToolKind::WebSite:
                entry = tbrMain_->addAction(QString());
                // Hidden rather than left out, so that position 22 still holds an action.
                entry->setVisible(false);
                break;
        }
        tbrButtons_[position] = entry;
    }
    // Save and Print start disabled like their File menu items, as no design window is open yet;
    // setDocumentCommandsEnabled switches them together afterwards.
    tbrButtons_[3]->setEnabled(false);
    tbrButtons_[4]->setEnabled(false);
    // One connection serves the whole toolbar: the signal passes the action clicked, and its tag
    // selects the command.
    platform::ConnectTrapped(tbrMain_, &QToolBar::actionTriggered, this,
                             [this](QAction* button) { tbrMain_ButtonClick(button); });
}

// Runs from Form_Load after CreateResourceLibrary, which has to come first for the texts to be
// found.
void Korvane::setMenuCaptions() {
    for (const MenuRow& row : kMenus) {
        // Text id 0 covers the separators, the named Split4 among them, and the items that keep
        // their designed caption.
        if (row.textId == 0 || row.name == nullptr) continue;
        const QString caption = modResource::ResourceQText(row.textId);
        const QString name = QString::fromUtf8(row.name);
        if (*row.parent == '\0') {
            // Searching for a QMenu finds the menu itself and not the action that shares its name.
            findChild<QMenu*>(name)->setTitle(caption);
        } else {
            menuItem(name)->setText(caption);
        }
    }
}

// Gives each button with a text id its text and tool tip; separators, the gap and the hidden entry
// have id 0 and are skipped.
void Korvane::setToolTips() {
    for (int position = 1; position <= kToolbarPositions; ++position) {
        const ToolRow& row = kToolbar[position - 1];
        if (row.toolTipId == 0) continue;
        QString tip = modResource::ResourceQText(row.toolTipId);
        // Only position 17, the unit button, has a second id: its tip is text 1015, then " - ",
        // then text 1016.
        if (row.secondToolTipId != 0) {
            tip += QStringLiteral(" - ") + modResource::ResourceQText(row.secondToolTipId);
        }
        tbrButtons_[position]->setText(tip);
        tbrButtons_[position]->setToolTip(tip);
    }
}

// Wires the menu items to their handlers by object name, so createMenus must have run. Shortcuts
// need no wiring of their own, since a shortcut also emits triggered. OpenProject and SaveProject,
// hidden and disabled, have no handler.
void Korvane::connectCommands() {
    const std::pair<const char*, Handler> commands[] = {
        {"NewBorehole", &Korvane::NewBorehole_Click},
        {"NewHorizontal", &Korvane::NewHorizontal_Click},
        {"NewSurfaceWater", &Korvane::NewSurfaceWater_Click},
        {"mnuFinance", &Korvane::mnuFinance_Click},
        {"mnuThermalConductivity", &Korvane::mnuThermalConductivity_Click},
        {"mnuFileOpen", &Korvane::mnuFileOpen_Click},
        {"mnuFileSave", &Korvane::mnuFileSave_Click},
        {"mnuFileSaveAs", &Korvane::mnuFileSaveAs_Click},
        {"mnuFilePrint", &Korvane::mnuFilePrint_Click},
        {"mnuFilePrintSetup", &Korvane::mnuFilePrintSetup_Click},
        {"mnuFileExit", &Korvane::mnuFileExit_Click},
        {"mnuAvgBlock", &Korvane::mnuAvgBlock_Click},
        {"mnuZoneManage", &Korvane::mnuZoneManage_Click},
        {"mnuLink", &Korvane::mnuLink_Click},
        {"mnuUnlink", &Korvane::mnuUnlink_Click},
        {"mnuMonthlyLoadsImport", &Korvane::mnuMonthlyLoadsImport_Click},
        {"EditAdd", &Korvane::EditAdd_Click},
        {"mnuDiffCalc", &Korvane::mnuDiffCalc_Click},
        {"mnuEqvHours", &Korvane::mnuEqvHours_Click},
        {"mnuPumpPowerCalc", &Korvane::mnupumpPowerCalc_Click},
        {"FluidProperties", &Korvane::FluidProperties_Click},
        {"SoilProperties", &Korvane::SoilProperties_Click},
        {"PipeProperties", &Korvane::PipeProperties_Click},
        {"Conversions", &Korvane::Conversions_Click},
        {"mnuHelp", &Korvane::mnuHelp_Click},
        {"mnuAbout", &Korvane::mnuAbout_Click},
        {"mnuWebResources", &Korvane::mnuWebResources_Click},
        {"mnuCheckForUpdates", &Korvane::mnuCheckForUpdates_Click},
    };
    for (const auto& command : commands) {
        // Copied so that the lambda owns its handler: the commands array is gone when this method
        // returns.
        const Handler handler = command.second;
        platform::ConnectTrapped(menuItem(QString::fromUtf8(command.first)), &QAction::triggered,
                                 this, [this, handler] { (this->*handler)(); });
    }
    // The checkable items go through connectSwitch, because Qt changes their tick before it
    // reports the click.
    connectSwitch(Metric_, &Korvane::Metric_Click);
    connectSwitch(English_, &Korvane::English_Click);
    connectSwitch(mnuCommercial_, &Korvane::mnuCommercial_Click);
    connectSwitch(mnuResidential_, &Korvane::mnuResidential_Click);
    connectSwitch(mnuShowToolbar_, &Korvane::mnuShowToolbar_Click);
}

// The command tables hold pointers to Korvane's own methods, so the link commands, which belong to
// links_, need these two forwarders.
void Korvane::mnuLink_Click() { links_.mnuLink_Click(); }
void Korvane::mnuUnlink_Click() { links_.mnuUnlink_Click(); }

// Connects a checkable item so that its handler starts from the ticks as they were before the
// click. With English ticked, a click on Metric makes Qt tick Metric as well; the lambda unticks
// it again, and Metric_Click finds English alone ticked. Undoing the tick cannot start the command
// a second time, as setChecked emits toggled but not triggered.
void Korvane::connectSwitch(QAction* item, Handler handler) {
    platform::ConnectTrapped(item, &QAction::triggered, this, [this, item, handler] {
        // The handler decides the check marks itself, from their state before the click.
        item->setChecked(!item->isChecked());
        (this->*handler)();
    });
}

// Runs the command whose tag the clicked button carries, through the same handlers as the menu. An
// action without data gives an empty tag, which matches no entry, so nothing happens.
void Korvane::tbrMain_ButtonClick(QAction* button) {
    const QString tag = button->data().toString();
    // The tags repeat those of kToolbar and must change together with them. A null handler marks
    // the unit button, whose command depends on the units in force.
    const std::pair<const char*, Handler> commands[] = {
        {"New Borehole", &Korvane::NewBorehole_Click},
        {"New Horizontal", &Korvane::NewHorizontal_Click},
        {"New Surface Water", &Korvane::NewSurfaceWater_Click},
        {"Open Project", &Korvane::mnuFileOpen_Click},
        {"Save Project", &Korvane::mnuFileSave_Click},
        {"Print Project", &Korvane::mnuFilePrint_Click},
        {"Edit/Add Heat Pumps", &Korvane::EditAdd_Click},
        {"Metric-English Conversion", nullptr},
        {"Average Block Loads", &Korvane::mnuAvgBlock_Click},
        {"Zone Management Module", &Korvane::mnuZoneManage_Click},
        {"Link to Loads", &Korvane::mnuLink_Click},
        {"Unlink from Loads", &Korvane::mnuUnlink_Click},
        {"Finance Module", &Korvane::mnuFinance_Click},
        {"Thermal Conductivity Module", &Korvane::mnuThermalConductivity_Click},
    };
    for (const auto& [commandTag, handler] : commands) {
        if (tag != QLatin1String(commandTag)) continue;
        if (handler == nullptr) {
            // One button serves both directions: with Metric ticked it runs English_Click,
            // otherwise Metric_Click. The click has not touched the menu ticks, so there is
            // nothing to undo as in connectSwitch.
            MetricTicked() ? English_Click() : Metric_Click();
        } else {
            (this->*handler)();
        }
        return;
    }
}

// Rebuilds the Window menu with one entry per visible child window, the current one ticked.
void Korvane::fillWindowMenu() {
    // Clearing also deletes the previous entries, which the menu owns, and their connections with
    // them.
    windowMenu_->clear();
    // Creation order keeps each window at its place in the list, whichever was active last.
    for (QMdiSubWindow* child : mdiArea_->subWindowList(QMdiArea::CreationOrder)) {
        // A closed child can linger hidden until Qt deletes it, and must not be offered.
        if (child->isHidden()) continue;
        QAction* entry = windowMenu_->addAction(child->windowTitle());
        entry->setCheckable(true);
        entry->setChecked(child == mdiArea_->currentSubWindow());
        // The guarded pointer turns null if the window is deleted while its entry still exists;
        // choosing that entry then does nothing.
        connect(entry, &QAction::triggered, this, [this, window = QPointer<QMdiSubWindow>(child)] {
            if (window) mdiArea_->setActiveSubWindow(window);
        });
    }
}
