// The annual equivalent full-load hours calculator: a single-instance child window that takes
// the peak hourly load and the twelve monthly total loads of one mode and, on Calculate, gives
// the full-load hours and the part-load factor of the peak month.
//
// The part-load factor goes to the window links' transferPLFm(0), where the loads windows'
// transfer command finds it with the calculator's peak load and hours. A column of up to twelve
// values pasted into a month box fills the months from there on. A peak load of 0 or less, or
// one below what a month's total asks for (a load never exceeds its peak), calculates nothing;
// Calculate then says why. The peak and the hours hold what their boxes show once the window has
// written them, so that a transfer moves on the values the user saw.
#pragma once

#include <array>
#include <cstdint>

#include "calc/CalculatorFormulas.h"
#include "calc/CalculatorWindow.h"
#include "calc/ValueBoxes.h"

class frmEqvHoursCalc : public CalculatorWindow {
    Q_OBJECT

public:
    explicit frmEqvHoursCalc(MainWindow& main);

    void Form_Load() override;

    // Plain stores: setting them neither redraws nor calculates. Month 1 is January; an index
    // outside 0 to 12 raises run-time error 9.
    double monthlyLoads(int16_t month) const;  // kBtu
    void setMonthlyLoads(int16_t month, double value);
    double fullLoad() const { return fullLoad_; }  // kBtu/h
    void setFullLoad(double value) { fullLoad_ = value; }
    double eqvHours() const { return eqvHours_; }  // h
    void setEqvHours(double value) { eqvHours_ = value; }

    // 0 Calculate and redraw, 1 Close, 2 Clear.
    void cmdEqvHours_Click(int16_t index);

protected:
    void MetricCheck_Click() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ClearValues();
    void SetCaptions();
    void SetUnits();
    // Hours and the part-load factor where the peak can give them; otherwise the hours are 0
    // and, when `sayWhyNot`, a message says why.
    void CalculateHours(bool sayWhyNot);
    void ShowPeakBelowMonth(const calculators::LeastPeakLoad& least);
    // Ctrl+V in month box `pasteStart`: true when the clipboard held a column.
    bool PasteMonthlyValues();
    bool txtEqvHours_KeyPress(int index, QKeyEvent& key);

    std::array<double, 13> monthlyLoads_{};
    double fullLoad_ = 0.0;
    double eqvHours_ = 0.0;
    int16_t pasteStart = 0;
    ValueBoxes boxes_;
};
