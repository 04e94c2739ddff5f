// Texts that a loads procedure puts into the controls of a loads panel, addressed by the
// controls' names ("LOGainsText(3)" for element 3 of a control array), so that one procedure
// serves both loads windows and the window only has to write them.
#pragma once

#include <string>
#include <vector>

namespace modLoads {

enum class TextKind {
    kText,     // a text box's text, or a label's, frame's or button's caption
    kToolTip,  // a button's tool tip
};

struct ControlText {
    std::string control;
    std::string text;
    TextKind kind = TextKind::kText;

    bool operator==(const ControlText&) const = default;
};

using PanelTexts = std::vector<ControlText>;

// "name(index)", the name of an element of a control array.
std::string Element(const std::string& name, int index);

}  // namespace modLoads
