/*
 * Paints a parquet tile, lays balls with their shadows on it and reduces the result to 256
 * colours. Balls and shadows are repeated at the offsets of the neighbouring tiles, so one cut off
 * at an edge continues on the opposite side.
 */
#include "wallpaper.h"

#include <QPainter>

#include "basketball.h"
#include "indexed_image.h"
#include "wood_floor.h"

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 120;
struct Ball {
    QPointF centre;
    double radius;
    BallPose pose;
};

const Ball kBalls[] = {
    {{42.0, 34.0}, 15.0, {24.0, -18.0, -28.0}},
    {{118.0, 90.0}, 12.5, {-40.0, 30.0, 15.0}},
};

// Draws at every copy that reaches into the tile, so the neighbours' balls continue here.
template <typename Draw>
void wrapped(QPointF at, Draw draw) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            draw(at + QPointF(dx * kWidth, dy * kHeight));
        }
    }
}

}  // namespace

QImage drawWallpaper() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    // The tile is 8 by 6 panels of 20 pixels, both even, so the alternating strip direction
    // carries on across the joins.
    paintParquet(image, Parquet{QColor(196, 138, 78), 20, 5, 0.1, 0.07, 23});
    QPainter painter(&image);
    // The shadows are all painted before the balls, so none darkens a ball.
    for (const Ball& ball : kBalls) {
        QPointF shadow = ball.centre + QPointF(ball.radius, ball.radius) * 0.35;
        wrapped(shadow, [&](QPointF at) {
            drawBallShadow(painter, at, ball.radius * 1.15, ball.radius * 0.95, 0.5);
        });
    }
    for (const Ball& ball : kBalls) {
        wrapped(ball.centre,
                [&](QPointF at) { drawBasketball(painter, at, ball.radius, ball.pose); });
    }
    painter.end();
    return toIndexed(image, 256);
}
