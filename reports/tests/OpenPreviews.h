// The report previews a window test has opened, and what each one prints, read back from its
// PDF with the blanks collapsed.
#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/ReportPreview.h"
#include "platform/testing/PdfText.h"

namespace reports::testing {

inline std::vector<platform::ReportPreview*> OpenPreviews() {
    std::vector<platform::ReportPreview*> previews;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* preview = qobject_cast<platform::ReportPreview*>(widget);
        if (preview != nullptr && preview->isVisible()) previews.push_back(preview);
    }
    return previews;
}

inline void CloseOpenPreviews() {
    for (platform::ReportPreview* preview : OpenPreviews()) preview->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Every page of the preview's report, one after the other.
inline std::string PrintedText(const platform::ReportPreview& preview) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("preview.pdf"));
    preview.exportPdf(file);
    std::string text;
    for (const std::string& page : platform::testing::PdfPages(file.toStdString())) {
        text += page + "\n";
    }
    return text;
}

}  // namespace reports::testing
