#include "platform/ReportPaginator.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "platform/ReportPainter.h"
#include "platform/VbColor.h"
#include "runtime/Format.h"
#include "runtime/RunTimeError.h"

namespace platform {
namespace {

constexpr double kEpsilon = 0.01;  // twips
// A table longer than a page breaks only where at least this many of its rows stand on either
// side.
constexpr size_t kTableRowsKept = 3;

// One control of a measured section, placed from the section's top.
struct Placed {
    ReportPageItem item;
    double top;
    double bottom;
    bool splittable;  // boxes and lines may be cut at a page end
    bool keepWithNext = false;
    bool repeats = false;
    bool tableRow = false;
    bool breakBefore = false;
    bool headsSection = false;
};

struct Measured {
    double height = 0;
    std::vector<Placed> items;
};

// Appends `more` below `into`.
void Join(Measured& into, Measured more) {
    for (Placed& placed : more.items) {
        placed.top += into.height;
        placed.bottom += into.height;
        placed.item.rect.translate(0, into.height);
        placed.item.line.translate(0, into.height);
        into.items.push_back(std::move(placed));
    }
    into.height += more.height;
}

// A label or text box without text or fill paints nothing.
bool PrintsNothing(const ReportPageItem& item) {
    return item.kind == ReportPageItem::Kind::Text && item.text.empty() &&
           !item.backColor.isValid();
}

// Bands that must go on the same page as what follows them wait here until it comes.
struct Pending {
    Measured measured;
    bool breakAfter = false;
    bool keepTogether = false;  // one of its bands starts a new page rather than split
};

// The repeating column headings of an open group.
struct ColumnHeads {
    Measured measured;
    bool printed = false;  // its group header is on a page already
};

struct Binding {
    int level;
    int field;
};

// A row of a measured band: texts and pictures side by side, from the top of the shapes and
// lines behind them that start below the row above.
struct Row {
    double top;
    double bottom;
    bool heading = false;
    bool table = false;
    bool breakBefore = false;
};

// A table of a measured band: its heading rows and its rows.
struct Table {
    double top;      // of the heading rows; of the first row when it has none
    double bodyTop;  // of the first row
    double bottom;
    std::vector<double> rowTops;
};

std::vector<Row> RowsOf(const Measured& measured) {
    std::vector<const Placed*> texts;
    for (const Placed& placed : measured.items) {
        if (!placed.splittable) texts.push_back(&placed);
    }
    std::stable_sort(texts.begin(), texts.end(),
                     [](const Placed* a, const Placed* b) { return a->top < b->top; });
    std::vector<Row> rows;
    for (const Placed* placed : texts) {
        if (rows.empty() || placed->top >= rows.back().bottom - kEpsilon) {
            rows.push_back({placed->top, placed->bottom});
        }
        Row& row = rows.back();
        row.bottom = std::max(row.bottom, placed->bottom);
        row.heading = row.heading || placed->keepWithNext;
        row.table = row.table || placed->tableRow;
        row.breakBefore = row.breakBefore || placed->breakBefore;
    }
    double above = 0;
    for (Row& row : rows) {
        const double textTop = row.top;
        for (const Placed& placed : measured.items) {
            if (placed.splittable && placed.top >= above - kEpsilon && placed.top < textTop &&
                placed.bottom > textTop && placed.bottom <= row.bottom + kEpsilon) {
                row.top = std::min(row.top, placed.top);
            }
        }
        above = row.bottom;
    }
    return rows;
}

std::vector<Table> TablesOf(const std::vector<Row>& rows) {
    std::vector<Table> tables;
    size_t index = 0;
    while (index < rows.size()) {
        if (!rows[index].table) {
            ++index;
            continue;
        }
        size_t head = index;
        while (head > 0 && rows[head - 1].heading && !rows[head - 1].table) --head;
        Table table{rows[head].top, rows[index].top, rows[index].bottom, {}};
        for (; index < rows.size() && rows[index].table; ++index) {
            table.rowTops.push_back(rows[index].top);
            table.bottom = rows[index].bottom;
        }
        tables.push_back(std::move(table));
    }
    return tables;
}

// `value` in `format`: one display pattern, or two separated by ";", the second for negative
// numbers, printed as their size with the texts around the pattern's digits.
std::string FormatNumber(double value, const std::string& format) {
    const size_t semicolon = format.find(';');
    const std::string positive = format.substr(0, semicolon);
    const std::string text = runtime::Format(value, positive);
    if (semicolon == std::string::npos || text.empty() || text.front() != '-') return text;
    const std::string negative = format.substr(semicolon + 1);
    const size_t first = negative.find_first_of("#0,.");
    if (first == std::string::npos) return negative;
    const size_t last = negative.find_last_of("#0,.%");
    return negative.substr(0, first) +
           runtime::Format(-value, negative.substr(first, last - first + 1)) +
           negative.substr(last + 1);
}

[[noreturn]] void RaiseMismatch(const std::string& why) {
    runtime::Raise(runtime::kInvalidProcedureCall, "The report does not match its data: " + why);
}

class Paginator {
public:
    Paginator(const Report& report, const ReportRows& rows, QSizeF paper)
        : report_(report), rows_(rows), paper_(paper) {
        SortSections();
        BindTextBoxes();
        current_.assign(std::max<size_t>(rows_.levels.size(), 1), nullptr);
        pageTop_ = report.TopMargin();
        bodyBottom_ = paper.height() - report.BottomMargin();
        if (Shows(pageFooter_)) {
            footer_ = Measure(*pageFooter_);
            bodyBottom_ -= footer_.height;
        }
    }

