// What a design file keeps of how its results stood when it was saved, beside the results
// themselves: the modes a Calculate refused, which show no length (and in fixed-length mode no
// inlet), a digest of the zones the results were found for, by which an opened design that
// a Calculate no longer gives its results can tell whether its zones changed, and what else the
// results were found with that the file does not keep among the design's inputs. Plain data.
#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/CommentCount.h"

// What the results were found with beyond the zones: the rows of the results page that an
// opened design would otherwise show anew (the unit inlets its zone file may bring other ones
// of, the installed capacity of the units it rates again), the inputs that are no part of the
// design's file (the load balance's Peak boxes where the kind's layout leaves them out, the
// borehole sizing's g-function method, the program's view), and whether the results were
// those of the design as saved.
struct ResultsFoundWith {
    std::array<double, 2> inletTemp{};      // deg F, cooling and heating, as the results show
    std::array<double, 2> totalCapacity{};  // kBtu/h, installed, as the results show
    std::array<bool, 2> peakOnly{};         // a load balance shaves the mode's peak only
    bool gFunction = false;
    bool residential = false;
    bool current = true;  // not stale when saved: no input changed since the last Calculate

    bool operator==(const ResultsFoundWith&) const = default;
};

struct SavedResults {
    std::array<bool, 2> notSized{};  // cooling, heating
    std::string zonesDigest;         // empty where not known: a file written before it was kept
    ResultsFoundWith foundWith;
    // Read: the file held `foundWith`; one written before it was kept did not, and its digest
    // leaves out the units' load-side flows.
    bool foundWithKnown = false;
    // The inputs of the kind's items the results were found at (the horizontal trench's pipes
    // and trenches, the pond's circuits), which an input typed before the save replaced there:
    // none where the file does not hold them.
    std::vector<int16_t> foundAt;

    bool operator==(const SavedResults&) const = default;
};

// The results as a writer puts them in a file. A digest never known is written as a word: a
// blank line there would read as the end of a file written before the items were kept, and a
// file cut short after it as a whole one. Read back, the word matches no zones.
inline SavedResults AsWritten(SavedResults saved) {
    if (saved.zonesDigest.empty()) saved.zonesDigest = "none";
    return saved;
}

// The kept blocks this program has written after the last item of a design file's layout, in
// the order its readers are given their kept layouts: the digest and the refusal flags (after
// what the kind itself keeps there); then with what the results were found with after them;
// then with a line naming those and their length ahead of them, which the releases before read
// as one of them, every later line a line off; and from now on with that line after them, where
// those releases pass over it as a later program's. The line's own form settles where the items
// stand; and last in the file, where a reading of those releases a line off would take a number,
// it keeps them from taking their count for off. kNone: a file without them.
enum class KeptBlock {
    kNone = runtime::kItemsAlone,
    kFlags,
    kFoundWith,
    kMarkedAhead,
    kMarkedAfter
};
inline constexpr std::array<KeptBlock, 4> kKeptBlocks{
    KeptBlock::kFlags, KeptBlock::kFoundWith, KeptBlock::kMarkedAhead, KeptBlock::kMarkedAfter};

// A digest as written: forty hexadecimal digits, the word for none, or blank as a file of
// before the word wrote it.
inline bool IsZonesDigestLine(std::string_view line) {
    if (line.find_first_not_of(" \t\r") == line.npos || line == "none") return true;
    return line.size() == 40 && line.find_first_not_of("0123456789abcdef") == line.npos;
}
inline constexpr runtime::ItemLine kZonesDigestLine{0, IsZonesDigestLine};

// The line that names what the results were found with and its length: "Results Found With 9"
// ahead of those lines, "Results Found With 9 Above" after them. The two forms differ, so that
// neither stands where a reading some lines off puts the other.
inline constexpr std::string_view kFoundWithName = "Results Found With ";
inline constexpr std::string_view kFoundWithAbove = " Above";
inline constexpr int kFoundWithLines = 9;
inline bool IsFoundWithMark(std::string_view line, std::string_view after) {
    if (!line.starts_with(kFoundWithName) || !line.ends_with(after)) return false;
    const std::string_view length =
        line.substr(kFoundWithName.size(), line.size() - kFoundWithName.size() - after.size());
    return !length.empty() && length.find_first_not_of("0123456789") == length.npos;
}
inline constexpr runtime::ItemLine kFoundWithAhead{
    0, [](std::string_view line) { return IsFoundWithMark(line, ""); }, true};
