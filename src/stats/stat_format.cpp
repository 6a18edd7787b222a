#include "stats/stat_format.h"

#include <array>
#include <cstdio>

namespace stat_format {
namespace {

constexpr std::size_t kBufferSize = 64;

std::string printed(const char* format, double value) {
    std::array<char, kBufferSize> buffer{};
    int n = std::snprintf(buffer.data(), buffer.size(), format, value);
    return std::string(buffer.data(), static_cast<std::size_t>(n > 0 ? n : 0));
}

}  // namespace

std::string derivedText(float value) {
    if (value >= 1.0f) {
        return printed("%4.2f", value);
    }
    std::string text = printed("%4.3f", value);
    // A value just below 1 rounds to "1.000", which keeps its digit.
    if (text.starts_with('0')) {
        text.erase(0, 1);
    }
    return text;
}

std::string cellText(const PlayerStat& record, const StatColumn& column) {
    return column.isCounter() ? std::to_string(record.*column.counter)
                              : derivedText(record.*column.derived);
}

}  // namespace stat_format
