/*
 * Turns the tab-separated text built into the library into a map from id to text. The first
 * request parses it, and later ones share that table.
 */
#include "resources/StringTable.h"

#include <QFile>
#include <charconv>

namespace resources {

StringTable ParseStringTable(std::string_view tableText) {
    StringTable table;
    size_t start = 0;
    while (start < tableText.size()) {
        size_t end = tableText.find('\n', start);
        if (end == std::string_view::npos) end = tableText.size();
        const std::string_view line = tableText.substr(start, end - start);
        start = end + 1;

        const size_t tab = line.find('\t');
        if (tab == std::string_view::npos) continue;
        int32_t id = 0;
        const auto [rest, error] = std::from_chars(line.data(), line.data() + tab, id);
        // The whole stretch before the TAB must be a number: "12x" stops at the x and the line is
        // skipped.
        if (error != std::errc() || rest != line.data() + tab) continue;
        // A repeated id keeps its last text.
        table[id] = std::string(line.substr(tab + 1));
    }
    return table;
}

const StringTable& CompiledStringTable() {
    static const StringTable table = [] {
        QFile file(QStringLiteral(":/ZAV6Lib409/strings.tsv"));
        // An unreadable resource gives an empty table, not an error.
        if (!file.open(QIODevice::ReadOnly)) return StringTable{};
        const QByteArray bytes = file.readAll();
        return ParseStringTable(std::string_view(bytes.constData(), bytes.size()));
    }();
    return table;
}

}  // namespace resources
