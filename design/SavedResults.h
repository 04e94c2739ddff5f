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
