// The rows of a text pasted from the clipboard. Windows programs end rows with CR LF, Linux
// programs with LF and older Mac programs with CR: each of the three ends one row.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

// The text of each row that a line break ends, at most `maxRows` of them. Text after the last
// line break is no row (a copied cell range always ends with one); a text without a line break
// gives no rows.
std::vector<std::string> TextRows(std::string_view text, std::size_t maxRows);

}  // namespace runtime
