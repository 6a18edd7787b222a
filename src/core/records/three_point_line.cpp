#include "core/records/three_point_line.h"

#include <cmath>

ThreePointLine ThreePointLine::forArc(ThreePointArc threePointArc) {
    if (three_point_arc::shown(threePointArc) == ThreePointArc::kPro) {
        return {court_ft::kProArc, court_ft::kProCorner};
    }
    return {court_ft::kCollegeArc, court_ft::kCollegeArc};
}

double ThreePointLine::cornerEnd() const {
    return radius * std::cos(std::asin(side / radius));
}

bool ThreePointLine::isBeyond(double across, double along) const {
    const bool inside =
        std::abs(across) < side && (along <= cornerEnd() || std::hypot(across, along) < radius);
    return !inside;
}
