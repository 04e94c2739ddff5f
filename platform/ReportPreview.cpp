/*
 * Shows a report in its own window and sends the same report to a printer or a PDF file. The
 * constructor sets up a printer object that the print preview lays its pages on, then fills the
 * toolbar. Whenever the preview needs its pages it calls back into this class, which paginates the
 * stored rows for the paper and paints them. Printing paginates the same rows again for a printer
 * of its own, and exporting hands them to the PDF writer, so neither depends on what the preview
 * has painted. Errors are reported to the user only in the handlers behind the toolbar; the public
 * calls let them through.
 */
#include "platform/ReportPreview.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <optional>

#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include "platform/Report.h"
#include "platform/ReportPaginator.h"
#include "platform/ReportPainter.h"
#include "platform/Twips.h"
#include "runtime/RunTimeError.h"

namespace platform {

// The window has no parent, so no other widget deletes it. The printer is made in the initialiser
// list because the preview widget built below keeps a plain pointer to it.
ReportPreview::ReportPreview(std::shared_ptr<Report> report, ReportRows rows)
    : QWidget(nullptr, Qt::Window),
      report_(std::move(report)),
      rows_(std::move(rows)),
      printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    setObjectName(QStringLiteral("ReportPreview"));
    setAttribute(Qt::WA_DeleteOnClose);
    // An open preview does not keep the program running after the main window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    // The title also becomes the file name that the export proposes, so the fallback to the
    // report's name serves both.
    const QString caption =
        QString::fromStdString(report_->Caption().empty() ? report_->Name() : report_->Caption());
    setWindowTitle(caption);

    // Full page puts the painter's origin at the paper's corner, which PaintReportPages requires;
    // with margins left on, every item would be shifted by them.
    printer_->setFullPage(true);
    printer_->setPageSize(report_->PaperSize());
    printer_->setPageOrientation(QPageLayout::Portrait);
    printer_->setDocName(QString::fromStdString(report_->DocumentTitle()));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* toolbar = new QToolBar(this);
    toolbar->setObjectName(QStringLiteral("ReportPreviewToolBar"));
    layout->addWidget(toolbar);
    view_ = new QPrintPreviewWidget(printer_.get(), this);
    view_->setObjectName(QStringLiteral("ReportPreviewPages"));
    layout->addWidget(view_);
    connect(view_, &QPrintPreviewWidget::paintRequested, this, &ReportPreview::paintPages);
    // The handler writes to pageLabel_, which is created only after the paging tools; nothing
    // before that point may make the view announce a change.
    connect(view_, &QPrintPreviewWidget::previewChanged, this, &ReportPreview::showPageNumber);

    toolbar->addAction(
        addTool("actPrint", "document-print", QStyle::SP_DialogApplyButton, tr("Print")));
    // The action just added is the last in the toolbar, so each connect must directly follow its
    // addAction.
    connect(toolbar->actions().back(), &QAction::triggered, this, &ReportPreview::printChosen);
    toolbar->addAction(
        addTool("actExport", "document-save-as", QStyle::SP_DialogSaveButton, tr("Export to PDF")));
    connect(toolbar->actions().back(), &QAction::triggered, this, &ReportPreview::exportChosenFile);
    toolbar->addSeparator();
    // Previous on page 1 and next on the last page ask for a page out of range, which the preview
    // widget ignores, so these tools need no enabling or disabling.
    const struct {
        const char* name;
        const char* theme;
        QStyle::StandardPixmap icon;
        QString tip;
        std::function<void()> go;
    } paging[] = {
        {"actFirstPage", "go-first", QStyle::SP_MediaSkipBackward, tr("First page"),
         [this] { view_->setCurrentPage(1); }},
        {"actPreviousPage", "go-previous", QStyle::SP_MediaSeekBackward, tr("Previous page"),
         [this] { view_->setCurrentPage(view_->currentPage() - 1); }},
        {"actNextPage", "go-next", QStyle::SP_MediaSeekForward, tr("Next page"),
         [this] { view_->setCurrentPage(view_->currentPage() + 1); }},
        {"actLastPage", "go-last", QStyle::SP_MediaSkipForward, tr("Last page"),
         [this] { view_->setCurrentPage(view_->pageCount()); }},
        {"actZoomIn", "zoom-in", QStyle::SP_ArrowUp, tr("Zoom in"), [this] { view_->zoomIn(); }},
        {"actZoomOut", "zoom-out", QStyle::SP_ArrowDown, tr("Zoom out"),
         [this] { view_->zoomOut(); }},
        {"actFitWidth", "zoom-fit-width", QStyle::SP_TitleBarMaxButton, tr("Fit width"),
         [this] { view_->fitToWidth(); }},
    };
    for (const auto& tool : paging) {
        toolbar->addAction(addTool(tool.name, tool.theme, tool.icon, tool.tip));
        // The connection keeps its own copy of the function, so it outlives this local table;
        // `this` as context ends it with the window.
        connect(toolbar->actions().back(), &QAction::triggered, this, tool.go);
    }
    pageLabel_ = new QLabel(toolbar);
    pageLabel_->setObjectName(QStringLiteral("lblPage"));
    toolbar->addWidget(pageLabel_);
    toolbar->addSeparator();
    toolbar->addAction(
        addTool("actClose", "window-close", QStyle::SP_DialogCloseButton, tr("Close")));
    connect(toolbar->actions().back(), &QAction::triggered, this, &QWidget::close);

