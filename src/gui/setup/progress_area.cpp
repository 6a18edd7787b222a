#include "gui/setup/progress_area.h"

#include <QPainter>

#include "core/setup/progress_display.h"
#include "gui/setup/progress_view.h"

ProgressArea::ProgressArea(QWidget* dialog) : QWidget(dialog) {
    const ProgressBar track = progressTrack();
    // The corners taken inclusively, so the outline on the bar's edges is inside.
    setGeometry(QRect(QPoint(track.left, track.top), QPoint(track.right, track.bottom)));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ProgressArea::setProgress(std::uint64_t copied, std::uint64_t total) {
    copied_ = copied;
    total_ = total;
    update();
}

void ProgressArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.translate(-pos());
    renderProgress(painter, copied_, total_);
}
