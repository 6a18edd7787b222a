#include "upright_court.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/records/three_point_line.h"
#include "court_lines.h"
#include "desktop/pictures/bitmap_ids.h"
#include "indexed_image.h"
#include "wood_floor.h"

namespace {

constexpr int kBasketInset = court_picture::kBasketY;
constexpr double kPixelCentre = 0.5;
constexpr double kScaleAcross = court_picture::kPixelsPerFootAcross;
constexpr double kBasketToBasket = court_ft::kLength - 2.0 * court_ft::kBasketFromBaseline;
constexpr double kScaleAlong = court_picture::kPixelsPerFootAlong;
constexpr double kFringe = 0.45;  // strength of the smoothing beside the lines
// The rim is the ring of pixels whose centres lie 1.5 to 2.5 pixels from the basket's, a
// little larger than life so that it can be seen; the net fills it.
constexpr double kRimInner = 1.5;
constexpr double kRimOuter = 2.5;

const QColor kMaple(238, 211, 166);
const QColor kRim(226, 88, 22);
const QColor kNet(250, 250, 250);
const QColor kOutOfBounds(120, 78, 40, 60);  // a darker stain beyond the sideline
constexpr QRgb kBlack = 0xFF000000u;
constexpr QRgb kWhite = 0xFFFFFFFFu;

CourtLayout uprightLayout() {
    CourtLayout layout;
    layout.firstEnd =
        QTransform(0.0, kScaleAlong, kScaleAcross, 0.0, court_picture::kBasketX + kPixelCentre,
                   court_picture::kBasketY + kPixelCentre);
    layout.basketToBasket = kBasketToBasket;
    layout.baselineBehind = kBasketInset / kScaleAlong;
    layout.backboardBehind = layout.baselineBehind;  // no room: the board is on the baseline
    layout.rimRadius = kRimOuter / kScaleAlong;
    layout.crispLineWidth = 1;
    return layout;
}

CourtMarkings markingsFor(ThreePointArc arc) {
    CourtMarkings markings;
    markings.arc = arc;
    markings.laneWidth = court_feet::laneWidth(arc);
    return markings;
}

QImage blankMask() {
    QImage mask(court_picture::kWidth, court_picture::kHeight, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    return mask;
}

void smoothStroke(QImage& mask, const QPainterPath& path) {
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawPath(path);
}

double distanceToSegment(QPointF p, QPointF a, QPointF b) {
    QPointF ab = b - a;
    double length2 = QPointF::dotProduct(ab, ab);
    double t = length2 > 0.0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0) : 0.0;
    QPointF d = p - (a + t * ab);
    return std::hypot(d.x(), d.y());
}

// One-pixel ink: the pixels whose centres lie within half a pixel of the path. Unlike the
// painter's aliased strokes this treats both sides of a line alike, so the court comes out
// as symmetric as it is.
void inkStroke(QImage& mask, const QPainterPath& path) {
    for (const QPolygonF& polyline : path.toSubpathPolygons()) {
        for (qsizetype i = 0; i + 1 < polyline.size(); ++i) {
            QPointF a = polyline[i];
            QPointF b = polyline[i + 1];
            QRect around = QRectF(a, b).normalized().toAlignedRect().adjusted(-1, -1, 1, 1);
            around = around.intersected(mask.rect());
            for (int y = around.top(); y <= around.bottom(); ++y) {
                for (int x = around.left(); x <= around.right(); ++x) {
                    QPointF centre(x + kPixelCentre, y + kPixelCentre);
                    if (distanceToSegment(centre, a, b) < kPixelCentre) {
                        mask.setPixel(x, y, kBlack);
                    }
                }
            }
        }
    }
}

// The dashes of the free-throw circles' halves inside the lanes, set pixel by pixel so that
// they lie evenly and mirror each other: the pixels within half a pixel of the circle, on the
// lane's side of its centre, whose angle round the centre falls on a dash.
void drawDashes(QImage& mask, const CourtPaths& paths) {
    double rx = court_ft::kCircleRadius * kScaleAcross;
    double ry = court_ft::kCircleRadius * kScaleAlong;
    double middle = court_picture::kHeight / 2.0;
    for (QPointF centre : paths.freeThrowCentres) {
        double inward = centre.y() < middle ? -1.0 : 1.0;
        for (int y = 0; y < mask.height(); ++y) {
            for (int x = 0; x < mask.width(); ++x) {
                double dx = x + kPixelCentre - centre.x();
                double dy = y + kPixelCentre - centre.y();
                double off = (std::hypot(dx / rx, dy / ry) - 1.0) * (rx + ry) / 2.0;
                if (dy * inward <= 0.0 || std::abs(off) >= 0.5) {
                    continue;
                }
                if (onDash(std::abs(std::atan2(dy, dx)) / std::numbers::pi)) {
                    mask.setPixel(x, y, kBlack);
                }
            }
        }
    }
}

// The court's lines as one-pixel strokes: aliased for the ink every twin shares, or
// anti-aliased for the soft edge of the screen picture.
QImage strokeMask(const CourtPaths& paths, bool smooth) {
    QImage mask = blankMask();
    if (smooth) {
        smoothStroke(mask, paths.lines);
        smoothStroke(mask, paths.backboards);
        smoothStroke(mask, paths.dashed);
    } else {
        inkStroke(mask, paths.lines);
        inkStroke(mask, paths.backboards);
        drawDashes(mask, paths);
    }
    return mask;
}

enum class BasketPart { None, Rim, Net };

// Which part of either basket the pixel shows.
BasketPart basketPart(const CourtLayout& layout, int x, int y) {
    for (double u : {0.0, layout.basketToBasket}) {
        QPointF basket = layout.firstEnd.map(QPointF(u, 0.0));
        double d = std::hypot(x + kPixelCentre - basket.x(), y + kPixelCentre - basket.y());
        if (d < kRimInner) {
            return BasketPart::Net;
        }
        if (d < kRimOuter) {
            return BasketPart::Rim;
        }
    }
    return BasketPart::None;
}

bool inked(const QImage& mask, int x, int y) {
    return qAlpha(mask.pixel(x, y)) > 0;
}

QRgb darkened(QRgb colour, double amount) {
    double keep = 1.0 - amount;
    return qRgb(static_cast<int>(qRed(colour) * keep), static_cast<int>(qGreen(colour) * keep),
                static_cast<int>(qBlue(colour) * keep));
}

QImage lineDrawing(const CourtLayout& layout, const QImage& ink) {
    QImage image(ink.size(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            BasketPart part = basketPart(layout, x, y);
            bool black = part == BasketPart::Rim || (part == BasketPart::None && inked(ink, x, y));
            image.setPixel(x, y, black ? kBlack : kWhite);
        }
    }
    return toIndexed(image, 2, {kBlack, kWhite});
}

QImage floorPicture(const CourtLayout& layout, const CourtPaths& paths, const QImage& ink) {
    QImage image(ink.size(), QImage::Format_RGB32);
    paintPlankFloor(image, PlankFloor{kMaple, 3, 28, 72, 0.035, 0.035, 7});
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(paths.circles, Qt::white);
        QPainterPath outside;
        outside.addRect(QRectF(image.rect()));
        painter.fillPath(outside.subtracted(paths.court), kOutOfBounds);
    }
    QImage soft = strokeMask(paths, true);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            BasketPart part = basketPart(layout, x, y);
            if (part == BasketPart::Rim) {
                image.setPixel(x, y, kRim.rgb());
            } else if (part == BasketPart::Net) {
                image.setPixel(x, y, kNet.rgb());
            } else if (inked(ink, x, y)) {
                image.setPixel(x, y, kBlack);
            } else {
                double cover = qAlpha(soft.pixel(x, y)) / 255.0;
                image.setPixel(x, y, darkened(image.pixel(x, y), cover * kFringe));
            }
        }
    }
    return toIndexed(image, 256, {kBlack});
}

}  // namespace

QImage drawUprightCourt(ThreePointArc arc, bool forPrint) {
    CourtLayout layout = uprightLayout();
    CourtPaths paths = courtPaths(markingsFor(arc), layout);
    QImage ink = strokeMask(paths, false);
    return forPrint ? lineDrawing(layout, ink) : floorPicture(layout, paths, ink);
}
