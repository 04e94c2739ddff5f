// The soil page: ground temperature, soil conductivity and diffusivity (from the soil list in
// the residential view), and the modelling time: prediction time (mirrored in the compact
// panel) and diffusion limit.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "shell/MainWindow.h"
#include "shell/modResource.h"
#include "design/borehole/BoreholeFieldRules.h"
#include "design/borehole/BoreholeUnits.h"
#include "design/borehole/frmBHDesign.h"
#include "design/borehole/frmBHDesignBoxes.h"
#include "platform/ErrorTrap.h"
#include "platform/TrappedConnection.h"

using borehole_boxes::Lenient;
using borehole_boxes::Shown;
using borehole_boxes::Strict;
using design_boxes::ReplaceZero;
using design_boxes::ResetOutOfRange;
namespace rules = borehole::rules;
namespace units = borehole::units;

void frmBHDesign::connectSoilPage() {
    ConnectBox(
        Box("SOGroundTempText"), [this] { SOGroundTempText_Change(); },
        [this] { SOGroundTempText_LostFocus(); });
    connectSoilList();
    OnClick(Button("SOSoilCommand", 0), [this] { korvane().SoilProperties_Click(); });
    OnClick(Button("SOSoilCommand", 1), [this] { korvane().mnuDiffCalc_Click(); });
    // One pair of handlers serves the three time boxes, and the index tells them apart: 0 and 2
    // hold the prediction time in years, 1 holds the diffusion limit.
    ConnectBoxes("SOTimeText", 3, &frmBHDesign::SOTimeText_Change,
                 &frmBHDesign::SOTimeText_LostFocus);
    OnClick(Control<QPushButton>(QStringLiteral("SOModelingTimeButton")),
            [this] { SOModelingTimeButton_Click(); });
}

void frmBHDesign::SetSoilCaptions() {
    SetFrameCaptions("SOFrame", {{0, 2301}, {1, 2302, 14}, {2, 2304, 15}, {4, 2509, 16}});
    const auto text = [](int32_t id) { return modResource::ResourceQText(id); };
    SetCaption(QStringLiteral("SOGroundTempLabel"), text(2303));
    SetCaption(QStringLiteral("SOThermalConductivityLabel"), text(2445) + ":");
    SetCaption("SOSoilCommand", 0, text(2311));
    SetCaption("SOSoilCommand", 1, text(1037));
    SetCaption(QStringLiteral("SOThermalDiffusivityLabel"), text(5139) + ":");
    SetCaption(QStringLiteral("SOSoilTypeLabel"), text(3308) + ":");

    FillSoilList();

    SetCaption("SOTimeLabel", 0, text(2510));
    SetCaption("SOTimeLabel", 2, text(2510));
    // This caption has no text of its own.
    SetCaption("SOTimeLabel", 1, QStringLiteral("Diffusion Limit:"));
    SetCaption("SOTimeUnitsLabel", 0, text(2511));
    SetCaption("SOTimeUnitsLabel", 2, text(2511));
    // Both year boxes are filled from the same field, so they start out equal. Box 1 is left to
    // SetSoilUnits, because the text of the diffusion limit depends on the unit system.
    Write(Box("SOTimeText", 0), Shown(design_.numberOfYears, "###0.0"));
    Write(Box("SOTimeText", 2), Shown(design_.numberOfYears, "###0.0"));
}

void frmBHDesign::SetFrameCaptions(const char* frame,
                                   std::initializer_list<FrameCaption> captions) {
    for (const FrameCaption& caption : captions) {
        const QString text = modResource::ResourceQText(caption.textId);
        SetCaption(frame, caption.index, text);
        // A negative title number means that the frame has no matching heading label, so only the
        // frame itself gets the text.
        if (caption.title >= 0) {
            SetCaption("BHTitleLabel", caption.title, QStringLiteral("  ") + text);
        }
    }
}

void frmBHDesign::SetSoilUnits() {
    // The soil page follows the main window's Metric item, which activation keeps in step.
    const bool metric = menuMetric();
    // An index of -1 marks a label that stands alone. The time units label has siblings and needs
    // its 1, since 0 and 2 carry the unit of the years, which is the same in both systems.
    ShowSoilUnitCaptions(metric, {{"SOThermalConductivityUnitsLabel", -1, 2306, 2428},
                                  {"SOThermalDiffusivityUnitsLabel", -1, 2309, 2310},
                                  {"SOTimeUnitsLabel", 1, 3306, 3307}});
    // design_ holds the ground temperature in Fahrenheit in both systems, and only the text is
    // converted: 62 is shown as 62.0, or as 16.7 in metric.
    const double ground = design_.groundTemp;
    Write(Box("SOGroundTempText"), Shown(metric ? units::Celsius(ground) : ground, "###0.0"));
    ShowSoilProperty(true);
    ShowSoilProperty(false);
    ShowDiffusionLimit();
}

