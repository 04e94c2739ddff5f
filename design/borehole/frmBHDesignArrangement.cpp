// The arrangement page: rows across and down, borehole separation, bores per parallel circuit
// and the fixed length mode, each input mirrored in the compact panel.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

#include "shell/MainWindow.h"
#include "shell/LoadsWindow.h"
#include "shell/modResource.h"
#include "design/DesignPageWiring.h"
#include "design/borehole/BoreholeFieldRules.h"
#include "design/borehole/BoreholeUnits.h"
#include "design/borehole/frmBHDesign.h"
#include "design/borehole/frmBHDesignBoxes.h"
#include "loads/LoadsPanel.h"
#include "platform/ErrorTrap.h"
#include "platform/TrappedConnection.h"
#include "platform/TypedCount.h"

using borehole_boxes::Lenient;
using borehole_boxes::Shown;
using borehole_boxes::Strict;
using design_boxes::ReplaceZero;
using design_boxes::ResetOutOfRange;
namespace rules = borehole::rules;
namespace units = borehole::units;

namespace {

using rules::kMostBoreholes;

// Rows boxes i and i + 2 are one value; the separation boxes 0 and 1, and the length boxes 2
// and 3, are the other pairs.
int MirrorOf(int box) { return box < 2 ? box + 2 : box - 2; }

// The inlet temperature controls that the fixed length mode takes over.
void EnableInletTemperatures(const frmBHDesign& window, bool enabled) {
    for (int index = 0; index <= 3; ++index) {
        for (const char* name : {"FLInletTempText", "FLdegCLabel", "FLInletTempLabel"}) {
            if (index == 3 && QLatin1String(name) == QLatin1String("FLInletTempLabel")) continue;
            window.findChild<QWidget*>(QStringLiteral("%1(%2)").arg(name).arg(index))
                ->setEnabled(enabled);
        }
    }
}

void SetForeColour(QAbstractButton& option, QPalette::ColorRole role) {
    QPalette palette = option.palette();
    palette.setColor(QPalette::WindowText, QApplication::palette().color(role));
    palette.setColor(QPalette::ButtonText, QApplication::palette().color(role));
    option.setPalette(palette);
}

}  // namespace

void frmBHDesign::connectArrangementPage() {
    ConnectBoxes("PAPatternRowsText", 4, &frmBHDesign::PAPatternRowsText_Change,
                 &frmBHDesign::PAPatternRowsText_LostFocus);
    ConnectBoxes("PASeparationText", 4, &frmBHDesign::PASeparationText_Change,
                 &frmBHDesign::PASeparationText_LostFocus);
    ConnectBox(
        Box("PABoresPerParallelLoopText"), [this] { PABoresPerParallelLoopText_Change(); },
        [this] { PABoresPerParallelLoopText_LostFocus(); });
    platform::ConnectTrapped(&Control<QCheckBox>(QStringLiteral("PAFixedLengthModeCheck")),
                             &QCheckBox::toggled, this, [this] { PAFixedLengthModeCheck_Click(); });
    ConnectClicks("PALengthModeOption", 2, &frmBHDesign::PALengthModeOption_Click);
}

