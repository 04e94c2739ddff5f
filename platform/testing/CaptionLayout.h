// What a user reads wrong in a window's layout, as findings ("control: what is wrong"): a
// caption wider or taller than its box, a caption drawn over another caption or an input box,
// a frame cut off by what holds it, a button without a caption. With the frame checks also: a
// control drawn over a frame's title or over a frame's edge, and the same section title shown
// twice at once. Only what is visible counts.
#pragma once

#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace platform::testing {

struct CaptionChecks {
    bool frames = false;  // frame titles, frame edges and repeated section titles too
};

// The findings on what `window` shows now, each prefixed with the window's name.
std::vector<QString> CaptionFindings(const QWidget& window, CaptionChecks checks = {});

// What `findingsNow` finds on every enabled page of every visible tab strip of `window`, shown
// in turn as a user leafs through them; each finding once. The pages shown are left as they were.
std::vector<QString> FindingsOnEveryPage(QWidget& window,
                                         const std::function<std::vector<QString>()>& findingsNow);

// The caption findings on every page, as FindingsOnEveryPage shows them.
std::vector<QString> CaptionFindingsOnEveryPage(QWidget& window, CaptionChecks checks = {});

}  // namespace platform::testing
