// The library's string table: id -> text, read once from the table compiled into the library.
//
// The table is a UTF-8 text with one "id<TAB>text" line per entry; the text runs to the end of
// the line and is kept exactly (leading blanks, double spaces, the empty text).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace resources {

using StringTable = std::map<int32_t, std::string>;

// Parses table text; lines without a leading number and a TAB are skipped.
StringTable ParseStringTable(std::string_view tableText);

// The table compiled into this library, parsed on first use.
const StringTable& CompiledStringTable();

}  // namespace resources
