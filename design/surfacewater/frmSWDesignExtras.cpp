// The extra power and project information pages of the surface-water window, and its close
// step.
#include <QAbstractButton>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTextEdit>

#include <QAction>

#include "app/Korvane.h"
#include "app/LoadsWindow.h"
#include "loads/LoadsPanel.h"
#include "loads/modLoads.h"
#include "app/modResource.h"
#include "design/surfacewater/frmSWDesign.h"
#include "design/surfacewater/frmSWDesignEntries.h"
#include "platform/ErrorTrap.h"
#include "platform/TrappedConnection.h"
#include "reports/modProjectReports.h"
#include "runtime/RunTimeError.h"
#include "runtime/Val.h"

namespace {

using namespace surfacewater_entries;

constexpr double kKWPerHorsepower = 0.74571;
// Compared with the value after its conversion to kilowatts, so a horsepower entry may run to
// about 13410 before it is turned down.
constexpr double kMaximumPower = 10000;  // kW

// The chrono month and day convert only to unsigned, and only explicitly, hence the two casts in a
// row before QDate's int arguments.
QDate QDateOf(const runtime::Date& date) {
    return QDate(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                 static_cast<int>(static_cast<unsigned>(date.day())));
}

// Reverse of QDateOf. The chrono slash operators join the parts without checking them, so an
// invalid QDate, whose parts read as zero, passes through as a date that is not ok().
runtime::Date DateOf(const QDate& date) {
    return std::chrono::year{date.year()} / std::chrono::month{static_cast<unsigned>(date.month())} /
           std::chrono::day{static_cast<unsigned>(date.day())};
}

// The information page's text boxes and the project information each shows.
struct InformationBox {
    // Object name of the line edit. It has to match a name in the layout's rows, since Box finds
    // the control by it.
    const char* name;
    // A pointer to member, so that one table serves both directions: connectInformationPage writes
    // the field through it and ShowInformation reads it.
    std::string ProjectInformation::*field;
};
const InformationBox kInformationBoxes[] = {
    {"INProjectNameText", &ProjectInformation::projectName},
    {"INDesignerNameText", &ProjectInformation::designerName},
    {"INClientNameText", &ProjectInformation::clientName},
    {"INAddressLine1Text", &ProjectInformation::addressLine1},
    {"INAddressLine2Text", &ProjectInformation::addressLine2},
    {"INCityText", &ProjectInformation::city},
    {"INStateText", &ProjectInformation::state},
    {"INZipText", &ProjectInformation::zip},
    {"INPhoneText", &ProjectInformation::phone},
    {"INFaxText", &ProjectInformation::fax},
    {"INEmailText", &ProjectInformation::email},
};

}  // namespace

// Box 1 and the efficiency are the inputs from which CalculatePumpInputPower fills box 0; box 2
// stands alone. Box 0 can be typed over as well. The change handlers store while the user types,
// and the leave steps settle a value that is still zero.
void frmSWDesign::connectExtraPowerPage() {
    for (int index = 0; index <= 2; ++index) {
        QLineEdit& box = Box("EKWPumpPowerText", index);
        platform::ConnectTrapped(
            &box, &QLineEdit::textChanged, this, [this, index] { EKWText_Change(index); },
            [this, index] { design_.extraKW[index] = 0; });
        OnLeave(box, [this, index] {
            // A stored zero covers an emptied box too, so the text is put back to 0.0. The
            // calculation then refills box 0: with 5 kW in box 1 and an efficiency of 50, clearing
            // box 0 and leaving it brings back 10.0.
            if (design_.extraKW[index] != 0) return;
            Write(Box("EKWPumpPowerText", index), QStringLiteral("0.0"));
            CalculatePumpInputPower();
        });
    }
    QLineEdit& efficiency = Box("EKWPumpEfficiencyText");
    platform::ConnectTrapped(
        &efficiency, &QLineEdit::textChanged, this, [this] { EKWPumpEfficiencyText_Change(); },
        [this] { design_.pumpMotorEfficiency = 0; });
    OnLeave(efficiency, [this] {
        // Zero is let through while typing, since the user may be between digits, but it cannot
        // stay as a divisor. On leaving it becomes 100, which makes input power equal to the power
        // in box 1.
        if (design_.pumpMotorEfficiency == 0) {
            design_.pumpMotorEfficiency = 100;
            Write(Box("EKWPumpEfficiencyText"), Shown(100, "#0"));
        }
        CalculatePumpInputPower();
    });
    platform::ConnectTrapped(&Control<QAbstractButton>(QStringLiteral("EKWPumpPowerCommand")),
                             &QAbstractButton::clicked, this,
                             [this] { korvane().mnupumpPowerCalc_Click(); });
}

