#include "desktop/pictures/image_set.h"

void ImageSet::setDib(QWidget* owner, const QImage& newDib) {
    dib = newDib;
    bitmap = displayBitmap(dib);
    width = static_cast<std::int16_t>(dib.width());
    height = static_cast<std::int16_t>(dib.height());
    RealizeImagePalette(owner, dib);
}

QImage displayBitmap(const QImage& dib) {
    if (dib.isNull()) {
        return dib;
    }
    const QImage::Format format =
        dib.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    return dib.format() == format ? dib : dib.convertToFormat(format);
}

void RealizeImagePalette(QWidget*, const QImage&) {}
