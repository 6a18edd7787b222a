#pragma once

#include <QByteArray>
#include <QImage>

// The program's icon: the basketball of the dialog emblem with its shadow, drawn at size x
// size pixels on a transparent ground.
QImage drawAppIcon(int size);
// The same drawing as an SVG document of kScalableIconSize units square.
QByteArray drawScalableAppIcon();

inline constexpr int kScalableIconSize = 256;

// The sizes the desktop is given.
constexpr int kAppIconSizes[] = {48, 128, 256};
