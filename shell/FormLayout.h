// The program's binding of the form builder: captions from the resource library and the
// window font rule.
#pragma once

#include <span>

#include "platform/FormBuilder.h"

class QWidget;

void LayOutForm(QWidget& form, std::span<const platform::ControlSpec> controls);