    std::vector<ReportPage> Run() {
        pages_.emplace_back();
        y_ = pageTop_;
        bodyTop_ = y_;
        Place(reportHeader_);
        // On the first page the page header follows the report header.
        if (pages_.size() == 1) PlacePageHeader();
        if (!rows_.levels.empty()) PlaceLevel(rows_.rows, 0);
        Place(reportFooter_);
        FlushPending();
        FinishPages();
        return std::move(pages_);
    }

private:
    static bool Shows(const ReportSection* section) {
        return section != nullptr && section->Visible();
    }

    void SortSections() {
        for (const auto& section : report_.Sections()) {
            switch (section->Kind()) {
                case ReportSectionKind::ReportHeader:
                    reportHeader_ = section.get();
                    break;
                case ReportSectionKind::PageHeader:
                    pageHeader_ = section.get();
                    break;
                case ReportSectionKind::GroupHeader:
                    groupHeaders_.push_back(section.get());
                    break;
                case ReportSectionKind::Detail:
                    detail_ = section.get();
                    break;
                case ReportSectionKind::GroupFooter:
                    groupFooters_.insert(groupFooters_.begin(), section.get());
                    break;
                case ReportSectionKind::PageFooter:
                    pageFooter_ = section.get();
                    break;
                case ReportSectionKind::ReportFooter:
                    reportFooter_ = section.get();
                    break;
            }
        }
        if (rows_.levels.empty()) return;
        const size_t needed = groupHeaders_.size() + (detail_ != nullptr ? 1 : 0);
        if (rows_.levels.size() < needed) {
            RaiseMismatch(std::to_string(needed) + " levels of rows needed, " +
                          std::to_string(rows_.levels.size()) + " found");
        }
    }

    void BindTextBoxes() {
        for (const auto& section : report_.Sections()) {
            for (const auto& control : section->Controls()) {
                if (control->Kind() != ReportControlKind::TextBox) continue;
                const int level = rows_.LevelIndex(control->DataMember());
                const int field = rows_.FieldIndex(level, control->DataField());
                if (field < 0) {
                    RaiseMismatch(control->Name() + " is bound to '" + control->DataMember() +
                                  "', '" + control->DataField() + "'");
                }
                bindings_.emplace(control.get(), Binding{level, field});
            }
        }
    }

    void PlaceLevel(const std::vector<ReportRow>& rows, size_t level) {
        for (const ReportRow& row : rows) {
            current_[level] = &row;
            std::fill(current_.begin() + static_cast<long>(level) + 1, current_.end(), nullptr);
            if (level < groupHeaders_.size()) {
                Place(groupHeaders_[level]);
                columnHeads_.push_back(ColumnHeadsOf(groupHeaders_[level]));
                PlaceLevel(row.children, level + 1);
                columnHeads_.pop_back();
                Place(groupFooters_[level]);
            } else {
                Place(detail_);
            }
        }
        if (!rows.empty()) current_[level] = nullptr;
    }

