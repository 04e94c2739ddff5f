/*
 * Builds control-array names: "LOGainsText" and 3 give "LOGainsText(3)".
 */
#include "loads/PanelTexts.h"

namespace modLoads {

std::string Element(const std::string& name, int index) {
    return name + "(" + std::to_string(index) + ")";
}

}  // namespace modLoads
