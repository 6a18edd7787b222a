/*
 * Paints the team crests as layers, back to front, in fixed coordinates on a 100 x 100 canvas.
 * drawCrest hands paintIndexed a callback that picks one design, and the result is reduced to at
 * most 256 colours. The path helpers only build shapes, so the pen and brush that the caller set
 * last decide how they look. Clips are set between save and restore, so that later layers can
 * cross the edge of the shield or disc again.
 */
#include "crest.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "basketball.h"
#include "indexed_image.h"

namespace {

constexpr int kSize = 100;
const QColor kInkOutline(28, 28, 34);

QFont crestFont(int pixelSize) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

// A heater shield filling the rectangle: straight top, sides curving into a point.
QPainterPath shieldPath(const QRectF& r) {
    QPainterPath path;
    double shoulder = r.top() + r.height() * 0.45;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right(), r.top());
    path.lineTo(r.right(), shoulder);
    // The first control point lies straight below the shoulder, so the side leaves it vertically.
    // The second is 18% of the width off the middle, so the two mirrored curves meet in a point
    // instead of a round bottom.
    path.cubicTo(r.right(), r.top() + r.height() * 0.78, r.center().x() + r.width() * 0.18,
                 r.bottom() - r.height() * 0.08, r.center().x(), r.bottom());
    path.cubicTo(r.center().x() - r.width() * 0.18, r.bottom() - r.height() * 0.08, r.left(),
                 r.top() + r.height() * 0.78, r.left(), shoulder);
    path.closeSubpath();
    return path;
}

QPainterPath polygonPath(std::initializer_list<QPointF> corners) {
    QPainterPath path;
    path.addPolygon(QPolygonF(corners));
    path.closeSubpath();
    return path;
}

QPainterPath starPath(QPointF centre, double outer, double inner) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        // Corners lie 36 degrees apart, starting at -90, which is straight up because y grows
        // downwards.
        double a = -std::numbers::pi / 2.0 + i * std::numbers::pi / 5.0;
        double r = i % 2 == 0 ? outer : inner;
        QPointF p = centre + QPointF(r * std::cos(a), r * std::sin(a));
        i == 0 ? path.moveTo(p) : path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

// Text centred on a point of its baseline.
QPainterPath centredText(const QString& text, const QFont& font, QPointF baselineCentre) {
    QPainterPath path;
    // The advance includes the letter spacing after the last letter, which puts spaced text half a
    // space too far left. The 50.6 in drawRibbon makes up for half of its spacing of 1.2.
    double width = QFontMetricsF(font).horizontalAdvance(text);
    path.addText(baselineCentre - QPointF(width / 2.0, 0.0), font, text);
    return path;
}

// Text set upright along the top (reading clockwise) or the bottom of a circle.
QPainterPath arcText(const QString& text, const QFont& font, QPointF centre, double radius,
                     bool top) {
    QFontMetricsF metrics(font);
    double total = metrics.horizontalAdvance(text);
    // Arc length divided by radius is the angle in radians: text 72 long on a radius of 36 covers
    // 2 radians and starts 1 radian before the top. Along the bottom the angle falls as the text
    // runs, so it still reads from left to right.
    double start = top ? -std::numbers::pi / 2.0 - total / 2.0 / radius
                       : std::numbers::pi / 2.0 + total / 2.0 / radius;
    double direction = top ? 1.0 : -1.0;
    QPainterPath path;
    double run = 0.0;
    for (QChar c : text) {
        double advance = metrics.horizontalAdvance(c);
        double a = start + direction * (run + advance / 2.0) / radius;
        run += advance;
        QTransform place;
        place.translate(centre.x() + radius * std::cos(a), centre.y() + radius * std::sin(a));
        // The turn is zero for a letter at the very top or bottom. It acts before the shift,
        // around the middle of the letter's baseline.
        place.rotate((a + direction * std::numbers::pi / 2.0) * 180.0 / std::numbers::pi);
        path.addPath(place.map(centredText(QString(c), font, QPointF(0.0, 0.0))));
    }
    return path;
}

