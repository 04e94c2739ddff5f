// What a design file keeps of how its results stood when it was saved, beside the results
// themselves: the modes a Calculate refused, which show no length (and in fixed-length mode no
// inlet), a digest of the zones the results were found for, by which an opened design that
// a Calculate no longer gives its results can tell whether its zones changed, and what else the
// results were found with that the file does not keep among the design's inputs. Plain data.
#pragma once

#include <array>
#include <string>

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
// known would leave a blank last line, which a reader takes for none. What the results were
// found with follows, where the readers of before stop: a file without it reads as before.
template <typename Io, typename Saved>
void SavedResultsItems(Io& io, Saved& saved) {
    io.text(saved.zonesDigest);
    io.flag(saved.notSized[0], saved.notSized[1]);
    auto& found = saved.foundWith;
    if constexpr (requires { io.file.AtEnd(); }) {
        if (io.file.AtEnd()) return;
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
}
