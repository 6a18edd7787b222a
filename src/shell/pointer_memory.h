#pragma once

#include <QPoint>

// Where the shot-location prompt last left the pointer, in the main window's coordinates;
// the main window starts it at the centre of its first placement.
QPoint& rememberedPointerPosition();
