#include "core/stats/exchange_sort_order.h"

#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <utility>

std::vector<int> exchangeSortOrder(const std::vector<double>& values) {
    const int count = static_cast<int>(values.size());
    // The places still unsorted, by the value standing there, largest first; the first place
    // of the first group is the one the sort's scan would find.
    std::map<double, std::set<int>, std::greater<>> placesOf;
    for (int place = 0; place < count; ++place) {
        placesOf[values[static_cast<std::size_t>(place)]].insert(place);
    }
    std::vector<int> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    std::vector<double> valueAt = values;
    for (int place = 0; place < count; ++place) {
        auto largest = placesOf.begin();
        const int best = *largest->second.begin();
        largest->second.erase(largest->second.begin());
        if (best != place) {
            // The value at place moves to best; it is smaller, so it is in another group.
            const double moved = valueAt[static_cast<std::size_t>(place)];
            std::set<int>& movedPlaces = placesOf.find(moved)->second;
            movedPlaces.erase(place);
            movedPlaces.insert(best);
            valueAt[static_cast<std::size_t>(best)] = moved;
            std::swap(order[static_cast<std::size_t>(place)],
                      order[static_cast<std::size_t>(best)]);
        }
        if (largest->second.empty()) {
            placesOf.erase(largest);
        }
    }
    return order;
}
