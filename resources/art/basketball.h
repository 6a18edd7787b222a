#pragma once

#include <QPointF>

class QPainter;

// How the ball is turned in front of the viewer, in degrees.
struct BallPose {
    double yaw = 35.0;
    double pitch = 40.0;
    double roll = -25.0;
};

// Draws an orange basketball lit from the upper left: a shaded sphere with its pebbled
// leather and the eight-panel seams projected from the ball's own geometry.
void drawBasketball(QPainter& painter, QPointF centre, double radius, const BallPose& pose = {});

// A soft round shadow under a ball lying on a surface.
void drawBallShadow(QPainter& painter, QPointF centre, double radiusX, double radiusY,
                    double strength);
