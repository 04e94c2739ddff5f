/*
 * Builds a loads window from tables of control names and connects it to the zones held in panel_.
 * A text change goes through onEdit into the first selected zone and then, for most boxes, to
 * MarkZonesEdited, which records the edit in panel_.shown and refreshes the display through
 * modLoads::ShowFiling. A selection change goes the other way, through ShowSelectedZone to
 * modLoads::ShowZone, which fills the boxes; settingUnits_ keeps that fill from being stored as
 * edits. Controls are found by object name, so they must exist before handlers are connected or
 * texts are read.
 */
#include "TestLoadsWindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "loads/ModLoadsIO.h"
#include "loads/PanelTexts.h"
#include "loads/ZonesAsFiled.h"
#include "loads/modLoads.h"
#include "runtime/Val.h"

namespace loads_tests {

namespace {

// A count of 1 differs from 0: LODaysperWeekLabel with 1 becomes "LODaysperWeekLabel(0)", while a
// count of 0 keeps the bare name.
struct Controls {
    const char* name;
    int count;  // elements 0 to count - 1 of a control array; 0 for a single control
};

const Controls kCommon[] = {
    {"LOZoneList", 0},
    {"LOZoneFrame", 0},
    {"LOWorkingZoneText", 0},
    {"LONewCommand", 0},
    {"LOOpenCommand", 0},
    {"LOSaveCommand", 0},
    {"LOPrintCommand", 0},
    {"LOClearCommand", 0},
    {"LOImportCommand", 0},
    {"LOZoneReferenceText", 0},
    {"LOPumpNameText", 0},
    {"LOHoursText", 2},
    {"LODaysperWeekText", 0},
    {"LOGainsText", 8},
    {"LOPowerText", 2},
    {"LOCOPText", 2},
    {"LOPLFText", 2},
    {"LOCapacityText", 2},
    {"LOFlowRateText", 2},
    {"LOInletLoadsTempText", 4},
    {"LOCustomPumpCheck", 0},
    {"LOSelectFrame", 0},
    {"LODetailsFrame", 0},
    {"LOSpecificationsFrame", 0},
    {"LOInletAirFrame", 0},
    {"LOInletWaterFrame", 0},
    {"LODetailsLabel", 12},
    {"LONoLoadsEnteredLabel", 0},
    {"LOLoadsLabel", 3},
    {"LODesignLoadsFrame", 0},
    {"LOTimeOfDayLabel", 5},
    {"LOGainsLabel", 4},
    {"LODaysperWeekLabel", 1},
    {"LOEqvHoursCommand", 2},
    {"LODetailsCommand", 0},
    {"LOClearPumpsCommand", 0},
    {"LOSelectCommand", 0},
    {"LOPumpNameLabel", 2},
    {"LOHeatCoolLabel", 2},
    {"LOSpecLabel", 5},
    {"LOSelectPumpCommand", 0},
    {"LOCancelCommand", 0},
    {"LOReturnCommand", 0},
    {"LOInletLoadsLabel", 10},
    {"LOInletLoadsUnitsLabel", 8},
};

// lblTotal and lblPeak hold two blocks of 13, cooling from 0 and heating from 13. Heating in
// December is 13 + 11 = 24, and lblTotal(12) is the year's cooling total.
const Controls kAverageBlockOnly[] = {
    {"LOMonthlyLoadsFrame", 0}, {"lblTotal", 26}, {"lblPeak", 26}, {"lblTitle", 8},
    {"txtHoursAtPeak", 2},
};

const Controls kZoneManagerOnly[] = {
    {"LOCopyCommand", 0},
    {"LORemoveCommand", 0},
    {"LORenumberCommand", 0},
    {"LOSummaryCommand", 0},
    {"LOAutoSelectAllCommand", 0},
    {"LOUpdatePumpsCommand", 0},
    {"LOAutoSelectCommand", 0},
    {"LONumberOfUnitsText", 2},
    {"LONominalFlowText", 0},
    {"LOInletLoadsFlowText", 4},
    {"LONumberOfUnitsLabel", 2},
    {"LOPeakDemandLabel", 3},
    {"LOPeakLoadLabel", 3},
    {"LOPumpCOPLabel", 3},
    {"LOTotalCapacityLabel", 3},
    {"LOPeakLoadPeriodLabel", 3},
    {"LOSummaryLabel", 15},
    {"LOReturnFromSummaryCommand", 0},
    {"LOTopLabel", 2},
    {"LOSummaryPicture", 0},
};

bool EndsWith(const std::string& text, const std::string& end) {
    // The size is compared first because the unsigned subtraction below would wrap for a text
    // shorter than the ending.
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The control kind follows the name's suffix, as the program's controls are named.
QWidget* MakeControl(const std::string& name, QWidget* parent) {
    QWidget* control = nullptr;
    // "LOHoursText(1)" gives "LOHoursText"; without a parenthesis find returns npos and substr
    // keeps the whole name.
    const std::string base = name.substr(0, name.find('('));
    if (EndsWith(base, "Text") || base == "txtHoursAtPeak") {
        control = new QLineEdit(parent);
    } else if (EndsWith(base, "Command")) {
        control = new QPushButton(parent);
    } else if (EndsWith(base, "Check")) {
        control = new QCheckBox(parent);
    } else if (EndsWith(base, "Frame")) {
        control = new QGroupBox(parent);
    } else if (EndsWith(base, "List")) {
        auto* list = new QListWidget(parent);
        // Several rows can be selected at once, which selectEntries needs; in single selection
        // each new row would drop the one before.
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        control = list;
    } else {
        control = new QLabel(parent);
    }
    control->setObjectName(QString::fromStdString(name));
    return control;
}

void AddControls(QWidget* form, const Controls* begin, const Controls* end) {
    // The form must already have its QVBoxLayout, since the cast is not checked.
    auto* layout = static_cast<QVBoxLayout*>(form->layout());
    for (const Controls* c = begin; c != end; ++c) {
        if (c->count == 0) {
            layout->addWidget(MakeControl(c->name, form));
        } else {
            for (int i = 0; i < c->count; ++i) {
                layout->addWidget(MakeControl(modLoads::Element(c->name, i), form));
            }
        }
    }
}

}  // namespace

TestLoadsWindow::TestLoadsWindow(const QString& formName) : metricCheck_(new QCheckBox(this)) {
    // The name comes first because addControls and connectHandlers both choose by it which
    // controls the window has.
    setObjectName(formName);
    metricCheck_->setObjectName(QStringLiteral("MetricCheck"));
    metricCheck_->setVisible(false);
    setLayout(new QVBoxLayout);
    addControls();
    connectHandlers();
    // As a window fresh from its load step: nothing to save, no zones.
    setZonesEdit({false, 0});
    panel_.conditions() = {3, {85, 50}, "", {67, 70}, {55, 100}};
}

void TestLoadsWindow::addControls() {
    AddControls(this, std::begin(kCommon), std::end(kCommon));
    // Any name other than frmZoneManage gives an average block window; connectHandlers makes the
    // same split.
    if (objectName() == "frmZoneManage") {
        AddControls(this, std::begin(kZoneManagerOnly), std::end(kZoneManagerOnly));
    } else {
        AddControls(this, std::begin(kAverageBlockOnly), std::end(kAverageBlockOnly));
    }
}

void TestLoadsWindow::connectHandlers() {
    connect(&control<QListWidget>("LOZoneList"), &QListWidget::itemSelectionChanged, this,
            [this] { ShowSelectedZone(); });
    onEdit("LOZoneReferenceText", [](Zone& z, const QString& t) { z.setTitle(t.toStdString()); });
    onEdit("LOPumpNameText", [](Zone& z, const QString& t) { z.pump()->setName(t.toStdString()); });
    onEdit("LODaysperWeekText",
           [](Zone& z, const QString& t) { z.setDays(runtime::Val(t.toStdString())); });
    for (int mode = 0; mode <= 1; ++mode) {
        onEdit(modLoads::Element("LOHoursText", mode), [this, mode](Zone& z, const QString& t) {
            const double shown = runtime::Val(t.toStdString());
            // One percent of 8760 hours is 87.6, so 10 typed in a residential view is stored as
            // 876. The flag is read at each edit, so a test may set it after construction.
            z.setHours(mode, residential ? shown * 87.6 : shown);
        });
        for (int period = 0; period < 4; ++period) {
            // The eight boxes run through four periods of mode 0, then four of mode 1: mode 1,
            // period 2 is element 6.
            onEdit(modLoads::Element("LOGainsText", mode * 4 + period),
                   [this, mode, period](Zone& z, const QString& t) {
                       const double shown = runtime::Val(t.toStdString());
                       z.setGains(period, mode, metricCheck_->isChecked() ? shown / 0.2931 : shown);
                   });
        }
    }
    // The zone manager has no txtHoursAtPeak boxes, and looking one up there would throw.
    if (objectName() != "frmZoneManage") {
        for (int mode = 0; mode <= 1; ++mode) {
            onEdit(
                modLoads::Element("txtHoursAtPeak", mode),
                [mode](Zone& z, const QString& t) {
                    const double hours = runtime::Val(t.toStdString());
                    // 0 and 24 are accepted as typed, while 25 or -1 is stored as 4; the box keeps
                    // the typed text.
                    z.setHoursAtPeak(mode, hours < 0 || hours > 24 ? 4 : hours);
                },
                false);
        }
    }
    connect(&control<QPushButton>("LOSaveCommand"), &QPushButton::clicked, this,
            [this] { LOSaveCommand_Click(); });
}

// Listens to textChanged, which also fires when code sets the text. That lets type() stand for a
// user, but makes the settingUnits_ check necessary. The zone is looked up at each edit, so the
// handler follows the current selection, and with none selected the edit is dropped.
void TestLoadsWindow::onEdit(const std::string& name,
                             std::function<void(Zone&, const QString&)> store, bool marksUnsaved) {
    connect(&control<QLineEdit>(name), &QLineEdit::textChanged, this,
            [this, store = std::move(store), marksUnsaved](const QString& text) {
                if (settingUnits_) return;
                Zone* zone = firstSelectedZone();
                if (zone == nullptr) return;
                store(*zone, text);
                if (marksUnsaved) MarkZonesEdited();
            });
}

Zone* TestLoadsWindow::firstSelectedZone() {
    const auto& list = control<QListWidget>("LOZoneList");
    // Both limits are needed because the list's rows and the panel's zones are separate and may
    // differ in number.
    for (int row = 0; row < list.count() && row < zoneNumber(); ++row) {
        if (list.item(row)->isSelected())
            return &panel_.zones().ZoneList[static_cast<std::size_t>(row)];
    }
    return nullptr;
}

// Shows only the first selected row; with nothing selected the panel keeps its contents and shows
// is not raised.
void TestLoadsWindow::ShowSelectedZone() {
    const auto& list = control<QListWidget>("LOZoneList");
    for (int row = 0; row < list.count(); ++row) {
        if (list.item(row)->isSelected()) {
            ++shows;
            modLoads::ShowZone(static_cast<int16_t>(row), *this);
            return;
        }
    }
}

const Zone& TestLoadsWindow::ZoneList(int zone) const {
    if (zone < 0 || zone >= zoneNumber()) runtime::Raise(runtime::kSubscriptOutOfRange);
    return panel_.zones().ZoneList[static_cast<std::size_t>(zone)];
}

QAbstractButton* TestLoadsWindow::LOSaveCommand() const {
    return &control<QPushButton>("LOSaveCommand");
}

void TestLoadsWindow::LOSaveCommand_Click() { SaveZoneFile(); }

LoadsWindow::ZonesEdit TestLoadsWindow::zonesEdit() const {
    return {panel_.shown->unsaved, panel_.shown->edit};
}

// Both fields are set before ShowFiling runs, so the display is refreshed from a consistent pair.
void TestLoadsWindow::setZonesEdit(const ZonesEdit& edit) {
    panel_.shown->unsaved = edit.unsaved;
    panel_.shown->edit = edit.edit;
    modLoads::ShowFiling(*this);
}

void TestLoadsWindow::MarkZonesEdited() { setZonesEdit({true, ModLoadsIO::NextZonesEdit()}); }

bool TestLoadsWindow::SaveZoneFile() {
    // A failed save returns before ShowFiled, so the zones are not shown as filed.
    if (!ModLoadsIO::SaveZoneSet(*panel_.shown, fileName.toStdString(), this)) return false;
    modLoads::ShowFiled(*this);
    return true;
}

// The interface returns a reference, so the converted text is kept in a member; the next call
// overwrites it.
const QString& TestLoadsWindow::workingZoneFile() const {
    workingZoneFileText_ = QString::fromStdString(panel_.zones().workingFile.workingZoneFile);
    return workingZoneFileText_;
}

void TestLoadsWindow::LOOpenZoneFile(bool check, const std::filesystem::path& folder,
                                     const std::string& file) {
    // The fields take the file before the folder, unlike the parameters. They are set first
    // because OpenZoneFile is handed only the window.
    panel_.zones().workingFile = {check, file, folder};
    ModLoadsIO::OpenZoneFile(*this);
}

QString TestLoadsWindow::text(const std::string& name) const {
    QWidget& found = control(name);
    if (auto* box = qobject_cast<QLineEdit*>(&found)) return box->text();
    if (auto* label = qobject_cast<QLabel*>(&found)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(&found)) return button->text();
    if (auto* frame = qobject_cast<QGroupBox*>(&found)) return frame->title();
    throw std::runtime_error("no text on " + name);
}

// Setting the text a box already holds emits no textChanged, so nothing is stored or marked
// unsaved.
void TestLoadsWindow::type(const std::string& name, const QString& value) {
    control<QLineEdit>(name).setText(value);
}

// Qt ignores click() on a disabled button, so its handler does not run then.
void TestLoadsWindow::click(const std::string& name) { control<QAbstractButton>(name).click(); }

bool TestLoadsWindow::enabled(const std::string& name) const { return control(name).isEnabled(); }

// Asks isHidden rather than isVisible, which would be false for every control while the window
// itself is not on screen.
bool TestLoadsWindow::shown(const std::string& name) const { return !control(name).isHidden(); }

// Each row added fires the list handler, so {0, 1} on an unselected list shows zone 0 twice and
// raises shows by 2. The rows must exist, as item() returns null for others.
void TestLoadsWindow::selectEntries(const std::vector<int>& rows) {
    auto& list = control<QListWidget>("LOZoneList");
    list.clearSelection();
    for (const int row : rows) list.item(row)->setSelected(true);
}

}  // namespace loads_tests
