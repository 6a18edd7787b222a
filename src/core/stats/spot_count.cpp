#include "core/stats/spot_count.h"

#include <unordered_map>

namespace {

std::uint32_t keyOf(const ShotPoint& p) {
    constexpr int kHalfWord = 16;
    return static_cast<std::uint32_t>(static_cast<std::uint16_t>(p.x)) << kHalfWord |
           static_cast<std::uint16_t>(p.y);
}

}  // namespace

std::vector<SpotCount> spotCounts(const std::vector<ShotPoint>& made,
                                  const std::vector<ShotPoint>& missed, PeriodRange periods) {
    std::vector<SpotCount> spots;
    std::unordered_map<std::uint32_t, std::size_t> indexOf;
    auto add = [&](const std::vector<ShotPoint>& points, int SpotCount::*count) {
        for (const ShotPoint& p : points) {
            if (!periods.contains(p.period)) {
                continue;
            }
            auto [it, isNew] = indexOf.try_emplace(keyOf(p), spots.size());
            if (isNew) {
                spots.push_back({p.x, p.y, 0, 0});
            }
            spots[it->second].*count += 1;
        }
    };
    add(made, &SpotCount::made);
    add(missed, &SpotCount::missed);
    return spots;
}