    std::string BoundText(const ReportControl& control) const {
        const Binding& binding = bindings_.at(&control);
        const ReportRow* row = current_[binding.level];
        if (row == nullptr) return {};
        const FieldValue& value = row->values[binding.field];
        const std::string& format = control.DataFormat();
        return format.empty() || !value.IsNumber() ? value.Text()
                                                   : FormatNumber(value.Number(), format);
    }

    ReportPageItem ItemOf(const ReportControl& control) const {
        ReportPageItem item;
        item.rect = QRectF(control.Left(), control.Top(), control.Width(), control.Height());
        item.foreColor = VbColor(control.ForeColor());
        if (control.BackColor().has_value()) item.backColor = VbColor(*control.BackColor());
        item.lineWidth = control.LineWidth();
        switch (control.Kind()) {
            case ReportControlKind::Label:
            case ReportControlKind::TextBox:
                item.kind = ReportPageItem::Kind::Text;
                item.pagePlaceholders = control.Kind() == ReportControlKind::Label;
                item.text = item.pagePlaceholders ? control.Caption() : BoundText(control);
                item.font = control.Font();
                item.alignment = control.Alignment();
                item.clipText = !control.CanGrow();
                break;
            case ReportControlKind::Line: {
                item.kind = ReportPageItem::Kind::Line;
                const QRectF& box = item.rect;
                item.line = control.SlantsUp() ? QLineF(box.bottomLeft(), box.topRight())
                                               : QLineF(box.topLeft(), box.bottomRight());
                break;
            }
            case ReportControlKind::Shape:
                item.kind = ReportPageItem::Kind::Shape;
                item.shape = control.Shape();
                item.border = control.HasBorder();
                break;
            case ReportControlKind::Image:
                item.kind = ReportPageItem::Kind::Image;
                item.image = control.Picture();
                item.sizeMode = control.SizeMode();
                break;
        }
        return item;
    }

    // Places the section's controls, moving those below a grown text down by its growth.
    Measured Measure(const ReportSection& section) const {
        Measured measured;
        const auto& controls = section.Controls();
        std::vector<const ReportControl*> order;
        for (const auto& control : controls) order.push_back(control.get());
        std::stable_sort(order.begin(), order.end(),
                         [](const auto* a, const auto* b) { return a->Top() < b->Top(); });
        struct Moved {
            double originalBottom;
            double newBottom;
        };
        std::vector<Moved> done;
        double originalExtent = 0;
        double newExtent = 0;
        for (const ReportControl* control : order) {
            ReportPageItem item = ItemOf(*control);
            double growth = 0;
            if (control->Visible() && item.kind == ReportPageItem::Kind::Text && !item.clipText) {
                const double needed = ReportTextHeight(item.text, item.font, control->Width());
                growth = std::max(0.0, needed - control->Height());
            }
            double shift = 0;
            for (const Moved& above : done) {
                if (above.originalBottom <= control->Top() + kEpsilon) {
                    shift = std::max(shift, above.newBottom - above.originalBottom);
                }
            }
            const double originalBottom = control->Top() + control->Height();
            const double newTop = control->Top() + shift;
            const double newBottom = newTop + control->Height() + growth;
            done.push_back({originalBottom, newBottom});
            originalExtent = std::max(originalExtent, originalBottom);
            newExtent = std::max(newExtent, newBottom);
            // A control that prints nothing takes its place but never holds a page of its own.
            if (!control->Visible() || PrintsNothing(item)) continue;
            item.rect.moveTop(newTop);
            item.rect.setHeight(control->Height() + growth);
            item.line.translate(0, shift);
            const bool splittable =
                item.kind == ReportPageItem::Kind::Line || item.kind == ReportPageItem::Kind::Shape;
            measured.items.push_back({std::move(item), newTop, newBottom, splittable,
                                      control->KeepsWithNext(), control->RepeatsOnNewPage(),
                                      control->InTable(), control->BreaksPageBefore(),
                                      control->HeadsSection()});
        }
        measured.height = section.Height() + std::max(0.0, newExtent - originalExtent);
        return measured;
    }

