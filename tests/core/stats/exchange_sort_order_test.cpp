#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <utility>
#include <vector>

#include "core/stats/exchange_sort_order.h"

namespace {

// The statistics table's original sort, kept as the reference: for each place the first
// largest of the rest, exchanged with the value there.
std::vector<int> selectionSortOrder(std::vector<double> values) {
    std::vector<int> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::size_t best = i;
        for (std::size_t j = i; j < values.size(); ++j) {
            if (values[j] > values[best]) {
                best = j;
            }
        }
        std::swap(values[i], values[best]);
        std::swap(order[i], order[best]);
    }
    return order;
}

struct OrderCase {
    const char* what;
    std::vector<double> values;
};

TEST(ExchangeSortOrder, MatchesTheSelectionSortOnChosenInputs) {
    const std::vector<OrderCase> cases = {
        {"empty", {}},
        {"one", {3}},
        {"all equal", {1, 1, 1, 1}},
        {"ascending", {1, 2, 3, 4, 5}},
        {"descending", {5, 4, 3, 2, 1}},
        // The exchange that takes D to the front moves A behind C.
        {"ties moved by an exchange", {2, 4, 2, 4, 0}},
        {"signed zeros and negatives", {0.0, -0.0, -1, 0.5, -0.0, -1}},
        {"fractions of floats", {0.1f, 0.1, 0.1f, 33.333332f, 33.333333}},
    };
    for (const OrderCase& c : cases) {
        EXPECT_EQ(exchangeSortOrder(c.values), selectionSortOrder(c.values)) << c.what;
    }
}

// Many inputs, sizes 0 to 300, drawn from few distinct values so that ties are everywhere.
TEST(ExchangeSortOrder, MatchesTheSelectionSortOnRandomInputsWithManyTies) {
    std::mt19937 rng(20270103);
    constexpr int kInputs = 3000;
    constexpr int kMaxSize = 300;
    for (int input = 0; input < kInputs; ++input) {
        const auto size = static_cast<std::size_t>(rng() % (kMaxSize + 1));
        const auto distinct = static_cast<unsigned>(1 + rng() % (input % 3 == 0 ? 4 : 40));
        std::vector<double> values(size);
        for (double& v : values) {
            v = static_cast<double>(rng() % distinct) / 4.0 - 2.0;
        }
        ASSERT_EQ(exchangeSortOrder(values), selectionSortOrder(values))
            << "input " << input << ", " << size << " values of " << distinct;
    }
}

}  // namespace
