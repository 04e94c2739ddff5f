// The comma-list text primitives every file goes through, and number reading and formatting.
#include <cmath>
#include <string>
#include <vector>

#include "fuzz/FuzzTarget.h"
#include "runtime/DecimalDigits.h"
#include "runtime/Format.h"
#include "runtime/RunTimeError.h"
#include "runtime/TextFile.h"
#include "runtime/Val.h"

namespace {

// The string the writer keeps of a string item: it cannot hold '"' and writes a single quote.
std::string AsWritten(std::string text) {
    for (char& c : text) {
        if (c == '"') c = '\'';
    }
    return text;
}

// Reads one item of each kind in turn until the text ends, as the readers mix them. An item
// never reads past the end while the reader says items remain; a whole line may, as it drops
// the rest of the last line and wants the next.
void ReadItems(runtime::TextFileReader& reader, std::vector<std::string>& strings) {
    for (int item = 0; !reader.AtEnd() && item < 10000; ++item) {
        const int kind = item % 6;
        try {
            switch (kind) {
                case 0:
                    strings.push_back(reader.InputString());
                    break;
                case 1:
                    reader.InputDouble();
                    break;
                case 2:
                    reader.InputInt16();
                    break;
                case 3:
                    reader.InputDate();
                    break;
                case 4:
                    reader.InputBool();
                    break;
                default:
                    reader.LineInput();
                    break;
            }
        } catch (const runtime::RunTimeError& error) {
            if (error.number() == runtime::kInputPastEndOfFile && kind != 5) {
                fuzz::Fail("an item read past the end while items remained");
            }
        }
    }
}

}  // namespace

KORVANE_FUZZ_TARGET(CommaList) {
    runtime::TextFileReader reader =
        runtime::TextFileReader::FromText(runtime::DecodeFileText(input));
    std::vector<std::string> strings;
    ReadItems(reader, strings);

    // Every string read writes as a comma list and reads back as written.
    std::vector<runtime::ListItem> items;
    for (const std::string& text : strings) items.emplace_back(text);
    const auto path = fuzz::ScratchFolder() / "list.txt";
    {
        runtime::TextFileWriter writer(path);
        writer.WriteList(items);
        writer.Commit();
    }
    runtime::TextFileReader back(path);
    for (const std::string& text : strings) {
        if (back.InputString() != AsWritten(text)) fuzz::Fail("a string reads back otherwise");
    }
}

KORVANE_FUZZ_TARGET(Numbers) {
    const double value = runtime::Val(input);
    if (!std::isfinite(value)) fuzz::Fail("Val gave a number that is not finite");
    const std::optional<double> whole = runtime::ParseNumber(input);
    if (whole && !std::isfinite(*whole)) fuzz::Fail("ParseNumber gave a non-finite number");
    // The writer's shortest form reads back as the same number.
    if (runtime::Val(runtime::ListItemText(value)) != value) {
        fuzz::Fail("a number reads back otherwise");
    }
    if (runtime::detail::ToDouble(runtime::detail::ShortestDigits(value)) != value) {
        fuzz::Fail("the shortest digits give another number");
    }
    // Every pattern formats every number; the input's tail is the pattern.
    const std::string_view pattern = input.substr(input.size() > 12 ? input.size() - 12 : 0);
    runtime::Format(value, pattern);
    for (const char* shown : {"###0.0", "0.00", "#,##0", "0.0%", "###0.0#", "#"}) {
        runtime::Format(value, shown);
    }
}
