#include "core/stats/in_order_reads.h"

#include <algorithm>

namespace in_order_reads {

namespace {

// Below this many games one thread reads them as fast as starting others would.
constexpr std::size_t kFewItems = 16;
// More threads than this gain nothing: the caller's counting is then what takes the time.
constexpr unsigned kMaxThreads = 4;

}  // namespace

unsigned threadsFor(std::size_t count) {
    if (count < kFewItems) {
        return 0;
    }
    const unsigned cores = std::thread::hardware_concurrency();
    // One core is the caller's; with one core only, threads would take turns with it.
    return cores <= 1 ? 0 : std::min(cores - 1, kMaxThreads);
}

}  // namespace in_order_reads