    // A group header keeps with the band after it: it waits, and goes on with that band.
    void Place(const ReportSection* section) {
        if (!Shows(section)) return;
        Measured measured = Measure(*section);
        const ReportPageBreak pageBreak = section->ForcePageBreak();
        const bool before =
            pageBreak == ReportPageBreak::Before || pageBreak == ReportPageBreak::BeforeAndAfter;
        const bool after =
            pageBreak == ReportPageBreak::After || pageBreak == ReportPageBreak::BeforeAndAfter;
        if (pending_.has_value() && before) FlushPending();
        if (!pending_.has_value()) {
            StartBand(before);
            pending_.emplace();
        }
        const bool keep = section->Kind() == ReportSectionKind::GroupHeader && !after;
        if (keep) KeepEndWithNext(measured);
        Join(pending_->measured, std::move(measured));
        pending_->breakAfter = after;
        pending_->keepTogether = pending_->keepTogether || section->KeepTogether();
        if (!keep) FlushPending();
    }

    // The page breaks a band asks for before it starts.
    void StartBand(bool breakBefore) {
        if (breakPending_) {
            NewPage();
            breakPending_ = false;
        }
        if (breakBefore && pageHasContent_) NewPage();
    }

    void FlushPending() {
        if (!pending_.has_value()) return;
        const double height = pending_->measured.height;
        if (pending_->keepTogether && height > bodyBottom_ - y_ + kEpsilon &&
            height <= bodyBottom_ - bodyTop_ && pageHasContent_) {
            NewPage();
        }
        PlaceAcrossPages(pending_->measured);
        pageHasContent_ = true;
        breakPending_ = pending_->breakAfter;
        pending_.reset();
        for (ColumnHeads& heads : columnHeads_) heads.printed = true;
    }

    // The band's last row keeps with what follows, with the shapes behind that row; rows above
    // it that are headings keep with it in turn. The rest of the band may end a page.
    static void KeepEndWithNext(Measured& measured) {
        double lastTop = -1;
        for (const Placed& placed : measured.items) {
            if (!placed.splittable) lastTop = std::max(lastTop, placed.top);
        }
        for (Placed& placed : measured.items) {
            if (placed.top >= lastTop - kEpsilon ||
                (placed.splittable && placed.bottom > lastTop + kEpsilon)) {
                placed.keepWithNext = true;
            }
        }
    }

    // The column headings of `header` that repeat, from the top of the first of them.
    ColumnHeads ColumnHeadsOf(const ReportSection* header) const {
        ColumnHeads heads;
        if (!Shows(header)) return heads;
        Measured measured = Measure(*header);
        double top = measured.height;
        double bottom = 0;
        for (Placed& placed : measured.items) {
            if (!placed.repeats) continue;
            top = std::min(top, placed.top);
            bottom = std::max(bottom, placed.bottom);
            heads.measured.items.push_back(std::move(placed));
        }
        if (heads.measured.items.empty()) return heads;
        for (Placed& placed : heads.measured.items) {
            placed.top -= top;
            placed.bottom -= top;
            placed.item.rect.translate(0, -top);
            placed.item.line.translate(0, -top);
        }
        heads.measured.height = bottom - top;
        return heads;
    }

