/*
 * Looks up series in a small pump catalogue by joined name, by edition address and by default. A
 * position pairs a manufacturer index with a series index, both from 0, and a lookup that finds
 * nothing gives an empty result. The default goes from the edition's own series to that
 * manufacturer's first and then to the catalogue's first. Tests that need a different catalogue
 * alter their own copy.
 */
#include "loads/LoadsSeriesChoice.h"

#include <gtest/gtest.h>

namespace {

using modLoads::SeriesPosition;

// Manufacturers A (series S1, S2), an empty one, and B (T1) after it.
heatpumps::LoadsPumpIndex Catalogue() {
    heatpumps::LoadsPumpIndex index;
    // Appends one manufacturer. Its place in the list is the first half of a SeriesPosition, so
    // the order of the calls below puts A at 0, Empty at 1 and B at 2.
    const auto add = [&index](const char* name, std::vector<const char*> series) {
        heatpumps::PumpList entry;
        entry.mfgInfo.mfgName = name;
        entry.seriesCount = static_cast<int16_t>(series.size());
        for (std::size_t s = 0; s < series.size(); ++s) {
            entry.seriesInfo(static_cast<int>(s)).seriesName = series[s];
            entry.seriesInfo(static_cast<int>(s)).FileName = std::string(name) + series[s];
        }
        index.zavPumpNames.push_back(entry);
    };
    add("A", {"S1", "S2"});
    add("Empty", {});
    add("B", {"T1"});
    index.zavPumpNames.emplace_back();  // the index's spare top slot
    // The count leaves out the spare slot: three manufacturers in a list of four.
    index.zavMfgCount = 3;
    index.zavTotalSeriesCount = 3;
    return index;
}

// B's entry names a series the catalogue lacks and C's a manufacturer it lacks, so that both
// fallbacks are reached; A's entry matches in full.
constexpr modLoads::EditionEntry kEditions[] = {
    {"www.b.example", "B", "T9"},
    {"www.a.example", "A", "S2"},
    {"www.c.example", "C", "U1"},
};

TEST(SeriesChoiceTest, KeysJoinTheNamesWithoutASeparator) {
    const auto catalogue = Catalogue();
    EXPECT_EQ(modLoads::SeriesKey(catalogue, {0, 1}), "AS2");
    EXPECT_EQ(modLoads::FirstSeries(catalogue), (SeriesPosition{0, 0}));
    EXPECT_EQ(modLoads::FirstSeriesWithKey(catalogue, "BT1"), (SeriesPosition{2, 0}));
    EXPECT_FALSE(modLoads::FirstSeriesWithKey(catalogue, "A S1"));
    EXPECT_FALSE(modLoads::FirstSeriesWithKey(catalogue, "as1"));
}

TEST(SeriesChoiceTest, TheLastMatchIsTheOneShown) {
    auto catalogue = Catalogue();
    // A second manufacturer "A" with a series "S1" gives the same key.
    catalogue.zavPumpNames[1].mfgInfo.mfgName = "A";
    catalogue.zavPumpNames[1].seriesCount = 1;
    catalogue.zavPumpNames[1].seriesInfo(0).seriesName = "S1";
    EXPECT_EQ(modLoads::FirstSeriesWithKey(catalogue, "AS1"), (SeriesPosition{0, 0}));
    EXPECT_EQ(modLoads::LastSeriesWithKey(catalogue, "AS1"), (SeriesPosition{1, 0}));
}

TEST(SeriesChoiceTest, AnEditionStartsWithItsSeriesOrItsManufacturersFirst) {
    const auto catalogue = Catalogue();
    const std::span<const modLoads::EditionEntry> editions(kEditions);
    EXPECT_EQ(modLoads::EditionSeries(catalogue, "www.a.example", editions),
              (SeriesPosition{0, 1}));
    // B lacks T9: its first series.
    EXPECT_EQ(modLoads::EditionSeries(catalogue, "www.b.example", editions),
              (SeriesPosition{2, 0}));
    // No such manufacturer, or no such address: the catalogue's first series.
    EXPECT_FALSE(modLoads::EditionSeries(catalogue, "www.c.example", editions));
    EXPECT_EQ(modLoads::DefaultSeries(catalogue, "www.c.example", editions),
              (SeriesPosition{0, 0}));
    EXPECT_EQ(modLoads::DefaultSeries(catalogue, "www.korvane.example", editions),
              (SeriesPosition{0, 0}));
}

TEST(SeriesChoiceTest, ACatalogueWithoutSeriesGivesNone) {
    heatpumps::LoadsPumpIndex empty;
    // A lone spare slot, with no manufacturer added, must not be taken for one that has a series.
    empty.zavPumpNames.emplace_back();
    EXPECT_FALSE(modLoads::FirstSeries(empty));
    EXPECT_FALSE(modLoads::DefaultSeries(empty, "www.a.example", kEditions));

    auto catalogue = Catalogue();
    // Only the count is cleared and the names S1 and S2 stay in place, so the search has to go by
    // seriesCount. It then passes Empty as well and ends at B.
    catalogue.zavPumpNames[0].seriesCount = 0;
    // The first manufacturer that has a series.
    EXPECT_EQ(modLoads::FirstSeries(catalogue), (SeriesPosition{2, 0}));
}

}  // namespace