inline constexpr runtime::ItemLine kFoundWithAfter{
    0, [](std::string_view line) { return IsFoundWithMark(line, kFoundWithAbove); }, true};

// Their items in a design file: after the last item of the layout, where older readers stop,
// and after what the kind itself keeps there; `block` says which of them the file holds. The
// flags come after the digest: a digest never known would leave a blank last line, which a
// reader takes for none. What the results were found with follows, where the readers of before
// stop.
template <typename Io, typename Saved>
void SavedResultsItems(Io& io, Saved& saved, KeptBlock block) {
    if (block == KeptBlock::kNone) return;
    io.formed(saved.zonesDigest, kZonesDigestLine);
    io.flag(saved.notSized[0], saved.notSized[1]);
    if (block == KeptBlock::kFlags) return;
    const std::string length = std::to_string(kFoundWithLines);
    if (block == KeptBlock::kMarkedAhead) {
        std::string mark = std::string(kFoundWithName) + length;
        io.formed(mark, kFoundWithAhead);
    }
    auto& found = saved.foundWith;
    if constexpr (requires { io.file.keptLayout(); }) {
        saved.foundWithKnown = true;
        // Results as shown, which no box takes: read as they stand, whatever rules the stream
        // applies to inputs.
        for (double* shown : {&found.inletTemp[0], &found.inletTemp[1], &found.totalCapacity[0],
                              &found.totalCapacity[1]}) {
            *shown = io.file.Number();
        }
    } else {
        io.number(found.inletTemp[0], found.inletTemp[1], found.totalCapacity[0],
                  found.totalCapacity[1]);
    }
    io.flag(found.peakOnly[0], found.peakOnly[1], found.gFunction, found.residential,
            found.current);
    if (block == KeptBlock::kMarkedAfter) {
        std::string mark = std::string(kFoundWithName) + length + std::string(kFoundWithAbove);
        io.formed(mark, kFoundWithAfter);
    }
}

// Last in a design file, after the kept blocks, where the releases before pass over lines as a
// later program's: "Results Found At 8 2", the inputs the results were found at, written only
// where a kind names them.
inline constexpr std::string_view kFoundAtName = "Results Found At";
inline std::string FoundAtLine(const std::vector<int16_t>& foundAt) {
    std::string line(kFoundAtName);
    for (const int16_t value : foundAt) line += ' ' + std::to_string(value);
    return line;
}
// The values of such a line as it stands, each none where it is no whole number; none for any
// other line.
inline std::optional<std::vector<std::optional<int64_t>>> FoundAtOfLine(std::string_view line) {
    if (!line.starts_with(kFoundAtName)) return std::nullopt;
    line.remove_prefix(kFoundAtName.size());
    if (!line.empty() && line.front() != ' ') return std::nullopt;
    std::vector<std::optional<int64_t>> values;
    while (!line.empty()) {
        line.remove_prefix(1);
        const std::string_view word = line.substr(0, line.find(' '));
        line.remove_prefix(word.size());
        int64_t value = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        const bool whole = error == std::errc() && end == word.data() + word.size() && !word.empty();
        values.push_back(whole ? std::optional<int64_t>(value) : std::nullopt);
    }
    return values;
}
// A file's last line when it is the mark after the kept blocks: a file of before ends there.
inline bool EndsAtKeptBlocks(std::string_view text) {
    if (!text.ends_with('\n')) return false;
    text.remove_suffix(1);
    const size_t start = text.find_last_of('\n');
    const std::string_view last = start == text.npos ? text : text.substr(start + 1);
    return IsFoundWithMark(last, kFoundWithAbove);
}
