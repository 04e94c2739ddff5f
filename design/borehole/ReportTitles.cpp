#include "design/borehole/ReportTitles.h"

#include <utility>

#include "shell/modResource.h"

namespace borehole {
namespace {

std::string Text(int32_t id) { return modResource::ResourceQText(id).toStdString(); }

}  // namespace

std::string ReportTitlesLine(int32_t firstTitle, bool splitPower) {
    // Each title and the blanks that place the next, appended into the one line.
    const std::pair<int32_t, int> titles[] = {{firstTitle, 12}, {9074, 11}, {9075, 5},
                                              {9076, 8},        {9077, 7},  {9078, 2},
                                              {9079, 3},        {9080, 2},  {9081, 0}};
    std::string line;
    for (const auto& [id, gap] : titles) {
        line.append(Text(id));
        if (id == 9075 && splitPower) line.append("  Power - Heating    Power - Cooling");
        line.append(static_cast<std::size_t>(gap), ' ');
    }
    return line;
}

}  // namespace borehole
