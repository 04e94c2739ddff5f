/*
 * Hands the form builder two callbacks, through which it gets caption texts by id and applies the
 * window font.
 */
#include "shell/FormLayout.h"

#include "shell/WindowFont.h"
#include "shell/modResource.h"

void LayOutForm(QWidget& form, std::span<const platform::ControlSpec> controls) {
    platform::BuildForm(form, controls,
                        {[](int32_t id) { return modResource::ResourceQText(id); },
                         [](QWidget* window) { ApplyWindowFont(window); }});
}
