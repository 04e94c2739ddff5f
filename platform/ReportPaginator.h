// Lays a report's sections out on pages, over the rows it prints.
//
// The result is a list of pages, each a list of items placed in twips from the paper's top
// left corner, ready to be painted on any device. The page header starts every page but the
// first, where it follows the report header; the page footer stands at the bottom of every
// page. A section that does not fit the rest of a page goes on across the page end between its
// texts and pictures; boxes and lines are cut there. Labels and text boxes that can grow push
// the controls below them down. A page never ends on a heading while more follows: a group
// header keeps with the first band after it, and a heading control with the row below it.
// Column headings of a group header repeat at the top of each page its rows go on to, and a
// section heading at the top of each page its section goes on to, marked as continued. A label
// without text or fill holds its place but never a page of its own. A text
// box whose level or field the rows lack, or a layout with more group levels than its rows,
// raises a run-time error.
#pragma once

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <string>
#include <vector>

#include "platform/Report.h"

namespace platform {

struct ReportPageItem {
    enum class Kind { Text, Line, Shape, Image };
    Kind kind = Kind::Text;
    QRectF rect;  // twips on the paper
    QLineF line;
    QRectF clip;  // the part of a cut box or line on this page; null when whole
    std::string text;
    ReportFont font;
    ReportAlignment alignment = ReportAlignment::Left;
    bool clipText = true;  // a label that cannot grow shows only what fits its box
    bool pagePlaceholders = false;
    QColor foreColor;
    QColor backColor;  // invalid: transparent
    ReportShapeKind shape = ReportShapeKind::Rectangle;
    bool border = true;
    double lineWidth = 15;
    QImage image;
    ReportSizeMode sizeMode = ReportSizeMode::Clip;
};

struct ReportPage {
    std::vector<ReportPageItem> items;
};

// `paper` is the paper size in twips.
std::vector<ReportPage> PaginateReport(const Report& report, const ReportRows& rows, QSizeF paper);

// The caption with "%p" as `page` and "%P" as `pageCount`.
std::string ExpandPagePlaceholders(const std::string& caption, int page, int pageCount);

}  // namespace platform
