#include "app/FormLayout.h"

#include "app/WindowFont.h"
#include "app/modResource.h"

void LayOutForm(QWidget& form, std::span<const platform::ControlSpec> controls) {
    platform::BuildForm(form, controls,
                        {[](int32_t id) { return modResource::ResourceQText(id); },
                         [](QWidget* window) { ApplyWindowFont(window); }});
}
