// The finance window's import from an open design window: the user picks the design, and its
// loads, prediction time, system COP, pumps, hybrid results and project information become
// the geothermal side of the comparison. Both sides hold English units: nothing is converted.
#include <QRadioButton>
#include <algorithm>
#include <array>
#include <cstdint>
#include <new>
#include <optional>
#include <tuple>

#include "shell/DocumentWindow.h"
#include "shell/MainWindow.h"
#include "shell/LoadsWindow.h"
#include "finance/frmFinance.h"
#include "finance/frmFinanceImport.h"
#include "zones/Zone.h"
#include "runtime/CheckedMath.h"
#include "runtime/Rounding.h"
#include "runtime/RunTimeError.h"

namespace {

constexpr int kPeriods = 4;  // times of day of the design-day loads

// The largest of 0 and a zone's design-day loads of one mode.
double ZonePeak(const Zone& zone, int mode) {
    double peak = 0;
    for (int period = 0; period < kPeriods; ++period)
        peak = std::max(peak, zone.gains(period, mode));
    return peak;
}

struct BlockLoad {
    int16_t fullLoadHours;
    double peak;  // kBtu/h
};

// Hours a year as the 16-bit field holds them: halves to the even hour, and hours beyond its
// range held at its limit rather than lost.
int16_t WholeHours(double hours) {
    const double whole = runtime::RoundHalfEven(hours);
    return static_cast<int16_t>(std::clamp(whole, double{INT16_MIN}, double{INT16_MAX}));
}

// The zones of a zone manager as one block: the peak of the summed period loads, and the
// zones' peak energy spread over it. A block without any positive load has no hours.
BlockLoad ZoneManagerBlock(const DocumentWindow& design, int zones, int mode) {
    std::array<double, kPeriods> sums{};
    double energy = 0;
    for (int z = 0; z < zones; ++z) {
        const Zone& zone = design.ZoneList(z);
        for (int period = 0; period < kPeriods; ++period) sums[period] += zone.gains(period, mode);
        energy += ZonePeak(zone, mode) * zone.hours(mode);
    }
    double peak = 0;
    for (double sum : sums) peak = std::max(peak, sum);
    if (peak == 0) return {0, 0};
    return {WholeHours(energy / peak), peak};
}

}  // namespace

void frmFinance::btnFinanceImport_Click() {
    model_.importLinked = false;
    {
        frmFinanceImport chooser(korvane());
        // Without an open design window the chooser says so, and nothing changes.
        if (!chooser.Form_Load()) return;
        chooser.exec();
    }
    WindowRegistry& registry = korvane().registry();
    try {
        const int16_t kind = registry.financeDesignerIndex(0);
        if (kind == -1) {
            setCaption(Text(11000));
            if (!optImport(1).isChecked()) SelectImportOption(1, true);
            RedisplayAfterImport();
            return;
        }
        DocumentWindow* design =
            korvane().Get_Design_Module_Form(kind, registry.financeDesignerIndex(1));
        registry.setFinanceDesignerIndex(0, -1);
        registry.setFinanceDesignerIndex(1, -1);
        if (design == nullptr) runtime::Raise(runtime::kObjectNotSet);
        ImportDesign(*design);
    } catch (const runtime::RunTimeError&) {
        // Ends without a message; what was taken stays.
    } catch (const std::bad_alloc&) {
    }
}

void frmFinance::ImportDesign(DocumentWindow& design) {
    model_.importLinked = true;
    // Every value is read before any is written: a member the design window lacks ends the
    // import with the window, the model and the caption as they were.
    std::optional<DesignValues> taken;
    try {
        taken = TakeDesignValues(design);
    } catch (const runtime::RunTimeError&) {
        return;
    }
    ApplyDesignValues(*taken);
    RedisplayAfterImport();
}

