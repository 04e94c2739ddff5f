// The modeless preview window of a report: its pages on a print preview, with a toolbar to
// page, zoom, print and export to PDF.
//
// Print asks for the printer, copies and pages in the print dialog, starting from the printer
// that Print Setup chose; a printer that cannot start is reported as a warning.
// The window owns the report object and the rows read when the report was shown, so rows
// rewritten later change nothing here. It deletes itself, and releases the report, when
// closed, and does not keep the program running. An export that cannot be written shows a
// warning through the platform's message box.
#pragma once

#include <QStyle>
#include <QWidget>
#include <memory>

#include "platform/ReportData.h"

class QAction;
class QLabel;
class QPrintPreviewWidget;
class QPrinter;

namespace platform {

class Report;

class ReportPreview : public QWidget {
    Q_OBJECT

public:
    ReportPreview(std::shared_ptr<Report> report, ReportRows rows);
    ~ReportPreview() override;

    const Report& report() const { return *report_; }
    int pageCount() const;
    int currentPage() const;
    // Writes what the preview shows to a PDF file; raises 75 when it cannot be written.
    void exportPdf(const QString& file) const;
    // Prints the pages that `printer` asks for (all when it names none), cut to the report's;
    // a range wholly outside them prints nothing. Raises 57 when the printer cannot start.
    void print(QPrinter& printer) const;

private:
    void paintPages(QPrinter* printer);
    void exportChosenFile();
    void printChosen();
    void showPageNumber();
    // An icon of the desktop theme, or `fallback` where the theme has none.
    QAction* addTool(const char* name, const char* theme, QStyle::StandardPixmap fallback,
                     const QString& tip);

    std::shared_ptr<Report> report_;
    ReportRows rows_;
    std::unique_ptr<QPrinter> printer_;
    QPrintPreviewWidget* view_ = nullptr;
    QLabel* pageLabel_ = nullptr;
};

// Opens a preview of `report` over `rows` and returns at once.
ReportPreview* ShowReportPreview(std::shared_ptr<Report> report, ReportRows rows);

}  // namespace platform
