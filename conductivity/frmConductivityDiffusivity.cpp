// The diffusivity page of the conductivity window: the ground's thermal diffusivity from the
// evaluated conductivity and the user's dry specific heat, dry density and moisture.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "calc/CalculatorFormulas.h"
#include "conductivity/ConductivityFieldRules.h"
#include "conductivity/frmConductivity.h"
#include "platform/TextWhenLeft.h"
#include "runtime/FieldRule.h"
#include "runtime/Format.h"
#include "runtime/Val.h"
#include "shell/MainWindow.h"

using conductivity::TCInputs;

namespace {

QString Formatted(double value, const char* pattern) {
    return QString::fromStdString(runtime::Format(value, pattern));
}

namespace FieldRules = conductivity::FieldRules;

// Each box's entry rule: metric entry to stored value, the rule, and the rewrite of a
// corrected value.
struct DiffusivityBox {
    // Turns an entry into the stored English value; rewritten is its inverse, used to show a
    // corrected value in the units on screen.
    double (*stored)(double entry, bool metric);
    double (*rewritten)(double value, bool metric);
    const char* englishPattern;
    const char* metricPattern;
    const runtime::FieldRule& rule;
};

// The order is that of the txtDiffCalc boxes and of DiffusivityMember: diffusivity, conductivity,
// specific heat, dry density, moisture. Reordering one without the others would store an entry in
// the wrong field. A metric density of 1601.846 is stored as 1601.846 / 16.01846 = 100.
const DiffusivityBox kBoxes[] = {
    {[](double x, bool m) { return m ? x * 10.7639104 : x; },
     [](double x, bool m) { return m ? x / 10.7639104 : x; }, "###0.00", "###0.000",
     FieldRules::kDiffusivity},
    {[](double x, bool m) { return m ? x * 0.5777892 : x; },
     [](double x, bool m) { return m ? x / 0.5777892 : x; }, "###0.00", "###0.00",
     FieldRules::kConductivity},
    // Entries and corrections use 4.186 kJ/(kg K) per Btu/(lb F); the display uses 4.184.
    {[](double x, bool m) { return m ? x / 4.186 : x; },
     [](double x, bool m) { return m ? x * 4.186 : x; }, "###0.00", "###0.000",
     FieldRules::kSpecificHeat},
    {[](double x, bool m) { return m ? x / 16.01846 : x; },
     [](double x, bool m) { return m ? x * 16.01846 : x; }, "###0.0", "###0.0",
     FieldRules::kDryDensity},
    {[](double x, bool) { return x; }, [](double x, bool) { return x; }, "###0.0", "###0.0",
     FieldRules::kMoisture},
};

}  // namespace

void frmConductivity::SetDiffusivityCaptions() {
    control<QLabel>("TCTitleLabel(3)").setText(QStringLiteral(" ") + Text(5135));
    const std::pair<int32_t, const char*> labels[] = {
        {5139, ":"}, {2445, ":"}, {5136, ":"}, {5137, ":"}, {5138, " (0-20):"}};
    for (int index = 0; index < 5; ++index) {
        control<QLabel>("lblDiffCalc", index)
            .setText(Text(labels[index].first) + QString::fromUtf8(labels[index].second));
    }
    // Moisture reads the same in both unit systems, so it is filled here and ShowDiffusivityValues
    // leaves it out.
    Write(control<QLineEdit>("txtDiffCalc", 4), Formatted(project_.inputs.moisture, "###0.0"));
    control<QPushButton>("cmdDiffCalc", 1).setText(Text(2311));
}

void frmConductivity::ShowDiffusivityValues() {
    const bool inMetric = metric();
    const std::pair<int32_t, int32_t> units[] = {
        {2309, 2310}, {2306, 2428}, {2217, 2218}, {2220, 2221}};
    // Four labels for five boxes: moisture has no unit to switch.
    for (int index = 0; index < 4; ++index) {
        control<QLabel>("lblDiffCalcUnits", index)
            .setText(Text(inMetric ? units[index].first : units[index].second));
    }
    const TCInputs& inputs = project_.inputs;
    const double found = project_.results.conductivity;
    ShowDiffusivityResult();
    // Without results the box is empty, so a conductivity of 0 is not shown as if it had been
    // found.
    Write(control<QLineEdit>("txtDiffCalc", 1),
          conductivity::HasResults(project_)
              ? Formatted(inMetric ? found / 0.5777892 : found, "###0.00")
              : QString());
    // A stored 0.5 shows as 0.5 * 4.184 = 2.092. Read back as an entry it would become 2.092 /
    // 4.186 = 0.4998, so callers fill this box with settingUnits up.
    Write(control<QLineEdit>("txtDiffCalc", 2),
          Formatted(inMetric ? inputs.specificHeat * 4.184 : inputs.specificHeat, "###0.000"));
    Write(control<QLineEdit>("txtDiffCalc", 3),
          Formatted(inMetric ? inputs.dryDensity * 16.01846 : inputs.dryDensity, "###0.0"));
}

