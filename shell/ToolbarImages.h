// The main toolbar's image list: our own simple drawings, by image number 1-15.
#pragma once

#include <QIcon>

// An empty icon for a number without a drawing.
QIcon imlMainToolbar(int image);
