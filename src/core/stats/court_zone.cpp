#include "core/stats/court_zone.h"

#include <cmath>

#include "core/records/league_rules.h"
#include "core/records/three_point_line.h"

namespace court_zone {
namespace {

struct ZoneNames {
    std::string_view name;
    std::string_view key;
};

constexpr std::array<ZoneNames, kCount> kNames = {{
    {"Restricted Area", "restrictedArea"},
    {"Paint", "paint"},
    {"Mid-Range", "midRange"},
    {"Left Corner 3", "leftCorner3"},
    {"Right Corner 3", "rightCorner3"},
    {"Above the Break 3", "aboveTheBreak3"},
}};

constexpr std::array<CourtZone, kCount> kAll = {
    CourtZone::RestrictedArea,   CourtZone::Paint,
    CourtZone::MidRange,         CourtZone::LeftCornerThree,
    CourtZone::RightCornerThree, CourtZone::AboveTheBreakThree,
};

const ZoneNames& namesOf(CourtZone zone) {
    return kNames[static_cast<std::size_t>(zone)];
}

CourtZone twoPointZone(double across, double along, ThreePointArc threePointArc) {
    if (std::hypot(across, along) < court_ft::kRestrictedArc) {
        return CourtZone::RestrictedArea;
    }
    const bool inLane = std::abs(across) < court_feet::laneWidth(threePointArc) / 2.0 &&
                        along < court_ft::kFreeThrowFromBasket;
    return inLane ? CourtZone::Paint : CourtZone::MidRange;
}

CourtZone threePointZone(double across, double along) {
    if (along > cornerBreak()) {
        return CourtZone::AboveTheBreakThree;
    }
    return across < 0.0 ? CourtZone::LeftCornerThree : CourtZone::RightCornerThree;
}

}  // namespace

const std::array<CourtZone, kCount>& all() {
    return kAll;
}

std::string_view name(CourtZone zone) {
    return namesOf(zone).name;
}

std::string_view key(CourtZone zone) {
    return namesOf(zone).key;
}

double cornerBreak() {
    return ThreePointLine::forArc(ThreePointArc::kPro).cornerEnd();
}

CourtZone at(int x, int y, ThreePointArc threePointArc) {
    const double across = court_feet::across(x);
    const double along = court_feet::along(y);
    if (ThreePointLine::forArc(threePointArc).isBeyond(across, along)) {
        return threePointZone(across, along);
    }
    return twoPointZone(across, along, threePointArc);
}

}  // namespace court_zone
