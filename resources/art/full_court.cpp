#include "full_court.h"

#include <QPainter>

#include "basketball.h"
#include "court_lines.h"
#include "indexed_image.h"
#include "wood_floor.h"

namespace {

constexpr int kWidth = 466;
constexpr int kHeight = 233;
constexpr double kScale = 4.4;  // pixels a foot
constexpr int kLineWidth = 2;
constexpr double kApronStain = 0.74;

const QColor kOak(206, 146, 82);
// A light stain keeps the screen's blue and red labels readable over the lanes.
const QColor kPaint(255, 236, 200, 150);
const QColor kLine(250, 248, 240);
const QColor kRim(236, 96, 24);
const QColor kNet(255, 255, 255, 90);

CourtLayout landscapeLayout() {
    CourtLayout layout;
    // Puts half court on the middle of the picture: baskets 80 feet apart would lie 176 pixels
    // either side of 233, the first at 57.
    double firstBasket = kWidth / 2.0 - layout.basketToBasket / 2.0 * kScale;
    layout.firstEnd = QTransform(kScale, 0.0, 0.0, kScale, firstBasket, kHeight / 2.0);
    layout.crispLineWidth = kLineWidth;
    return layout;
}

void paintFloor(QImage& image, const CourtPaths& paths) {
    Parquet parquet{kOak, 20, 5, 0.1, 0.07, 5, kWidth / 2 % 20, kHeight / 2 % 20};
    paintParquet(image, parquet);
    // The apron is a stained copy of the finished parquet, so the boards run on unbroken across
    // the boundary.
    QImage apron = image.copy();
    for (int y = 0; y < apron.height(); ++y) {
        for (int x = 0; x < apron.width(); ++x) {
            apron.setPixel(x, y, scaled(QColor(apron.pixel(x, y)), kApronStain));
        }
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath outside;
    outside.addRect(0, 0, kWidth, kHeight);
    painter.setClipPath(outside.subtracted(paths.court));
    painter.drawImage(0, 0, apron);
}

void paintMarkings(QPainter& painter, const CourtPaths& paths, const CourtLayout& layout) {
    painter.fillPath(paths.lanes, kPaint);
    // The paint is translucent, so the lanes are cut out of the circles; painted twice, the
    // overlap would come out stronger.
    painter.fillPath(paths.circles.subtracted(paths.lanes), kPaint);
    QPen pen(kLine, kLineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(paths.lines);
    painter.drawPath(paths.dashed);
    painter.setPen(QPen(kLine, 2.2, Qt::SolidLine, Qt::FlatCap));
    painter.drawPath(paths.backboards);
    painter.setPen(QPen(kRim, 1.4));
    painter.setBrush(kNet);
    painter.drawPath(paths.rims);
    QPointF centre = layout.firstEnd.map(QPointF(layout.basketToBasket / 2.0, 0.0));
    // The circle's line reaches 1 pixel inwards, so taking off 1.6 leaves a gap of 0.6 pixels
    // around the ball.
    drawBasketball(painter, centre, court_ft::kInnerCircleRadius * kScale - 1.6);
}

}  // namespace

QImage drawFullCourt() {
    CourtLayout layout = landscapeLayout();
    CourtMarkings markings{ThreePointArc::kPro, court_ft::kWideLane, true};
    CourtPaths paths = courtPaths(markings, layout);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    paintFloor(image, paths);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintMarkings(painter, paths, layout);
    painter.end();
    return toIndexed(image, 256);
}
