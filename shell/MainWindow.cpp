/*
 * The page name goes into one program-relative path before ProgramPath resolves it, so "Soil" with
 * the suffix ends in "SoilMetric.html".
 */
#include "shell/MainWindow.h"

#include "platform/ProgramFolder.h"
#include "shell/modResource.h"

QString MainWindow::ReferencePageAddress(const QString& pageName, bool metricSuffix) {
    const std::string page = modResource::ResourceText(1100) + modResource::ResourceText(1102) +
                             pageName.toStdString() + (metricSuffix ? "Metric" : "") + ".html";
    return QString::fromStdString(platform::PathText(platform::ProgramPath(page)));
}
