#pragma once

#include <QImage>
#include <cstdint>

class QWidget;

// A picture ready to draw: the DIB, its device bitmap and its size. On a true-colour display
// no palette is needed, so that part of the classic image set is not kept; the device bitmap
// is the DIB in the format the painter draws without converting, made once when the DIB is
// set, while the DIB keeps its colour table for fading.
struct ImageSet {
    QImage dib;
    QImage bitmap;
    std::int16_t width = 0;
    std::int16_t height = 0;

    bool isEmpty() const { return dib.isNull(); }
    // Takes the new DIB in place of the old one, makes its device bitmap and realizes it for
    // the owning window.
    void setDib(QWidget* owner, const QImage& newDib);
};

// The picture in the format the painter draws without converting: a palette picture would
// be converted again by every drawImage (a tiled logo, once per tile), so callers convert
// once when a picture is loaded or faded and keep the palette original for fading.
QImage displayBitmap(const QImage& dib);

// Makes the picture's colours current for the window. Every display Qt drives here is true
// colour, where each widget shows its exact colours, so there is nothing to realize and the
// window never needs the repaint a changed system palette would call for.
void RealizeImagePalette(QWidget* owner, const QImage& dib);
