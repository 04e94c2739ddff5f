// The antifreeze entry the design windows' fluid pages share: the fluid list, the concentration
// box and its up-down, and the automatic entry that takes the concentration, specific heat and
// density from the antifreeze table for a chosen freezing point. It fills in the design's
// loopFluid; each window shows its own captions and units.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>
#include <cmath>

#include "shell/MainWindow.h"
#include "shell/frmBrowser.h"
#include "shell/modResource.h"
#include "design/DesignBoxes.h"
#include "design/DesignFieldRules.h"
#include "design/DesignPageWiring.h"
#include "design/DesignPresets.h"
#include "design/DesignUnits.h"
#include "design/DesignWindow.h"
#include "platform/ErrorTrap.h"
#include "platform/ProgramFolder.h"
#include "platform/TrappedConnection.h"
#include "platform/Twips.h"
#include "platform/VbColor.h"
#include "runtime/Format.h"

using design_boxes::Shown;
using design_boxes::Strict;
namespace antifreeze = design_antifreeze;

namespace {

QString PlainNumber(double value) {
    return QString::fromStdString(runtime::GeneralNumber(value));
}

QString Text(int32_t id) { return modResource::ResourceQText(id); }

int16_t FluidRowOf(const QString& text) {
    const int row =
        design_pages::RowOfText(text, antifreeze::kFirstFluidTextId, antifreeze::kFluidCount);
    return row < 0 ? antifreeze::kTypedFluid : static_cast<int16_t>(row);
}

}  // namespace

design_fluid::LoopFluid& DesignWindow::loopFluid() { runtime::Raise(runtime::kMemberNotFound); }

void DesignWindow::connectAntifreezeEntry() {
    QComboBox& fluids = Combo("FLFluidTypeCombo");
    design_pages::TakeTypedNames(fluids);
    platform::ConnectTrapped(&fluids, &QComboBox::activated, this,
                             [this] { FLFluidTypeCombo_Click(); });
    platform::ConnectTrapped(fluids.lineEdit(), &QLineEdit::textEdited, this,
                             [this] { FLFluidTypeCombo_Change(); });
    OnLeave(fluids, [this] { FLFluidTypeCombo_LostFocus(); });

    platform::ConnectTrapped(&Control<QCheckBox>(QStringLiteral("FLAutoEntryCheck")),
                             &QCheckBox::toggled, this, [this] { FLAutoEntryCheck_Click(); });

    ConnectBox(
        Box("FLPercentAntifreezeText"), [this] { FLPercentAntifreezeText_Change(); },
        [this] { FLPercentAntifreezeText_LostFocus(); });
    // The up-down types its value into the concentration box.
    auto& spinner = Control<QSpinBox>(QStringLiteral("FLPercentAntifreezeUpDown"));
    platform::ConnectTrapped(&spinner, &QSpinBox::valueChanged, this, [this](int value) {
        Box("FLPercentAntifreezeText").setText(QString::number(value));
    });

    QComboBox& freezing = Combo("FLFreezePointCombo");
    design_pages::TakeTypedNames(freezing);
    platform::ConnectTrapped(&freezing, &QComboBox::activated, this,
                             [this](int row) { FLFreezePointCombo_Click(row); });
    platform::ConnectTrapped(
        &Control<QPushButton>(QStringLiteral("FLTablesButton")), &QPushButton::clicked, this,
        [this] { ShowReferencePage(QStringLiteral("FluidTables"), menuMetric()); });
}

void DesignWindow::WritePercent(const QString& text) {
    Write(Box("FLPercentAntifreezeText"), text);
    // The up-down steps from the concentration the box shows.
    auto& spinner = Control<QSpinBox>(QStringLiteral("FLPercentAntifreezeUpDown"));
    const QSignalBlocker hold(spinner);
    spinner.setValue(
        static_cast<int>(std::lround(std::clamp(loopFluid().percentAntifreeze, 0.0, 100.0))));
}

namespace {

void EnablePercentEntry(QWidget& form, bool enabled) {
    for (const char* name : {"FLPercentAntifreezeText", "FLPercentAntifreezeUpDown"}) {
        platform::Control<QWidget>(form, QString::fromUtf8(name)).setEnabled(enabled);
    }
}

}  // namespace

