// What a design file keeps of how its results stood when it was saved, beside the results
// themselves: the modes a Calculate refused, which show no length (and in fixed-length mode no
// inlet), and a digest of the zones the results were found for, by which an opened design that
// a Calculate no longer gives its results can tell whether its zones changed. Plain data.
#pragma once

#include <array>
#include <string>

struct SavedResults {
    std::array<bool, 2> notSized{};  // cooling, heating
    std::string zonesDigest;         // empty where not known: a file written before it was kept

    bool operator==(const SavedResults&) const = default;
};

// The results as a writer puts them in a file. A digest never known is written as a word: a
// blank line there would read as the end of a file written before the items were kept, and a
// file cut short after it as a whole one. Read back, the word matches no zones.
inline SavedResults AsWritten(SavedResults saved) {
    if (saved.zonesDigest.empty()) saved.zonesDigest = "none";
    return saved;
}

// Their items in a design file: after the last item of the layout, where older readers stop,
// and after what the kind itself keeps there. A reader takes them where the file holds more
// than the layout's items; without them it has none. The flags come last: a digest never
// known would leave a blank last line, which a reader takes for none.
template <typename Io, typename Saved>
void SavedResultsItems(Io& io, Saved& saved) {
    io.text(saved.zonesDigest);
    io.flag(saved.notSized[0], saved.notSized[1]);
}
