// The message that names the lines of an opened file whose values the rules of their boxes
// replaced.
#pragma once

#include <QString>

#include "runtime/ReplacedLines.h"

namespace modResource {

// 'The file "north.fin" held values that their boxes do not take: line 88 ("0.004") is kept as
// 0.00.' The first few lines are named, and how many more there are.
QString ReplacedLinesText(const runtime::ReplacedLines& lines, const QString& fileName);

}  // namespace modResource