void frmBHDesign::SetArrangementCaptions() {
    const auto text = [](int32_t id) { return modResource::ResourceQText(id); };
    SetCaption("BHTitleLabel", 2, " " + text(2502));
    SetCaption("BHTitleLabel", 4, " " + text(2507));
    SetCaption("BHTitleLabel", 3, " " + text(9004));
    SetCaption("PALengthModeOption", 0, text(9035));
    SetCaption("PALengthModeOption", 1, text(9032));
    for (const int index : {0, 2}) SetCaption("PARowsLabel", index, text(9022));
    for (const int index : {1, 3}) SetCaption("PARowsLabel", index, text(9023));
    SetCaption("PASeparationLabel", 0, text(2506));
    SetCaption("PASeparationLabel", 1, text(5013));
    for (const int index : {4, 5}) SetCaption("PARowsLabel", index, text(1503) + ":");
    for (const int index : {0, 1}) SetCaption("PAUseExternalFileCheck", index, text(9036));
    SetCaption("PAGridBrowseCommand", 0, text(9038));
    SetCaption("PAGridBrowseCommand", 1, text(9039));
    SetCaption(QStringLiteral("PAFixedLengthModeCheck"), text(9040));
    SetCaption("PASeparationLabel", 2, text(9033));
    // This caption has no text of its own.
    SetCaption("PASeparationLabel", 3, QStringLiteral("Borehole Length:"));
    SetCaption(QStringLiteral("PABoresPerParallelLoopLabel"), text(9024));

    for (int index = 0; index <= 3; ++index) {
        Write(Box("PAPatternRowsText", index), Shown(design_.patternRows[index % 2], "###0"));
    }
    ShowBoreholeNumber();
    Write(Box("PABoresPerParallelLoopText"), Shown(design_.boresPerParallelLoop, "###0"));
    ShowGridFileName();

    // Ticking a box reads the grid file again; an opened design gets its grid this way.
    auto& file0 = Control<QCheckBox>(Indexed("PAUseExternalFileCheck", 0));
    auto& file1 = Control<QCheckBox>(Indexed("PAUseExternalFileCheck", 1));
    if (!file0.isChecked() && design_.useExternalFile) {
        file0.setChecked(true);
        file1.setChecked(true);
    }
    if (file0.isChecked() && !design_.useExternalFile) {
        file0.setChecked(false);
        file1.setChecked(false);
    }
    auto& fixed = Control<QCheckBox>(QStringLiteral("PAFixedLengthModeCheck"));
    if (fixed.isChecked() != design_.fixedLengthMode) {
        // The page takes the mode as a click gives it, but the loads window keeps its
        // conditions: the design only shows the mode it already has.
        const Running showing(showingLengthMode_);
        fixed.setChecked(design_.fixedLengthMode);
    }
    // The options show the mode also before it was first switched.
    QAbstractButton& option = Button("PALengthModeOption", design_.fixedLengthMode ? 0 : 1);
    const QSignalBlocker hold(option);
    option.setChecked(true);
}

void frmBHDesign::SetArrangementUnits() {
    const QString unit = modResource::ResourceQText(isMetric() ? 3306 : 3307);
    for (int index = 0; index <= 3; ++index) Label("PASeparationUnitsLabel", index).setText(unit);
    ShowSeparation();
    ShowFixedLength();
}

void frmBHDesign::ShowBoreholeNumber() {
    const QString count = Shown(design_.boreholeNumber, "###0");
    Label("CABoreholeNumberLabel", 4).setText(count);
    Label("CABoreholeNumberLabel", 6).setText(count);
}

void frmBHDesign::ShowSeparation() {
    const double separation = design_.boreSeparation;
    const QString shown =
        Shown(isMetric() ? separation * units::kMetresPerFoot : separation, "###0.0");
    Write(Box("PASeparationText", 0), shown);
    Write(Box("PASeparationText", 1), shown);
}

void frmBHDesign::ShowFixedLength() {
    // Outside the fixed length mode the boxes show the length per borehole of the last sizing.
    double length = design_.fixedLength;
    if (!design_.fixedLengthMode) {
        const auto& required = design_.results.requiredLength;
        length = borehole::BoreDepth(std::max(required[0], required[1]),
                                     borehole::ResultsBores(design_.results, design_.boreholeNumber));
    }
    const double shown = isMetric() ? length * units::kMetresPerFoot : length;
    // In the mode the boxes show the length the solve takes, tenths included where it has
    // them, such as a length the change-limit message names: never 291 for 290.7.
    const bool tenths = design_.fixedLengthMode && runtime::RoundHalfAwayFromZero(shown, 1) !=
                                                       runtime::RoundHalfAwayFromZero(shown, 0);
    const char* pattern = tenths ? "###0.0" : "###0";
    Write(Box("PASeparationText", 2), Shown(shown, pattern));
    Write(Box("PASeparationText", 3), Shown(shown, pattern));
}

void frmBHDesign::ShowPatternRows(int index) {
    const QString rows = Shown(design_.patternRows[index % 2], "###0");
    Write(Box("PAPatternRowsText", index), rows);
    Write(Box("PAPatternRowsText", MirrorOf(index)), rows);
}

