// How the surface-water window's pages read what a user typed and show temperatures.
#pragma once

#include <QString>

#include "app/modResource.h"
#include "runtime/RunTimeError.h"
#include "runtime/Val.h"

namespace surfacewater_entries {

inline QString Text(int32_t id) { return modResource::ResourceQText(id); }

// The whole text as a number; anything else is a type mismatch (13).
inline double Strict(const QString& text) {
    const auto value = runtime::ParseNumber(text.toStdString());
    if (!value) runtime::Raise(runtime::kTypeMismatch);
    return *value;
}

// The leading number of the text, 0 for none.
inline double Lenient(const QString& text) { return runtime::Val(text.toStdString()); }

inline double Celsius(double fahrenheit) { return (fahrenheit - 32) * 5 / 9; }
inline double Fahrenheit(double celsius) { return celsius * 9 / 5 + 32; }

}  // namespace surfacewater_entries
