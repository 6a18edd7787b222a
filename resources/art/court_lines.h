#pragma once

#include <QList>
#include <QPainterPath>
#include <QTransform>

#include "core/records/court_picture.h"
#include "core/records/league_rules.h"

// What a court picture shows.
struct CourtMarkings {
    ThreePointArc arc = ThreePointArc::kNone;
    double laneWidth = court_ft::kNarrowLane;
    bool laneMarks = false;  // the small marks along the lanes where players line up
};

// How the court lies on the picture. Distances are measured in feet from the first basket:
// u along the court towards the other basket, v across it. firstEnd maps (u, v) to picture
// coordinates (pixel centres at +0.5). The baselines and backboards may lie closer behind the
// baskets than on a real court when a small picture has no room for them.
struct CourtLayout {
    QTransform firstEnd;
    double basketToBasket = court_ft::kLength - 2.0 * court_ft::kBasketFromBaseline;
    double baselineBehind = court_ft::kBasketFromBaseline;
    double backboardBehind = court_ft::kBasketFromBaseline - court_ft::kBackboardFromBaseline;
    double rimRadius = court_ft::kRimRadius;
    // When set, straight lines are moved to where a pen this many pixels wide draws them
    // crisply: through pixel centres for an odd width, along pixel edges for an even one.
    int crispLineWidth = 0;
};

// The court's markings and areas in picture coordinates.
struct CourtPaths {
    QPainterPath lines;   // boundary, half-court line, lanes, circles, arcs
    QPainterPath dashed;  // the dashes of the free-throw circles' halves inside the lanes
    QList<QPointF> freeThrowCentres;  // the centres of the free-throw circles
    QPainterPath backboards;          // with the short necks that hold the rims
    QPainterPath rims;
    QPainterPath court;  // the playing area inside the boundary
    QPainterPath lanes;
    QPainterPath circles;   // the free-throw circles and the centre circle
    QPainterPath arcAreas;  // inside the three-point lines
};

// Whether the point this fraction (0..1) of the way round a dashed half circle is on a dash.
bool onDash(double fraction);

CourtPaths courtPaths(const CourtMarkings& markings, const CourtLayout& layout);
