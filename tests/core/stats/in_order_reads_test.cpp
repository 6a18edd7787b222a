#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/stats/in_order_reads.h"

namespace {

// Some reads take longer than others, so that the threads finish out of order.
void unevenDelay(std::size_t i) {
    if (i % 7 == 3) {
        std::this_thread::sleep_for(std::chrono::microseconds(50 * (i % 5)));
    }
}

}  // namespace

// Below sixteen items the caller reads them itself; from sixteen on, threads do (when the
// machine has more than one core), which the larger counts here go through.
TEST(InOrderReads, EveryItemIsReadOnceAndUsedInTheOrderGiven) {
    for (std::size_t count : {0, 1, 15, 16, 17, 33, 1000}) {
        std::vector<std::atomic<int>> reads(count);
        std::vector<std::size_t> used;
        in_order_reads::run<std::unique_ptr<std::size_t>>(  // results that can only move
            count,
            [&](std::size_t i) {
                unevenDelay(i);
                ++reads[i];
                return std::make_unique<std::size_t>(i);
            },
            [&](std::size_t i, std::unique_ptr<std::size_t> result) {
                EXPECT_EQ(*result, i);
                used.push_back(i);
            });
        ASSERT_EQ(used.size(), count);
        for (std::size_t i = 0; i < count; ++i) {
            EXPECT_EQ(used[i], i) << "count " << count;
            EXPECT_EQ(reads[i], 1) << "item " << i << " of " << count;
        }
    }
}

TEST(InOrderReads, AFailedReadIsThrownWhereItsItemWouldHaveBeenUsed) {
    constexpr std::size_t kFailing = 123;
    std::vector<std::size_t> used;
    auto read = [](std::size_t i) {
        unevenDelay(i);
        if (i == kFailing) {
            throw std::runtime_error("damaged");
        }
        return i;
    };
    EXPECT_THROW(in_order_reads::run<std::size_t>(
                     400, read, [&](std::size_t i, std::size_t) { used.push_back(i); }),
                 std::runtime_error);
    ASSERT_EQ(used.size(), kFailing);
    EXPECT_EQ(used.back(), kFailing - 1);
}

TEST(InOrderReads, AFailureOfTheCallerStopsTheReading) {
    constexpr std::size_t kCount = 100000;
    constexpr std::size_t kStopAt = 40;
    std::atomic<std::size_t> reads = 0;
    auto use = [](std::size_t i, std::size_t) {
        if (i == kStopAt) {
            throw std::logic_error("stop");
        }
    };
    EXPECT_THROW(in_order_reads::run<std::size_t>(
                     kCount,
                     [&](std::size_t i) {
                         ++reads;
                         return i;
                     },
                     use),
                 std::logic_error);
    // The threads read ahead only as far as the results they may keep.
    EXPECT_LT(reads.load(), kCount / 10);
}
