// The zone column and loads panel of the zone manager: the list commands, the zone shown on
// selection, the reference and pump name boxes, the design-day loads of the four times of day,
// the hours (as running time in the residential view) and days, the run-time help, the
// equivalent hours commands and Print. Each box stores a typed value into the selected zone in
// English units, replaces a value out of range by its reset value and stores its fallback for a
// text that is not a number, without a message.
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <cmath>

#include "shell/MainWindow.h"
#include "shell/frmBrowser.h"
#include "loads/PanelControls.h"
#include "loads/frmZoneManage.h"
#include "loads/modLoads.h"
#include "platform/TrappedConnection.h"
#include "loads/ZoneReportPrinter.h"
#include "runtime/Format.h"
#include "runtime/Rounding.h"
#include "runtime/UnitFactors.h"
#include "runtime/Val.h"

namespace {

constexpr double kHoursPerPercent = 87.6;
constexpr double kHoursPerYear = 8760;
constexpr double kFullRunningTime = 100;  // percent
constexpr double kFullWeek = 7;
constexpr double kNoDaysMarker = -1;  // a days text that is not a number, until left
constexpr double kHelpWidth = 11000;  // twips

QString Shown(double value, const char* pattern) {
    return QString::fromStdString(runtime::Format(value, pattern));
}

// A whole number of hours the zone can hold; none beyond the 16-bit range.
std::optional<double> WholeHours(double value) {
    const double rounded = runtime::RoundHalfEven(value);
    if (rounded < -32768 || rounded > 32767) return std::nullopt;
    return rounded;
}

}  // namespace

void frmZoneManage::connectLoadsPanel() {
    const auto onChange = [this](QLineEdit& edit, std::function<void()> handler) {
        platform::ConnectTrapped(&edit, &QLineEdit::textChanged, this, std::move(handler));
    };
    platform::ConnectTrapped(&modLoads::ZoneListBox(*this), &QListWidget::itemSelectionChanged,
                             this, [this] { LOZoneList_Click(); });
    onChange(box("LOZoneReferenceText"), [this] {
        Zone* zone = selectedZone();
        if (settingUnits() || zone == nullptr) return;
        zone->setTitle(box("LOZoneReferenceText").text().toStdString());
        setUnsaved();
    });
    onChange(box("LOPumpNameText"), [this] {
        Zone* zone = selectedZone();
        if (settingUnits() || zone == nullptr) return;
        zone->pump()->setName(box("LOPumpNameText").text().toStdString());
        setUnsaved();
    });
    for (int index = 0; index < 8; ++index) {
        onChange(box("LOGainsText", index), [this, index] { LOGainsText_Change(index); });
        onLeave(box("LOGainsText", index), [this, index] { LOGainsText_Leave(index); });
    }
    for (int mode = 0; mode <= 1; ++mode) {
        onChange(box("LOHoursText", mode), [this, mode] { LOHoursText_Change(mode); });
        onLeave(box("LOHoursText", mode), [this, mode] { LOHoursText_Leave(mode); });
    }
    onChange(box("LODaysperWeekText"), [this] { LODaysperWeekText_Change(); });
    onLeave(box("LODaysperWeekText"), [this] { LODaysperWeekText_Leave(); });
    for (int index = 0; index <= 1; ++index) {
        platform::ConnectTrapped(&static_cast<QPushButton&>(control("LOEqvHoursCommand", index)),
                                 &QPushButton::clicked, this,
                                 [this, index] { LOEqvHoursCommand_Click(index); });
    }
    platform::ConnectTrapped(
        &static_cast<QPushButton&>(control(QStringLiteral("LOHelpRunTimeButton"))),
        &QPushButton::clicked, this, [this] { LOHelpRunTimeButton_Click(); });
}

void frmZoneManage::ShowSelectedZone(int16_t index) { modLoads::ShowZone(index, *this); }

