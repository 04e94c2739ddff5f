// The controls of a loads window as the loads procedures reach them: by their names, on the
// window's widget. A control the window lacks raises run-time error 438, as a call by name to a
// missing member did, so one procedure serves both loads windows.
#pragma once

#include <QString>
#include <string>

#include "heatpumps/CatalogueFaultsTold.h"
#include "heatpumps/CatalogueMessage.h"
#include "loads/PanelTexts.h"

class LoadsWindow;
class QListWidget;
class QWidget;

namespace modLoads {

// The window's widget; 438 for a loads window that is not a widget.
QWidget& FormOf(LoadsWindow& window);

// The control named `name`; 438 when there is none.
QWidget& ControlNamed(const QWidget& form, const std::string& name);
QListWidget& ZoneListBox(const QWidget& form);  // LOZoneList

// A text box's text, or the caption of a label, button, check box or frame.
QString CurrentText(const QWidget& control);
void SetControlText(QWidget& control, const QString& text);
// Writes each text to its control, in order.
void WritePanelTexts(const QWidget& form, const PanelTexts& texts);

void SetEnabled(const QWidget& form, const char* name, bool enabled);
void SetVisible(const QWidget& form, const char* name, bool visible);
bool IsEnabled(const QWidget& form, const char* name);

// Resource text `id`, as the text lookup gives it.
std::string ResourceText(int id);

// Shows a message of the loads or catalogue procedures with OK, titled by its title text or
// the program's title.
void ShowMessage(const heatpumps::CatalogueMessage& message, QWidget* parent);
// The same for the fault of a catalogue file, unless `told` holds it told already.
void ShowCatalogueFault(const heatpumps::CatalogueMessage& message,
                        heatpumps::CatalogueFaultsTold& told, QWidget* parent);

}  // namespace modLoads
