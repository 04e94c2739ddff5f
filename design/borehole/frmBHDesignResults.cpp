// The results page of the borehole window: the cooling and heating columns of the last
// sizing, the hybrid sizes, the monthly-run extremes and their summary copies, in English or
// metric units, with the governing mode coloured. Display only: no result changes here.
#include <QAbstractButton>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <tuple>
#include <utility>

#include "shell/modResource.h"
#include "design/PeakDemand.h"
#include "design/borehole/BoreholeUnits.h"
#include "design/borehole/frmBHDesign.h"
#include "design/borehole/frmBHDesignBoxes.h"
#include "platform/Twips.h"
#include "platform/UpDownArrows.h"
#include "platform/VbColor.h"
#include "runtime/Rounding.h"
#include "runtime/UnitFactors.h"

using borehole::units::kLitresPerGallon;
using borehole::units::kMetresPerFoot;
using borehole_boxes::Shown;

namespace {

using namespace design_colours;

// All three channels are equal, so the value reads the same in red-green-blue and in
// blue-green-red order.
constexpr uint32_t kDarkGrey = 0x555555;
constexpr int32_t kPeakText = 1512;

// Per-mode rows of the results page: values at indexes 0 and 1, the caption at 2.
const char* const kModeRows[] = {
    "CATotalLengthLabel", "CABoreholeLengthLabel", "CABoreholeNumberLabel", "CAUnitInletLabel",
    "CAUnitOutletLabel",  "CATotalCapacityLabel",  "CAPeakLoadLabel",       "CAPeakDemandLabel",
    "CAPumpCOPLabel",     "CASystemCOPLabel",      "CAFlowRateLabel",
};

// A capacity, power or COP below 0 is none a heat pump has (the rating curves carried past
// their data): shown as none.
QString ShownRating(double value, const QString& shown) { return value < 0 ? QString() : shown; }

// The parent owns the label, and the object name is how the other methods find it again. Labels
// must be added before the parent is shown, because Qt keeps a child added to a visible widget
// hidden until it is shown itself.
QLabel* AddLabel(QWidget& parent, const QString& name, double left, double top, double width) {
    auto* label = new QLabel(&parent);
    label->setObjectName(name);
    label->setGeometry(platform::TwipsRect(left, top, width, 195));
    return label;
}

}  // namespace

