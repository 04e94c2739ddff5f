// The heat-pump editor's state without its widgets: its copy of the catalogue index, the open
// series' pumps and pump list, the Test page's operating point and results, the coefficient
// display values and the state of its buttons.
//
// The editor window owns one and mirrors it onto its controls; the catalogue, test, display
// and fitting procedures work on it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "heatpumps/PumpIndexRecords.h"
#include "heatpumps/PumpRecords.h"

namespace heatpumps {

// The entries of the pump list box; ListIndex is the selected pump's position in
// editorPumps, -1 when none is selected.
struct PumpNameList {
    std::vector<std::string> items;
    int16_t ListIndex = -1;
};

// The Test page's operating point and results per mode, in English units.
struct PumpTestState {
    std::array<double, 2> testSourceEWT{};   // deg F
    std::array<double, 2> testSourceFlow{};  // gpm
    std::array<double, 2> testLoadTemp{};    // deg F
    std::array<double, 2> testLoadFlow{};    // CFM (water-to-air) or gpm (water-to-water)
    std::array<double, 2> testCapacity{};    // kBtu/h
    std::array<double, 2> testPower{};       // kW
    std::array<double, 2> testCOP{};
};

// The 44 values the coefficient boxes show, [mode][term], in the unit system shown.
struct CoefficientDisplayValues {
    std::array<std::array<double, 3>, 2> capacity{};
    std::array<std::array<double, 3>, 2> watts{};
    std::array<std::array<double, 4>, 2> capacityCorrection{};
    std::array<std::array<double, 4>, 2> wattsCorrection{};
    std::array<std::array<double, 4>, 2> capacityFlowCorrection{};
    std::array<std::array<double, 4>, 2> wattsFlowCorrection{};
};

// Enabled and colour states of the editor's commands. A "stale" button is painted red: its
// result no longer matches its inputs.
struct EditorCommandState {
    bool saveEnabled = false;  // the open series has unsaved changes
    bool removeEnabled = false;
    bool copyEnabled = false;
    bool clearEnabled = false;
    bool reorderEnabled = false;
    bool pumpDataTabsVisible = false;
    int pumpDataTab = 0;
    std::array<bool, 2> sourceFitStale{};      // CalculateCoefficientsCommand(mode)
    std::array<bool, 2> correctionFitStale{};  // CoefficientsCalculateCommand(0 temp, 1 flow)
    bool testStale = false;                    // TestCommand
};

struct HPEditorState {
    // The editor's copy of the catalogue index: mfgList holds slots 0 to mfgCount (rounded),
    // entries 0 to mfgCount - 1 in use.
    std::vector<PumpList> mfgList;
    double mfgCount = 0;
    int16_t totalSeriesCount = 0;
    int16_t currentMfgIndex = 0;
    int16_t currentSeriesIndex = 0;

    // The open series: editorPumps(i) is the pump listed at position i of PumpNamesList.
    std::vector<pump> editorPumps;
    int32_t editorPumpCount = 0;  // numbers new pumps
    bool seriesFileMissing = false;
    PumpNameList PumpNamesList;

    PumpTestState test;
    CoefficientDisplayValues coefficientDisplayValues;
    EditorCommandState commands;
};

}  // namespace heatpumps
