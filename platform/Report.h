// A banded report: the object a report procedure creates from a layout, fills and shows.
//
// The report holds numbered sections, each with numbered, named controls (collections counted
// from 1); fillers set label captions and fonts, pictures, visibility and places before
// Show. Show reads the rows of the report's data member from its data source, lays the pages
// out and opens a modeless preview window, which keeps the report alive until it is closed.
// The engine prints the report header once, the page header and footer on every page, each
// group header and footer once per row of its level, the detail band once per row of the
// lowest level and the report footer once; "%p" and "%P" in label captions print as the page
// number and the page count. A member a control lacks raises run-time error 438, a number
// outside a collection 9; rows that cannot be read or a layout that does not match its data
// raise a run-time error from Show, and no preview opens.
#pragma once

#include <QImage>
#include <QPageSize>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ReportData.h"
#include "platform/ReportLayout.h"

namespace platform {

struct ReportFont {
    std::string Name;
    float Size = 8;  // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
};

class ReportControl {
public:
    explicit ReportControl(const ReportControlSpec& spec);

    const std::string& Name() const { return name_; }
    ReportControlKind Kind() const { return kind_; }
    float Left() const { return left_; }
    float Top() const { return top_; }
    float Width() const { return width_; }
    float Height() const { return height_; }
    void SetLeft(float twips) { left_ = twips; }
    void SetTop(float twips) { top_ = twips; }
    void SetWidth(float twips) { width_ = twips; }
    void SetHeight(float twips) { height_ = twips; }
    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }

    // Labels.
    const std::string& Caption() const;
    void SetCaption(std::string caption);
    // Labels and text boxes.
    ReportFont& Font();
    const ReportFont& Font() const;
    bool CanGrow() const;
    void SetCanGrow(bool canGrow);
    ReportAlignment Alignment() const;
    void SetAlignment(ReportAlignment alignment);
    // Text boxes.
    const std::string& DataMember() const;
    const std::string& DataField() const;
    // The pattern numbers print in; empty for their shortest form.
    const std::string& DataFormat() const;
    // Images.
    const QImage& Picture() const;
    void SetPicture(QImage picture);
    ReportSizeMode SizeMode() const;
    void SetSizeMode(ReportSizeMode mode);
    // Appearance, for every kind.
    uint32_t ForeColor() const { return foreColor_; }
    void SetForeColor(uint32_t bbggrr) { foreColor_ = bbggrr; }
    std::optional<uint32_t> BackColor() const { return backColor_; }
    void SetBackColor(std::optional<uint32_t> bbggrr) { backColor_ = bbggrr; }
    ReportShapeKind Shape() const { return shape_; }
    bool HasBorder() const { return border_; }
    bool SlantsUp() const { return slantUp_; }
    float LineWidth() const { return lineWidth_; }
    // Pagination: a heading that never ends a page, column headings that repeat, a row of a
    // table, a page break before the control's row.
    bool KeepsWithNext() const { return keepWithNext_; }
    bool RepeatsOnNewPage() const { return repeatOnNewPage_; }
    bool InTable() const { return inTable_; }
    bool BreaksPageBefore() const { return pageBreakBefore_; }
    bool HeadsSection() const { return headsSection_; }

private:
    void Require(bool supported) const;  // 438 when the kind lacks the member

    std::string name_;
    ReportControlKind kind_;
    float left_, top_, width_, height_;
    bool visible_;
    std::string caption_;
    ReportFont font_;
    bool canGrow_;
    ReportAlignment alignment_;
    std::string dataMember_;
    std::string dataField_;
    std::string dataFormat_;
    QImage picture_;
    ReportSizeMode sizeMode_;
    uint32_t foreColor_;
    std::optional<uint32_t> backColor_;
    ReportShapeKind shape_;
    bool border_;
    bool slantUp_;
    float lineWidth_;
    bool keepWithNext_;
    bool repeatOnNewPage_;
    bool inTable_;
    bool pageBreakBefore_;
    bool headsSection_;
};

