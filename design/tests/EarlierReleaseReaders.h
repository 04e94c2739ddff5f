// How the two releases before this one read a design file this program writes, for the tests
// that such a file opens there with every value as written.
//
// Those releases read the header, the project information and the items as this program does,
// with the same item layouts and box rules; they differ in where they take the items to begin
// and which kept lines they read after them. The release before read the comment count by how
// well the lines fit its layout with the kept block of its own (the digest, the refusal flags and
// what the results were found with), and read that block where its lines fit it, up to the flags
// where nothing followed them. The release before that told a count by the items alone and read
// the digest and the refusal flags wherever any line followed the items. Their decisions are
// kept here as they were, over the item lines of this program's layout (forms of lines unknown
// to them).
//
// A reading gives the lines as the release takes them: up to the last item where it puts the
// items, then the kept lines it reads, in its order. That is a file of the release's own layout,
// which this program's reader reads as the release did; or the refusal it tells.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "design/DesignFileLines.h"
#include "design/SavedResults.h"
#include "design/tests/DesignFileFixtures.h"
#include "runtime/CommentCount.h"
#include "runtime/RunTimeError.h"
#include "runtime/Val.h"

namespace design_tests {

enum class EarlierRelease {
    kBefore,      // kept the block of what the results were found with, unmarked
    kBeforeThat,  // kept the digest and the refusal flags
};

struct EarlierReading {
    std::vector<std::string> lines;  // as the release takes them; empty where refused
    std::string refusal;             // the message of a refused count
};

namespace earlier {

inline bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t\r") == line.npos; }

inline bool IsNumberOrEmpty(std::string_view text) {
    if (IsBlank(text)) return true;
    try {
        return runtime::ParseNumber(text).has_value();
    } catch (const runtime::RunTimeError&) {
        return true;
    }
}

// A text held any line then.
inline bool Holds(std::string_view line, runtime::ItemLine item) {
    if (item.numbers == 0) return true;
    size_t start = 0;
    for (int number = 1;; ++number) {
        const size_t comma = line.find(',', start);
        if (!IsNumberOrEmpty(line.substr(start, comma - start))) return false;
        if (comma == std::string_view::npos) return number == item.numbers;
        start = comma + 1;
    }
}

using Items = std::vector<runtime::ItemLine>;

inline int Size(const Items& items) { return static_cast<int>(items.size()); }

inline int Filled(const std::vector<std::string>& rest) {
    int filled = static_cast<int>(rest.size());
    while (filled > 0 && IsBlank(rest[filled - 1])) --filled;
    return filled;
}

inline bool HoldFrom(const std::vector<std::string>& rest, int filled, int first,
                     const Items& items) {
    if (first < 0) return false;
    for (int item = 0; item < Size(items) && first + item < filled; ++item) {
        if (!Holds(rest[first + item], items[item])) return false;
    }
    return true;
}

inline runtime::CountMiss MissOf(int count, int place) {
    return count > place ? runtime::CountMiss::kAbove : runtime::CountMiss::kBelow;
}

struct Fit {
    runtime::CountMiss miss = runtime::CountMiss::kNone;
    bool keptFollow = false;
};

// The release before: the place whose reading fits the lines best, the items with the kept
// block where the lines leave room for it.
inline Fit FitOfTheReleaseBefore(const std::vector<std::string>& rest, int count,
                                 const Items& items, const Items& kept) {
    using runtime::CountMiss;
    if (count > static_cast<int>(rest.size())) return {CountMiss::kAbove};
    Items all = items;
    all.insert(all.end(), kept.begin(), kept.end());
    const int filled = Filled(rest);
    const auto misfit = [&](int place, int limit) -> std::optional<int> {
        if (place + Size(items) > filled) return std::nullopt;
        const Items& read = place + Size(all) <= filled ? all : items;
        int misfit = filled - place - Size(read) > 0 ? 1 : 0;
        for (int item = 0; item < Size(read) && misfit <= limit; ++item) {
            if (!Holds(rest[place + item], read[item])) misfit += 2;
        }
        return misfit;
    };
    constexpr int kAll = std::numeric_limits<int>::max() - 2;
    const std::optional<int> atCount = misfit(count, kAll);
    std::optional<int> better;
    int fewest = atCount.value_or(2);
    for (int place = 0; place <= filled - Size(items); ++place) {
        if (place == count) continue;
        const int m = *misfit(place, fewest);
        const bool nearer = better && std::abs(place - count) < std::abs(*better - count);
        if (m < fewest || (m == fewest && nearer)) {
            better = place;
            fewest = m;
        }
    }
    if (better) return {MissOf(count, *better)};
    if (atCount || HoldFrom(rest, filled, count, items)) {
        const bool keptFollow = count + Size(items) < filled &&
                                (count + Size(all) == filled || HoldFrom(rest, filled, count, all));
        return {CountMiss::kNone, keptFollow};
    }
    for (int place = 0; place < filled; ++place) {
        if (HoldFrom(rest, filled, place, items)) return {MissOf(count, place)};
    }
    return {count + Size(items) > filled ? CountMiss::kAbove : CountMiss::kBelow};
}

// The release before that: where the items stand by the count and where they would stand were
// the file to end with them.
inline runtime::CountMiss MissOfOneLayout(const std::vector<std::string>& rest, int count,
                                          const Items& items) {
    using runtime::CountMiss;
    if (count > static_cast<int>(rest.size())) return CountMiss::kAbove;
    const int lines = Filled(rest);
    const int spare = lines - count - Size(items);
    if (spare == 0) return CountMiss::kNone;
    const bool byCount = HoldFrom(rest, lines, count, items);
    const bool byEnd = HoldFrom(rest, lines, lines - Size(items), items);
    if (spare > 0) return byCount && !byEnd ? CountMiss::kNone : CountMiss::kBelow;
    return byCount && !byEnd ? CountMiss::kNone : CountMiss::kAbove;
}

inline runtime::CountMiss MissOfTheReleaseBeforeThat(const std::vector<std::string>& rest,
                                                     int count, const Items& items,
                                                     const Items& kept) {
    using runtime::CountMiss;
    CountMiss miss = MissOfOneLayout(rest, count, items);
    if (miss == CountMiss::kNone) return miss;
    Items all = items;
    all.insert(all.end(), kept.begin(), kept.end());
    const CountMiss withKept = MissOfOneLayout(rest, count, all);
    const int aligned = Filled(rest) - Size(all);
    const bool holdsKept = aligned >= 0 && MissOfOneLayout(rest, aligned, all) == CountMiss::kNone;
    return withKept == CountMiss::kNone || holdsKept ? withKept : miss;
}

// Nothing but empty lines from `first` on.
inline bool AtEnd(const std::vector<std::string>& lines, size_t first) {
    return std::all_of(lines.begin() + static_cast<long>(std::min(first, lines.size())),
                       lines.end(), [](const std::string& line) { return line.empty(); });
}

}  // namespace earlier

// `file`: the lines of a design file of this program;
// `layout`: what this program's reader knows of the kind's layout, whose kept blocks the
// releases knew in part: the release before the block of what the results were found with, the
// one before that the block ending with the refusal flags. A refusal names the file a.zav.
inline EarlierReading ReadAsEarlierRelease(EarlierRelease release,
                                           const std::vector<std::string>& file,
                                           const DesignFileLayout& layout) {
    using runtime::CountMiss;
    const auto plain = [](const std::vector<runtime::ItemLine>& lines) {
        earlier::Items items;
        for (const runtime::ItemLine& line : lines) items.push_back({line.numbers});
        return items;
    };
    const earlier::Items items = plain(layout.itemsAfterComments);
    const auto blockOf = [&](KeptBlock block) {
        return plain(layout.keptAfter.at(static_cast<size_t>(block)));
    };
    const earlier::Items kept =
        blockOf(release == EarlierRelease::kBefore ? KeptBlock::kFoundWith : KeptBlock::kFlags);
    constexpr size_t kCountLine = 16;
    const std::string countLine = file.at(kCountLine);
    const int count = static_cast<int>(*runtime::ParseNumber(countLine));
    const std::vector<std::string> rest(file.begin() + kCountLine + 1, file.end());
    bool keptFollow = false;
    CountMiss miss = CountMiss::kNone;
    if (release == EarlierRelease::kBefore) {
        const earlier::Fit fit = earlier::FitOfTheReleaseBefore(rest, count, items, kept);
        miss = fit.miss;
        keptFollow = fit.keptFollow;
    } else {
        miss = earlier::MissOfTheReleaseBeforeThat(rest, count, items, kept);
    }
    EarlierReading reading;
    if (miss != CountMiss::kNone) {
        try {
            runtime::RaiseInvalidCount(
                "a.zav", static_cast<int>(kCountLine) + 1, countLine,
                runtime::FieldRule{1, 32767, 1, {}, true}.Named("comment count"),
                miss == CountMiss::kAbove ? "is more than the comment lines that follow"
                                          : "is less than the comment lines that follow");
        } catch (const runtime::RunTimeError& error) {
            reading.refusal = error.warningText();
        }
        return reading;
    }
    const size_t itemsEnd = kCountLine + 1 + static_cast<size_t>(count) + items.size();
    reading.lines.assign(file.begin(), file.begin() + static_cast<long>(itemsEnd));
    // The kept lines it reads: up to the refusal flags, and then what the results were found
    // with where the release before knew it and any line follows.
    const size_t flags = blockOf(KeptBlock::kFlags).size();
    size_t read = 0;
    if (release == EarlierRelease::kBefore && keptFollow) {
        read = earlier::AtEnd(file, itemsEnd + flags) ? flags : kept.size();
    } else if (release == EarlierRelease::kBeforeThat && !earlier::AtEnd(file, itemsEnd)) {
        read = flags;
    }
    const size_t end = std::min(file.size(), itemsEnd + read);
    reading.lines.insert(reading.lines.end(), file.begin() + static_cast<long>(itemsEnd),
                         file.begin() + static_cast<long>(end));
    return reading;
}

// What a release before reads of the kept items as this program writes them.
inline SavedResults SavedAsRead(const SavedResults& written, EarlierRelease release) {
    SavedResults saved = AsWritten(written);
    // The inputs found at stand in a line after the blocks, which neither release kept.
    saved.foundAt.clear();
    if (release == EarlierRelease::kBefore) {
        saved.foundWithKnown = true;
        return saved;
    }
    return {saved.notSized, saved.zonesDigest, {}, false, {}};
}

// What decides which lines a release before takes for which items: linked or not (the zone
// file's names blank or not), each Peak box, each mode refused, a digest known or not, and
// comments of texts, of numbers or none.
struct FileVariant {
    bool linked = false;
    std::array<bool, 2> peakOnly{};
    std::array<bool, 2> notSized{};
    bool digestKnown = false;
    std::string comments;

