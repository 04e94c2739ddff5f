// The splash window's design-time logo, which also stands in for every resource picture when
// no resource library is available.
#pragma once

#include <QIcon>
#include <QImage>

QImage BuiltInLogo();

// The program's icon in its main and child windows' title bars: the logo's badge, square.
QIcon ProgramIcon();
