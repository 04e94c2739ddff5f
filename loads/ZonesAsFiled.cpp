/*
 * Reduces zones and files to SHA-1 texts that can be compared for equality, and hands out edit
 * numbers. ZonesDigest writes every value into one text in a fixed order and hashes that, while
 * FileStamp hashes a file's raw bytes. An empty result means there was nothing to digest, so it
 * should not be taken as a match.
 */
#include "loads/ZonesAsFiled.h"

#include <QCryptographicHash>
#include <QFile>
#include <QString>

namespace ModLoadsIO {

std::string ZonesDigest(const std::vector<const Zone*>& zones, double flowRate,
                        const std::array<double, 2>& inletTemp, bool withLoadSideFlows) {
    if (zones.empty()) return {};
    QString kept;
    // Seventeen significant digits tell any two different doubles apart. The comma keeps
    // neighbours apart: 1 then 12 would otherwise read the same as 11 then 2.
    const auto add = [&kept](double value) { kept += QString::number(value, 'g', 17) + ','; };
    const auto name = [&kept](const std::string& text) {
        kept += QString::fromStdString(text) + QLatin1Char('\n');
    };
    // The order of the values is part of the digest: moving, adding or dropping one changes the
    // result for unchanged zones, and digests made earlier no longer match.
    add(flowRate);
    add(inletTemp[0]);
    add(inletTemp[1]);
    for (const Zone* each : zones) {
        const Zone& zone = *each;
        if (!zone.pump()) return {};
        const MiniPump& pump = *zone.pump();
        for (int mode = 0; mode <= 1; ++mode) {
            for (int period = 0; period < 4; ++period) add(zone.gains(period, mode));
            add(zone.hours(mode));
            add(pump.efficiency(mode));
            add(pump.watts(mode));
            add(pump.capacity(mode));
            add(pump.flowRate(mode));
            add(pump.plf(mode));
            add(pump.elt(mode));
            // Left out entirely, not written as 0, so that the text is the same as one made
            // without these values.
            if (withLoadSideFlows) add(pump.elf(mode));
            add(zone.hoursAtPeak(mode));
            for (int month = 0; month < 12; ++month) {
                add(zone.totalLoads(month, mode));
                add(zone.peakLoads(month, mode));
            }
        }
        add(zone.days());
        add(pump.pumpType());
        add(pump.number());
        add(pump.customPump());
        if (withLoadSideFlows) add(pump.nominalFlow());
        name(zone.title());
        name(pump.mfgName());
        name(pump.seriesName());
        name(pump.name());
    }
    return QCryptographicHash::hash(kept.toUtf8(), QCryptographicHash::Sha1).toHex().toStdString();
}

int64_t NextZonesEdit() {
    // The user-interface thread alone changes zones.
    static int64_t last = 0;
    // Counts up from 1, so the 0 and -1 a new ZoneSet starts with never come from here.
    return ++last;
}

std::string FileStamp(const std::filesystem::path& path) {
    if (path.empty()) return {};
    QFile file(QString::fromStdString(path.string()));
    // A file that opens but holds no bytes still gets a stamp, the SHA-1 of nothing, and so
    // differs from one that cannot be opened.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex().toStdString();
}

}  // namespace ModLoadsIO
