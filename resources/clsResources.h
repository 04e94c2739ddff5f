// The interface of the resource library: every user-visible text, and a few pictures, by id.
//
// The library (libZAV6Lib409.so for locale 0x409) is loaded at run time by ProgID
// "ZAV6Lib409.clsResources" and creates the object through its exported
// `CreateObject("clsResources")`. The class is stateless. Both methods throw
// runtime::RunTimeError 326 (resource not found) for an id the library does not hold.
#pragma once

#include <QImage>
#include <cstdint>
#include <string>

#include "platform/ComObject.h"

class clsResources : public platform::ComObject {
public:
    // The text stored under the id, UTF-8, exactly as stored (nothing trimmed).
    virtual std::string GetResourceString(int32_t ResourceIndex) = 0;
    // The picture stored under the id, 24 bits per pixel (QImage::Format_RGB888).
    virtual QImage GetResourcePicture(int32_t ResourceIndex) = 0;
};
