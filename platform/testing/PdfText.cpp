/*
 * Runs pdftotext on a PDF and cuts its output into one string per page, with line breaks kept and
 * blanks collapsed.
 */
#include "platform/testing/PdfText.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

namespace platform::testing {

std::vector<std::string> PdfPages(const std::filesystem::path& pdf) {
    QProcess process;
    process.start(
        QStringLiteral("pdftotext"),
        {QStringLiteral("-layout"), QString::fromStdString(pdf.string()), QStringLiteral("-")});
    // Also covers a program that could not be started or ran over 30 seconds.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    QString text = QString::fromUtf8(process.readAllStandardOutput());
    // A blank last page still counts: "A\f\f" splits into "A", "" and "", and only one empty entry
    // is dropped.
    QStringList pages = text.split(QLatin1Char('\f'));
    // pdftotext ends the last page with a form feed as well.
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
    std::vector<std::string> result;
    static const QRegularExpression blanks(QStringLiteral("[ \\t]+"));
    for (QString& page : pages) {
        page.replace(blanks, QStringLiteral(" "));
        result.push_back(page.toStdString());
    }
    return result;
}

}  // namespace platform::testing