    void PlaceAcrossPages(const Measured& measured) {
        const std::vector<Row> rows = RowsOf(measured);
        const std::vector<Table> tables = TablesOf(rows);
        double from = 0;
        // A page the band goes on to starts with the heading of the section it breaks, then
        // the headings of the table it breaks.
        const auto goOn = [&] {
            NewPage();
            RepeatSectionHeading(measured, rows, from);
            RepeatTableHeadings(measured, tables, from);
        };
        while (true) {
            if (BreaksPageAt(rows, from) && (pageHasContent_ || y_ > bodyTop_ + kEpsilon)) {
                goOn();
                continue;
            }
            const double room = bodyBottom_ - y_;
            const double end = NextPageBreak(rows, from, measured.height);
            const bool last = end >= measured.height - kEpsilon;
            // The rest fits, or prints no text or picture below the page's foot (the lines and
            // boxes there stop at the foot); on a fresh page with no room at all it runs over
            // the end.
            const bool fits = end - from <= room + kEpsilon || (room < 1 && !pageHasContent_);
            if (fits || (last && !PrintsTextBelow(measured, from + room))) {
                const double to = !last ? end : fits ? measured.height : from + room;
                Emit(pages_.back(), measured, from, to, y_ - from);
                if (last) {
                    // Blank space at the band's end stops at the page's foot.
                    y_ = std::min(y_ + measured.height - from, std::max(y_, bodyBottom_));
                    return;
                }
                // Blank space before a page break does not fill a page of its own.
                if (PrintsBetween(measured, from, end) || y_ > bodyTop_ + kEpsilon) {
                    y_ += end - from;
                }
                from = end;
                continue;
            }
            const double pageRoom = FreshPageRoom();
            double cut = CutBefore(measured, tables, from, from + room, pageRoom, true);
            if (cut <= from + kEpsilon) {
                if (pageHasContent_ || y_ > bodyTop_ + kEpsilon) {
                    goOn();
                    continue;
                }
                // A fresh page too short for the headings and what follows them ends on them.
                cut = CutBefore(measured, tables, from, from + room, pageRoom, false);
                if (cut <= from + kEpsilon) cut = from + room;  // a text taller than a page
            }
            Emit(pages_.back(), measured, from, cut, y_ - from);
            from = cut;
            goOn();
        }
    }

    // Whether a row that starts a page starts at `from`.
    static bool BreaksPageAt(const std::vector<Row>& rows, double from) {
        return std::any_of(rows.begin(), rows.end(), [from](const Row& row) {
            return row.breakBefore && std::abs(row.top - from) <= kEpsilon;
        });
    }

    // The top of the first row below `from` that starts a page; `height` when none does.
    static double NextPageBreak(const std::vector<Row>& rows, double from, double height) {
        for (const Row& row : rows) {
            if (row.breakBefore && row.top > from + kEpsilon) return row.top;
        }
        return height;
    }

    // When `from` lies between two rows of a table, the table's heading rows at the top of the
    // page, as part of its head.
    void RepeatTableHeadings(const Measured& measured, const std::vector<Table>& tables,
                             double from) {
        for (const Table& table : tables) {
            if (from <= table.bodyTop + kEpsilon || from >= table.bottom - kEpsilon) continue;
            if (table.bodyTop <= table.top + kEpsilon) return;
            Emit(pages_.back(), measured, table.top, table.bodyTop, y_ - table.top);
            y_ += table.bodyTop - table.top;
            bodyTop_ = y_;
            return;
        }
    }

    // When `from` lies inside a section of the band, below its heading, the heading's row at
    // the top of the page, the heading marked as continued.
    void RepeatSectionHeading(const Measured& measured, const std::vector<Row>& rows,
                              double from) {
        if (report_.ContinuedMark().empty()) return;
        const Placed* heading = nullptr;
        double next = measured.height;  // the top of the first text at or below `from`
        for (const Placed& placed : measured.items) {
            if (placed.splittable) continue;
            if (placed.top >= from - kEpsilon) {
                next = std::min(next, placed.top);
            } else if (placed.headsSection && (!heading || placed.top > heading->top)) {
                heading = &placed;
            }
        }
        if (heading == nullptr || next >= measured.height - kEpsilon) return;
        // A new section starts the page with its own heading.
        for (const Placed& placed : measured.items) {
            if (placed.headsSection && std::abs(placed.top - next) <= kEpsilon) return;
        }
        const auto row = std::find_if(rows.begin(), rows.end(), [heading](const Row& r) {
            return r.top <= heading->top + kEpsilon && heading->top < r.bottom - kEpsilon;
        });
        if (row == rows.end()) return;
        // The heading with what stands beside it and the band behind it, not the row below.
        Measured repeated;
        repeated.height = heading->bottom - row->top;
        for (const Placed& placed : measured.items) {
            if (placed.top < row->top - kEpsilon || placed.top > heading->top + kEpsilon) {
                continue;
            }
            Placed copy = placed;
            copy.top -= row->top;
            copy.bottom -= row->top;
            copy.item.rect.translate(0, -row->top);
            copy.item.line.translate(0, -row->top);
            if (&placed == heading) copy.item.text += report_.ContinuedMark();
            repeated.items.push_back(std::move(copy));
        }
        Emit(pages_.back(), repeated, 0, repeated.height, y_);
        y_ += repeated.height;
        bodyTop_ = y_;
    }