// Boxes 0 and 2 carry the kilowatt caption in both unit systems, so their captions and values are
// settled here. Box 1 changes with the units and is left to SetExtraPowerUnits.
void frmSWDesign::SetExtraPowerCaptions() {
    SetText(QStringLiteral("EKWFrame(0)"), Text(2601));
    SetText(QStringLiteral("EKWFrame(1)"), Text(2602));
    SetText(QStringLiteral("EKWFrame(2)"), Text(2601));
    SetText("SWTitleLabel", 20, QStringLiteral("  ") + Text(2602));
    SetText("SWTitleLabel", 21, QStringLiteral("  ") + Text(2601));
    SetText("EKWPumpPowerLabel", 0, Text(2607));
    SetText("EKWPumpPowerLabel", 1, Text(2608));
    SetText("EKWPumpPowerLabel", 2, Text(2604));
    SetText("EKWPumpPowerUnitsLabel", 0, Text(2605));
    SetText("EKWPumpPowerUnitsLabel", 2, Text(2605));
    SetText("EKWPumpEfficiencyLabel", 0, Text(2609));
    SetText(QStringLiteral("EKWPumpPowerCommand"), Text(5155));
    Write(Box("EKWPumpPowerText", 0), Shown(design_.extraKW[0], "###0.0"));
    Write(Box("EKWPumpEfficiencyText"), Shown(design_.pumpMotorEfficiency, "#0"));
    Write(Box("EKWPumpPowerText", 2), Shown(design_.extraKW[2], "###0.0"));
}

void frmSWDesign::SetExtraPowerUnits() {
    // The window's own unit box decides, for the value shown as for the value typed.
    const bool metric = isMetric();
    SetText("EKWPumpPowerUnitsLabel", 1, Text(metric ? 2605 : 2606));
    // Only the display is converted; the stored value stays in kilowatts. A stored 7.4571 shows as
    // 10.0 when the window is not metric.
    Write(Box("EKWPumpPowerText", 1),
          Shown(metric ? design_.extraKW[1] : design_.extraKW[1] / kKWPerHorsepower, "###0.0"));
}

// Divides the power in box 1 by the efficiency as a fraction: 6 kW at 75 percent gives 8.0 kW. An
// efficiency of zero gives zero instead of a division by zero. The result replaces whatever was
// typed in box 0.
void frmSWDesign::CalculatePumpInputPower() {
    design_.extraKW[0] = design_.pumpMotorEfficiency != 0
                             ? design_.extraKW[1] / (design_.pumpMotorEfficiency / 100)
                             : 0;
    Write(Box("EKWPumpPowerText", 0), Shown(design_.extraKW[0], "###0.0"));
}

void frmSWDesign::EKWText_Change(int index) {
    // Text rewritten for a change of units must not be read back as typing, or its rounding would
    // creep into the stored value: 7 kW shows as 9.4 hp, which would read back as about 7.01 kW.
    if (settingUnits()) return;
    QLineEdit& box = Box("EKWPumpPowerText", index);
    const double typed = Strict(box.text());
    double& power = design_.extraKW[index];
    // Only box 1 is ever in horsepower; the other two are read as kilowatts whatever the window's
    // units.
    power = index == 1 && !isMetric() ? typed * kKWPerHorsepower : typed;
    // A value out of range is set to zero, not held at the nearest limit: 10001 kW becomes 0.0.
    // Both ends of the range, 0 and 10000, are accepted.
    if (power > kMaximumPower || power < 0) {
        power = 0;
        Write(box, QStringLiteral("0.0"));
    }
    MarkResultsStale();
    // Typing in box 0 does not recalculate, so a typed input power stands until a later
    // calculation replaces it.
    if (index == 1) CalculatePumpInputPower();
}

void frmSWDesign::EKWPumpEfficiencyText_Change() {
    design_.pumpMotorEfficiency = Strict(Box("EKWPumpEfficiencyText").text());
    // An efficiency outside 0 to 100 goes to 100, whichever side it missed, so typing -5 gives 100
    // just as 150 does.
    if (design_.pumpMotorEfficiency > 100 || design_.pumpMotorEfficiency < 0) {
        design_.pumpMotorEfficiency = 100;
        Write(Box("EKWPumpEfficiencyText"), Shown(100, "#0"));
    }
    // At zero the last input power stays on show while the user is still typing; the leave step
    // then settles the efficiency and recalculates.
    if (design_.pumpMotorEfficiency != 0) CalculatePumpInputPower();
    MarkResultsStale();
}

void frmSWDesign::connectInformationPage() {
    for (const InformationBox& entry : kInformationBoxes) {
        // The pointer to member is captured by value, so each box's handler keeps its own field
        // after the loop has moved on.
        platform::ConnectTrapped(&Box(entry.name), &QLineEdit::textChanged, this,
                                 [this, field = entry.field](const QString& text) {
                                     // The whole record is copied, one field changed and the
                                     // record handed back, so the other fields keep their values
                                     // and the change goes through the setter.
                                     ProjectInformation info = projectInformation();
                                     info.*field = text.toStdString();
                                     setProjectInformation(info);
                                 });
    }
    // The inner handler copies field and does not refer to dateBox or its arguments, which are
    // gone by the time a date changes.
    const auto dateBox = [this](const char* name, runtime::Date ProjectInformation::*field) {
        platform::ConnectTrapped(&Control<QDateEdit>(QString::fromUtf8(name)),
                                 &QDateEdit::dateChanged, this,
                                 [this, field](const QDate& date) {
                                     ProjectInformation info = projectInformation();
                                     info.*field = DateOf(date);
                                     setProjectInformation(info);
                                 });
    };
    dateBox("INDateDTPicker", &ProjectInformation::currentDate);
    dateBox("INStartDateDTPicker", &ProjectInformation::projectStartDate);
    auto& comments = Control<QTextEdit>(QStringLiteral("INCommentsRichTextBox"));
    // QTextEdit's textChanged carries no text, so the handler reads the box itself.
    platform::ConnectTrapped(&comments, &QTextEdit::textChanged, this, [this, &comments] {
        ProjectInformation info = projectInformation();
        // The box's paragraphs end in CR LF, the form the design files keep.
        info.comments = comments.toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"))
                            .toStdString();
        setProjectInformation(info);
    });
}

