#include "court_lines.h"

#include <cmath>
#include <numbers>

namespace {

constexpr int kArcSteps = 96;

// Draws in one end's frame (u, v) and stores the picture coordinates.
class EndPen {
public:
    EndPen(const QTransform& frame, int crispWidth) : frame_(frame), crispWidth_(crispWidth) {}

    // A straight line (all of a court's are along or across it).
    void line(QPainterPath& path, double u0, double v0, double u1, double v1) const {
        path.moveTo(straight(u0, v0));
        path.lineTo(straight(u1, v1));
    }

    // An arc of the circle around (cu, 0), from angle a0 to a1 (radians, 0 along +u).
    void arc(QPainterPath& path, double cu, double radius, double a0, double a1,
             bool connect = false) const {
        for (int i = 0; i <= kArcSteps; ++i) {
            double a = a0 + (a1 - a0) * i / kArcSteps;
            QPointF p = at(cu + radius * std::cos(a), radius * std::sin(a));
            // With connect, the first point is joined to wherever the path stands, so the
            // three-point line stays one subpath.
            if (i == 0 && !connect) {
                path.moveTo(p);
            } else {
                path.lineTo(p);
            }
        }
    }

    void circle(QPainterPath& path, double cu, double radius) const {
        arc(path, cu, radius, 0.0, 2.0 * std::numbers::pi);
        path.closeSubpath();
    }

    void rectangle(QPainterPath& path, double u0, double v0, double u1, double v1) const {
        path.moveTo(straight(u0, v0));
        path.lineTo(straight(u1, v0));
        path.lineTo(straight(u1, v1));
        path.lineTo(straight(u0, v1));
        path.closeSubpath();
    }

    QPointF at(double u, double v) const { return frame_.map(QPointF(u, v)); }

    // A point of a straight line, moved to where it is drawn crisply.
    QPointF straight(double u, double v) const {
        QPointF p = at(u, v);
        if (crispWidth_ <= 0) {
            return p;
        }
        // An odd pen is centred on a pixel, so 10.3 becomes 10.5 for width 1; for width 2 it
        // becomes 10.
        double offset = crispWidth_ % 2 == 1 ? 0.5 : 0.0;
        auto snap = [offset](double c) { return std::round(c - offset) + offset; };
        return {snap(p.x()), snap(p.y())};
    }

private:
    QTransform frame_;
    int crispWidth_;
};

constexpr double kHalfPi = std::numbers::pi / 2.0;
constexpr int kDashes = 6;          // along the half circle inside a lane
constexpr double kDashShare = 0.6;  // of each dash's share of the half circle
constexpr double kLaneMarkLength = 0.75;
// Lane marks, in feet from the baseline of a real court.
constexpr double kLaneMarksFromBaseline[] = {7.0, 8.0, 11.0, 14.0, 17.0};

void addThreePointLine(CourtPaths& paths, const EndPen& pen, const CourtMarkings& markings,
                       double baseline) {
    if (markings.arc == ThreePointArc::kNone) {
        return;
    }
    bool pro = markings.arc == ThreePointArc::kPro;
    double radius = pro ? court_ft::kProArc : court_ft::kCollegeArc;
    double side = pro ? court_ft::kProCorner : court_ft::kCollegeArc;
    double angle = std::asin(side / radius);
    double corner = radius * std::cos(angle);
    QPainterPath line;
    line.moveTo(pen.straight(baseline, -side));
    line.lineTo(pen.straight(corner, -side));
    pen.arc(line, 0.0, radius, -angle, angle, true);
    line.lineTo(pen.straight(baseline, side));
    paths.lines.addPath(line);
    QPainterPath area = line;
    area.closeSubpath();
    paths.arcAreas.addPath(area);
}

void addLaneMarks(CourtPaths& paths, const EndPen& pen, const CourtMarkings& markings,
                  double baseline) {
    if (!markings.laneMarks) {
        return;
    }
    double half = markings.laneWidth / 2.0;
    for (double fromBaseline : kLaneMarksFromBaseline) {
        double u = baseline + fromBaseline;
        for (double side : {-1.0, 1.0}) {
            pen.line(paths.lines, u, side * half, u, side * (half + kLaneMarkLength));
        }
    }
}

void addEnd(CourtPaths& paths, const EndPen& pen, const CourtMarkings& markings,
            const CourtLayout& layout) {
    double baseline = -layout.baselineBehind;
    double half = markings.laneWidth / 2.0;
    double ft = court_ft::kFreeThrowFromBasket;
    QPainterPath lane;
    pen.rectangle(lane, baseline, -half, ft, half);
    paths.lanes.addPath(lane);
    pen.line(paths.lines, baseline, -half, ft, -half);
    pen.line(paths.lines, ft, -half, ft, half);
    pen.line(paths.lines, ft, half, baseline, half);
    pen.arc(paths.lines, ft, court_ft::kCircleRadius, -kHalfPi, kHalfPi);
    paths.freeThrowCentres.append(pen.at(ft, 0.0));
    double dash = 2.0 * kHalfPi / kDashes;
    for (int i = 0; i < kDashes; ++i) {
        double from = kHalfPi + (i + (1.0 - kDashShare) / 2.0) * dash;
        pen.arc(paths.dashed, ft, court_ft::kCircleRadius, from, from + kDashShare * dash);
    }
    pen.circle(paths.circles, ft, court_ft::kCircleRadius);
    addLaneMarks(paths, pen, markings, baseline);
    addThreePointLine(paths, pen, markings, baseline);

    double board = -layout.backboardBehind;
    double boardHalf = court_ft::kBackboardWidth / 2.0;
    pen.line(paths.backboards, board, -boardHalf, board, boardHalf);
    pen.line(paths.backboards, board, 0.0, -layout.rimRadius, 0.0);
    pen.circle(paths.rims, 0.0, layout.rimRadius);
}

}  // namespace

// Uses the same slots as the dashes in addEnd, with a dash between 0.2 and 0.8 of each. Fraction
// 0.1 gives slot 0.6, on a dash; 0 and 1 fall in gaps.
bool onDash(double fraction) {
    double slot = fraction * kDashes;
    return std::abs(slot - std::floor(slot) - 0.5) < kDashShare / 2.0;
}

CourtPaths courtPaths(const CourtMarkings& markings, const CourtLayout& layout) {
    CourtPaths paths;
    EndPen first(layout.firstEnd, layout.crispLineWidth);
    // Maps u to basketToBasket - u and keeps v. It stands left of firstEnd in the product because
    // Qt applies the left transform first.
    QTransform turned(-1.0, 0.0, 0.0, 1.0, layout.basketToBasket, 0.0);
    EndPen second(turned * layout.firstEnd, layout.crispLineWidth);
    addEnd(paths, first, markings, layout);
    addEnd(paths, second, markings, layout);

    double halfWidth = court_ft::kWidth / 2.0;
    double far = layout.basketToBasket + layout.baselineBehind;
    first.rectangle(paths.court, -layout.baselineBehind, -halfWidth, far, halfWidth);
    paths.lines.addPath(paths.court);
    double middle = layout.basketToBasket / 2.0;
    first.line(paths.lines, middle, -halfWidth, middle, halfWidth);
    QPainterPath centre;
    first.circle(centre, middle, court_ft::kCircleRadius);
    paths.lines.addPath(centre);
    paths.circles.addPath(centre);
    first.circle(paths.lines, middle, court_ft::kInnerCircleRadius);
    return paths;
}