    // A report without a positive width and height leaves the window at Qt's default size.
    if (report_->Width() > 0 && report_->Height() > 0) {
        // A preview taller or wider than the screen would hide its own edges.
        const QSize available = screen()->availableGeometry().size();
        resize(TwipsSize(report_->Width(), report_->Height()).boundedTo(available));
    }
}

// Defined here and not in the header, because deleting printer_ needs the complete QPrinter, which
// the header only declares.
ReportPreview::~ReportPreview() = default;

QAction* ReportPreview::addTool(const char* name, const char* theme,
                                QStyle::StandardPixmap fallback, const QString& tip) {
    const QIcon icon =
        QIcon::fromTheme(QString::fromLatin1(theme), style()->standardIcon(fallback));
    auto* action = new QAction(icon, tip, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setToolTip(tip);
    return action;
}

int ReportPreview::pageCount() const { return view_->pageCount(); }

int ReportPreview::currentPage() const { return view_->currentPage(); }

// Runs each time the preview widget rebuilds its pages. The paper is read from the printer it
// hands over, in points, and a point is 20 twips: a sheet of 595 by 842 points is laid out as
// 11900 by 16840 twips.
void ReportPreview::paintPages(QPrinter* printer) {
    const QSizeF paper = printer->pageLayout().fullRectPoints().size() * 20.0;
    try {
        PaintReportPages(*printer, PaginateReport(*report_, rows_, paper));
    } catch (const runtime::RunTimeError&) {
        // Show has laid these pages out once already; a printer that refuses prints nothing.
    }
}

void ReportPreview::print(QPrinter& printer) const {
    const QSizeF paper = printer.pageLayout().fullRectPoints().size() * 20.0;
    // Pagination stands outside the try, so an error in laying out keeps its own number and only a
    // painting error becomes the device error.
    const std::vector<ReportPage> pages = PaginateReport(*report_, rows_, paper);
    const std::optional<PageSpan> chosen = PagesToPrint(printer, static_cast<int>(pages.size()));
    if (!chosen.has_value()) return;
    try {
        // The span counts pages from 1 and includes its last page, while the iterators count from
        // 0 and exclude the end. Pages 2 to 4 give begin + 1 up to begin + 4, which are the
        // elements 1, 2 and 3.
        PaintReportPages(printer, {pages.begin() + (chosen->first - 1),
                                   pages.begin() + chosen->last});
    } catch (const runtime::RunTimeError&) {
        runtime::Raise(runtime::kDeviceIoError);
    }
}

void ReportPreview::printChosen() {
    // Each print starts from the printer that Print Setup chose, on the report's own paper.
    QPrinter printer(QPrinter::HighResolution);
    CopyPrinterSetup(ProgramPrinter(), printer);
    // These settings follow the copied setup so that the report's paper and orientation win over
    // whatever Print Setup chose.
    printer.setFullPage(true);
    printer.setPageSize(report_->PaperSize());
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setDocName(QString::fromStdString(report_->DocumentTitle()));
    const int pageCount = view_->pageCount();
    printer.setPrintRange(QPrinter::AllPages);
    // An empty preview sets no range, since 1 to 0 would not be a valid one.
    if (pageCount > 0) printer.setFromTo(1, pageCount);
    if (!ShowPrintDialog(printer, pageCount, this)) return;
    try {
        print(printer);
    } catch (const runtime::RunTimeError& error) {
        MsgBox(QString::fromStdString(error.warningText()), Buttons::OK, Icon::Warning, {}, this);
    }
}

void ReportPreview::showPageNumber() {
    pageLabel_->setText(
        QStringLiteral(" %1 / %2 ").arg(view_->currentPage()).arg(view_->pageCount()));
}

void ReportPreview::exportPdf(const QString& file) const {
    WriteReportPdf(*report_, rows_, file.toStdString());
}

void ReportPreview::exportChosenFile() {
    FileDialogRequest request;
    request.title = tr("Export to PDF");
    request.filter = QStringLiteral("PDF (*.pdf)|*.pdf");
    request.fileName = windowTitle() + QStringLiteral(".pdf");
    request.defaultExtension = QStringLiteral("pdf");
    request.save = true;
    // A cancelled dialog returns no name, and nothing is written.
    const FileDialogResult chosen = GetSaveFileName(request, this);
    if (!chosen.has_value()) return;
    try {
        exportPdf(*chosen);
    } catch (const runtime::RunTimeError& error) {
        MsgBox(QString::fromStdString(error.warningText()), Buttons::OK, Icon::Warning, {}, this);
    }
}

// The returned pointer does not own the window and dangles once the user closes it; a caller that
// keeps it should hold it in a QPointer. Quitting the application closes a preview that is still
// open.
ReportPreview* ShowReportPreview(std::shared_ptr<Report> report, ReportRows rows) {
    auto* preview = new ReportPreview(std::move(report), std::move(rows));
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, preview,
                     &QWidget::close);
    preview->show();
    preview->raise();
    return preview;
}

}  // namespace platform