void frmSWDesign::SetInformationCaptions() {
    SetText(QStringLiteral("INTitleFrame"), Text(2901));
    SetText("SWTitleLabel", 22, QStringLiteral("  ") + Text(2901));
    // The order is fixed by the resource numbers: label 0 takes text 2902 and label 13, the
    // comments, takes 2915. A new label needs its text at the matching number and a higher loop
    // limit.
    const char* const labels[] = {"INProjectNameLabel", "INDesignerNameLabel", "INDateLabel",
                                  "INProjectStartDateLabel", "INClientNameLabel",
                                  "INAddressLine1Label", "INAddressLine2Label", "INCityLabel",
                                  "INStateLabel", "INZipLabel", "INPhoneLabel", "INFaxLabel",
                                  "INEmailLabel", "INCommentsLabel"};
    for (int32_t row = 0; row < 14; ++row) SetText(QString::fromUtf8(labels[row]), Text(2902 + row));
    ShowInformation();
}

void frmSWDesign::ShowInformation() {
    const ProjectInformation& info = projectInformation();
    for (const InformationBox& entry : kInformationBoxes) {
        Write(Box(entry.name), QString::fromStdString(info.*(entry.field)));
    }
    for (auto [name, date] : {std::pair{"INDateDTPicker", info.currentDate},
                              std::pair{"INStartDateDTPicker", info.projectStartDate}}) {
        auto& picker = Control<QDateEdit>(QString::fromUtf8(name));
        // setDate would otherwise emit dateChanged and store the date again while it is only being
        // shown. The blocker lasts for one pass of the loop, so each picker has its own.
        const QSignalBlocker hold(picker);
        picker.setDate(QDateOf(date));
    }
    auto& comments = Control<QTextEdit>(QStringLiteral("INCommentsRichTextBox"));
    const QSignalBlocker hold(comments);
    // Turns CR LF back into the single line feeds the box works with, the reverse of the change
    // handler in connectInformationPage. Signals stay blocked until the method returns.
    comments.setPlainText(QString::fromStdString(info.comments).replace(QStringLiteral("\r\n"),
                                                                        QStringLiteral("\n")));
}

// Held in a variable so that another printer can take the place of this one; Print_Click passes
// over an empty one.
std::function<void(frmSWDesign&, frmSWDesign::Report)> frmSWDesign::ReportPrinter =
    modProjectReports::PrintSurfaceWaterReport;

void frmSWDesign::Print_Click() {
    Report report;
    switch (korvane().registry().PrintOption()) {
        case 0:
            report = korvane().ResidentialView() ? Report::Residential : Report::Short;
            break;
        case 1:
            report = Report::Detailed;
            break;
        default:
            // Any other print option prints nothing. Returning here also means report is never
            // used without a value.
            return;
    }
    if (ReportPrinter) ReportPrinter(*this, report);
}

// Settles the save question first, because that is the one step that can call the close off. After
// it the print commands are disabled, the window is deregistered and the linked zones and links
// are cleared, in that order.
void frmSWDesign::Form_Unload(bool& cancel) {
    platform::Answer answer = platform::Answer::No;
    if (!AskToSaveBeforeClosing(answer)) {
        // A close that was called off leaves the link and the loads window as they were.
        cancel = true;
        return;
    }
    korvane().mnuFilePrint()->setEnabled(false);
    korvane().mnuFilePrintSetup()->setEnabled(false);
    Deregister();
    if (isLinked()) {
        platform::RunTrapped(
            [&] {
                LoadsWindow& loads = *LoadsHome();
                if (answer == platform::Answer::Yes) {
                    // The save has asked about the zones already.
                    modLoads::ClearZones(loads);
                } else {
                    modLoads::ClearZonesAfterPrompt(loads);
                }
                // Zones may remain after the prompt, so the loads window is started afresh only
                // when none are left.
                if (loads.loadsPanel().zones.zoneCount == 0) loads.InitializeVariables();
            },
            {}, this);
    }
    // Tested apart from isLinked(), since a link type may be set when the step above did not run;
    // the loads window is then checked before it is used.
    if (!linkType().isEmpty() && LoadsHome() != nullptr) {
        platform::RunTrapped([this] { korvane().cleanupLinks(*LoadsHome()); }, {}, this);
    }
    // Comes last, when this window has already been deregistered.
    DisableSavingWhenLastWindow();
}
