// The models of the example catalogue, for tests and benchmarks that draw designs from it.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "heatpumps/ModPumpsIO.h"

namespace heatpumps_test {

// The water-to-air and water-to-water models of the example catalogue in the program folder's
// "pumps".
inline std::vector<heatpumps::pump> ExampleModels() {
    std::vector<heatpumps::pump> models;
    for (const char* file : {"NorthfieldNW", "NorthfieldNH", "AldergroveAG"}) {
        heatpumps::LoadsPumpRows rows;
        if (heatpumps::ModPumpsIO::ReadPumpSeriesFile(file, 0, rows)) {
            throw std::runtime_error(std::string("the example catalogue cannot read ") + file);
        }
        for (int k = 0; k < rows.Size(0); ++k) models.push_back(rows.PumpList(0, k));
    }
    return models;
}

}  // namespace heatpumps_test