void DesignWindow::ShowFluidPageCaptions(int firstTitle, int32_t solutionText,
                                         const char* laterTitleBlanks) {
    SetCaptions({{"FLFrame", 0, 2201},
                 {"FLFrame", 1, 2202},
                 {"FLFrame", 2, 2207},
                 {"FLFlowRateLabel", -1, 3213},
                 {"FLFrame", 3, solutionText}});
    SetModeCaptions("FLInletTempLabel");
    SetPageTitles({{firstTitle, 2202}});
    SetPageTitles({{firstTitle + 1, 2207}, {firstTitle + 2, solutionText}}, laterTitleBlanks);
    ShowAntifreezeCaptions();
}

void DesignWindow::ShowFluidUnitCaptions(bool metric) {
    for (int box = 0; box <= 3; ++box) SetUnitCaptions(metric, {{"FLdegCLabel", box, 2205, 2206}});
    SetUnitCaptions(metric, {{"FLFlowRateUnitsLabel", -1, 2209, 2210},
                             {"FLSpecificHeatUnitsLabel", -1, 2217, 2218},
                             {"FLDensityUnitsLabel", -1, 2220, 2221}});
}

void DesignWindow::ShowAntifreezeCaptions() {
    design_fluid::LoopFluid& solution = loopFluid();
    SetCaptions({{"FLFluidTypeLabel", -1, 2223},
                 {"FLSpecificHeatLabel", -1, 2216},
                 {"FLDensityLabel", -1, 2219},
                 {"FLTablesButton", -1, 2222},
                 {"FLAutoEntryCheck", -1, 9062}});
    WritePercent(PlainNumber(solution.percentAntifreeze));
    EnablePercentEntry(*this, solution.fluidType != antifreeze::kWater);
    QComboBox& fluids = Combo("FLFluidTypeCombo");
    {
        const QSignalBlocker hold(fluids);
        fluids.clear();
        for (int row = 0; row < antifreeze::kFluidCount; ++row) {
            fluids.addItem(Text(antifreeze::kFirstFluidTextId + row));
        }
    }
    ShowFluidTypeName();
    Label("FLFreezingPointLabel", 2).setText(Shown(solution.percentAntifreeze, "###0.0") + '%');
}

void DesignWindow::ShowFreezePoint(bool metric) {
    design_fluid::LoopFluid& solution = loopFluid();
    QComboBox& freezing = Combo("FLFreezePointCombo");
    const int row = freezing.currentIndex();
    FillFreezePointList(metric);
    const QSignalBlocker hold(freezing);
    freezing.setCurrentIndex(row);
    freezing.setEditText(metric ? Shown(design_units::Celsius(solution.freezePoint), "###0.00")
                                : Shown(solution.freezePoint, "###0"));
}

void DesignWindow::ShowFluidTypeName() {
    design_fluid::LoopFluid& solution = loopFluid();
    QComboBox& fluids = Combo("FLFluidTypeCombo");
    const QSignalBlocker hold(fluids);
    if (solution.fluidType >= 0 && solution.fluidType < antifreeze::kFluidCount) {
        fluids.setCurrentIndex(solution.fluidType);
        fluids.setEditText(Text(antifreeze::kFirstFluidTextId + solution.fluidType));
    } else if (solution.fluidType == antifreeze::kTypedFluid) {
        fluids.setCurrentIndex(-1);
        fluids.setEditText(QString::fromStdString(solution.otherFluidName));
    }
}

void DesignWindow::TakeFluidOfList() {
    design_fluid::LoopFluid& solution = loopFluid();
    EnablePercentEntry(*this, true);
    const QString text = Combo("FLFluidTypeCombo").currentText();
    solution.fluidType = FluidRowOf(text);
    if (solution.fluidType == antifreeze::kTypedFluid) solution.otherFluidName = text.toStdString();
    if (solution.fluidType == antifreeze::kWater) {
        // The 100 shown in the concentration box is the concentration stored.
        solution.percentAntifreeze = 100;
        WritePercent(QStringLiteral("100"));
        EnablePercentEntry(*this, false);
        solution.specificHeat = 1.0;
        solution.fluidDensity = 62.4;
    }
}

