/*
 * Converts a design window's link properties to and from the plain DesignLink record, and names a
 * window after an opened path. The two link functions are not exact mirrors: the zone number goes
 * out but is not taken back.
 */
#include "design/DesignLinkFields.h"

#include "shell/modResource.h"
#include "design/DesignWindow.h"
#include "platform/ProgramFolder.h"

DesignLink StoredLinkOf(const DesignWindow& window) {
    DesignLink link;
    link.linkType = window.linkType().toStdString();
    link.activeSeries = window.activeSeries().toStdString();
    link.workingZoneFile = window.workingZoneFile().toStdString();
    link.workingZoneDirectory = platform::PathText(window.workingZoneDirectory());
    link.zoneNumber = window.zoneNumber();
    // When the window holds the link of a missing zone file, its type, file and folder replace
    // those read above; the series and zone number stay the window's.
    if (const auto& missing = window.linkOfMissingZoneFile()) {
        link.linkType = missing->linkType;
        link.workingZoneFile = missing->workingZoneFile;
        link.workingZoneDirectory = missing->workingZoneDirectory;
    }
    return link;
}

void TakeStoredLink(DesignWindow& window, const DesignLink& link) {
    window.setLinkType(QString::fromStdString(link.linkType));
    window.setActiveSeries(QString::fromStdString(link.activeSeries));
    window.setWorkingZoneFile(QString::fromStdString(link.workingZoneFile));
    window.setWorkingZoneDirectory(std::filesystem::path(link.workingZoneDirectory));
    // The record has no flag for this, so a non-empty file name stands for it.
    window.setWorkingFileCheck(!link.workingZoneFile.empty());
    window.setZoneNumber(0);
}

void NameAfterOpenedFile(DesignWindow& window, const std::filesystem::path& path,
                         const std::filesystem::path& folder, int32_t captionTextId) {
    const QString name = QString::fromStdString(platform::PathText(path.filename()));
    // With "Office.v2.x" the caption ends in "Office", while setFileName below gets the whole
    // name.
    window.setCaption(modResource::ResourceQText(captionTextId) + QStringLiteral(" - ") +
                      name.section(QLatin1Char('.'), 0, 0));
    window.setDirectoryName(folder);
    window.setFileName(name);
}
