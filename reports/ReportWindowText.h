// What a report reads of a window: the text a control shows, found by its name as a user finds
// it by its label.
//
// A label gives its caption, a text box or combo box its text, a button or frame its caption,
// a date picker its date as the locale's short date. A window without a control of that name
// raises run-time error 438, as reading a member the window lacks does, and the report ends.
#pragma once

#include <QString>
#include <string>

class QWidget;

namespace modProjectReports {

std::string ControlText(const QWidget& window, const QString& name);
// The element `index` of a control array: the control named "name(index)".
std::string ControlText(const QWidget& window, const char* name, int index);
std::string ControlText(const QWidget& window, const char* name);
// A check box or option button is ticked.
bool IsTicked(const QWidget& window, const QString& name);
// A control has not been disabled itself (whatever its frame or page).
bool IsEnabled(const QWidget& window, const QString& name);

}  // namespace modProjectReports