void DesignWindow::FLFluidTypeCombo_Click() {
    TakeFluidOfList();
    design_fluid::LoopFluid& solution = loopFluid();
    if (solution.fluidType != antifreeze::kTypedFluid) solution.otherFluidName.clear();
    solution.freezePoint = 32;
    FillAntifreezeTable();
    SetFluidUnits();
    MarkResultsStale();
}

void DesignWindow::FLFluidTypeCombo_Change() {
    TakeFluidOfList();
    SetFluidUnits();
    MarkResultsStale();
}

void DesignWindow::FLFluidTypeCombo_LostFocus() {
    design_fluid::LoopFluid& solution = loopFluid();
    solution.otherFluidName = solution.fluidType == antifreeze::kTypedFluid
                                  ? Combo("FLFluidTypeCombo").currentText().toStdString()
                                  : std::string();
}

void DesignWindow::FillAntifreezeTable() {
    design_fluid::LoopFluid& solution = loopFluid();
    QComboBox& freezing = Combo("FLFreezePointCombo");
    freezing.setEnabled(solution.fluidType != antifreeze::kWater);
    // Choosing a position in code chooses its freezing point, as a click on it does.
    const auto choose = [&](int position) {
        if (freezing.currentIndex() == position) return;
        const QSignalBlocker hold(freezing);
        freezing.setCurrentIndex(position);
        solution.freezePoint = antifreeze::kFreezePoints[position];
    };
    if (solution.fluidType == antifreeze::kWater) {
        choose(0);
        Label("FLFreezingPointLabel", 2).setText(QStringLiteral("100%"));
        solution.fluidDensity = 62.4;
        solution.specificHeat = 1.0;
    } else if (const auto row =
                   antifreeze::AntifreezeTableRow(solution.fluidType, solution.freezePoint)) {
        choose(row->freezeListPosition);
        Label("FLFreezingPointLabel", 2).setText(Shown(row->percentAntifreeze, "###0.0") + '%');
        solution.percentAntifreeze = row->percentAntifreeze;
        solution.fluidDensity = row->fluidDensity;
        solution.specificHeat = row->specificHeat;
    }
    WritePercent(PlainNumber(solution.percentAntifreeze));
}

void DesignWindow::FillFreezePointList(bool metric) {
    QComboBox& freezing = Combo("FLFreezePointCombo");
    const QSignalBlocker hold(freezing);
    freezing.clear();
    const auto& items =
        metric ? antifreeze::kMetricFreezePointItems : antifreeze::kFreezePointItems;
    for (const char* item : items) freezing.addItem(QString::fromLatin1(item));
    freezing.setCurrentIndex(-1);
}

void DesignWindow::ShowSolutionProperties() {
    design_fluid::LoopFluid& solution = loopFluid();
    const bool metric = isMetric();
    Write(Box("FLSpecificHeatText"),
          metric ? Shown(solution.specificHeat * design_units::kSpecificHeatShown, "###0.000")
                 : Shown(solution.specificHeat, "###0.00"));
    Write(Box("FLFluidDensityText"),
          Shown(metric ? solution.fluidDensity * design_units::kDensity : solution.fluidDensity,
                "###0.0"));
}

void DesignWindow::FLFreezePointCombo_Click(int row) {
    design_fluid::LoopFluid& solution = loopFluid();
    EnablePercentEntry(*this, true);
    if (row >= 0 && row < static_cast<int>(antifreeze::kFreezePoints.size())) {
        solution.freezePoint = antifreeze::kFreezePoints[row];
    }
    const auto shown = [this] {
        return Box("FLPercentAntifreezeText").text() + '|' + Box("FLSpecificHeatText").text() +
               '|' + Box("FLFluidDensityText").text();
    };
    const QString before = shown();
    FillAntifreezeTable();
    ShowSolutionProperties();
    // The boxes rewritten here are what marks the results out of date.
    if (shown() != before) MarkResultsStale();
}