frmFinance::DesignValues frmFinance::TakeDesignValues(DocumentWindow& design) const {
    DesignValues taken;
    const QString fileName = design.FileName();
    taken.base = design.Caption();
    // A file name without "." is its own base.
    if (!fileName.isEmpty()) taken.base = fileName.left(fileName.indexOf(QLatin1Char('.')));
    taken.years = AnalysisYears(design.numberOfYears());

    finance::SystemDetails& geo = taken.geo = model_.geoSystem;
    for (int m = 0; m < 2; ++m) {
        const QString& linkType = design.linkType();
        if (linkType == QLatin1String("frmAvgBlock")) {
            // The average block loads window gives one zone.
            const Zone& zone = design.ZoneList(0);
            geo.eqvFullLoadHours[m] = WholeHours(zone.hours(m));
            geo.installedCapacity[m] = ZonePeak(zone, m);
        } else if (linkType == QLatin1String("frmZoneManage")) {
            const LoadsWindow* loads = design.LoadsHome();
            if (loads == nullptr) runtime::Raise(runtime::kObjectNotSet);
            const BlockLoad block = ZoneManagerBlock(design, loads->zoneNumber(), m);
            geo.eqvFullLoadHours[m] = block.fullLoadHours;
            geo.installedCapacity[m] = block.peak;
        } else {
            geo.eqvFullLoadHours[m] = 0;  // not linked: the capacity stays as it was
        }
        geo.unitEfficiency[m] = design.seasonalCOP(m);
        geo.circulationPumpInputPower[m] = design.extraKW(0);
        geo.circulationPumpPower[m] = design.extraKW(1);
        geo.circulationPumpMotorEfficiency[m] = design.pumpMotorEfficiency();
        geo.annualAdditionalPower[m] = design.extraKW(2);
    }

    finance::SystemDetails& hybrid = taken.hybrid = model_.hybridSystem;
    hybrid.installedCapacity[0] = design.condenserCapacity2();
    hybrid.installedCapacity[1] = design.boilerCapacity2();
    if (hybrid.unitEfficiency[1] == 0) hybrid.unitEfficiency[1] = 0.8;
    hybrid.eqvFullLoadHours[0] =
        hybrid.installedCapacity[0] != 0 ? WholeHours(design.coolingTowerHours2()) : 0;
    hybrid.eqvFullLoadHours[1] = hybrid.installedCapacity[1] != 0 ? geo.eqvFullLoadHours[1] : 0;
    hybrid.annualAdditionalPower[0] = design.extraKW(3) + design.extraKW(5);

    taken.project = design.projectInformation();
    return taken;
}

void frmFinance::ApplyDesignValues(const DesignValues& taken) {
    setCaption(Text(11000) + " - " + taken.base);
    model_.suggestedFileName = (taken.base + ".fin").toStdString();
    if (!optImport(0).isChecked()) SelectImportOption(0, true);
    model_.numberOfYears = taken.years;
    model_.geoSystem = taken.geo;
    model_.hybridSystem = taken.hybrid;
    // The comments stay the finance project's own.
    const ProjectInformation& p = taken.project;
    std::tie(model_.projectName, model_.designerName, model_.clientName, model_.addressLine1,
             model_.addressLine2, model_.city, model_.state, model_.zip, model_.country,
             model_.phone, model_.fax, model_.email, model_.currentDate, model_.projectStartDate) =
        std::tie(p.projectName, p.designerName, p.clientName, p.addressLine1, p.addressLine2,
                 p.city, p.state, p.zip, p.country, p.phone, p.fax, p.email, p.currentDate,
                 p.projectStartDate);
}

void frmFinance::RedisplayAfterImport() {
    ShowConventionalValues();
    SetConventionalCaptions();
    ShowGeothermalValues();
    // The capacities shown carry over to every alternate: geothermal plus hybrid.
    SumCapacityIntoAlternates(0);
    SumCapacityIntoAlternates(1);
    SetGeothermalCaptions();
    SetResultsCaptions();
    // Costed only now, when the alternates hold the imported hours and capacities.
    if (CalculateAll()) ShowZeroEfficiencies();
}
