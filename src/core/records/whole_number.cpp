#include "core/records/whole_number.h"

#include <charconv>
#include <system_error>

bool wholeNumberIn(std::string_view text, int low, int high, int& value) {
    if (low >= 0 && !text.empty() && text.front() == '-') {
        return false;
    }
    int parsed = 0;
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (status != std::errc() || end != text.data() + text.size() || parsed < low ||
        parsed > high) {
        return false;
    }
    value = parsed;
    return true;
}