// The dark line is 2 wider than the rim, so 1 shows outside it, and the fill covers the part
// inside. That needs an opaque fill. The painter keeps the rim's pen and the fill afterwards, so
// callers set their own before drawing on.
void outlined(QPainter& painter, const QPainterPath& path, const QBrush& fill, const QColor& rim,
              double rimWidth) {
    painter.setPen(QPen(kInkOutline, rimWidth + 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.setPen(QPen(rim, rimWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fill);
    painter.drawPath(path);
}

// Here top and bottom are y coordinates on the canvas, not relative to the shape being filled.
QLinearGradient verticalGradient(double top, double bottom, QColor light, QColor dark) {
    QLinearGradient gradient(0.0, top, 0.0, bottom);
    gradient.setColorAt(0.0, light);
    gradient.setColorAt(1.0, dark);
    return gradient;
}

void drawDefault(QPainter& painter) {
    QPainterPath shield = shieldPath(QRectF(15.5, 5.5, 69.0, 89.0));
    outlined(painter, shield, verticalGradient(5, 95, QColor(112, 124, 140), QColor(58, 66, 80)),
             QColor(214, 218, 224), 3.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(214, 218, 224));
    painter.drawPath(starPath(QPointF(27.0, 17.0), 5.0, 2.1));
    painter.drawPath(starPath(QPointF(73.0, 17.0), 5.0, 2.1));
    // The shadow is shifted right and down to match the ball's light from the upper left, and it
    // must be painted before the ball.
    drawBallShadow(painter, QPointF(51.5, 49.5), 24.0, 24.0, 0.45);
    drawBasketball(painter, QPointF(50.0, 46.0), 21.0);
}

void drawCometTail(QPainter& painter, QPointF head, double radius) {
    // This tip is about 41 from the middle of the badge, beyond the inner disc of radius 33, so
    // the clip set by drawComets cuts the tail off at the disc's edge.
    QPointF end(20.0, 22.0);
    QPointF along = end - head;
    double length = std::hypot(along.x(), along.y());
    // A vector of length 1 across the tail. The head must not lie on the end point, as length
    // would then be 0.
    QPointF normal(-along.y() / length, along.x() / length);
    QPainterPath tail;
    tail.moveTo(head + normal * radius);
    tail.quadTo(head + along * 0.55 + normal * radius * 0.55, end);
    tail.quadTo(head + along * 0.55 - normal * radius * 0.55, head - normal * radius);
    tail.closeSubpath();
    QLinearGradient flame(head, end);
    flame.setColorAt(0.0, QColor(255, 236, 150));
    flame.setColorAt(0.35, QColor(255, 164, 40));
    flame.setColorAt(0.75, QColor(220, 70, 20, 160));
    flame.setColorAt(1.0, QColor(200, 40, 20, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(flame);
    painter.drawPath(tail);
}

void drawComets(QPainter& painter) {
    QPointF centre(50.0, 50.0);
    const QColor gold(236, 184, 52);
    QPainterPath badge;
    badge.addEllipse(centre, 47.0, 47.0);
    outlined(painter, badge, QColor(20, 34, 86), gold, 3.0);
    QPainterPath inner;
    inner.addEllipse(centre, 33.0, 33.0);
    QRadialGradient night(centre, 33.0, centre + QPointF(-8.0, -10.0));
    night.setColorAt(0.0, QColor(44, 70, 150));
    night.setColorAt(1.0, QColor(16, 26, 70));
    painter.setPen(QPen(gold, 1.5));
    painter.setBrush(night);
    painter.drawPath(inner);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gold);
    QFont font = crestFont(11);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    // Both words sit in the band between radius 33 and 47: the top letters grow outwards from 36,
    // the bottom ones inwards from 43.2.
    painter.drawPath(arcText(QStringLiteral("CORVANE"), font, centre, 36.0, true));
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.4);
    painter.drawPath(arcText(QStringLiteral("COMETS"), font, centre, 43.2, false));
    painter.drawPath(starPath(QPointF(10.0, 50.0), 3.6, 1.5));
    painter.drawPath(starPath(QPointF(90.0, 50.0), 3.6, 1.5));
    painter.save();
    painter.setClipPath(inner);
    painter.setBrush(QColor(255, 255, 255, 220));
    painter.drawPath(starPath(QPointF(66.0, 30.0), 3.0, 1.2));
    painter.drawPath(starPath(QPointF(34.0, 66.0), 2.4, 1.0));
    painter.drawPath(starPath(QPointF(72.0, 70.0), 2.0, 0.8));
    QPointF head(56.0, 55.0);
    // The tail starts as wide as the ball, which is painted next and covers that end.
    drawCometTail(painter, head, 12.5);
    drawBasketball(painter, head, 12.5, BallPose{10.0, -20.0, 35.0});
    painter.restore();
}

void drawMountains(QPainter& painter, const QPainterPath& shield) {
    QPainterPath range = polygonPath({{10, 76}, {33, 44}, {44, 58}, {60, 36}, {90, 76}});
    // The caps reuse the peaks (33, 44) and (60, 36), and their outer corners follow the slopes:
    // (28, 51) lies on the line from (10, 76) to (33, 44). Moving a peak means moving its cap too.
    QPainterPath snow = polygonPath({{28, 51}, {33, 44}, {38.5, 51}, {34, 49}, {31, 53}});
    snow.addPath(polygonPath({{52.5, 46}, {60, 36}, {68, 46.5}, {63, 44}, {59, 49}, {56, 45}}));
    painter.save();
    painter.setClipPath(shield);
    painter.setPen(QPen(QColor(20, 44, 34), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(verticalGradient(36, 76, QColor(150, 164, 176), QColor(70, 84, 96)));
    painter.drawPath(range);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 252, 255));
    painter.drawPath(snow);
    painter.restore();
}

void drawRibbon(QPainter& painter) {
    const QColor cream(246, 238, 214);
    const QColor fold(196, 182, 150);
    QPainterPath ends;
    ends.addPolygon(QPolygonF{
        {QPointF(4, 70), QPointF(16, 70), QPointF(16, 84), QPointF(4, 84), QPointF(8, 77)}});
    ends.addPolygon(QPolygonF{
        {QPointF(96, 70), QPointF(84, 70), QPointF(84, 84), QPointF(96, 84), QPointF(92, 77)}});
    painter.setPen(QPen(kInkOutline, 1.0));
    painter.setBrush(fold);
    painter.drawPath(ends);
    QPainterPath band;
    // The band overlaps the ends, which reach in to 16 and 84 and hang 2.5 lower, so they seem to
    // come from behind it.
    band.addRect(QRectF(11.5, 67.5, 77.0, 14.0));
    painter.setBrush(cream);
    painter.drawPath(band);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(24, 86, 54));
    QFont font = crestFont(12);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
    painter.drawPath(centredText(QStringLiteral("SUMMIT"), font, QPointF(50.6, 79.0)));
}

void drawSummit(QPainter& painter) {
    QPainterPath shield = shieldPath(QRectF(14.5, 4.5, 71.0, 91.0));
    outlined(painter, shield, verticalGradient(4, 96, QColor(46, 124, 82), QColor(16, 64, 40)),
             QColor(246, 238, 214), 3.0);
    painter.save();
    painter.setClipPath(shield);
    QRadialGradient glow(QPointF(50.0, 40.0), 30.0);
    // The glow fades to full transparency at radius 30, the size of the ellipse, so no edge shows.
    glow.setColorAt(0.0, QColor(255, 214, 120, 150));
    glow.setColorAt(1.0, QColor(255, 214, 120, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(QPointF(50.0, 40.0), 30.0, 30.0);
    drawBasketball(painter, QPointF(47.0, 36.0), 16.0, BallPose{-20.0, -25.0, 10.0});
    painter.restore();
    // Painted after the ball, so the right-hand peak covers its lower right and the ball seems to
    // rise behind the range.
    drawMountains(painter, shield);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(246, 238, 214));
    QFont font = crestFont(7);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    painter.drawPath(centredText(QStringLiteral("RIDGEWAY"), font, QPointF(50.4, 14.5)));
    // Comes last to hide the flat foot of the mountains at y = 76. It is not clipped, because its
    // ends at 4 and 96 stick out past the shield, which spans 14.5 to 85.5.
    drawRibbon(painter);
}

}  // namespace

QImage drawCrest(CrestDesign design) {
    return paintIndexed({kSize, kSize}, Qt::white, 256, [design](QPainter& painter) {
        switch (design) {
            case CrestDesign::Default:
                drawDefault(painter);
                break;
            case CrestDesign::Comets:
                drawComets(painter);
                break;
            case CrestDesign::Summit:
                drawSummit(painter);
                break;
        }
    });
}