    // Whether anything of the band stands between `from` and `to`.
    static bool PrintsBetween(const Measured& measured, double from, double to) {
        return std::any_of(measured.items.begin(), measured.items.end(),
                           [from, to](const Placed& placed) {
                               return placed.bottom > from + kEpsilon && placed.top < to - kEpsilon;
                           });
    }

    // Whether a text or picture of the band reaches below `cut`.
    static bool PrintsTextBelow(const Measured& measured, double cut) {
        return std::any_of(measured.items.begin(), measured.items.end(), [cut](const Placed& placed) {
            return !placed.splittable && placed.bottom > cut + kEpsilon;
        });
    }

    // The highest cut at or above `limit` that splits no text or picture and, where
    // `keepHeadings`, leaves no heading at the foot of the page and breaks no table that a
    // page of `pageRoom` holds whole, nor a longer one but between its rows.
    static double CutBefore(const Measured& measured, const std::vector<Table>& tables,
                            double from, double limit, double pageRoom, bool keepHeadings) {
        double cut = limit;
        while (true) {
            cut = CutBetweenTexts(measured, from, cut);
            if (cut <= from + kEpsilon || !keepHeadings) return cut;
            const double heading = HeadingRowTop(measured, from, cut);
            if (heading < cut - kEpsilon) {
                cut = heading;
                continue;
            }
            const double table = TableCut(tables, from, cut, pageRoom);
            if (table >= cut - kEpsilon) return cut;
            cut = table;
        }
    }

    // `cut`, or when it falls inside a table: the table's top when a page of `pageRoom` holds
    // the whole table, so that it goes on whole to the next page; else the top of the lowest
    // row at or above `cut` that leaves enough of the table's rows on either side, or the
    // table's top when there is none.
    static double TableCut(const std::vector<Table>& tables, double from, double cut,
                           double pageRoom) {
        for (const Table& table : tables) {
            if (cut <= table.top + kEpsilon || cut >= table.bottom - kEpsilon) continue;
            if (table.bottom - table.top > pageRoom + kEpsilon) {
                const size_t count = table.rowTops.size();
                for (size_t index = count >= kTableRowsKept ? count - kTableRowsKept : 0;
                     index >= kTableRowsKept; --index) {
                    const double top = table.rowTops[index];
                    if (top <= cut + kEpsilon && top > from + kEpsilon) return top;
                }
            }
            return table.top;
        }
        return cut;
    }

    // The top of the last row above `cut`, with the shapes behind it, when that row holds a
    // heading and text follows below the cut; `cut` otherwise.
    static double HeadingRowTop(const Measured& measured, double from, double cut) {
        double lastTop = -1;
        bool textBelow = false;
        for (const Placed& placed : measured.items) {
            if (placed.splittable || placed.top < from - kEpsilon) continue;
            if (placed.top < cut - kEpsilon) {
                lastTop = std::max(lastTop, placed.top);
            } else {
                textBelow = true;
            }
        }
        if (!textBelow || lastTop < 0) return cut;
        bool heading = false;
        double rowTop = lastTop;
        for (const Placed& placed : measured.items) {
            const bool inRow = placed.top >= from - kEpsilon && placed.top <= lastTop + kEpsilon &&
                               placed.bottom > lastTop + kEpsilon;
            if (!inRow || !placed.keepWithNext) continue;
            heading = heading || !placed.splittable;
            rowTop = std::min(rowTop, placed.top);
        }
        return heading ? rowTop : cut;
    }

    // The highest cut at or above `limit` that splits no text or picture.
    static double CutBetweenTexts(const Measured& measured, double from, double limit) {
        double cut = limit;
        bool moved = true;
        while (moved) {
            moved = false;
            for (const Placed& placed : measured.items) {
                if (placed.splittable || placed.top < from) continue;
                if (placed.top < cut - kEpsilon && placed.bottom > cut + kEpsilon) {
                    cut = placed.top;
                    moved = true;
                }
            }
        }
        return cut;
    }

