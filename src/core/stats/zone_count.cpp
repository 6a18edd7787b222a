#include "core/stats/zone_count.h"

#include "core/stats/stat_format.h"

namespace {
constexpr double kWhole = 100.0;
constexpr int kPercentDecimals = 1;
}  // namespace

double ZoneCount::percent() const {
    return attempted == 0 ? 0.0 : kWhole * made / attempted;
}

std::string ZoneCount::percentText() const {
    return attempted == 0 ? "-" : stat_format::fixed(percent(), kPercentDecimals) + "%";
}

std::string ZoneCount::countText() const {
    return std::to_string(made) + "/" + std::to_string(attempted);
}
