#pragma once

#include <QColor>

class QWidget;

// Where a style's own shades fall short of readable on some palettes, these derive stronger
// ones from the palette itself, so a light and a dark desktop both keep their look.
namespace palette_contrast {

// a moved toward b by the share t (0 keeps a, 1 gives b).
QColor blended(const QColor& a, const QColor& b, double t);

// Placeholders a shade nearer the text than the style's (Fusion's grey on white reads at
// 4:1), for every line edit under root.
void strengthenPlaceholders(QWidget& root);

// On a dark window the style rings radio buttons a shade darker than the window, which all
// but vanishes: there the ring is drawn halfway to the text colour.
void ringRadioButtons(QWidget& root);

}  // namespace palette_contrast
