/*
 * Paints a shaded basketball and its soft shadow. The ball is built in layers, each covering the
 * last: sphere, pebbles, seams, highlight. The seams start as fixed curves on a unit sphere, are
 * turned by the BallPose and then projected flat, with only the near side kept. Both public
 * functions save and restore the painter, so the caller's pen, brush, clip and transform survive.
 */
#include "basketball.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "noise.h"

namespace {

using Vec = std::array<double, 3>;

constexpr double kSideSeamOffset = 0.62;  // side seams lie in the planes x = +-0.62 radius
constexpr int kSeamSteps = 180;

// Turns p about the y axis by yaw, then about x by pitch, then about z by roll, all in degrees.
// The order matters, since rotations do not commute. A yaw of 90 alone takes {0, 0, 1} to {1, 0,
// 0}.
Vec rotate(const Vec& p, const BallPose& pose) {
    auto rad = [](double deg) { return deg * std::numbers::pi / 180.0; };
    double cy = std::cos(rad(pose.yaw)), sy = std::sin(rad(pose.yaw));
    double cp = std::cos(rad(pose.pitch)), sp = std::sin(rad(pose.pitch));
    double cr = std::cos(rad(pose.roll)), sr = std::sin(rad(pose.roll));
    Vec a{cy * p[0] + sy * p[2], p[1], -sy * p[0] + cy * p[2]};
    Vec b{a[0], cp * a[1] - sp * a[2], sp * a[1] + cp * a[2]};
    return {cr * b[0] - sr * b[1], sr * b[0] + cr * b[1], b[2]};
}

// The seams as closed curves on the unit sphere: two great circles at right angles and the
// two side circles that split the remaining lunes.
std::vector<std::vector<Vec>> seamCurves() {
    std::vector<std::vector<Vec>> curves(4);
    // Radius of the circle that the plane x = 0.62 cuts from the unit sphere: the root of 1 -
    // 0.3844, about 0.785. It keeps the side seams on the surface.
    double side = std::sqrt(1.0 - kSideSeamOffset * kSideSeamOffset);
    // The end is included so that the last point meets the first and the curve closes.
    for (int i = 0; i <= kSeamSteps; ++i) {
        double t = 2.0 * std::numbers::pi * i / kSeamSteps;
        double c = std::cos(t), s = std::sin(t);
        curves[0].push_back({c, s, 0.0});
        curves[1].push_back({0.0, c, s});
        curves[2].push_back({kSideSeamOffset, side * c, side * s});
        curves[3].push_back({-kSideSeamOffset, side * c, side * s});
    }
    return curves;
}

// The visible parts of the seams (facing the viewer), in picture coordinates.
QPainterPath visibleSeams(QPointF centre, double radius, const BallPose& pose) {
    QPainterPath path;
    for (const auto& curve : seamCurves()) {
        // Starts afresh for each curve, or a line would join one seam to the next.
        bool drawing = false;
        for (const Vec& p : curve) {
            Vec q = rotate(p, pose);
            QPointF at(centre.x() + q[0] * radius, centre.y() + q[1] * radius);
            // Positive z faces the viewer. A hidden point ends the stroke and the next visible one
            // begins with moveTo, so no chord crosses the ball.
            if (q[2] < 0.02) {
                drawing = false;
            } else if (drawing) {
                path.lineTo(at);
            } else {
                path.moveTo(at);
                drawing = true;
            }
        }
    }
    return path;
}

void drawShadedSphere(QPainter& painter, QPointF centre, double radius) {
    // The focal point lies up and to the left, about 0.57 radius from the centre, which puts the
    // brightest spot there.
    QRadialGradient light(centre, radius, centre + QPointF(-0.38 * radius, -0.42 * radius));
    light.setColorAt(0.0, QColor(255, 178, 102));
    light.setColorAt(0.35, QColor(235, 118, 38));
    light.setColorAt(0.8, QColor(196, 80, 18));
    light.setColorAt(1.0, QColor(120, 42, 10));
    painter.setPen(Qt::NoPen);
    painter.setBrush(light);
    painter.drawEllipse(centre, radius, radius);
}

// Fine dark pebbles of the leather; only drawn where they are large enough to see.
void drawPebbles(QPainter& painter, QPointF centre, double radius) {
    // Compares the radius before the painter's scaling: the app icon passes 19.6 at every size, so
    // even its smallest version has pebbles.
    if (radius < 14.0) {
        return;
    }
    painter.setPen(Qt::NoPen);
    double step = 1.6;
    int n = static_cast<int>(radius / step);
    for (int j = -n; j <= n; ++j) {
        for (int i = -n; i <= n; ++i) {
            double x = i * step + (noise::unit(i, j, 71) - 0.5) * step;
            double y = j * step + (noise::unit(i, j, 72) - 0.5) * step;
            // Leaves out the corners of the square grid and the rim beyond about 0.95 radius.
            if (x * x + y * y > 0.9 * radius * radius) {
                continue;
            }
            int alpha = 14 + static_cast<int>(noise::unit(i, j, 73) * 22);
            painter.setBrush(QColor(90, 30, 0, alpha));
            painter.drawEllipse(centre + QPointF(x, y), 0.55, 0.55);
        }
    }
}

void drawHighlight(QPainter& painter, QPointF centre, double radius) {
    // The spot's centre is about 0.62 radius out, so with its own 0.42 it reaches 1.04 and relies
    // on the clip set by drawBasketball.
    QPointF spot = centre + QPointF(-0.42 * radius, -0.46 * radius);
    QRadialGradient shine(spot, 0.42 * radius);
    shine.setColorAt(0.0, QColor(255, 236, 210, 150));
    shine.setColorAt(1.0, QColor(255, 236, 210, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shine);
    painter.drawEllipse(spot, 0.42 * radius, 0.42 * radius);
}

}  // namespace

void drawBasketball(QPainter& painter, QPointF centre, double radius, const BallPose& pose) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    drawShadedSphere(painter, centre, radius);
    QPainterPath ball;
    ball.addEllipse(centre, radius, radius);
    // Intersecting keeps any clip the caller has set.
    painter.setClipPath(ball, Qt::IntersectClip);
    drawPebbles(painter, centre, radius);
    // The pen is 1.47 wide at radius 19.6; the minimum of 1 takes over below about 13.3.
    QPen seam(QColor(24, 12, 6), std::max(1.0, radius * 0.075), Qt::SolidLine, Qt::RoundCap,
              Qt::RoundJoin);
    painter.setPen(seam);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(visibleSeams(centre, radius, pose));
    drawHighlight(painter, centre, radius);
    painter.restore();
}

void drawBallShadow(QPainter& painter, QPointF centre, double radiusX, double radiusY,
                    double strength) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(centre);
    // Squashes the circle drawn below, gradient included, into an ellipse of radiusX by radiusY;
    // radiusX must not be zero.
    painter.scale(1.0, radiusY / radiusX);
    QRadialGradient shade(QPointF(0, 0), radiusX);
    // strength is a share from 0 to 1: 0.45 gives an alpha of 114.
    shade.setColorAt(0.0, QColor(0, 0, 0, static_cast<int>(255 * strength)));
    shade.setColorAt(1.0, QColor(0, 0, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawEllipse(QPointF(0, 0), radiusX, radiusX);
    painter.restore();
}
