#pragma once

#include <QImage>

// The default wallpaper: a 160 x 120 tile of parquet with basketballs lying on it, drawn
// so that tiles laid side by side join without a seam.
QImage drawWallpaper();
