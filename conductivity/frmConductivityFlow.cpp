// The flow page of the conductivity window: the test-unit model, its coefficients, the three
// fit points of "Other" and the flow of every record from its pressure drop.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "conductivity/ConductivityFieldRules.h"
#include "conductivity/TestUnitModels.h"
#include "conductivity/frmConductivity.h"
#include "platform/Dialogs.h"
#include "platform/TextWhenLeft.h"
#include "runtime/FieldRule.h"
#include "runtime/Format.h"
#include "runtime/Val.h"

namespace {

using conductivity::kKilopascalsPerPsi;
using conductivity::kLitresPerSecondPerGpm;
using conductivity::kMetricCoefficientFactors;

QString Formatted(double value, const char* pattern) {
    return QString::fromStdString(runtime::Format(value, pattern));
}

}  // namespace

// Sets the captions that are the same in both unit systems. Descriptors 2 and 3, the unit lines
// above the fit columns, are left to ShowFlowRateValues because they change with metric().
void frmConductivity::SetFlowRateCaptions() {
    control<QLabel>("TCTitleLabel(4)").setText(QStringLiteral(" ") + Text(11541));
    control<QLabel>("lblModelName").setText(Text(11544) + QStringLiteral(":"));
    control<QLabel>("lblFlowCoefficientsTitle").setText(Text(11546));
    control<QLabel>("lblFitDescriptor", 0).setText(Text(3213));
    control<QLabel>("lblFitDescriptor", 1).setText(Text(11545));
    control<QPushButton>("cmdCalculateCoefficients").setText(Text(4239));
    FillModelCombo();
}

// The project keeps flows in gpm and pressure drops in psi whatever the display, and converts only
// on the way to the screen. Switching the display back and forth therefore never rounds a stored
// value.
void frmConductivity::ShowFlowRateValues() {
    const bool inMetric = metric();
    control<QLabel>("lblFitDescriptor", 2).setText(Text(inMetric ? 2873 : 3215));
    control<QLabel>("lblFitDescriptor", 3).setText(Text(inMetric ? 11542 : 11543));
    const conductivity::TCUnit& unit = project_.tcUnits.at(project_.selectedTCUnit);
    for (int i = 0; i < 3; ++i) {
        const double coefficient = unit.flowCoefficients[i];
        control<QLabel>("lblFlowCoefficients", i)
            .setText(inMetric ? Formatted(coefficient * kMetricCoefficientFactors[i], "###0.00000")
                              : Formatted(coefficient, "###0.000"));
        const double flow = project_.inputs.fitFlowRates[i];
        Write(control<QLineEdit>("txtFitFlowRate", i),
              inMetric ? Formatted(flow * kLitresPerSecondPerGpm, "###0.000")
                       : Formatted(flow, "###0.0"));
        const double drop = project_.inputs.fitPressureDrops[i];
        Write(control<QLineEdit>("txtFitPressureDrop", i),
              Formatted(inMetric ? drop * kKilopascalsPerPsi : drop, "###0.00"));
    }
}

// The combo position is used directly as the index into project_.tcUnits, so the list must keep
// the same order, with "Other" at 0. A position of -1, when nothing is chosen, keeps the previous
// model.
void frmConductivity::cbxModelName_Click() {
    const int position = control<QComboBox>("cbxModelName").currentIndex();
    if (position >= 0) project_.selectedTCUnit = static_cast<int16_t>(position);
    // Only "Other" takes its coefficients from the fit points.
    const bool other = project_.selectedTCUnit == 0;
    for (int i = 0; i < 3; ++i) {
        control<QLineEdit>("txtFitFlowRate", i).setEnabled(other);
        control<QLineEdit>("txtFitPressureDrop", i).setEnabled(other);
    }
    for (int i = 0; i < 4; ++i) control<QLabel>("lblFitDescriptor", i).setEnabled(other);
    control<QPushButton>("cmdCalculateCoefficients").setEnabled(other);
    // Both calls read the selected unit, so they must follow the change of selectedTCUnit.
    FlowFromPressureDrop();
    ShowFlowRateValues();
}

