#include "runtime/CommentCount.h"

#include "runtime/RunTimeError.h"
#include "runtime/Val.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>

namespace runtime {
namespace {

bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t\r") == line.npos; }

// A number as the writers write it, or nothing: a value never set.
bool IsNumberOrEmpty(std::string_view text) {
    if (IsBlank(text)) return true;
    try {
        return ParseNumber(text).has_value();
    } catch (const RunTimeError&) {
        return true;  // beyond the double range, but a number
    }
}

bool Holds(std::string_view line, ItemLine item) {
    if (item.numbers == 0) return item.form == nullptr || item.form(line);
    size_t start = 0;
    for (int number = 1;; ++number) {
        const size_t comma = line.find(',', start);
        if (!IsNumberOrEmpty(line.substr(start, comma - start))) return false;
        if (comma == std::string_view::npos) return number == item.numbers;
        start = comma + 1;
    }
}

// A line of its item's own form, which no other line of the file takes.
bool BearsOut(std::string_view line, ItemLine item) {
    return item.form != nullptr && !IsBlank(line) && item.form(line);
}

template <typename Item>
int Size(const std::vector<Item>& items) {
    return static_cast<int>(items.size());
}

// How well a reading from a place to the last item of a layout fits the lines: twice the lines
// that hold another kind than their items, and one more where lines are left after them; then
// how many of its lines of a form of their own bear it out; then how many lines it leaves, of
// which a count too low leaves the comment lines it took for items besides a later program's.
struct Reading {
    int misfit = 0;
    int borne = 0;
    int left = 0;
    int keptLayout = kItemsAlone;
    int lines = 0;

    bool FitsBetterThan(const Reading& other) const {
        if (misfit != other.misfit) return misfit < other.misfit;
        if (borne != other.borne) return borne > other.borne;
        return left < other.left;
    }
    bool FitsAsWellAs(const Reading& other) const {
        return misfit == other.misfit && borne == other.borne && left == other.left;
    }
};

// The lines after a count against the layouts a file may hold after its comments: the items,
// and after them one of the kept blocks or none. A place is the count of comment lines before
// the first item.
class CommentLayouts {
public:
    CommentLayouts(const std::vector<std::string>& rest, std::span<const ItemLine> items,
                   std::span<const std::vector<ItemLine>> kept)
        : rest_(rest), items_(items.begin(), items.end()) {
        for (const std::vector<ItemLine>& block : kept) {
            layouts_.push_back(items_);
            layouts_.back().insert(layouts_.back().end(), block.begin(), block.end());
        }
        // Blank lines after the last item are no items.
        filled_ = static_cast<int>(rest.size());
        while (filled_ > 0 && IsBlank(rest[filled_ - 1])) --filled_;
    }

    // The reading from `place` that fits the lines best, none where the lines end before the
    // items do. Of readings that fit alike, the one of the longest layout: lines after a
    // block that a longer one reads as its own are no later program's. `orCutShort`: a reading
    // of a block that the lines end within, as far as they go, where it fits better than any
    // whole one: a file cut short in its kept block, not one with lines to spare.
    std::optional<Reading> Best(int place, bool orCutShort = false) const {
        if (place + Size(items_) > filled_) return std::nullopt;
        Reading best = Read(place, items_, kItemsAlone);
        std::optional<Reading> cut;
        for (int layout = 0; layout < Size(layouts_); ++layout) {
            const Reading reading = Read(place, layouts_[layout], layout);
            if (place + Size(layouts_[layout]) > filled_) {
                if (orCutShort && (!cut || reading.FitsBetterThan(*cut))) cut = reading;
            } else if (reading.FitsBetterThan(best) ||
                       (reading.FitsAsWellAs(best) && reading.lines > best.lines)) {
                best = reading;
            }
        }
        return cut && cut->FitsBetterThan(best) ? *cut : best;
    }

    // The kept layout whose mark stands where a reading from `place` puts it, or kItemsAlone.
    int MarkedLayout(int place) const {
        for (int layout = 0; layout < Size(layouts_); ++layout) {
            const std::vector<ItemLine>& lines = layouts_[layout];
            for (int item = Size(items_); item < Size(lines); ++item) {
                const int line = place + item;
                if (lines[item].mark && line < filled_ && BearsOut(rest_[line], lines[item])) {
                    return layout;
                }
            }
        }
        return kItemsAlone;
    }

    // The places at which the items could be read to their last.
    int LastWholePlace() const { return filled_ - Size(items_); }
    int filled() const { return filled_; }

