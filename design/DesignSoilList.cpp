// The soil list the borehole and horizontal windows show in the residential view: a soil
// chosen there brings its conductivity and diffusivity; a name of the user's own gets the heavy
// damp soil's values under that name. The list names a soil only while the design holds its
// values. And the air temperature swing captions of the soil pages.
#include <QComboBox>
#include <QSignalBlocker>

#include "shell/modResource.h"
#include "design/DesignPageWiring.h"
#include "design/DesignPresets.h"
#include "design/DesignWindow.h"
#include "platform/TrappedConnection.h"

namespace {

QString SoilText(int row) {
    return modResource::ResourceQText(design_soil::kFirstSoilTextId + row);
}

}  // namespace

DesignWindow::SoilChoice DesignWindow::soilChoice() { runtime::Raise(runtime::kMemberNotFound); }

void DesignWindow::connectSoilList() {
    QComboBox& soils = Combo("SOSoilTypeCombo");
    design_pages::TakeTypedNames(soils);
    platform::ConnectTrapped(&soils, &QComboBox::activated, this,
                             [this] { SOSoilTypeCombo_Click(); });
}

void DesignWindow::FillSoilList() {
    QComboBox& soils = Combo("SOSoilTypeCombo");
    {
        const QSignalBlocker hold(soils);
        soils.clear();
        for (int row = 0; row < design_soil::kSoilPresets; ++row) soils.addItem(SoilText(row));
        soils.setEditText(SoilText(design_soil::kOtherSoilRow));
    }
    ShowSoilTypeName();
}

void DesignWindow::ShowSoilTypeName() {
    const SoilChoice choice = soilChoice();
    QComboBox& soils = Combo("SOSoilTypeCombo");
    const QSignalBlocker hold(soils);
    if (choice.soilType < 0 || choice.soilType > design_soil::kTypedSoil) return;
    if (!design_soil::BringsSoilValues(choice.soilType, choice.conductivity,
                                       choice.diffusivity)) {
        // Values typed in the commercial view or read from a file: the list names no soil
        // rather than one whose values the sizing does not use.
        soils.setCurrentIndex(-1);
        soils.setEditText(QString());
    } else if (choice.soilType == design_soil::kTypedSoil) {
        soils.setEditText(QString::fromStdString(choice.otherSoilName));
    } else {
        soils.setCurrentIndex(choice.soilType);
        soils.setEditText(SoilText(choice.soilType));
    }
}

void DesignWindow::SOSoilTypeCombo_Click() {
    const SoilChoice choice = soilChoice();
    const QString text = Combo("SOSoilTypeCombo").currentText();
    int row =
        design_pages::RowOfText(text, design_soil::kFirstSoilTextId, design_soil::kSoilPresets);
    if (row < 0) {
        choice.otherSoilName = text.toStdString();
        row = design_soil::kOtherSoilRow;
    }
    choice.soilType = static_cast<int16_t>(row);
    TakeSoilTypePreset();
    SetSoilUnits();
    MarkResultsStale();
}

void DesignWindow::TakeSoilTypePreset() {
    const SoilChoice choice = soilChoice();
    const bool listed = choice.soilType >= 0 && choice.soilType < design_soil::kSoilPresets;
    const design_soil::SoilPreset preset =
        design_soil::SoilPresetOf(listed ? choice.soilType : design_soil::kOtherSoilRow);
    choice.conductivity = preset.conductivity;
    choice.diffusivity = preset.diffusivity;
}

void DesignWindow::ShowAirSwingCaptions() {
    SetCaptions({{"SOTempCorrectionsFrame", -1, 3304},
                 {"SOAirTempSwingLabel", -1, 3312},
                 {"SOSeasonLabel", 1, 3313},
                 {"SOSeasonLabel", 0, 3314},
                 {"SOExtremeDayLabel", -1, 3315}});
}

void DesignWindow::ShowSoilUnitCaptions(bool metric, std::initializer_list<UnitCaption> own) {
    SetUnitCaptions(metric, {{"SOGroundTempUnitsLabel", -1, 2205, 2206}});
    SetUnitCaptions(metric, own);
}
