// The program-wide monthly-load buffers: the monthly totals (kBtu) and peaks (Btu/h) of the
// last load-program import and, per mode, the yearly total, the largest monthly peak and the
// equivalent full-load hours. The import and the average block loads window write them; the
// zone display and the hand-over to the monthly loads importer read them. Every slot reads 0
// until written; an index outside a buffer raises run-time error 9 and stores nothing.
#pragma once

namespace ModLoadsIO {

class MonthlyLoadBuffers {
public:
    // Month 0-12 (slot 12 is spare), mode 0 cooling, 1 heating.
    double monthlyTotalLoads(int month, int mode) const;
    void setMonthlyTotalLoads(int month, int mode, double value);
    double monthlyPeakLoads(int month, int mode) const;
    void setMonthlyPeakLoads(int month, int mode, double value);

    // Per mode.
    double monthlyYearTotal(int mode) const;
    void setMonthlyYearTotal(int mode, double value);
    double monthlyPeakMax(int mode) const;
    void setMonthlyPeakMax(int mode, double value);
    double monthlyEqvHours(int mode) const;
    void setMonthlyEqvHours(int mode, double value);

private:
    static constexpr int kMonths = 13;

    double monthlyTotalLoads_[kMonths][2] = {};
    double monthlyPeakLoads_[kMonths][2] = {};
    double monthlyYearTotal_[2] = {};
    double monthlyPeakMax_[2] = {};
    double monthlyEqvHours_[2] = {};
};

// The one set of buffers of the program; the last writer wins.
MonthlyLoadBuffers& MonthlyBuffers();

}  // namespace ModLoadsIO
