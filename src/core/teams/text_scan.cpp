#include "core/teams/text_scan.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace text_scan {
namespace {

// A leading decimal integer: optional blanks and sign, then digits; the rest of the text is
// left for the next part.
std::optional<long> scanInt(std::string_view& text) {
    std::string part(text);
    const char* begin = part.c_str();
    char* end = nullptr;
    long value = std::strtol(begin, &end, 10);
    if (end == begin) {
        return std::nullopt;
    }
    text.remove_prefix(static_cast<std::size_t>(end - begin));
    return value;
}

}  // namespace

std::vector<long> scanSeparated(std::string_view text, char separator, std::size_t parts) {
    std::vector<long> values;
    while (values.size() < parts) {
        if (!values.empty()) {
            if (text.empty() || text.front() != separator) {
                break;
            }
            text.remove_prefix(1);
        }
        std::optional<long> value = scanInt(text);
        if (!value) {
            break;
        }
        values.push_back(*value);
    }
    return values;
}

}  // namespace text_scan
