#include "core/stats/stat_format.h"

#include <array>
#include <charconv>

namespace stat_format {
namespace {

constexpr std::size_t kBufferSize = 352;  // a double's longest fixed form and then some
constexpr int kLargeDecimals = 2;
constexpr int kSmallDecimals = 3;
constexpr int kFloorDecimals = 1;

}  // namespace

std::string fixed(double value, int decimals) {
    std::array<char, kBufferSize> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                   std::chars_format::fixed, decimals);
    return ec == std::errc() ? std::string(buffer.data(), end) : std::string();
}

// The "%4.2f" and "%4.3f" of the table: no value of either form is narrower than four
// characters, so the width never pads.
std::string derivedText(double value) {
    if (value >= 1.0) {
        return fixed(value, kLargeDecimals);
    }
    std::string text = fixed(value, kSmallDecimals);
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

std::string cellText(const PlayerStat& record, const FloorColumn& column) {
    return column.known(record) ? fixed(record.*column.value, kFloorDecimals)
                                : std::string(kNotKnownCell);
}

}  // namespace stat_format
