#include "desktop/pictures/wallpaper_area.h"

#include <QPainter>

#include "desktop/pictures/pictures.h"

// A deep hardwood brown, so a centred picture sits on something that belongs to a gym.
const QColor WallpaperArea::kBackground(0x3a, 0x24, 0x14);

WallpaperArea::WallpaperArea(const ImageSet& image, std::function<WallpaperMode()> mode,
                             QWidget* parent)
    : QWidget(parent), image_(image), mode_(std::move(mode)) {
    setObjectName(QStringLiteral("WallpaperArea"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void WallpaperArea::render(QPainter& painter, const QRect& area, const ImageSet& image,
                           WallpaperMode mode) {
    painter.fillRect(area, kBackground);
    DrawWallpaper(painter, area, image, mode);
}

void WallpaperArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    render(painter, rect(), image_, mode_());
}

void WallpaperArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    update();
    emit resized();
}