    std::string what() const {
        return std::string(linked ? "linked" : "not linked") + ", Peak " +
               (peakOnly[0] ? "1" : "0") + (peakOnly[1] ? "1" : "0") + ", refused " +
               (notSized[0] ? "1" : "0") + (notSized[1] ? "1" : "0") +
               (digestKnown ? ", digest" : ", no digest") + ", comments \"" + comments + "\"";
    }
};

inline std::vector<FileVariant> EveryFileVariant() {
    // The Peak boxes and refusals change no line's kind: a few of their pairs place each.
    struct Flags {
        std::array<bool, 2> peakOnly;
        std::array<bool, 2> notSized;
    };
    const Flags flags[] = {{{false, false}, {false, false}},
                           {{true, false}, {false, true}},
                           {{false, true}, {true, false}},
                           {{true, true}, {false, false}}};
    std::vector<FileVariant> variants;
    for (const bool linked : {false, true}) {
        for (const Flags& f : flags) {
            for (const bool digest : {false, true}) {
                for (const char* comments : {"", "a\r\nb", "1\r\n2\r\n3"}) {
                    variants.push_back({linked, f.peakOnly, f.notSized, digest, comments});
                }
            }
        }
    }
    return variants;
}

// Each of `bases` (named), as this program reads it back, in every variant (its comments, its
// link `link` or none, its refusals and digest, and its Peak boxes through `peakBoxes` where
// the kind has them), written by `write` to `path` and read by each release before: none is
// refused, and the lines the release takes, read by this program's reader `read`, give the file
// as written, its project information, design, link and kept items, but for what
// `forgets(written, release)` clears of what the release did not keep.
template <typename File>
void ExpectEveryVariantReadByTheEarlierReleasesAsWritten(
    const std::filesystem::path& path, const DesignFileLayout& layout,
    const std::vector<std::pair<std::string, File>>& bases, const DesignLink& link,
    const std::function<void(const std::filesystem::path&, const File&)>& write,
    const std::function<File(const std::filesystem::path&)>& read,
    const std::function<void(File&, const std::array<bool, 2>&)>& peakBoxes,
    const std::function<void(File&, EarlierRelease)>& forgets) {
    const std::filesystem::path taken = path.parent_path() / "Taken.zav";
    for (const auto& [name, base] : bases) {
        write(path, base);
        const File settled = read(path);
        for (const FileVariant& variant : EveryFileVariant()) {
            SCOPED_TRACE(name + ", " + variant.what());
            File written = settled;
            written.information.comments = variant.comments;
            written.link = variant.linked ? link : DesignLink{};
            written.saved.notSized = variant.notSized;
            written.saved.zonesDigest = variant.digestKnown ? std::string(40, 'b') : "";
            written.saved.foundWith.peakOnly = {};
            if (peakBoxes) peakBoxes(written, variant.peakOnly);
            write(path, written);
            const std::vector<std::string> lines = Lines(path);
            for (const EarlierRelease release :
                 {EarlierRelease::kBefore, EarlierRelease::kBeforeThat}) {
                SCOPED_TRACE(release == EarlierRelease::kBefore ? "the release before"
                                                                : "the release before that");
                const EarlierReading reading = ReadAsEarlierRelease(release, lines, layout);
                ASSERT_EQ(reading.refusal, "");
                WriteLines(taken, reading.lines);
                const File got = read(taken);
                File expected = written;
                expected.saved = SavedAsRead(written.saved, release);
                if (forgets) forgets(expected, release);
                EXPECT_EQ(got.information, expected.information);
                EXPECT_EQ(got.design, expected.design);
                EXPECT_EQ(got.link, expected.link);
                EXPECT_EQ(got.saved, expected.saved);
            }
        }
    }
}

// The file this program wrote at `path`, read by each release before: not refused, and the
// release takes the very lines this program wrote for every item it keeps, each where it was
// written: all but the mark after what the results were found with, and the release before
// that all but those lines too. The two releases read their items as this program does.
inline void ExpectTheEarlierReleasesTakeTheLinesWritten(const std::filesystem::path& path,
                                                        const DesignFileLayout& layout) {
    const std::vector<std::string> lines = Lines(path);
    // The lines after the mark (the inputs found at, the sizing's method) are a later
    // program's to both releases.
    size_t after = 0;
    while (after < lines.size() && !lines[lines.size() - 1 - after].starts_with(kFoundWithName)) {
        ++after;
    }
    ASSERT_LT(after, lines.size());
    for (const EarlierRelease release : {EarlierRelease::kBefore, EarlierRelease::kBeforeThat}) {
        SCOPED_TRACE(release == EarlierRelease::kBefore ? "the release before"
                                                        : "the release before that");
        const EarlierReading reading = ReadAsEarlierRelease(release, lines, layout);
        ASSERT_EQ(reading.refusal, "");
        const size_t unknown = after + (release == EarlierRelease::kBefore ? 1 : 1 + kFoundWithLines);
        EXPECT_EQ(reading.lines, std::vector<std::string>(lines.begin(), lines.end() - unknown));
    }
}

}  // namespace design_tests
