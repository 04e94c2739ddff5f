// The design windows' word on zones whose heat pumps are smaller than the zone's load at the
// peak: the sizing counts such units at full power, and a zone without unit capacity at none,
// so their peak demand and system COP are not what the building asks for.
#include <QStringList>

#include "calc/LoadSteps.h"
#include "design/DesignBoxes.h"
#include "design/DesignWindow.h"
#include "platform/Dialogs.h"
#include "runtime/UnitFactors.h"
#include "shell/modResource.h"

namespace {

constexpr int kBeyondCapacityText = 11720;
constexpr int kZoneBeyondCapacityText = 11721;
constexpr int kZoneWithoutCapacityText = 11722;
constexpr int kCoolingName = 2839;
constexpr int kHeatingName = 2840;
constexpr int kKilowattText = 2605;
constexpr int kKBtuPerHourText = 2822;

QString ZoneLabel(const Zone& zone) {
    const QString name = QString::fromStdString(zone.name());
    if (zone.title().empty()) return name;
    return QStringLiteral("%1 (%2)").arg(name, QString::fromStdString(zone.title()));
}

}  // namespace

void DesignWindow::ShowZonesBeyondUnitCapacity() {
    const bool metric = isMetric();
    const QString unit =
        QStringLiteral(" ") + modResource::ResourceQText(metric ? kKilowattText : kKBtuPerHourText);
    const auto power = [&](double kBtuPerHour) {
        const double shown = metric ? kBtuPerHour * runtime::kKilowattsPerKBtuPerHour : kBtuPerHour;
        return design_boxes::Shown(shown, "###0.0") + unit;
    };
    QStringList zones;
    // Which zones fall short, in which mode and how, without their numbers: a load balance
    // moved, or units rated again at the inlets a fixed length gives, moves the numbers of the
    // same zones.
    QStringList which;
    for (const modCalculations::ZoneBeyondUnitCapacity& found :
         modCalculations::ZonesBeyondUnitCapacity(*this)) {
        const QString zone = ZoneLabel(ZoneList(found.zone));
        const QString mode =
            modResource::ResourceQText(found.mode == 0 ? kCoolingName : kHeatingName);
        // Units of no capacity run at no power, not at full power: named as none.
        const bool none = found.capacity == 0;
        if (none) {
            zones << modResource::ResourceQText(kZoneWithoutCapacityText)
                         .arg(zone, mode, power(found.load));
        } else {
            zones << modResource::ResourceQText(kZoneBeyondCapacityText)
                         .arg(zone, mode, power(found.load), power(found.capacity));
        }
        which << QStringLiteral("%1 %2 %3").arg(found.zone).arg(found.mode).arg(none);
    }
    // Said once for the design: a Calculate that finds the same zones short again says nothing
    // more.
    const QString list = which.join(QLatin1Char(';'));
    if (list == zonesBeyondCapacityShown_) return;
    zonesBeyondCapacityShown_ = list;
    if (list.isEmpty()) return;
    platform::MsgBox(modResource::ResourceQText(kBeyondCapacityText) + QStringLiteral("\n") +
                         zones.join(QLatin1Char('\n')),
                     platform::Buttons::OK, platform::Icon::Warning, {}, this);
}
