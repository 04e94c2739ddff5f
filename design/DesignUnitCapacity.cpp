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

void DesignWindow::ShowZonesBeyondUnitCapacity(bool balanceRun) {
    const bool metric = isMetric();
    const QString unit =
        QStringLiteral(" ") + modResource::ResourceQText(metric ? kKilowattText : kKBtuPerHourText);
    const auto power = [&](double kBtuPerHour) {
        const double shown = metric ? kBtuPerHour * runtime::kKilowattsPerKBtuPerHour : kBtuPerHour;
        return design_boxes::Shown(shown, "###0.0") + unit;
    };
    // Which zones fall short, in which mode and how, without their numbers: a load balance
    // moved, or units rated again at the inlets a fixed length gives, moves the numbers of the
    // same zones.
    QStringList which;
    QStringList zoneModes;
    // The lines of the zones and modes not named since the last press.
    QStringList unnamed;
    for (const modCalculations::ZoneBeyondUnitCapacity& found :
         modCalculations::ZonesBeyondUnitCapacity(*this)) {
        const QString zoneMode = QStringLiteral("%1 %2").arg(found.zone).arg(found.mode);
        // Units of no capacity run at no power, not at full power: named as none.
        const bool none = found.capacity == 0;
        which << QStringLiteral("%1 %2").arg(zoneMode).arg(none);
        zoneModes << zoneMode;
        if (balanceRun && zonesBeyondCapacitySaid_.sincePress.contains(zoneMode)) continue;
        const QString zone = ZoneLabel(ZoneList(found.zone));
        const QString mode =
            modResource::ResourceQText(found.mode == 0 ? kCoolingName : kHeatingName);
        if (none) {
            unnamed << modResource::ResourceQText(kZoneWithoutCapacityText)
                           .arg(zone, mode, power(found.load));
        } else {
            unnamed << modResource::ResourceQText(kZoneBeyondCapacityText)
                           .arg(zone, mode, power(found.load), power(found.capacity));
        }
        zonesBeyondCapacitySaid_.sincePress << zoneMode;
    }
    if (!balanceRun) {
        // Said once for the design: a Calculate that finds the same zones short again says
        // nothing more. What it finds counts as named until the next press.
        const QString list = which.join(QLatin1Char(';'));
        const bool same = list == zonesBeyondCapacitySaid_.atPress;
        zonesBeyondCapacitySaid_ = {list, zoneModes};
        if (same) return;
    }
    // While the shares move, a list that only shrinks, or grows by zones already named, says
    // nothing: a box the user has seen never stops a drag of the slider.
    if (unnamed.isEmpty()) return;
    platform::MsgBox(modResource::ResourceQText(kBeyondCapacityText) + QStringLiteral("\n") +
                         unnamed.join(QLatin1Char('\n')),
                     platform::Buttons::OK, platform::Icon::Warning, {}, this);
}