// Import, model choice and a new fit each call this to bring the log's flows in line with the
// selected unit. The qualifier is needed: the bare name would find this member, which takes no
// arguments.
void frmConductivity::FlowFromPressureDrop() {
    conductivity::FlowFromPressureDrop(
        log_, project_.tcUnits.at(project_.selectedTCUnit).flowCoefficients);
}

void frmConductivity::txtFitFlowRate_Change(int index) {
    // While code fills the boxes, their text is a rounded copy of the stored value and must not be
    // read back.
    if (settingUnits) return;
    QLineEdit& box = control<QLineEdit>("txtFitFlowRate", index);
    const bool inMetric = metric();
    const std::optional<double> entry = runtime::ParseNumber(box.text().toStdString());
    double& flow = project_.inputs.fitFlowRates[index];
    // Text without a number stores 5 gpm, in metric display too, as the conversion below is
    // skipped.
    if (!entry) {
        flow = 5;
        return;
    }
    // The reference writes straight into project_. Converting first lets one rule in gpm serve
    // both unit systems: 0.631 L/s becomes about 10 gpm.
    flow = inMetric ? *entry / kLitresPerSecondPerGpm : *entry;
    if (runtime::ApplyFieldRule(conductivity::FieldRules::kFitFlowRate, flow)) {
        platform::ShowWhenLeft(box, Formatted(flow * (inMetric ? kLitresPerSecondPerGpm : 1.0),
                                              inMetric ? "###0.000" : "###0.0"));
    }
    MarkCoefficientsStale(true);
}

// Takes the same path as the flow entry, but text without a number stores 0, and the stored unit
// is psi: 68.95 kPa becomes about 10 psi.
void frmConductivity::txtFitPressureDrop_Change(int index) {
    if (settingUnits) return;
    QLineEdit& box = control<QLineEdit>("txtFitPressureDrop", index);
    const std::optional<double> entry = runtime::ParseNumber(box.text().toStdString());
    double& drop = project_.inputs.fitPressureDrops[index];
    if (!entry) {
        drop = 0;
        return;
    }
    const bool inMetric = metric();
    drop = inMetric ? *entry / kKilopascalsPerPsi : *entry;
    if (runtime::ApplyFieldRule(conductivity::FieldRules::kFitPressureDrop, drop)) {
        platform::ShowWhenLeft(box,
                               Formatted(drop * (inMetric ? kKilopascalsPerPsi : 1.0), "###0.00"));
    }
    MarkCoefficientsStale(true);
}

void frmConductivity::txtFitFlowRate_LostFocus(int index) {
    if (project_.inputs.fitFlowRates[index] == 0) {
        Write(control<QLineEdit>("txtFitFlowRate", index),
              Formatted(0, metric() ? "###0.000" : "###0.0"));
    }
    MarkCoefficientsStale(true);
}

// An emptied box has stored 0, so leaving it puts "0.00" in place of the blank.
void frmConductivity::txtFitPressureDrop_LostFocus(int index) {
    if (project_.inputs.fitPressureDrops[index] == 0) {
        Write(control<QLineEdit>("txtFitPressureDrop", index), Formatted(0, "###0.00"));
    }
}

void frmConductivity::cmdCalculateCoefficients_Click() {
    const conductivity::FlowFit fit = conductivity::FitFlowCoefficients(
        project_.inputs.fitPressureDrops, project_.inputs.fitFlowRates);
    if (!fit.solved) platform::MsgBox(QStringLiteral("Fitting error."));
    // The button is enabled only while "Other" is chosen.
    project_.tcUnits.at(0).flowCoefficients = fit.coefficients;
    // With unit 0 selected, the display and the flow calculation both read the coefficients stored
    // just above. Passing false takes back the stale mark that edits of the fit boxes set.
    ShowFlowRateValues();
    MarkCoefficientsStale(false);
    FlowFromPressureDrop();
}
