// The finance window's Results tab: its captions, the life-cycle heading with the analysis
// period, the two selectors of the alternate system shown, and the units a calculation counted
// no energy for.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringList>

#include "finance/ZeroEfficiencies.h"
#include "finance/frmFinance.h"
#include "platform/Dialogs.h"
#include "platform/TypedCount.h"
#include "platform/TypedUpDown.h"
#include "runtime/Format.h"

void frmFinance::SetResultsCaptions() {
    CACalculateCommand().setText(Text(2002));
    SetLabel("lblFinanceTitle", 3, " " + Text(11250));
    SetLabel("lblFinancialComparison", 2, Text(11251) + " (" + Text(11141) + ")");
    SetLifecycleHeading();
    const std::pair<int, int32_t> rows[] = {{1, 11002},  {0, 11253},  {3, 11254},  {4, 11255},
                                            {5, 11256},  {6, 11257},  {7, 11258},  {9, 11254},
                                            {10, 11255}, {11, 11256}, {12, 11257}, {13, 11259},
                                            {14, 11260}, {15, 11261}, {16, 2224},  {17, 2224}};
    for (const auto& [element, id] : rows) SetLabel("lblFinancialComparison", element, id);
    const finance::SystemDetails& shown = currentSystem();
    SetLabel("lblAltSystemName", 0, QString::fromStdString(shown.equipmentName[0]));
    SetLabel("lblAltSystemName", 1, QString::fromStdString(shown.equipmentName[1]));
    SetLabel("lblCurrentSystem", 1,
             QString::fromStdString(runtime::Format(model_.currentAlternateSystem + 1, "####")));
}

void frmFinance::SetLifecycleHeading() {
    // "NPV Lifecycle Costs ($) - 20 years": the period as a whole number.
    SetLabel("lblFinancialComparison", 8,
             Text(11262) + " (" + Text(11141) + ") - " +
                 QString::fromStdString(runtime::Format(model_.numberOfYears, "###0")) + " " +
                 Text(2511));
}

void frmFinance::ShowResultsValues() {
    // Every value of the tab is in dollars: nothing depends on the unit system.
}

void frmFinance::updCurrentSystem_Change(int index) {
    ShowAlternateSystem(index, updCurrentSystem(index).value());
}

void frmFinance::updCurrentSystem_Typed(int index) {
    QLineEdit& typed = updCurrentSystem(index).typedText();
    const std::optional<double> system =
        platform::TypedCount(typed, CountNumber(typed), model_.currentAlternateSystem + 1,
                             {1, static_cast<double>(model_.numberOfAlternateSystems)});
    // A text that is no number chooses nothing; leaving shows the system kept.
    if (system) ShowAlternateSystem(index, static_cast<int>(*system));
}

void frmFinance::updCurrentSystem_LostFocus(int index) {
    platform::TypedUpDown& selector = updCurrentSystem(index);
    const QSignalBlocker hold(selector);
    selector.setValue(model_.currentAlternateSystem + 1);
}

void frmFinance::ShowAlternateSystem(int index, int system) {
    SetLabel("lblCurrentSystem", index, QString::fromStdString(runtime::Format(system, "###")));
    model_.currentAlternateSystem = static_cast<int16_t>(system - 1);
    SetConventionalCaptions();
    ShowConventionalValues();
    SetComboText(Combo("cbxAltFuelType", 0), QString::fromStdString(currentSystem().fuelType[0]));
    SetComboText(Combo("cbxAltFuelType", 1), QString::fromStdString(currentSystem().fuelType[1]));
    SetResultsCaptions();
    ShowResultsValues();
    // The Results tab's own selector shows the chosen system's costs at once.
    if (index == 1) RecalculateAlternate();
}

void frmFinance::ShowZeroEfficiencies() {
    QStringList units;
    for (const finance::ZeroEfficiency& unit : finance::ZeroEfficiencies(model_)) {
        // Alternates are numbered from 1, as their selector shows them.
        QString name = QString::fromStdString(unit.system->name);
        if (unit.alternate >= 0) name += QStringLiteral(" %1").arg(unit.alternate + 1);
        units << QStringLiteral("%1, %2: %3")
                     .arg(name, Text(unit.mode == 0 ? 2839 : 2840),
                          QString::fromStdString(unit.system->equipmentName[unit.mode]));
    }
    // Named once: a Calculate or Print that finds the same units again says nothing more.
    const QString list = units.join(QLatin1Char('\n'));
    if (list == zeroEfficienciesShown_) return;
    zeroEfficienciesShown_ = list;
    if (list.isEmpty()) return;
    platform::MsgBox(Text(11641) + "\n" + list, platform::Buttons::OK, platform::Icon::Warning, {},
                     this);
}