void frmBHDesign::PAPatternRowsText_Change(int index) {
    platform::RunTrapped(
        [&] {
            QLineEdit& box = Box("PAPatternRowsText", index);
            Write(Box("PAPatternRowsText", MirrorOf(index)), box.text());
            double& rows = design_.patternRows[index % 2];
            // The field is laid out in whole rows: the count and the g-function use the same.
            // Rows that would hold more boreholes than the count does beside the other rows keep
            // the rows from before the typing.
            const double other = design_.patternRows[1 - index % 2];
            const double most = other >= 1 ? std::floor(kMostBoreholes / other) : kMostBoreholes;
            const double typed = platform::TypedCount(box, Lenient(box.text()), rows,
                                                      {platform::kNoLowestCount, most});
            if (typed < 0) {
                rows = rules::kPatternRows.reset;
                ShowPatternRows(index);
            } else {
                rows = typed;
            }
            design_.boreholeNumber = borehole::RowsProduct(design_.patternRows);
            ShowBoreholeNumber();
            MarkResultsStale();
        },
        {}, this);
}

void frmBHDesign::PAPatternRowsText_LostFocus(int index) {
    double& rows = design_.patternRows[index % 2];
    if (rows != 0) {
        // A fraction typed is shown as the whole rows kept.
        ShowPatternRows(index);
        return;
    }
    rows = rules::kPatternRows.reset;
    ShowPatternRows(index);
    platform::RunTrapped(
        [this] {
            design_.boreholeNumber = borehole::RowsProduct(design_.patternRows);
            ShowBoreholeNumber();
            MarkResultsStale();
        },
        {}, this);
}

void frmBHDesign::PASeparationText_Change(int index) {
    if (settingUnits()) return;
    const bool separation = index < 2;
    double& value = separation ? design_.boreSeparation : design_.fixedLength;
    platform::RunTrapped(
        [&] {
            QLineEdit& box = Box("PASeparationText", index);
            Write(Box("PASeparationText", separation ? 1 - index : 5 - index), box.text());
            const double shown = Strict(box.text());
            value = isMetric() ? shown / units::kMetresPerFoot : shown;
            if (separation && ResetOutOfRange(value, rules::kBoreSeparation)) {
                ShowSeparation();
            } else if (!separation && ResetOutOfRange(value, rules::kFixedLength)) {
                const double length = isMetric() ? value * units::kMetresPerFoot : value;
                Write(Box("PASeparationText", 2), Shown(length, "###0.0"));
                Write(Box("PASeparationText", 3), Shown(length, "###0"));
            }
            MarkResultsStale();
        },
        [&] { value = 0; }, this);
}

void frmBHDesign::PASeparationText_LostFocus(int index) {
    if (index < 2) {
        if (ReplaceZero(design_.boreSeparation, rules::kBoreSeparation)) ShowSeparation();
        return;
    }
    if (!ReplaceZero(design_.fixedLength, rules::kFixedLength)) return;
    const double fixed = design_.fixedLength;
    const double length = isMetric() ? fixed * units::kMetresPerFoot : fixed;
    Write(Box("PASeparationText", 2), Shown(length, "###0.0"));
    Write(Box("PASeparationText", 3), Shown(length, "###0"));
}

void frmBHDesign::PABoresPerParallelLoopText_Change() {
    platform::RunTrapped(
        [this] {
            QLineEdit& box = Box("PABoresPerParallelLoopText");
            int16_t& bores = design_.boresPerParallelLoop;
            bores = static_cast<int16_t>(platform::TypedCount(box, Lenient(box.text()), bores));
            const runtime::FieldRule& rule = rules::kBoresPerParallelLoop;
            if (bores > rule.high || bores < 0) {
                bores = static_cast<int16_t>(rule.reset);
                Write(Box("PABoresPerParallelLoopText"), Shown(bores, "###0"));
            }
            MarkResultsStale();
        },
        {}, this);
}

void frmBHDesign::PABoresPerParallelLoopText_LostFocus() {
    if (design_.boresPerParallelLoop == 0) {
        design_.boresPerParallelLoop = static_cast<int16_t>(rules::kBoresPerParallelLoop.reset);
    }
    // A fraction typed is shown as the whole count kept.
    Write(Box("PABoresPerParallelLoopText"), Shown(design_.boresPerParallelLoop, "###0"));
}

