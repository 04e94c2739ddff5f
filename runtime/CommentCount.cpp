#include "runtime/CommentCount.h"

#include "runtime/RunTimeError.h"
#include "runtime/Val.h"

#include <algorithm>
#include <cstdlib>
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

// The lines after a count against the two layouts a file may hold after its comments: the
// items alone, and the items followed by the kept ones. A place is the count of comment lines
// before the first item.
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

    // The places at which a whole file of either layout ends with the lines.
    std::vector<int> WholePlaces() const {
        std::vector<int> places;
        if (HoldFrom(filled_ - Size(items_), items_)) places.push_back(filled_ - Size(items_));
        if (hasKept_ && HoldFrom(filled_ - Size(all_), all_)) {
            places.push_back(filled_ - Size(all_));
        }
        return places;
    }

    // The items stand from `place` as far as the lines go: a file cut short, or one with lines
    // after its items, those of a later program's kept items or lines no reader reads.
    bool HoldsAsFarAsTheLinesGo(int place) const {
        return HoldFrom(place, all_) ||
               (place + Size(items_) < filled_ && HoldFrom(place, items_));
    }

    // The kept items, whole or as far as a file cut short holds them, follow the items.
    bool KeptFollow(int place) const {
        return hasKept_ && place + Size(items_) < filled_ && HoldFrom(place, all_);
    }

    // The first place at which the items could stand as far as the lines go: the one that the
    // most lines bear out.
    std::optional<int> FirstLoosePlace() const {
        for (int place = 0; place < filled_; ++place) {
            if (HoldsAsFarAsTheLinesGo(place)) return place;
        }
        return std::nullopt;
    }

    // Whether a count that fits no place leaves fewer lines than the items alone take.
    bool TakesItems(int count) const { return count + Size(items_) > filled_; }

private:
    bool HoldFrom(int first, const std::vector<ItemLine>& items) const {
        if (first < 0) return false;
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

CountMiss MissOf(int count, int place) { return count > place ? CountMiss::kAbove : CountMiss::kBelow; }

}  // namespace

CommentCountFit FitCommentCount(const std::vector<std::string>& rest, int count,
                                std::span<const ItemLine> items, std::span<const ItemLine> kept) {
    if (count > static_cast<int>(rest.size())) return {CountMiss::kAbove};
    const CommentLayouts layouts(rest, items, kept);
    const std::vector<int> whole = layouts.WholePlaces();
    // A whole file at the count is read as it stands, even where the lines would also make a
    // whole file of the other layout at another count: the count is then all that tells them
    // apart.
    if (std::find(whole.begin(), whole.end(), count) != whole.end()) {
        return {CountMiss::kNone, layouts.KeptFollow(count)};
    }
    // A whole file of another count: the count is off, against the place nearest to it.
    if (!whole.empty()) {
        const int nearest = *std::min_element(whole.begin(), whole.end(), [count](int a, int b) {
            return std::abs(a - count) < std::abs(b - count);
        });
        return {MissOf(count, nearest)};
    }
    if (layouts.HoldsAsFarAsTheLinesGo(count)) return {CountMiss::kNone, layouts.KeptFollow(count)};
    if (const std::optional<int> first = layouts.FirstLoosePlace()) return {MissOf(count, *first)};
    return {layouts.TakesItems(count) ? CountMiss::kAbove : CountMiss::kBelow};
}

CountMiss CommentCountMiss(const std::vector<std::string>& rest, int count,
                           std::span<const ItemLine> items) {
    return FitCommentCount(rest, count, items).miss;
}

}  // namespace runtime