void frmBHDesign::ShowSoilProperty(bool conductivity) {
    const bool metric = menuMetric();
    QString text;
    if (conductivity) {
        const double value = design_.thermalConductivity;
        text = Shown(metric ? value / units::kResistance : value, "###0.00");
    } else {
        const double value = design_.thermalDiffusivity;
        text = metric ? Shown(value / units::kDiffusivity, "###0.000") : Shown(value, "###0.00");
    }
    Write(Box(conductivity ? "SOThermalConductivityText" : "SOThermalDiffusivityText"), text);
}

// The limit is stored in feet, so this is the reverse of the division in SOTimeText_Change: 10 ft
// appears as 3.0 in metric.
void frmBHDesign::ShowDiffusionLimit() {
    const double limit = design_.diffusionLimit;
    Write(Box("SOTimeText", 1),
          Shown(isMetric() ? limit * units::kMetresPerFoot : limit, "###0.0"));
}

void frmBHDesign::SOGroundTempText_Change() {
    // Taken by reference, so the range check in the closure works on the design's own value. That
    // check has to come after the typed number is stored, and its limits apply to Fahrenheit
    // whatever the user typed in.
    double& ground = design_.groundTemp;
    TakeNumber(Box("SOGroundTempText"), ground, units::Fahrenheit, [&] {
        // The reset changes the stored value itself. The box is rewritten only in that case, so an
        // entry within range keeps the text just as it is being typed.
        if (ResetOutOfRange(ground, rules::kGroundTemp)) {
            Write(Box("SOGroundTempText"),
                  Shown(isMetric() ? units::Celsius(ground) : ground, "###0.0"));
        }
        MarkResultsStale();
    });
}

void frmBHDesign::SOGroundTempText_LostFocus() {
    double& ground = design_.groundTemp;
    // The rule gets the stored value by reference and can change it, which is why the box is then
    // rewritten from the field and not from its old text.
    if (!ApplyFreezingRule(Box("SOGroundTempText"), ground)) return;
    Write(Box("SOGroundTempText"), Shown(isMetric() ? units::Celsius(ground) : ground, "###0.0"));
}

void frmBHDesign::SOTimeText_Change(int index) {
    platform::RunTrapped(
        [&] {
            QLineEdit& box = Box("SOTimeText", index);
            if (index == 1) {
                // Text that cannot be read as a number leaves this closure at once and lands in
                // the fallback below, which gives the limit its reset value without touching the
                // text in the box.
                const double shown = Strict(box.text());
                // Stored in feet before the range check, so one set of limits serves both systems:
                // 3.048 m becomes 10 ft.
                design_.diffusionLimit = isMetric() ? shown / units::kMetresPerFoot : shown;
                if (ResetOutOfRange(design_.diffusionLimit, rules::kDiffusionLimit)) {
                    ShowDiffusionLimit();
                }
            } else {
                // 2 - index turns 0 into 2 and 2 into 0. It works only because index 1 has already
                // been handled above.
                QLineEdit& twin = Box("SOTimeText", 2 - index);
                Write(twin, box.text());
                design_.numberOfYears = Lenient(box.text());
                if (ResetOutOfRange(design_.numberOfYears, rules::kNumberOfYears)) {
                    // The edited box is corrected first and the twin then copies its text. In the
                    // other order the twin would keep the rejected number.
                    Write(box, Shown(design_.numberOfYears, "###0.0"));
                    Write(twin, box.text());
                }
            }
            MarkResultsStale();
        },
        // Only the diffusion limit is read strictly; the prediction time the year boxes show
        // stays as it is.
        [this] { design_.diffusionLimit = rules::kDiffusionLimit.reset; }, this);
}

void frmBHDesign::SOTimeText_LostFocus(int index) {
    if (index == 1) {
        // A zero limit is replaced only once the user leaves the box, and the box is redrawn only
        // if that happened.
        if (ReplaceZero(design_.diffusionLimit, rules::kDiffusionLimit)) ShowDiffusionLimit();
        return;
    }
    const double years = design_.numberOfYears;
    // The dereference requires the rule for the years to define a replacement for zero.
    const double zeroYears = *rules::kNumberOfYears.zero;
    // Leaving the compact box at 10 writes both boxes afresh; leaving the page box does not.
    if (years != 0 && !(index == 2 && years == zeroYears)) return;
    // For the compact box at 10 this stores the same number again, and only the text changes, for
    // example from "10" to "10.0".
    design_.numberOfYears = zeroYears;
    Write(Box("SOTimeText", 0), Shown(design_.numberOfYears, "###0.0"));
    Write(Box("SOTimeText", 2), Shown(design_.numberOfYears, "###0.0"));
}

void frmBHDesign::SOModelingTimeButton_Click() { ShowInformationPage("ModelingTimeinfo", 11000); }