    // The items hold their kinds from `place` as far as the lines go: a file cut short.
    bool HoldsAsFarAsTheLinesGo(int place) const {
        for (int item = 0; item < Size(items_) && place + item < filled_; ++item) {
            if (!Holds(rest_[place + item], items_[item])) return false;
        }
        return true;
    }

    // The first place at which the items could stand as far as the lines go: the one that the
    // most lines bear out.
    std::optional<int> FirstLoosePlace() const {
        for (int place = 0; place < filled_; ++place) {
            if (HoldsAsFarAsTheLinesGo(place)) return place;
        }
        return std::nullopt;
    }

    // Whether a count that fits no place leaves fewer lines than the items take.
    bool TakesItems(int count) const { return count + Size(items_) > filled_; }

private:
    // Where the lines end before the layout does, as far as they go.
    Reading Read(int place, const std::vector<ItemLine>& lines, int layout) const {
        const int left = std::max(filled_ - place - Size(lines), 0);
        Reading reading{left > 0 ? 1 : 0, 0, left, layout, Size(lines)};
        for (int item = 0; item < Size(lines) && place + item < filled_; ++item) {
            const std::string& line = rest_[place + item];
            if (!Holds(line, lines[item])) {
                reading.misfit += 2;
            } else if (BearsOut(line, lines[item])) {
                ++reading.borne;
            }
        }
        return reading;
    }

    const std::vector<std::string>& rest_;
    std::vector<ItemLine> items_;
    std::vector<std::vector<ItemLine>> layouts_;  // the items, each with a kept block after
    int filled_ = 0;
};

CountMiss MissOf(int count, int place) {
    return count > place ? CountMiss::kAbove : CountMiss::kBelow;
}

// The places other than the count, nearest to it first.
std::vector<int> PlacesNearestFirst(int count, int last) {
    std::vector<int> places;
    for (int distance = 1; count - distance >= 0 || count + distance <= last; ++distance) {
        if (count - distance >= 0 && count - distance <= last) places.push_back(count - distance);
        if (count + distance <= last) places.push_back(count + distance);
    }
    return places;
}

}  // namespace

CommentCountFit FitCommentCount(const std::vector<std::string>& rest, int count,
                                std::span<const ItemLine> items,
                                std::span<const std::vector<ItemLine>> kept) {
    if (count > static_cast<int>(rest.size())) return {CountMiss::kAbove};
    const CommentLayouts layouts(rest, items, kept);
    // A mark settles where the items stand, whatever the lines around it hold.
    if (const int marked = layouts.MarkedLayout(count); marked != kItemsAlone) {
        return {CountMiss::kNone, marked};
    }
    const std::vector<int> others = PlacesNearestFirst(count, layouts.filled() - 1);
    for (const int place : others) {
        if (layouts.MarkedLayout(place) != kItemsAlone) return {MissOf(count, place)};
    }
    // Another place whose reading fits the lines as well as the count's or better: the best,
    // the nearest to the count among those. A line or two of a whole file may hold a value no
    // item can be made of, which the reading names where it stands; a count off reads many
    // lines as items of another kind, or leaves lines after the items. Where the count gives no
    // reading to the last item (a file cut short), only a place whose every line is of its kind
    // counts.
    const std::optional<Reading> atCount = layouts.Best(count, true);
    constexpr Reading kCutShort{2, std::numeric_limits<int>::max(), 0};
    std::optional<int> rival;
    std::optional<Reading> rivalReading;
    for (const int place : others) {
        if (place > layouts.LastWholePlace()) continue;
        const Reading reading = *layouts.Best(place);
        if (!rivalReading || reading.FitsBetterThan(*rivalReading)) {
            rival = place;
            rivalReading = reading;
        }
    }
    if (rival) {
        const bool beatsCount = atCount ? !atCount->FitsBetterThan(*rivalReading)
                                        : rivalReading->FitsBetterThan(kCutShort);
        if (beatsCount) return {MissOf(count, *rival)};
    }
    if (atCount) return {CountMiss::kNone, atCount->keptLayout};
    if (layouts.HoldsAsFarAsTheLinesGo(count)) return {CountMiss::kNone};
    if (const std::optional<int> first = layouts.FirstLoosePlace()) return {MissOf(count, *first)};
    return {layouts.TakesItems(count) ? CountMiss::kAbove : CountMiss::kBelow};
}

CountMiss CommentCountMiss(const std::vector<std::string>& rest, int count,
                           std::span<const ItemLine> items) {
    return FitCommentCount(rest, count, items).miss;
}

}  // namespace runtime
