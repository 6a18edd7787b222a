#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

#include "core/records/window_settings.h"
#include "desktop/pictures/image_set.h"

class QPainter;
class QWidget;

// A DIB is a QImage; indexed pictures stay Format_Indexed8 so their colour table can be
// faded in place.

// The Qt resource name of a built-in picture.
QString bitmapResourcePath(int id);
// Reads a .bmp file without a word to the user; only a regular file is opened, never a FIFO
// or a device that could keep the program waiting.
bool readDibFile(const QString& fileName, QImage& dib);
// Loads a .bmp file; on failure shows "Cannot open bitmap file, %s" over the owner (over the
// active window when none is given) and returns false.
bool LoadDibFile(const QString& fileName, QImage& dib, QWidget* owner = nullptr);
// Loads a built-in picture by id; on failure shows "Cannot access bitmap resource".
bool LoadDibResource(int id, QImage& dib);
// Lightens the colour table by fade percent, taken as 0 below 0 and 100 above 100; a
// true-colour picture is unchanged.
void FadeColorTable(QImage& dib, int fadePercent);
// The same for a picture standing faintly behind light text on dark paper: its colours move
// toward the paper by fade percent, and its background (the top-left pixel's colour) becomes
// the paper, so no light box stands behind the text.
void FadeColorTableToDark(QImage& dib, int fadePercent, const QColor& paper);
// Draws the image set's device bitmap into the client rectangle: fitted, centred, or tiled
// for any other mode.
void DrawWallpaper(QPainter& painter, const QRect& client, const ImageSet& image,
                   WallpaperMode mode);
