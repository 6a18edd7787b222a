#include "app/pictures/image_set.h"

void ImageSet::setDib(QWidget* owner, const QImage& newDib) {
    dib = newDib;
    width = static_cast<std::int16_t>(dib.width());
    height = static_cast<std::int16_t>(dib.height());
    RealizeImagePalette(owner, dib);
}

void RealizeImagePalette(QWidget*, const QImage&) {}