// Items numbered from 1, also found by name; a number or name outside raises 9.
template <typename T>
class ReportCollection {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    T& Item(int index) const;
    T& Item(std::string_view name) const;
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    void Add(std::unique_ptr<T> item) { items_.push_back(std::move(item)); }

private:
    std::vector<std::unique_ptr<T>> items_;
};

class ReportSection {
public:
    explicit ReportSection(const ReportSectionSpec& spec);

    const std::string& Name() const { return name_; }
    ReportSectionKind Kind() const { return kind_; }
    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    float Height() const { return height_; }
    void SetHeight(float twips) { height_ = twips; }
    ReportPageBreak ForcePageBreak() const { return pageBreak_; }
    void SetForcePageBreak(ReportPageBreak pageBreak) { pageBreak_ = pageBreak; }
    bool KeepTogether() const { return keepTogether_; }
    void SetKeepTogether(bool keep) { keepTogether_ = keep; }
    const ReportCollection<ReportControl>& Controls() const { return controls_; }

private:
    std::string name_;
    ReportSectionKind kind_;
    bool visible_;
    float height_;
    ReportPageBreak pageBreak_;
    bool keepTogether_;
    ReportCollection<ReportControl> controls_;
};

class Report : public std::enable_shared_from_this<Report> {
public:
    Report(const ReportLayoutSpec& layout, std::shared_ptr<ReportDataSource> dataSource);

    const std::string& Name() const { return name_; }
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption) { caption_ = std::move(caption); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    // The title a printed or exported document carries: the Tag a filler gave the report, else
    // its caption, else its name.
    const std::string& DocumentTitle() const;
    // The preview window's size in twips.
    float Width() const { return width_; }
    float Height() const { return height_; }
    void SetWidth(float twips) { width_ = twips; }
    void SetHeight(float twips) { height_ = twips; }
    // The width of the printed layout in twips, and its page margins.
    int32_t ReportWidth() const { return reportWidth_; }
    int32_t LeftMargin() const { return leftMargin_; }
    int32_t RightMargin() const { return rightMargin_; }
    int32_t TopMargin() const { return topMargin_; }
    int32_t BottomMargin() const { return bottomMargin_; }
    const QPageSize& PaperSize() const { return paperSize_; }
    void SetPaperSize(QPageSize size) { paperSize_ = std::move(size); }
    const std::string& DataMember() const { return dataMember_; }
    // What a section heading repeated on the page its section goes on to ends with
    // (" (Cont.)"); empty, and the heading is not repeated.
    const std::string& ContinuedMark() const { return continuedMark_; }
    void SetContinuedMark(std::string mark) { continuedMark_ = std::move(mark); }

    const ReportCollection<ReportSection>& Sections() const { return sections_; }
    // The control of that name in any section; nullptr when there is none.
    ReportControl* FindControl(std::string_view name) const;

    // Reads the rows now and opens the modeless preview; the report must be held by a
    // std::shared_ptr (BuildReport makes it so).
    void Show();
    // Reads the rows now and writes the pages to a PDF file, through a temporary file.
    void ExportPdf(const std::filesystem::path& file) const;
    // The rows of the data member as they stand now.
    ReportRows ReadRows() const;

private:
    std::string name_;
    std::string caption_;
    std::string tag_;
    float width_ = 12000;
    float height_ = 9000;
    int32_t reportWidth_;
    int32_t leftMargin_, rightMargin_, topMargin_, bottomMargin_;
    QPageSize paperSize_{QPageSize::Letter};
    std::string dataMember_;
    std::string continuedMark_;
    std::shared_ptr<ReportDataSource> dataSource_;
    ReportCollection<ReportSection> sections_;
};

// Makes a new report object from `layout`, bound to `dataSource` (may be null for a report
// without data). Raises 5 for a layout whose sections are out of order or whose control names
// repeat.
std::shared_ptr<Report> BuildReport(const ReportLayoutSpec& layout,
                                    std::shared_ptr<ReportDataSource> dataSource);

// Writes the pages of `report` over `rows` to a PDF file, through a temporary file; raises 75
// when the file cannot be written.
void WriteReportPdf(const Report& report, const ReportRows& rows,
                    const std::filesystem::path& file);

}  // namespace platform
