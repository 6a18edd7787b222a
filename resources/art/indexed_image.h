#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <functional>

class QPainter;

// Turns a drawn true-colour picture into an indexed one with at most maxColours entries.
// The reserved colours come first in the colour table and are taken only by pixels of exactly
// that colour, so a line drawn in pure black stays the one black of the picture. The other
// entries are found by median cut over the picture's colours; pixels take the nearest one.
QImage toIndexed(const QImage& picture, int maxColours, const QList<QRgb>& reserved = {});

// Paints anti-aliased on a canvas filled with the background, then makes it indexed with the
// background as its first colour, kept exact.
QImage paintIndexed(QSize size, const QColor& background, int maxColours,
                    const std::function<void(QPainter&)>& paint);
