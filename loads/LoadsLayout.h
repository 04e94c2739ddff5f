// What the two loads windows' control tables and their decoration share: a table that keeps
// the names it builds, the zone file buttons' pictures, the link lights, the design conditions
// row, the editable catalogue lists and the frames that cover what shares their place.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <deque>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/FormBuilder.h"

class QGroupBox;
class QLabel;
class QWidget;

namespace loads_layout {

// Rows of a form table; the names live as long as the table.
class LayoutTable {
public:
    void add(std::string name, platform::ControlKind kind, double left, double top, double width,
             double height, const char* container = nullptr, unsigned flags = 0,
             int32_t captionId = 0, const char* designCaption = nullptr);
    // Element `index` of the control array `name`.
    void add(const char* name, int index, platform::ControlKind kind, double left, double top,
             double width, double height, const char* container = nullptr, unsigned flags = 0,
             int32_t captionId = 0, const char* designCaption = nullptr);
    std::span<const platform::ControlSpec> rows() const { return rows_; }

private:
    std::deque<std::string> names_;
    std::vector<platform::ControlSpec> rows_;
};

// The window's text at the size its places are measured for.
void UseDesignFont(QWidget& form);

// The design entering water temperatures and loop flow in one row at `top` of `container`.
void AddDesignConditions(LayoutTable& table, double top, const char* container,
                         double unitsWidth);

inline constexpr int kLinkLights = 8;

// The zone file buttons' pictures, then the window's own buttons' `pictures`.
void SetCommandPictures(const QWidget& form,
                        std::initializer_list<std::pair<const char*, QIcon>> pictures);
// imgLinkLight(0) to (7), `size` pixels across: dark places, then lit ones.
void ShowLinkLights(const QWidget& form, int size);
// Lists whose box can show a text that is not one of their entries.
void MakeListsEditable(const QWidget& form, std::initializer_list<const char*> names);
// Frames that share a place cover what lies under them.
void CoverSharedPlaces(const QWidget& form, std::initializer_list<const char*> frames);
// Calls `shown` when `widget` is shown and `hidden` when it is hidden, by the code that shows
// or hides it.
void WatchVisibility(QWidget& widget, std::function<void()> shown, std::function<void()> hidden);
// Frames that stand in for dialogs, each with the button that opens it: a frame that closes
// holding the focus gives it back to its button. Set up before the frames cover anything
// (HideWhileShown), so that the button is back when the focus returns.
void ReturnFocusToOpeners(const QWidget& form,
                          std::initializer_list<std::pair<const char*, const char*>> frames);
// While `cover` is shown, the controls it lies over (of `covered`, by name) are hidden, so that
// only what the user sees counts as shown; they come back when it hides.
void HideWhileShown(QWidget& cover, std::initializer_list<const char*> covered);
// Where a label repeats `frame`'s title, the frame leaves its title to the label; where their
// texts differ (the residential captions) the frame shows its own again.
void ShowTitleOnce(QGroupBox& frame, const QLabel& label);
}  // namespace loads_layout
