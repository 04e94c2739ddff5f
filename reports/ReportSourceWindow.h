// The window a report is filled from, as the fills see it: its controls by name (an indexed
// control as name and index), each read as the user sees it.
//
// The fills copy what the window shows rather than recompute it, so a report repeats the
// window's figures, formats and unit texts. A control the window lacks raises run-time error
// 438 (member not found).
#pragma once

#include <QImage>
#include <string>
#include <string_view>

namespace reports {

class ReportSourceWindow {
public:
    virtual ~ReportSourceWindow() = default;
    // The caption of a label, the text of a text box or the shown text of a combo box; `index`
    // -1 for a control that is not indexed.
    virtual std::string Text(std::string_view name, int index = -1) const = 0;
    // The control's own visibility, whether or not its page is the one shown.
    virtual bool Visible(std::string_view name, int index = -1) const = 0;
    // The picture a picture control holds; a null image when it holds none.
    virtual QImage Picture(std::string_view name, int index = -1) const = 0;
};

}  // namespace reports
