#include "runtime/CommentCount.h"

#include "runtime/RunTimeError.h"
#include "runtime/Val.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string_view>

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
    if (item.numbers == 0) return true;
    size_t start = 0;
    for (int number = 1;; ++number) {
        const size_t comma = line.find(',', start);
        if (!IsNumberOrEmpty(line.substr(start, comma - start))) return false;
        if (comma == std::string_view::npos) return number == item.numbers;
        start = comma + 1;
    }
}

int Size(const std::vector<ItemLine>& items) { return static_cast<int>(items.size()); }

// The lines after a count against the layouts a file may hold after its comments: the items,
// and after them the kept ones or none. A place is the count of comment lines before the first
// item.
class CommentLayouts {
public:
    CommentLayouts(const std::vector<std::string>& rest, std::span<const ItemLine> items,
                   std::span<const ItemLine> kept)
        : rest_(rest), items_(items.begin(), items.end()), all_(items_), hasKept_(!kept.empty()) {
        all_.insert(all_.end(), kept.begin(), kept.end());
        // Blank lines after the last item are no items.
        filled_ = static_cast<int>(rest.size());
        while (filled_ > 0 && IsBlank(rest[filled_ - 1])) --filled_;
    }

    // How badly a reading from `place` to the last item fits the lines, none where the lines
    // end before the items do: twice the lines that hold another kind than their items, and one
    // more where lines are left after them. The kept items are read where the lines leave room
    // for them. A whole file of either layout, every line of its kind, fits at 0; lines left
    // after the items (a later program's kept items, or lines no reader reads) fit less well.
    // Counted no further than where the misfit passes `limit`.
    std::optional<int> Misfit(int place, int limit) const {
        if (place + Size(items_) > filled_) return std::nullopt;
        const std::vector<ItemLine>& read =
            hasKept_ && place + Size(all_) <= filled_ ? all_ : items_;
        const int left = filled_ - place - Size(read) > 0 ? 1 : 0;
        int misfit = left;
        for (int item = 0; item < Size(read) && misfit <= limit; ++item) {
            if (!Holds(rest_[place + item], read[item])) misfit += 2;
        }
        return misfit;
    }

    // The places at which the items could be read to their last.
    int LastWholePlace() const { return filled_ - Size(items_); }

    // The items hold their kinds from `place` as far as the lines go: a file cut short.
    bool HoldsAsFarAsTheLinesGo(int place) const { return HoldFrom(place, items_); }

    // The kept items follow the items: as many lines as they take, or lines that hold them as
    // far as they go (a file cut short in them, or one with a later program's items after them).
    bool KeptFollow(int place) const {
        if (!hasKept_ || place + Size(items_) >= filled_) return false;
        return place + Size(all_) == filled_ || HoldFrom(place, all_);
    }

    // The first place at which the items could stand as far as the lines go: the one that the
    // most lines bear out.
    std::optional<int> FirstLoosePlace() const {
        for (int place = 0; place < filled_; ++place) {
            if (HoldFrom(place, items_)) return place;
        }
        return std::nullopt;
    }

    // Whether a count that fits no place leaves fewer lines than the items take.
    bool TakesItems(int count) const { return count + Size(items_) > filled_; }

private:
    bool HoldFrom(int first, const std::vector<ItemLine>& items) const {
        for (int item = 0; item < Size(items) && first + item < filled_; ++item) {
            if (!Holds(rest_[first + item], items[item])) return false;
        }
        return true;
    }

    const std::vector<std::string>& rest_;
    std::vector<ItemLine> items_;
    std::vector<ItemLine> all_;
    bool hasKept_;
    int filled_ = 0;
};

CountMiss MissOf(int count, int place) {
    return count > place ? CountMiss::kAbove : CountMiss::kBelow;
}

}  // namespace

CommentCountFit FitCommentCount(const std::vector<std::string>& rest, int count,
                                std::span<const ItemLine> items, std::span<const ItemLine> kept) {
    if (count > static_cast<int>(rest.size())) return {CountMiss::kAbove};
    const CommentLayouts layouts(rest, items, kept);
    constexpr int kAll = std::numeric_limits<int>::max() - 2;
    const std::optional<int> atCount = layouts.Misfit(count, kAll);
    // Another place whose reading fits the lines better than the count's: the best, the
    // nearest to the count among those. A line or two of a whole file may hold a value no item
    // can be made of, which the reading names where it stands; a count off reads many lines as
    // items of another kind, or leaves lines after the items. Where the count gives no reading to
    // the last item (a file cut short), only a place whose every line is of its kind counts.
    std::optional<int> better;
    int fewest = atCount.value_or(2);
    for (int place = 0; place <= layouts.LastWholePlace(); ++place) {
        if (place == count) continue;
        const int misfit = *layouts.Misfit(place, fewest);
        const bool nearer = better && std::abs(place - count) < std::abs(*better - count);
        if (misfit < fewest || (misfit == fewest && nearer)) {
            better = place;
            fewest = misfit;
        }
    }
    if (better) return {MissOf(count, *better)};
    if (atCount || layouts.HoldsAsFarAsTheLinesGo(count)) {
        return {CountMiss::kNone, layouts.KeptFollow(count)};
    }
    if (const std::optional<int> first = layouts.FirstLoosePlace()) return {MissOf(count, *first)};
    return {layouts.TakesItems(count) ? CountMiss::kAbove : CountMiss::kBelow};
}

CountMiss CommentCountMiss(const std::vector<std::string>& rest, int count,
                           std::span<const ItemLine> items) {
    return FitCommentCount(rest, count, items).miss;
}

}  // namespace runtime