void frmBHDesign::PAFixedLengthModeCheck_Click() {
    const bool on = Control<QCheckBox>(QStringLiteral("PAFixedLengthModeCheck")).isChecked();
    // The inlets typed in the loads window for this design, left or not, are its zones' own.
    if (!showingLengthMode_ && !transferringLoads_ && LoadsShowingOwnZones() != nullptr) {
        platform::RunTrapped([this] { TransferLoadsVariablesIn(); }, {}, this);
    }
    design_.fixedLengthMode = on;
    if (on) {
        // The sizing in this mode overwrites the inlet temperatures; keep the user's. A design
        // that only shows the mode it has keeps those it was saved with.
        if (!showingLengthMode_) {
            design_.savedInletTemp = design_.inletTemp;
            design_.savedOutletTemp = design_.unitOutletTemp;
            zoneInletTemp_ = design_.inletTemp;
        }
        design_.fixedLength = design_.savedFixedLength;
    } else {
        // The zones' inlets, typed since the mode began or as it began.
        design_.inletTemp = zoneInletTemp_.value_or(design_.savedInletTemp);
        zoneInletTemp_.reset();
        design_.unitOutletTemp = design_.savedOutletTemp;
        design_.savedFixedLength = design_.fixedLength;
    }
    QAbstractButton& option = Button("PALengthModeOption", on ? 0 : 1);
    {
        const QSignalBlocker hold(option);
        option.setChecked(true);
    }
    DiscardTimeStepRun();
    for (int index = 2; index <= 3; ++index) {
        for (const char* name :
             {"PASeparationLabel", "PASeparationText", "PASeparationUnitsLabel"}) {
            Control<QWidget>(Indexed(name, index)).setEnabled(on);
        }
    }
    SetForeColour(Button("PALengthModeOption", 0), on ? QPalette::WindowText : QPalette::Dark);
    SetForeColour(Button("PALengthModeOption", 1), on ? QPalette::Dark : QPalette::WindowText);
    EnableInletTemperatures(*this, !on);
    if (on) {
        HighlightFixedLengthMode(0);
    } else {
        const auto& required = design_.results.requiredLength;
        HighlightGoverningMode(required[0] > required[1] ? 1 : 0);
    }

    const bool pushes = isLinked() && !showingLengthMode_;
    if (pushes) {
        platform::RunTrapped(
            [this] {
                zoneSet()->conditions.inletTemp = zoneConditions().inletTemp;
                ShowZoneConditions(false, false);
            },
            {}, this);
    }
    for (const char* name : {"CATimeDataCommand", "CATimeGraphCommand"}) {
        for (int index = 0; index <= 1; ++index) Button(name, index).setVisible(false);
    }
    // The switch marks the results stale only through the boxes it writes anew.
    const auto texts = [this] {
        return QStringList{Box("PASeparationText", 2).text(), Box("PASeparationText", 3).text(),
                           Box("FLInletTempText", 0).text(), Box("FLInletTempText", 1).text()};
    };
    const QStringList before = texts();
    ShowResults();
    SetFluidUnits();
    SetArrangementUnits();
    if (texts() != before) MarkResultsStale();
    if (pushes && !transferringLoads_) PushFixedLengthTemperatures();
}

void frmBHDesign::PushFixedLengthTemperatures() {
    // The units are rated again at the inlets the mode leaves, as a Calculate rates them: the
    // loads window's update would choose other models than the zones' own, which no zone file
    // keeps unless asked, and a Calculate would then depend on the answer. The ratings are the
    // program's, no change of the user's.
    platform::RunTrapped(
        [this] {
            KeepingZonesUnedited([this] {
                LoadsWindow* loads = LoadsShowingOwnZones();
                if (loads == nullptr) return;
                loads->RateUnitsAt(design_.inletTemp);
                design_pages::ShowConditionsInLoads(*loads, false, false);
            });
        },
        {}, this);
}

void frmBHDesign::PALengthModeOption_Click(int index) {
    const bool selected = Button("PALengthModeOption", index).isChecked();
    const bool fixedLength = index == 0 ? selected : !selected;
    Control<QCheckBox>(QStringLiteral("PAFixedLengthModeCheck")).setChecked(fixedLength);
}
