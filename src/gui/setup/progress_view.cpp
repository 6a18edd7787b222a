#include "gui/setup/progress_view.h"

#include <QPainter>
#include <QPolygon>

#include "core/setup/progress_display.h"

void renderProgress(QPainter& painter, std::uint64_t copied, std::uint64_t total) {
    const ProgressBar track = progressTrack();
    painter.fillRect(QRect(QPoint(track.left, track.top), QPoint(track.right, track.bottom)),
                     Qt::white);
    const ProgressBar bar = progressBar(copied, total);
    QPolygon outline;
    outline << QPoint(bar.left, bar.top) << QPoint(bar.right, bar.top)
            << QPoint(bar.right, bar.bottom) << QPoint(bar.left, bar.bottom);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::blue);
    painter.drawPolygon(outline);
}
