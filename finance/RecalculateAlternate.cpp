/*
 * Runs the geothermal and alternate cost steps on one model and copies their totals into the
 * results view, geothermal before alternates at each stage.
 */
#include "finance/RecalculateAlternate.h"

#include "finance/AlternateCosts.h"
#include "finance/AlternateLifecycle.h"
#include "finance/GeothermalCosts.h"
#include "finance/GeothermalLifecycle.h"

namespace finance {

void RecalculateAlternate(FinanceModel& model, ResultsView& view) {
    // Read before a cost is touched, so an invalid current alternate raises while the earlier
    // costs still stand.
    const SystemDetails& shown = model.alternateSystem[model.currentAlternateSystem];
    view.lblAltSystemName[0] = shown.equipmentName[0];
    view.lblAltSystemName[1] = shown.equipmentName[1];

    CalcGeoAnnualCosts(model);
    CalcGeoCO2(model);
    ShowGeoAnnualTotals(model, view);

    // The alternates' CO2 first: their annual totals include its cost.
    CalcAltCO2(model);
    CalcAltAnnualCosts(model);
    ShowAltAnnualTotals(model, view);

    CalcGeoLifecycleCosts(model);
    ShowGeoLifecycleTotals(model, view);

    CalcAltLifecycleCosts(model);
    ShowAltLifecycleTotals(model, view);
}

}  // namespace finance
