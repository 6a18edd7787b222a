#pragma once

#include <QImage>
#include <cstdint>

class QWidget;

// A picture ready to draw: the DIB and its size. On a true-colour display the picture is
// its own device bitmap and needs no palette, so those two parts of the classic image set
// are not kept.
struct ImageSet {
    QImage dib;
    std::int16_t width = 0;
    std::int16_t height = 0;

    bool isEmpty() const { return dib.isNull(); }
    // Takes the new DIB in place of the old one and realizes it for the owning window.
    void setDib(QWidget* owner, const QImage& newDib);
};

// Makes the picture's colours current for the window. Every display Qt drives here is true
// colour, where each widget shows its exact colours, so there is nothing to realize and the
// window never needs the repaint a changed system palette would call for.
void RealizeImagePalette(QWidget* owner, const QImage& dib);
