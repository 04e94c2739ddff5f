/*
 * Builds a report's sections and controls from a layout description and turns the report into
 * preview pages or a PDF file. BuildReport checks the layout before it constructs the Report,
 * whose constructor makes the sections, which in turn make their controls. Show and ExportPdf both
 * read the rows through ReadRows and lay them out with PaginateReport, so both work from the same
 * kind of pages. Accessors for properties that only some kinds of control have check the kind
 * first and raise when it does not fit.
 */
#include "platform/Report.h"

#include <QPdfWriter>
#include <QSaveFile>
#include <set>

#include "platform/ProgramFolder.h"
#include "platform/Recordset.h"
#include "platform/ReportPaginator.h"
#include "platform/ReportPainter.h"
#include "platform/ReportPreview.h"
#include "runtime/RunTimeError.h"

namespace platform {
namespace {

constexpr char kDefaultFont[] = "Arial";
constexpr float kDefaultFontSize = 8;
// Dots per inch of the PDF writer's coordinates.
constexpr double kPdfResolution = 1200;

bool IsText(ReportControlKind kind) {
    return kind == ReportControlKind::Label || kind == ReportControlKind::TextBox;
}

// Optional layout strings may be null, and building a std::string from a null pointer is
// undefined.
std::string Text(const char* text) { return text == nullptr ? std::string() : std::string(text); }

[[noreturn]] void RaiseBadLayout(const std::string& layout, const std::string& why) {
    runtime::Raise(runtime::kInvalidProcedureCall, "Report layout " + layout + ": " + why);
}

// Sections must come in print order, with one group footer for every group header.
void CheckLayout(const ReportLayoutSpec& layout) {
    int previous = -1;
    int headers = 0;
    int footers = 0;
    std::set<std::string> names;
    for (const ReportSectionSpec& section : layout.sections) {
        const int kind = static_cast<int>(section.kind);
        const bool repeatable = section.kind == ReportSectionKind::GroupHeader ||
                                section.kind == ReportSectionKind::GroupFooter;
        // Relies on the section kinds being numbered in print order. A lower number than the one
        // before raises, and so does an equal one, except for group headers and footers, which may
        // repeat so that groups can nest.
        if (kind < previous || (kind == previous && !repeatable)) {
            RaiseBadLayout(layout.name,
                           std::string("section ") + section.name + " is out of order");
        }
        previous = kind;
        headers += section.kind == ReportSectionKind::GroupHeader;
        footers += section.kind == ReportSectionKind::GroupFooter;
        for (const ReportControlSpec& control : section.controls) {
            // One set serves all sections, because FindControl searches the whole report and stops
            // at the first match.
            if (!names.insert(control.name).second) {
                RaiseBadLayout(layout.name, std::string("control ") + control.name + " repeats");
            }
        }
    }
    // Only the counts are compared: two headers with two footers pass, two with one raise.
    if (headers != footers) RaiseBadLayout(layout.name, "group headers and footers do not pair");
}

// A point is 20 twips, so Letter paper of 612 by 792 points gives 12240 by 15840.
QSizeF PaperTwips(const QPageSize& paper) { return paper.size(QPageSize::Point) * 20.0; }

}  // namespace

// The fields are filled for any kind of control; the accessors decide which of them can be
// reached. The hidden and no-border flags are negative, so a control without flags is visible and
// has a border. A null font name or a size that is not positive falls back to Arial or 8 points.
ReportControl::ReportControl(const ReportControlSpec& spec)
    : name_(spec.name),
      kind_(spec.kind),
      left_(static_cast<float>(spec.left)),
      top_(static_cast<float>(spec.top)),
      width_(static_cast<float>(spec.width)),
      height_(static_cast<float>(spec.height)),
      visible_((spec.flags & kReportHidden) == 0),
      caption_(Text(spec.caption)),
      font_{spec.font.name == nullptr ? kDefaultFont : spec.font.name,
            spec.font.size > 0 ? static_cast<float>(spec.font.size) : kDefaultFontSize,
            spec.font.bold, spec.font.italic, spec.font.underline},
      canGrow_((spec.flags & kReportCanGrow) != 0),
      alignment_(spec.alignment),
      dataMember_(Text(spec.dataMember)),
      dataField_(Text(spec.dataField)),
      dataFormat_(Text(spec.dataFormat)),
      sizeMode_(spec.sizeMode),
      foreColor_(spec.foreColor.value_or(0)),
      backColor_(spec.backColor),
      shape_(spec.shape),
      border_((spec.flags & kReportNoBorder) == 0),
      slantUp_((spec.flags & kReportSlantUp) != 0),
      lineWidth_(static_cast<float>(spec.lineWidth)),
      keepWithNext_((spec.flags & kReportKeepWithNext) != 0),
      repeatOnNewPage_((spec.flags & kReportRepeatOnNewPage) != 0),
      inTable_((spec.flags & kReportTableRow) != 0),
      pageBreakBefore_((spec.flags & kReportPageBreakBefore) != 0),
      headsSection_((spec.flags & kReportSectionHeading) != 0) {}

// Raises the runtime's member-not-found error, as for a property that the object does not have.
void ReportControl::Require(bool supported) const {
    if (!supported) runtime::Raise(runtime::kMemberNotFound);
}

const std::string& ReportControl::Caption() const {
    Require(kind_ == ReportControlKind::Label);
    return caption_;
}

void ReportControl::SetCaption(std::string caption) {
    Require(kind_ == ReportControlKind::Label);
    caption_ = std::move(caption);
}

// The caller gets a reference and can change the font in place; the kind is checked only when the
// reference is handed out.
ReportFont& ReportControl::Font() {
    Require(IsText(kind_));
    return font_;
}

const ReportFont& ReportControl::Font() const {
    Require(IsText(kind_));
    return font_;
}

bool ReportControl::CanGrow() const {
    Require(IsText(kind_));
    return canGrow_;
}

void ReportControl::SetCanGrow(bool canGrow) {
    Require(IsText(kind_));
    canGrow_ = canGrow;
}

ReportAlignment ReportControl::Alignment() const {
    Require(IsText(kind_));
    return alignment_;
}

void ReportControl::SetAlignment(ReportAlignment alignment) {
    Require(IsText(kind_));
    alignment_ = alignment;
}

// The three data properties belong to text boxes alone; a label shows its caption instead.
const std::string& ReportControl::DataMember() const {
    Require(kind_ == ReportControlKind::TextBox);
    return dataMember_;
}

const std::string& ReportControl::DataField() const {
    Require(kind_ == ReportControlKind::TextBox);
    return dataField_;
}

const std::string& ReportControl::DataFormat() const {
    Require(kind_ == ReportControlKind::TextBox);
    return dataFormat_;
}

const QImage& ReportControl::Picture() const {
    Require(kind_ == ReportControlKind::Image);
    return picture_;
}

void ReportControl::SetPicture(QImage picture) {
    Require(kind_ == ReportControlKind::Image);
    picture_ = std::move(picture);
}

ReportSizeMode ReportControl::SizeMode() const {
    Require(kind_ == ReportControlKind::Image);
    return sizeMode_;
}

void ReportControl::SetSizeMode(ReportSizeMode mode) {
    Require(kind_ == ReportControlKind::Image);
    sizeMode_ = mode;
}

// Positions count from 1: Item(1) is `items_[0]`, while 0 and Count() + 1 raise.
template <typename T>
T& ReportCollection<T>::Item(int index) const {
    if (index < 1 || index > Count()) runtime::Raise(runtime::kSubscriptOutOfRange);
    return *items_[index - 1];
}

// Compares names exactly, letter case included, and raises when none fits; Raise does not return,
// so no value is needed after it.
template <typename T>
T& ReportCollection<T>::Item(std::string_view name) const {
    for (const auto& item : items_) {
        if (item->Name() == name) return *item;
    }
    runtime::Raise(runtime::kSubscriptOutOfRange);
}

// The Item templates are defined in this source file, so they must be instantiated here for other
// sources to link. A collection of another type needs its own line.
template class ReportCollection<ReportControl>;
template class ReportCollection<ReportSection>;

ReportSection::ReportSection(const ReportSectionSpec& spec)
    : name_(spec.name),
      kind_(spec.kind),
      visible_(!spec.hidden),
      height_(static_cast<float>(spec.height)),
      pageBreak_(spec.pageBreak),
      keepTogether_(spec.keepTogether) {
    for (const ReportControlSpec& control : spec.controls) {
        controls_.Add(std::make_unique<ReportControl>(control));
    }
}

// Does not check the layout itself: BuildReport does so first, and a Report constructed directly
// skips that check.
Report::Report(const ReportLayoutSpec& layout, std::shared_ptr<ReportDataSource> dataSource)
    : name_(layout.name),
      caption_(Text(layout.caption)),
      reportWidth_(static_cast<int32_t>(layout.reportWidth)),
      leftMargin_(static_cast<int32_t>(layout.leftMargin)),
      rightMargin_(static_cast<int32_t>(layout.rightMargin)),
      topMargin_(static_cast<int32_t>(layout.topMargin)),
      bottomMargin_(static_cast<int32_t>(layout.bottomMargin)),
      dataMember_(Text(layout.dataMember)),
      dataSource_(std::move(dataSource)) {
    for (const ReportSectionSpec& section : layout.sections) {
        sections_.Add(std::make_unique<ReportSection>(section));
    }
}

// The tag comes first, then the caption, then the layout's name, so a report with neither tag nor
// caption still has a title.
const std::string& Report::DocumentTitle() const {
    if (!tag_.empty()) return tag_;
    return caption_.empty() ? name_ : caption_;
}

// Returns null for an unknown name, where a collection's Item would raise. The pointer refers to a
// control that the report owns.
ReportControl* Report::FindControl(std::string_view name) const {
    for (const auto& section : sections_) {
        for (const auto& control : section->Controls()) {
            if (control->Name() == name) return control.get();
        }
    }
    return nullptr;
}

// A report without a data member or a data source is not an error; it is laid out with no rows.
// The source is asked again on each call, so ExportPdf does not reuse the rows that Show read.
ReportRows Report::ReadRows() const {
    if (dataMember_.empty() || dataSource_ == nullptr) return {};
    const std::shared_ptr<Recordset> recordset = dataSource_->CommandRecordset(dataMember_);
    return ReadReportRows(*recordset, dataMember_);
}

void Report::Show() {
    // Yields null unless a shared_ptr owns the report, as it does after BuildReport. The preview
    // is handed this shared ownership, so the caller may drop its own pointer.
    std::shared_ptr<Report> self = weak_from_this().lock();
    if (self == nullptr) runtime::Raise(runtime::kInvalidProcedureCall, "The report has no owner.");
    ReportRows rows = ReadRows();
    // Lay the pages out once now, so that a layout that does not match its rows fails here.
    PaginateReport(*this, rows, PaperTwips(paperSize_));
    ShowReportPreview(std::move(self), std::move(rows));
}

void Report::ExportPdf(const std::filesystem::path& file) const {
    WriteReportPdf(*this, ReadRows(), file);
}

std::shared_ptr<Report> BuildReport(const ReportLayoutSpec& layout,
                                    std::shared_ptr<ReportDataSource> dataSource) {
    CheckLayout(layout);
    return std::make_shared<Report>(layout, std::move(dataSource));
}

void WriteReportPdf(const Report& report, const ReportRows& rows,
                    const std::filesystem::path& file) {
    // Laying out comes before the file is opened, so a layout that fails here leaves the disk
    // untouched.
    const std::vector<ReportPage> pages =
        PaginateReport(report, rows, PaperTwips(report.PaperSize()));
    // QSaveFile writes to a temporary file and replaces the target only on commit. If painting
    // raises, an existing file of that name keeps its old content.
    QSaveFile output(QString::fromStdString(PathText(file)));
    if (!output.open(QIODevice::WriteOnly)) runtime::Raise(runtime::kPathFileAccessError);
    {
        // The inner block ends the writer's life before commit, so that it is done with `output`
        // by then.
        QPdfWriter writer(&output);
        writer.setResolution(static_cast<int>(kPdfResolution));
        writer.setPageSize(report.PaperSize());
        // The pages were laid out for the full paper size, so the writer must not take margins of
        // its own off the painting area.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
        writer.setTitle(QString::fromStdString(report.DocumentTitle()));
        writer.setCreator(QStringLiteral("Korvane"));
        PaintReportPages(writer, pages);
    }
    // Also fails when an earlier write did, for example on a full disk; the target is then not
    // replaced.
    if (!output.commit()) runtime::Raise(runtime::kPathFileAccessError);
}

}  // namespace platform