void DesignWindow::FLPercentAntifreezeText_Change() {
    design_fluid::LoopFluid& solution = loopFluid();
    platform::RunTrapped(
        [&] {
            // A share nearer 0 than its least value is the 0 the box shows on leaving.
            const double percent = design_rules::kPercentAntifreeze.Meaningful(
                Strict(Box("FLPercentAntifreezeText").text()));
            if (design_rules::kPercentAntifreeze.Holds(percent)) {
                solution.percentAntifreeze = percent;
                WritePercent(Box("FLPercentAntifreezeText").text());
            } else if (solution.fluidType != antifreeze::kWater) {
                solution.percentAntifreeze = design_rules::kPercentAntifreeze.reset;
                WritePercent(Shown(solution.percentAntifreeze, "###0"));
            }
            MarkResultsStale();
        },
        [&] { solution.percentAntifreeze = 0; }, this);
}

void DesignWindow::FLPercentAntifreezeText_LostFocus() {
    design_fluid::LoopFluid& solution = loopFluid();
    if (Box("FLPercentAntifreezeText").text().isEmpty()) {
        solution.percentAntifreeze = design_rules::kPercentAntifreeze.reset;
        WritePercent(Shown(solution.percentAntifreeze, "###0"));
    }
    if (solution.percentAntifreeze == 0) WritePercent(PlainNumber(0));
}

void DesignWindow::FLAutoEntryCheck_Click() {
    const bool automatic = Control<QCheckBox>(QStringLiteral("FLAutoEntryCheck")).isChecked();
    const auto show = [this](const char* name, bool visible) {
        Control<QWidget>(QString::fromUtf8(name)).setVisible(visible);
    };
    show("FLFreezePointCombo", automatic);
    for (const char* name :
         {"FLPercentAntifreezeText", "FLPercentAntifreezeUpDown", "FLPercentLabel"}) {
        show(name, !automatic);
    }
    QWidget& fluidLabel = Control<QWidget>(QStringLiteral("FLFluidTypeLabel"));
    fluidLabel.move(platform::TwipsToPixels(automatic ? 700 : 60), fluidLabel.y());
    QComboBox& fluids = Combo("FLFluidTypeCombo");
    fluids.move(platform::TwipsToPixels(automatic ? 1960 : 2640), fluids.y());
    if (automatic) {
        fluids.setPalette({});  // the system window colour
    } else {
        QPalette palette = fluids.palette();
        palette.setColor(QPalette::Base, platform::VbColor(0xE0E0E0));
        fluids.setPalette(palette);
    }
    for (int label = 0; label <= 3; ++label) {
        Label("FLFreezingPointLabel", label).setVisible(automatic);
    }
    if (automatic) {
        Label("FLFreezingPointLabel", 0).setText(Text(520) + ':');
        Label("FLFreezingPointLabel", 1).setText(Text(menuMetric() ? 2205 : 2206));
    } else {
        SetCaption(QStringLiteral("FLSpecificHeatLabel"), Text(2216));
    }
    QWidget& properties = Control<QWidget>(QString::fromUtf8(fluidPropertiesFrame()));
    properties.move(properties.x(), platform::TwipsToPixels(automatic ? 1520 : 1080));
    properties.setVisible(true);
    Box("FLSpecificHeatText").setEnabled(!automatic);
    Box("FLFluidDensityText").setEnabled(!automatic);
    SetFluidCaptions();
    SetFluidUnits();
}

void DesignWindow::ShowReferencePage(const QString& page, bool metricSuffix) {
    korvane().HideSplash();
    auto* browser = new frmBrowser(korvane());
    browser->setStartingAddress(MainWindow::ReferencePageAddress(page, metricSuffix));
    browser->Show();
}

void DesignWindow::ShowInformationPage(const char* page, double widthTwips) {
    korvane().HideSplash();
    const std::string path = modResource::ResourceText(1100) + modResource::ResourceText(1102) +
                             page + ".htm";
    auto* browser = new frmBrowser(korvane());
    browser->setStartingAddress(
        QString::fromStdString(platform::PathText(platform::ProgramPath(path))));
    browser->setWidth(widthTwips);
    browser->Show();
}