// Creates the labels, boxes and up-downs that the layout does not have. It must run before the
// methods that set captions, results or colours, since they look these controls up by name.
// Positions are in twips.
void frmBHDesign::AddResultsPanel() {
    auto& frame = Control<QGroupBox>(QStringLiteral("CAFrame(0)"));
    auto& hybrid = Control<QGroupBox>(QStringLiteral("CAHybridFrame"));
    // The column heads and rows below the hybrid frame; the ground temperature change row is
    // the layout's own and moves to the bottom.
    constexpr double kTop = 2330, kStep = 180;
    AddLabel(frame, Indexed("CATopLabel", 0), 2760, kTop, 1500);
    AddLabel(frame, Indexed("CATopLabel", 1), 4300, kTop, 1500);
    const int rows = static_cast<int>(std::size(kModeRows));
    for (int row = 0; row < rows; ++row) {
        // Row 0 stands at 2330 + 180 = 2510 and the last of the 11 rows at 4310, leaving the line
        // at 2330 to the column heads. A row added to kModeRows moves the rows after it and the
        // ground temperature row down by 180.
        const double top = kTop + kStep * (row + 1);
        AddLabel(frame, Indexed(kModeRows[row], 2), 120, top, 2600);
        AddLabel(frame, Indexed(kModeRows[row], 0), 2760, top, 1500);
        AddLabel(frame, Indexed(kModeRows[row], 1), 4300, top, 1500);
    }
    // One step below the last mode row: 2330 + 180 * 12 = 4490.
    const double soilTop = kTop + kStep * (rows + 1);
    for (const auto& [index, left, width] :
         {std::tuple{2, 120.0, 2600.0}, std::tuple{0, 2760.0, 1500.0},
          std::tuple{1, 4300.0, 1500.0}}) {
        QLabel& soil = Label("CASoilTempChangeLabel", index);
        soil.setGeometry(platform::TwipsRect(left, soilTop, width, 195));
        // Centred in its row as the rows above are.
        soil.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    // Monthly-run extremes beside the unit temperatures, hidden until a monthly run.
    for (int row : {3, 4}) {
        for (int index : {3, 4}) {
            QLabel* extreme = AddLabel(frame, Indexed(kModeRows[row], index),
                                       3700 + 1540 * (index - 3), kTop + kStep * (row + 1), 550);
            extreme->setVisible(false);
        }
    }
    // The hybrid sizes.
    AddLabel(hybrid, Indexed("CACondenserCapacityLabel", 2), 1700, 1000, 2300);
    // In this group the values are indexes 0 and 3 and their captions 2 and 1, unlike the mode
    // rows, where 0 and 1 are values and 2 is the caption.
    AddLabel(hybrid, Indexed("CACondenserCapacityLabel", 0), 4000, 1000, 900);
    AddLabel(hybrid, Indexed("CACondenserCapacityLabel", 1), 1700, 1170, 2300);
    AddLabel(hybrid, Indexed("CACondenserCapacityLabel", 3), 4000, 1170, 900);
    AddLabel(hybrid, Indexed("CACondenserCapacityLabel", 4), 120, 1000, 1500)
        ->setText(modResource::ResourceQText(11020));
    // Beside the heating load balance, not over it.
    AddLabel(hybrid, Indexed("CACondenserCapacityLabel", 5), 3800, 300, 1150)
        ->setText(modResource::ResourceQText(9003));
    const char* const towerRows[] = {"CACoolingTowerFlowRateLabel", "CACoolingTowerRangeLabel",
                                     "CACoolingTowerHoursLabel"};
    // The rows follow 150 apart, at 1340, 1490 and 1640. The tops of the up-downs below repeat the
    // first two as plain numbers, so moving a row means moving its arrows too.
    for (int row = 0; row < 3; ++row) {
        AddLabel(hybrid, Indexed(towerRows[row], 2), 1700, 1340 + 150 * row, 2300);
        AddLabel(hybrid, Indexed(towerRows[row], 0), 4000, 1340 + 150 * row, 900);
    }
    for (int mode = 0; mode <= 1; ++mode) {
        auto* peak = new QCheckBox(&hybrid);
        peak->setObjectName(Indexed("CAPeakOnlyCheck", mode));
        peak->setGeometry(platform::TwipsRect(2000 + 3000 * mode, 300, 900, 255));
        peak->setText(modResource::ResourceQText(kPeakText));
    }
    // The tower's up-downs show only their arrows, each right of the value it steps.
    const std::pair<const char*, double> upDowns[] = {{"CACondenserCapacityUpDown", 1000},
                                                      {"CACoolingTowerFlowRateUpDown", 1340},
                                                      {"CACoolingRangeUpDown", 1490}};
    for (const auto& [name, top] : upDowns) {
        auto* upDown = new QDoubleSpinBox(&hybrid);
        upDown->setObjectName(QString::fromUtf8(name));
        upDown->setGeometry(platform::TwipsRect(4600, top, 255, 150));
        // Without this the spin box keeps Qt's default upper limit of 99.99 and would cut larger
        // sizes down to it.
        upDown->setRange(0, 1e6);
        platform::ShowOnlyArrows(*upDown);
    }
}

// Sets the texts that do not depend on the units, then the hybrid shares and Peak boxes stored in
// the design. ShowResults writes the captions that name a unit.
void frmBHDesign::SetResultsCaptions() {
    const auto text = [](int32_t id) { return modResource::ResourceQText(id); };
    const auto titled = [&](int index, int32_t id) {
        Label("BHTitleLabel", index).setText(QStringLiteral("  ") + text(id));
    };
    titled(0, 9026);
    titled(1, 9027);
    titled(7, 9031);
    // Titles fetched with findChild are optional: one that the window does not have is passed
    // over.
    if (auto* grid = findChild<QLabel*>(QStringLiteral("BHTitleLabel(9)"))) {
        grid->setText(QStringLiteral("  ") + text(9030));
    }
    for (int index : {10, 11}) {
        if (auto* title = findChild<QLabel*>(Indexed("BHTitleLabel", index))) {
            title->setText(QStringLiteral("  ") + text(index == 10 ? 9028 : 9029));
        }
    }
    Control<QGroupBox>(QStringLiteral("CAFrame(0)")).setTitle(text(2101));
    for (int index : {0, 2, 4}) Label("CATopLabel", index).setText(text(2102));
    for (int index : {1, 3, 5}) Label("CATopLabel", index).setText(text(2103));
    for (int index : {2, 3, 5}) {
        if (auto* caption = findChild<QLabel*>(Indexed("CABoreholeNumberLabel", index))) {
            caption->setText(text(2106));
        }
    }
    Label("CAPeakDemandLabel", 2).setText(text(2115));
    // A first text only: ShowResults sets this caption again, with another text in English units.
    Label("CASystemCOPLabel", 2).setText(text(2118));
    for (int index = 0; index <= 1; ++index) {
        Button("CACalculateCommand", index).setText(text(2002));
        Button("CATimeDataCommand", index).setText(text(9041));
    }
    Control<QGroupBox>(QStringLiteral("CAHybridFrame")).setTitle(text(9042));
    Label("CACoolingTowerHoursLabel", 2).setText(text(2148) + QStringLiteral(":"));

    const borehole::SizingResults& r = design_.results;
    // The sliders are set from the design here, not by the user. The flag tells rules that test
    // settingUnits to leave such changes alone, and it must be cleared again before the method
    // ends or later entries would be ignored.
    setSettingUnits(true);
    ShowHybridSliders(r.hybridPercent);
    for (int mode = 0; mode <= 1; ++mode) {
        // The Peak box's own handler runs when its state changes, as a click would.
        Control<QCheckBox>(Indexed("CAPeakOnlyCheck", mode)).setChecked(r.peakOnly[mode] != 0);
        // Each share is shown twice, at the mode's index and two above it: a heating share of 40
        // appears as "40 %" in labels 1 and 3.
        const QString percent = QString::number(r.hybridPercent[mode]) + QStringLiteral(" %");
        Label("CAPercentHybridLabel", mode).setText(percent);
        Label("CAPercentHybridLabel", mode + 2).setText(percent);
    }
    Label("CAPercentHybridLabel", 4).setText(text(2141));
    Label("CAPercentHybridLabel", 5).setText(text(2141));
    setSettingUnits(false);

    // The copies of the bore count show the field as it stands.
    ShowBoreholeNumber();
}

// Rewrites the whole page for the current units: captions first, then both modes, then the tower
// sizes. It can be called at any time, because without a sizing it empties the rows instead.
void frmBHDesign::ShowResults() {
    const bool metric = isMetric();
    const auto text = [&](int32_t metricId, int32_t englishId) {
        return modResource::ResourceQText(metric ? metricId : englishId);
    };
    const QString colon = QStringLiteral(":");
    for (int index : {2, 3}) {
        Label("CATotalLengthLabel", index).setText(text(2104, 2105));
        Label("CABoreholeLengthLabel", index).setText(text(2107, 2108));
    }
    for (int index : {2, 5}) {
        Label("CAUnitInletLabel", index).setText(text(2109, 2110));
        Label("CAUnitOutletLabel", index).setText(text(2111, 2112));
    }
    Label("CATotalCapacityLabel", 2).setText(text(2122, 2123));
    Label("CAPeakLoadLabel", 2).setText(text(2113, 2114));
    Label("CAPumpCOPLabel", 2).setText(text(2116, 9102));
    Label("CASystemCOPLabel", 2).setText(text(2118, 9103));
    Label("CAFlowRateLabel", 2).setText(text(2120, 2121));
    Label("CACondenserCapacityLabel", 1).setText(text(9086, 9087) + colon);
    Label("CACondenserCapacityLabel", 2).setText(text(2142, 2143) + colon);
    Label("CACoolingTowerFlowRateLabel", 2).setText(text(2144, 2145) + colon);
    Label("CACoolingTowerRangeLabel", 2).setText(text(2146, 2147) + colon);
    Label("CASoilTempChangeLabel", 2).setText(text(2150, 2151) + colon);

    for (int m = 0; m <= 1; ++m) {
        // found_ holds the design as it was sized, so edits made since then do not mix with the
        // numbers shown. Without it, the rows that ClearFoundRows leaves alone are emptied
        // separately.
        if (found_) {
            ShowFoundMode(m, *found_);
        } else {
            ClearFoundRows(m);
            ClearModeRows(m, {{"CAPeakLoadLabel", {0}},
                              {"CAFlowRateLabel", {0}},
                              {"CABoreholeNumberLabel", {0}}});
        }
        // The extremes of the last monthly run, which shows them.
        const QString inlet = Shown(ShownTemperature(inletAvgMaxMin_[m][0]), "###0.0");
        const QString outlet = Shown(ShownTemperature(outletAvgMaxMin_[m]), "###0.0");
        // Mode 0 writes labels 3 and 8, mode 1 labels 4 and 9. The texts are set even while the
        // labels are hidden; the monthly run makes them visible.
        for (int index : {m + 3, m + 8}) {
            Label("CAUnitInletLabel", index).setText(inlet);
            Label("CAUnitOutletLabel", index).setText(outlet);
        }
    }
    // The hybrid sizes of the results found, as the rest of the page; the page stands filled
    // after them.
    setSettingUnits(true);
    ShowTowerSizes();
    setSettingUnits(false);
}

// Fills one column, mode 0 for cooling and mode 1 for heating, with numbers taken from the design
// inside found and not from design_. Conversions are made only for the text. All rows are written
// first, and a mode that was not sized has some of them emptied at the end.
void frmBHDesign::ShowFoundMode(int m, const FoundResults& found) {
    const bool metric = isMetric();
    const borehole::BoreholeDesign& d = found.design;
    const borehole::SizingResults& r = d.results;
    // A temperature reading needs the offset of 32: 50 °F becomes 18 * 5 / 9 = 10.0 °C. The ground
    // temperature change further down is a difference and must be converted without it.
    const auto temperature = [&](double t) {
        return Shown(metric ? (t - 32) * 5 / 9 : t, "###0.0");
    };
    const auto length = [&](double l) { return Shown(metric ? l * kMetresPerFoot : l, "###0.0"); };
    const auto capacity = [&](double q) {
        return Shown(metric ? q * runtime::kKilowattsPerKBtuPerHour : q, "###0.0");
    };
    // Copying the finished text keeps the summary identical to the page, rounding included. A copy
    // must therefore follow the line that sets its source.
    const auto copy = [&](const char* row, int from, int to) {
        Label(row, to).setText(Label(row, from).text());
    };
    // The results count the field they were found for.
    const int16_t bores = borehole::ResultsBores(r, d.boreholeNumber);
    Label("CABoreholeNumberLabel", m).setText(Shown(bores, "###0"));
    Label("CAUnitInletLabel", m).setText(temperature(d.inletTemp[m]));
    copy("CAUnitInletLabel", m, m + 6);
    // With a fixed length both modes show the same total, since one field was given for both.
    // Otherwise each mode has its own required length, and its bore depth comes from that.
    if (d.fixedLengthMode) {
        // The field the Calculate found the inlets for: a length typed since, or read from
        // a file saved after it, is none of its.
        const double total = borehole::FixedLengthFound(r);
        Label("CATotalLengthLabel", m).setText(length(total));
        Label("CABoreholeLengthLabel", m).setText(length(borehole::BoreDepth(total, bores)));
    } else {
        Label("CATotalLengthLabel", m).setText(length(r.requiredLength[m]));
        Label("CABoreholeLengthLabel", m)
            .setText(length(borehole::BoreDepth(r.requiredLength[m], bores)));
    }
    copy("CATotalLengthLabel", m, m + 4);
    copy("CABoreholeLengthLabel", m, m + 4);
    Label("CAUnitOutletLabel", m).setText(temperature(d.unitOutletTemp[m]));
    copy("CAUnitOutletLabel", m, m + 6);
    const double total = found.totalCapacity[m];
    // The sign is tested on the number itself, before rounding and conversion, so even a value
    // just below 0 leaves the label empty.
    Label("CATotalCapacityLabel", m).setText(ShownRating(total, capacity(total)));
    Label("CAPeakLoadLabel", m).setText(capacity(r.peakLoad[m]));
    Label("CAFlowRateLabel", m)
        .setText(Shown(metric ? r.systemFlowRate[m] * kLitresPerGallon : r.systemFlowRate[m],
                       "###0.0"));
    const double demand =
        design_demand::ShownPeakDemand(m, r.peakDemand[m], d.extraKW, r.hybridPercent[0]);
    Label("CAPeakDemandLabel", m).setText(ShownRating(demand, Shown(demand, "###0.0")));
    // Cooling efficiencies as EER in English units.
    const double eer = m == 0 && !metric ? runtime::kEerPerCop : 1.0;
    Label("CAPumpCOPLabel", m)
        .setText(ShownRating(r.pumpCOP[m], Shown(r.pumpCOP[m] * eer, "####0.0")));
    Label("CASystemCOPLabel", m)
        .setText(ShownRating(r.systemCOP[m], Shown(r.systemCOP[m] * eer, "####0.0")));
    // The ground warms by minus the penalty.
    const double change = -(metric ? r.temperaturePenalty[m] * 5 / 9 : r.temperaturePenalty[m]);
    Label("CASoilTempChangeLabel", m)
        .setText((change > 0 ? QStringLiteral("+") : QString()) + Shown(change, "###0.0"));
    // A length of 0.0 says the mode has no load; a mode the field cannot serve shows nothing
    // found: no length, and no inlet with the units' performance there, which is none of
    // the design's.
    if (ModeNotSized(m)) ClearFoundRows(m);
}

// The offsets count from the mode, so 0 and 4 empty both the value and its summary copy. Peak
// load, flow rate and bore count are not in this list and stay for a mode that was not sized.
void frmBHDesign::ClearFoundRows(int m) {
    ClearModeRows(m, {{"CATotalLengthLabel", {0, 4}},
                      {"CABoreholeLengthLabel", {0, 4}},
                      {"CASoilTempChangeLabel", {0}}});
    ClearUnitRows(m);
}

// Even indexes belong to cooling and odd ones to heating; 4 and 5 are the captions of the shares
// and stay black. Both highlight methods start from here, as these colours do not depend on the
// governing mode.
void frmBHDesign::HighlightHybridArea() {
    ColourHybridSizes();
    for (int index : {0, 2}) Colour(Indexed("CAPercentHybridLabel", index), kCoolingColour);
    for (int index : {1, 3}) Colour(Indexed("CAPercentHybridLabel", index), kHeatingColour);
    for (int index : {4, 5}) Colour(Indexed("CAPercentHybridLabel", index), kBlack);
    Colour(Indexed("CACondenserCapacityLabel", 4), kCoolingColour);
    Colour(Indexed("CACondenserCapacityLabel", 5), kHeatingColour);
}

// The argument is the mode that does not govern: 1 gives h = 0 and the cooling colour, 0 gives h =
// 1 and the heating colour. Only the column heads and bore lengths carry that colour; total
// lengths and captions are black.
void frmBHDesign::HighlightGoverningMode(int16_t n) {
    const int h = 1 - n;
    const uint32_t governing = h == 0 ? kCoolingColour : kHeatingColour;
    HighlightHybridArea();
    ColourModeRow("CATopLabel", h, {0, 2}, governing);
    ColourModeRow("CABoreholeLengthLabel", h, {0, 4}, governing);
    ColourModeRow("CATotalLengthLabel", h, {0, 4}, kBlack);
    for (int index : {2, 3}) {
        Colour(Indexed("CABoreholeLengthLabel", index), kBlack);
        Colour(Indexed("CATotalLengthLabel", index), kBlack);
    }
    ColourModeRow("CABoreholeNumberLabel", h, {0}, kBlack);
    Colour(Indexed("CABoreholeNumberLabel", 2), kBlack);
    Colour(Indexed("CABoreholeNumberLabel", 4), kDarkGrey);
    ColourResultRows(h, {"CASoilTempChangeLabel", "CATotalCapacityLabel", "CAPeakLoadLabel",
                         "CAPeakDemandLabel", "CAPumpCOPLabel", "CASystemCOPLabel",
                         "CAFlowRateLabel", "CAUnitInletLabel", "CAUnitOutletLabel"});
    // The summary copies of the unit temperatures sit at indexes 6 and 7, so they are coloured in
    // a step of their own.
    for (const char* row : {"CAUnitInletLabel", "CAUnitOutletLabel"}) {
        ColourModeRow(row, h, {6}, kBlack);
    }
}

// No mode governs when the length is given, so the argument is not used and each column takes its
// own mode's colour. Every label is named outright because HighlightGoverningMode may have
// coloured it before; bore count label 4, for one, goes from dark grey back to black.
void frmBHDesign::HighlightFixedLengthMode(int16_t) {
    HighlightHybridArea();
    for (int index : {0, 2}) Colour(Indexed("CATopLabel", index), kCoolingColour);
    for (int index : {1, 3}) Colour(Indexed("CATopLabel", index), kHeatingColour);
    for (int index : {0, 4}) Colour(Indexed("CABoreholeLengthLabel", index), kCoolingColour);
    for (int index : {1, 5}) Colour(Indexed("CABoreholeLengthLabel", index), kHeatingColour);
    for (int index : {2, 3}) Colour(Indexed("CABoreholeLengthLabel", index), kBlack);
    for (int index : {0, 1, 2, 3, 4, 5}) Colour(Indexed("CATotalLengthLabel", index), kBlack);
    for (int index : {0, 1, 2, 4}) Colour(Indexed("CABoreholeNumberLabel", index), kBlack);
    for (const char* row : {"CASoilTempChangeLabel", "CATotalCapacityLabel", "CAPeakLoadLabel",
                            "CAPeakDemandLabel", "CAPumpCOPLabel", "CASystemCOPLabel",
                            "CAFlowRateLabel", "CAUnitInletLabel", "CAUnitOutletLabel"}) {
        for (int index : {0, 1, 2}) Colour(Indexed(row, index), kBlack);
    }
    for (const char* row : {"CAUnitInletLabel", "CAUnitOutletLabel"}) {
        for (int index : {6, 7}) Colour(Indexed(row, index), kBlack);
    }
}
