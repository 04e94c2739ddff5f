// The splash window's design-time logo, which also stands in for every resource picture when
// no resource library is available.
#pragma once

#include <QImage>

QImage BuiltInLogo();