void frmZoneManage::LOZoneList_Click() {
    const int index = selectedZoneIndex();
    if (index >= 0 && index < zoneNumber()) ShowSelectedZone(static_cast<int16_t>(index));
}

void frmZoneManage::LOGainsText_Change(int index) {
    Zone* zone = selectedZone();
    if (settingUnits() || zone == nullptr) return;
    const int mode = index / 4;
    const int period = index % 4;
    QLineEdit& edit = box("LOGainsText", index);
    const auto typed = runtime::ParseNumber(edit.text().toStdString());
    if (!typed) {
        zone->setGains(period, mode, 0);
        return;
    }
    zone->setGains(period, mode, metric() ? *typed / runtime::kKilowattsPerKBtuPerHour : *typed);
    if (zone->gains(period, mode) < 0) {
        zone->setGains(period, mode, 0);
        writeBox(edit, Shown(0, "###0.0"));
    }
    setUnsaved();
}

void frmZoneManage::LOGainsText_Leave(int index) {
    Zone* zone = selectedZone();
    if (settingUnits() || zone == nullptr) return;
    if (zone->gains(index % 4, index / 4) == 0) {
        writeBox(box("LOGainsText", index), Shown(0, "###0.0"));
    }
    setUnsaved();
}

void frmZoneManage::LOHoursText_Change(int mode) {
    Zone* zone = selectedZone();
    if (settingUnits() || zone == nullptr) return;
    QLineEdit& edit = box("LOHoursText", mode);
    const double typed = runtime::Val(edit.text().toStdString());
    const bool residential = korvane().ResidentialView();
    // The residential view shows the hours as a share of the year's 8760; the range test takes
    // the entry rounded to a whole percent, so 100.4 passes.
    const double highest = residential ? kFullRunningTime : kHoursPerYear;
    const auto entry = WholeHours(typed);
    if (!entry || *entry < 0 || *entry > highest) {
        zone->setHours(mode, 0);
        writeBox(edit, Shown(0, residential ? "###0.0" : "###0"));
    } else {
        zone->setHours(mode, residential ? typed * kHoursPerPercent : typed);
    }
    setUnsaved();
}

void frmZoneManage::LOHoursText_Leave(int mode) {
    Zone* zone = selectedZone();
    if (zone == nullptr || zone->hours(mode) != 0) return;
    writeBox(box("LOHoursText", mode), Shown(0, "###0"));
}

void frmZoneManage::LODaysperWeekText_Change() {
    Zone* zone = selectedZone();
    if (settingUnits() || zone == nullptr) return;
    QLineEdit& edit = box("LODaysperWeekText");
    const auto typed = runtime::ParseNumber(edit.text().toStdString());
    if (!typed) {
        zone->setDays(kNoDaysMarker);
        return;
    }
    zone->setDays(*typed);
    if (*typed < 0 || *typed > kFullWeek) {
        zone->setDays(kFullWeek);
        writeBox(edit, Shown(kFullWeek, "###0.0"));
    }
    setUnsaved();
}

void frmZoneManage::LODaysperWeekText_Leave() {
    Zone* zone = selectedZone();
    if (zone == nullptr || zone->days() != kNoDaysMarker) return;
    zone->setDays(kFullWeek);
    writeBox(box("LODaysperWeekText"), Shown(kFullWeek, "###0.0"));
}

void frmZoneManage::LOHelpRunTimeButton_Click() {
    auto* browser = new frmBrowser(korvane());
    browser->setStartingAddress(
        MainWindow::ReferencePageAddress(QStringLiteral("RunTimeHelp"), korvane().MetricTicked()));
    browser->setWidth(kHelpWidth);
    browser->Show();
}

void frmZoneManage::LOEqvHoursCommand_Click(int index) {
    if (index == 0) korvane().mnuEqvHours_Click();
    if (index == 1) transferMonthlyResults();
}

void frmZoneManage::LOPrintCommand_Click() { modLoads::PrintZoneReport(korvane(), *this); }
