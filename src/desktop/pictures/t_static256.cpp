#include "desktop/pictures/t_static256.h"

#include <QPainter>

#include "desktop/pictures/picture_background.h"
#include "desktop/pictures/pictures.h"
#include "desktop/platform/control_id.h"

TStatic256::TStatic256(QWidget* parent, int controlId) : QWidget(parent) {
    if (controlId != 0) {
        setControlId(this, controlId);
    }
}

bool TStatic256::SetBitmap(int resourceId) {
    QImage dib;
    if (!LoadDibResource(resourceId, dib)) {
        return false;
    }
    setDib(dib);
    return true;
}

bool TStatic256::SetBitmapFile(const QString& fileName) {
    QImage dib;
    if (!LoadDibFile(fileName, dib, this)) {
        return false;
    }
    setDib(dib);
    return true;
}

void TStatic256::setDib(const QImage& dib) {
    image_.setDib(this, dib);
    updateGeometry();
    update();
}

void TStatic256::liftOffBackground() {
    image_.bitmap = withoutBackground(image_.dib);
    update();
}

QSize TStatic256::sizeHint() const {
    return image_.isEmpty() ? QSize() : image_.dib.size();
}

void TStatic256::render(QPainter& painter, const QRect& area, const ImageSet& image, bool stretch) {
    if (image.isEmpty()) {
        return;
    }
    if (stretch) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, area.size() != image.bitmap.size());
        painter.drawImage(area, image.bitmap, image.bitmap.rect());
    } else {
        painter.drawImage(area.topLeft(), image.bitmap);
    }
}

void TStatic256::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    render(painter, rect(), image_, stretchToFit == 1);
}
