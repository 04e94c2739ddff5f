// The splash and About windows' own pictures, drawn at first use.
#pragma once

#include <QImage>
#include <QSize>

// The product picture: a house over a ground loop, at any size.
QImage ProductPicture(QSize size);

// The badge the splash shows with the Japanese library.
QImage JapaneseLibraryPicture(QSize size);
