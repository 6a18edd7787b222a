#pragma once

#include <QColor>
#include <QImage>

// Pictures whose background is not part of the picture (the dialogs' basketball, the arrows of
// the small buttons) are drawn on the desktop's grey; on any other window colour that grey
// shows as a box. These lift the picture off it. The background is the top-left pixel's colour.

// The picture on a transparent background: each pixel's share of the background colour, as
// far as it can be told, becomes transparency, so smoothed edges blend into any window.
QImage withoutBackground(const QImage& picture);

// The picture's marks in one colour (a button's text colour) on a transparent background,
// each pixel as opaque as it differs from the background.
QImage inkedMarks(const QImage& picture, const QColor& ink);