// The test for results comes first, so a diffusivity left in the inputs stays hidden without them.
// A stored 0.86 shows as 0.86, or in metric as 0.86 / 10.7639104 = 0.080.
void frmConductivity::ShowDiffusivityResult() {
    const double diffusivity = project_.inputs.diffusivity;
    Write(control<QLineEdit>("txtDiffCalc", 0),
          !conductivity::HasResults(project_) ? QString()
          : metric()                          ? Formatted(diffusivity / 10.7639104, "###0.000")
                                              : Formatted(diffusivity, "###0.00"));
}

// Works on stored English values, so the units on screen do not affect the result. The field is
// replaced on every call, even when the box then stays empty for want of results.
void frmConductivity::CalculateDiffusivity() {
    TCInputs& inputs = project_.inputs;
    inputs.diffusivity = calculators::MoistSoilDiffusivity(
        project_.results.conductivity, inputs.specificHeat, inputs.dryDensity, inputs.moisture);
    ShowDiffusivityResult();
}

// Returns a reference into the project, so assigning to it changes the stored value. Index 1 lies
// in the results and the others in the inputs. The index must be 0 to 4, as it is not checked.
double& frmConductivity::DiffusivityMember(int index) {
    TCInputs& inputs = project_.inputs;
    double* members[] = {&inputs.diffusivity, &project_.results.conductivity, &inputs.specificHeat,
                         &inputs.dryDensity, &inputs.moisture};
    return *members[index];
}

void frmConductivity::txtDiffCalc_Change(int index) {
    // Text written by code is rounded for display; storing it would replace the fuller value.
    if (settingUnits) return;
    QLineEdit& box = control<QLineEdit>("txtDiffCalc", index);
    const DiffusivityBox& rule = kBoxes[index];
    const bool inMetric = metric();
    double& member = DiffusivityMember(index);
    const std::optional<double> entry = runtime::ParseNumber(box.text().toStdString());
    if (!entry) {
        member = 0;  // the typed text stays; no recalculation
        return;
    }
    member = rule.stored(*entry, inMetric);
    // The rule works on the stored English value, so the entry is converted first. A corrected
    // value is converted back and shown when the box is left, which keeps the text steady under
    // the user's typing.
    if (runtime::ApplyFieldRule(FieldRules::WhileTyping(rule.rule), member)) {
        platform::ShowWhenLeft(box, Formatted(rule.rewritten(member, inMetric),
                                              inMetric ? rule.metricPattern : rule.englishPattern));
    }
    CalculateDiffusivity();
}

void frmConductivity::txtDiffCalc_LostFocus(int index) {
    TCInputs& inputs = project_.inputs;
    const bool inMetric = metric();
    // The index is tested before the rule is applied; the other way round, leaving one box could
    // correct another box's field.
    if (index == 2 && runtime::ApplyFieldRule(FieldRules::kSpecificHeat, inputs.specificHeat)) {
        Write(control<QLineEdit>("txtDiffCalc", 2),
              inMetric ? Formatted(inputs.specificHeat * 4.186, "###0.000")
                       : Formatted(inputs.specificHeat, "###0.00"));
    } else if (index == 3 && runtime::ApplyFieldRule(FieldRules::kDryDensity, inputs.dryDensity)) {
        Write(control<QLineEdit>("txtDiffCalc", 3),
              Formatted(inMetric ? inputs.dryDensity * 16.01846 : inputs.dryDensity, "###0.0"));
    } else if (index == 4 && inputs.moisture == 0) {
        // A moisture of 0, also the value kept for unreadable text, is shown as a plain 0.
        Write(control<QLineEdit>("txtDiffCalc", 4), Formatted(0, "###0"));
    }
    // Runs for whichever box is left, because unreadable text set its field to 0 in the change
    // handler without recalculating.
    CalculateDiffusivity();
}
