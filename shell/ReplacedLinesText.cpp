#include "shell/ReplacedLinesText.h"

#include <QStringList>
#include <cstddef>

#include "shell/modResource.h"

namespace modResource {

namespace {

// More lines than these only lengthen the message: the user finds the rest beside them.
constexpr std::size_t kLinesNamed = 5;

constexpr int32_t kFileText = 11811;  // The file "%1" held values ...: %2.
constexpr int32_t kLineText = 11812;  // line %1 ("%2") is kept as %3
constexpr int32_t kMoreText = 11813;  // and %1 more lines

}  // namespace

QString ReplacedLinesText(const runtime::ReplacedLines& lines, const QString& fileName) {
    const std::vector<runtime::ReplacedLines::Line>& all = lines.lines();
    QStringList named;
    for (std::size_t k = 0; k < all.size() && k < kLinesNamed; ++k) {
        named << ResourceQText(kLineText).arg(QString::number(all[k].number),
                                              QString::fromStdString(all[k].text),
                                              QString::fromStdString(all[k].kept));
    }
    if (all.size() > kLinesNamed) {
        named << ResourceQText(kMoreText).arg(QString::number(all.size() - kLinesNamed));
    }
    return ResourceQText(kFileText).arg(fileName, named.join(QStringLiteral("; ")));
}

}  // namespace modResource
