// The finance window's event wiring: every button, list, option, selector and input box to
// its handler. Each handler runs under the error policy of the window's handlers.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include "finance/frmFinance.h"
#include "platform/ErrorTrap.h"
#include "platform/FormBuilder.h"
#include "platform/TextWhenLeft.h"
#include "platform/TrappedConnection.h"
#include "platform/TypedUpDown.h"

namespace {

// One row of the input box table in ConnectControls. Both handlers take the element index, so a
// single row serves a whole control array. A count of 0 is not an empty array: it marks a box that
// has no index at all.
struct BoxPair {
    const char* name;
    void (frmFinance::*change)(int);
    void (frmFinance::*leave)(int);
    int count;  // elements of the control array; 0 for a single box
};

}  // namespace

// Works from tables that pair a control's name with a member function of the window. The controls
// are looked up by those strings at run time, so a renamed control or a misspelt entry is not
// caught by the compiler.
void frmFinance::ConnectControls() {
    // An element of a control array is named with its index in brackets, as in
    // "CACalculateCommand(0)", because the lookup below takes one complete name.
    const std::pair<const char*, void (frmFinance::*)()> commands[] = {
        {"FIOpenCommand", &frmFinance::FIOpenCommand_Click},
        {"FISaveCommand", &frmFinance::FISaveCommand_Click},
        {"FIPrintCommand", &frmFinance::FIPrintCommand_Click},
        {"btnFinanceImport", &frmFinance::btnFinanceImport_Click},
        {"CACalculateCommand(0)", &frmFinance::CACalculateCommand_Click},
    };
    for (const auto& entry : commands) {
        // The handler pointer is copied out of the row and captured by value. The table is local
        // to this function, while the lambda runs long after it has returned, so a captured
        // reference would dangle. The list loops below do the same.
        const auto command = entry.second;
        platform::ConnectTrapped(
            &platform::Control<QPushButton>(*this, QString::fromUtf8(entry.first)),
            &QPushButton::clicked, this, [this, command] { (this->*command)(); });
    }

    // The signal reports the new tab, but the handler takes the one being left, so shownTab_
    // remembers it. Going from tab 0 to tab 2 sets shownTab_ to 2 and calls sstFinance1_Click(0).
    // The field is updated before the call, so code reached from the handler already finds the new
    // tab there.
    platform::ConnectTrapped(&sstFinance1(), &QTabWidget::currentChanged, this, [this](int tab) {
        const int previous = shownTab_;
        shownTab_ = tab;
        sstFinance1_Click(previous);
    });
    for (int k = 0; k < 2; ++k) {
        // QRadioButton::clicked comes from the user's click and not from setChecked, so checking
        // an option in code does not reach the handler through this connection.
        platform::ConnectTrapped(&optImport(k), &QRadioButton::clicked, this,
                                 [this, k] { optImport_Click(k); });
        platform::TypedUpDown& selector = updCurrentSystem(k);
        // Unlike clicked, valueChanged is also emitted when code sets a different value, so this
        // handler has to cope with changes the user did not make.
        platform::ConnectTrapped(&selector, &QSpinBox::valueChanged, this,
                                 [this, k] { updCurrentSystem_Change(k); });
        // textEdited is emitted for the user's edits only, not for setText. Text that the program
        // writes into the selector is therefore not taken for typing.
        platform::ConnectTrapped(&selector.typedText(), &QLineEdit::textEdited, this,
                                 [this, k] { updCurrentSystem_Typed(k); });
        platform::FollowVisits(selector.typedText());
        selector.installEventFilter(this);
        // The entry is keyed by the selector itself, the same object whose events the window
        // filters, and keeps k beside the handler so that the one member function can serve both
        // selectors.
        leaveHandlers_.insert(&selector, {&frmFinance::updCurrentSystem_LostFocus, k});
    }

    const std::pair<const char*, void (frmFinance::*)(int)> perModeLists[] = {
        {"cbxHybridEquipmentType", &frmFinance::cbxHybridEquipmentType_Click},
        {"cbxHybridFuelType", &frmFinance::cbxHybridFuelType_Click},
        {"cbxAltEquipmentType", &frmFinance::cbxAltEquipmentType_Click},
        {"cbxAltFuelType", &frmFinance::cbxAltFuelType_Click},
    };
    for (const auto& entry : perModeLists) {
        const auto click = entry.second;
        for (int mode = 0; mode < 2; ++mode) {
            // QComboBox::activated follows a choice by the user, even of the item already
            // selected, and not a selection made in code. Filling a list therefore runs no handler
            // here; ShowConventionalValues calls cbxAltFuelType_Click directly.
            platform::ConnectTrapped(&Combo(entry.first, mode), &QComboBox::activated, this,
                                     [this, click, mode] { (this->*click)(mode); });
        }
    }
    const std::pair<const char*, void (frmFinance::*)(int)> lists[] = {
        {"cbxEnergyInflationRate", &frmFinance::cbxEnergyInflationRate_Click},
        {"cbxSystemMaintenanceType", &frmFinance::cbxSystemMaintenanceType_Click},
        {"cbxMaintenanceFuelType", &frmFinance::cbxMaintenanceFuelType_Click},
    };
    for (const auto& entry : lists) {
        const auto click = entry.second;
        // These lists are single controls, but their handlers share the signature that takes an
        // index, so a constant 0 is passed.
        platform::ConnectTrapped(&Combo(entry.first), &QComboBox::activated, this,
                                 [this, click] { (this->*click)(0); });
    }

    // The count must match the number of elements on the form: with a smaller one, the last boxes
    // of an array would get neither their change nor their leave handler from this table.
    const BoxPair boxes[] = {
        {"txtYears", &frmFinance::txtYears_Change, &frmFinance::txtYears_LostFocus, 0},
        {"txtGeoEqvFullLoadHours", &frmFinance::txtGeoEqvFullLoadHours_Change,
         &frmFinance::txtGeoEqvFullLoadHours_LostFocus, 2},
        {"txtGeoInstalledCapacity", &frmFinance::txtGeoInstalledCapacity_Change,
         &frmFinance::txtGeoInstalledCapacity_LostFocus, 2},
        {"txtGeoSeasonalEfficiency", &frmFinance::txtGeoSeasonalEfficiency_Change,
         &frmFinance::txtGeoSeasonalEfficiency_LostFocus, 2},
        {"txtGeoCirculationPumpPower", &frmFinance::txtGeoCirculationPumpPower_Change,
         &frmFinance::txtGeoCirculationPumpPower_LostFocus, 2},
        {"txtGeoCirculationPumpMotorEfficiency",
         &frmFinance::txtGeoCirculationPumpMotorEfficiency_Change,
         &frmFinance::txtGeoCirculationPumpMotorEfficiency_LostFocus, 2},
        {"txtGeoAdditionalPower", &frmFinance::txtGeoAdditionalPower_Change,
         &frmFinance::txtGeoAdditionalPower_LostFocus, 2},
        {"txtGeoInstallationArea", &frmFinance::txtGeoInstallationArea_Change,
         &frmFinance::txtGeoInstallationArea_LostFocus, 2},
        {"txtHybridEqvFullLoadHours", &frmFinance::txtHybridEqvFullLoadHours_Change,
         &frmFinance::txtHybridEqvFullLoadHours_LostFocus, 2},
        {"txtHybridInstalledCapacity", &frmFinance::txtHybridInstalledCapacity_Change,
         &frmFinance::txtHybridInstalledCapacity_LostFocus, 2},
        {"txtHybridUnitEfficiency", &frmFinance::txtHybridUnitEfficiency_Change,
         &frmFinance::txtHybridUnitEfficiency_LostFocus, 2},
        {"txtHybridAdditionalPower", &frmFinance::txtHybridAdditionalPower_Change,
         &frmFinance::txtHybridAdditionalPower_LostFocus, 2},
        {"txtHybridInstallationArea", &frmFinance::txtHybridInstallationArea_Change,
         &frmFinance::txtHybridInstallationArea_LostFocus, 2},
        {"txtHybridWaterUsage", &frmFinance::txtHybridWaterUsage_Change,
         &frmFinance::txtHybridWaterUsage_LostFocus, 2},
        {"txtAltInstalledCapacity", &frmFinance::txtAltInstalledCapacity_Change,
         &frmFinance::txtAltInstalledCapacity_LostFocus, 2},
        {"txtAltUnitEfficiency", &frmFinance::txtAltUnitEfficiency_Change,
         &frmFinance::txtAltUnitEfficiency_LostFocus, 2},
        {"txtAltAdditionalPower", &frmFinance::txtAltAdditionalPower_Change,
         &frmFinance::txtAltAdditionalPower_LostFocus, 2},
        {"txtAltInstallationArea", &frmFinance::txtAltInstallationArea_Change,
         &frmFinance::txtAltInstallationArea_LostFocus, 2},
        {"txtAltWaterUsage", &frmFinance::txtAltWaterUsage_Change,
         &frmFinance::txtAltWaterUsage_LostFocus, 2},
        {"txtSummerRate", &frmFinance::txtSummerRate_Change, &frmFinance::txtSummerRate_LostFocus,
         8},
        {"txtWinterRate", &frmFinance::txtWinterRate_Change, &frmFinance::txtWinterRate_LostFocus,
         8},
        {"txtInflationRate", &frmFinance::txtInflationRate_Change,
         &frmFinance::txtInflationRate_LostFocus, 2},
        {"txtEmissions", &frmFinance::txtEmissions_Change, &frmFinance::txtEmissions_LostFocus, 3},
        {"txtMechanicalRoom", &frmFinance::txtMechanicalRoom_Change,
         &frmFinance::txtMechanicalRoom_LostFocus, 3},
        {"txtEquipmentCosts", &frmFinance::txtEquipmentCosts_Change,
         &frmFinance::txtEquipmentCosts_LostFocus, 3},
        {"txtTaxCredit", &frmFinance::txtTaxCredit_Change, &frmFinance::txtTaxCredit_LostFocus, 3},
    };
    for (const BoxPair& box : boxes) {
        // A single box is bound with index -1, meaning no element. It needs its own branch because
        // the loop below runs zero times for a count of 0 and would leave the box unbound.
        if (box.count == 0) {
            BindBox(box.name, -1, box.change, box.leave);
            continue;
        }
        // Elements are numbered from 0, so the count of 8 for txtSummerRate binds elements 0 to 7,
        // all to the same two handlers but each with its own index.
        for (int index = 0; index < box.count; ++index) {
            BindBox(box.name, index, box.change, box.leave);
        }
    }
}
