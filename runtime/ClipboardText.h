// Rows of clipboard text. Spreadsheets on Windows end rows in CR LF, programs on Linux in LF,
// some older ones in a bare CR: each of the three closes one row.
//
// Plain C++. A row that no line end closes (the text after the last one) is not a row.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace runtime {

// The rows closed by a line end, at most `maxRows` of them, without their line ends.
std::vector<std::string_view> ClipboardRows(std::string_view text, std::size_t maxRows);
// The same rows as copies, for a text that does not outlive them.
std::vector<std::string> TextRows(std::string_view text, std::size_t maxRows);

}  // namespace runtime
