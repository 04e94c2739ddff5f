// The blocks that the finance defaults file and the finance project file both hold, read and
// written by one template each: a File that writes takes const values, one that reads fills
// them. A block's lines are the same in both files.
#pragma once

#include <string>

#include "runtime/TextFile.h"
#include "runtime/Val.h"

namespace finance {

// One line a value (the plain line keeps the file's line structure: a line break in a text
// becomes a blank).
class LineWriter {
public:
    explicit LineWriter(runtime::TextFileWriter& file) : file_(file) {}

    void Text(const std::string& value) { file_.WriteLine(value); }
    void Number(double value) { file_.WriteLine(runtime::ListItemText(value)); }
    void Integer(int16_t value) { file_.WriteLine(std::to_string(value)); }
    void Flag(bool value) { file_.WriteLine(value ? "True" : "False"); }
    // A count or index written as a number; `last` matters to the reader only.
    void Count(int16_t value, int) { Integer(value); }
    void Index(int16_t value, int) { Integer(value); }

private:
    runtime::TextFileWriter& file_;
};

// One utility: name, inflation rate, day and night cost of each of the two periods.
template <typename File, typename Source>
void UtilityBlock(File& file, Source& source) {
    file.Text(source.name);
    file.Number(source.inflationRate);
    file.Number(source.cost[0]);
    file.Number(source.nightCost[0]);
    file.Number(source.cost[1]);
    file.Number(source.nightCost[1]);
}

// One system of the cost catalogue: its name, then for each fuel type its name and costs.
template <typename File, typename Entry>
void CatalogueBlock(File& file, Entry& entry, int fuelTypes) {
    file.Text(entry.name);
    for (int f = 0; f < fuelTypes; ++f) {
        file.Text(entry.fuelType[f]);
        file.Number(entry.installationCost[f]);
        file.Number(entry.maintenanceCost[f]);
        file.Number(entry.salvageValue[f]);
    }
}

}  // namespace finance