    void Emit(ReportPage& page, const Measured& measured, double from, double cut,
              double offset) const {
        const bool last = cut >= measured.height - kEpsilon;
        const double left = report_.LeftMargin();
        for (const Placed& placed : measured.items) {
            const bool startsHere = placed.top >= from - kEpsilon && (placed.top < cut || last);
            ReportPageItem item = placed.item;
            if (placed.splittable) {
                const bool within = startsHere && (placed.bottom <= cut + kEpsilon || last);
                const bool overlaps = placed.bottom > from + kEpsilon && placed.top < cut;
                if (!within && !overlaps && !startsHere) continue;
                if (!within) {
                    item.clip = QRectF(left - paper_.width(), offset + from, 3 * paper_.width(),
                                       cut - from);
                }
            } else if (!startsHere) {
                continue;
            }
            item.rect.translate(left, offset);
            item.line.translate(left, offset);
            page.items.push_back(std::move(item));
        }
    }

    void NewPage() {
        pages_.emplace_back();
        y_ = pageTop_;
        pageHasContent_ = false;
        PlacePageHeader();
    }

    // The body of a page that starts now, below its page header and the column headings that
    // go on from this one; the first page's report header does not count.
    double FreshPageRoom() const {
        double top = pageTop_;
        if (Shows(pageHeader_)) top += Measure(*pageHeader_).height;
        for (const ColumnHeads& heads : columnHeads_) {
            if (heads.printed) top += heads.measured.height;
        }
        return bodyBottom_ - top;
    }

    // The page header, then the column headings of the groups going on from the page before.
    void PlacePageHeader() {
        if (Shows(pageHeader_)) {
            const Measured header = Measure(*pageHeader_);
            Emit(pages_.back(), header, 0, header.height, y_);
            y_ += header.height;
        }
        for (const ColumnHeads& heads : columnHeads_) {
            if (!heads.printed || heads.measured.items.empty()) continue;
            Emit(pages_.back(), heads.measured, 0, heads.measured.height, y_);
            y_ += heads.measured.height;
        }
        bodyTop_ = y_;
    }

    void FinishPages() {
        const int count = static_cast<int>(pages_.size());
        for (int index = 0; index < count; ++index) {
            ReportPage& page = pages_[index];
            if (Shows(pageFooter_)) Emit(page, footer_, 0, footer_.height, bodyBottom_);
            for (ReportPageItem& item : page.items) {
                if (item.pagePlaceholders) {
                    item.text = ExpandPagePlaceholders(item.text, index + 1, count);
                }
            }
        }
    }

    const Report& report_;
    const ReportRows& rows_;
    QSizeF paper_;
    const ReportSection* reportHeader_ = nullptr;
    const ReportSection* pageHeader_ = nullptr;
    std::vector<const ReportSection*> groupHeaders_;
    const ReportSection* detail_ = nullptr;
    std::vector<const ReportSection*> groupFooters_;  // by level, top level first
    const ReportSection* pageFooter_ = nullptr;
    const ReportSection* reportFooter_ = nullptr;
    std::map<const ReportControl*, Binding> bindings_;
    std::vector<const ReportRow*> current_;  // the row printed at each level
    std::optional<Pending> pending_;
    std::vector<ColumnHeads> columnHeads_;  // of the open groups, top level first
    Measured footer_;
    std::vector<ReportPage> pages_;
    double pageTop_ = 0;
    double bodyTop_ = 0;
    double bodyBottom_ = 0;
    double y_ = 0;
    bool pageHasContent_ = false;
    bool breakPending_ = false;
};

}  // namespace

std::vector<ReportPage> PaginateReport(const Report& report, const ReportRows& rows, QSizeF paper) {
    return Paginator(report, rows, paper).Run();
}

std::string ExpandPagePlaceholders(const std::string& caption, int page, int pageCount) {
    std::string text;
    for (size_t index = 0; index < caption.size(); ++index) {
        if (caption[index] == '%' && index + 1 < caption.size()) {
            const char next = caption[index + 1];
            if (next == 'p' || next == 'P') {
                text += std::to_string(next == 'p' ? page : pageCount);
                ++index;
                continue;
            }
        }
        text += caption[index];
    }
    return text;
}

}  // namespace platform
