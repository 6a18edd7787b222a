#include "core/records/labelled_lines.h"

#include <vector>

#include "core/records/file_io.h"
#include "core/records/whole_number.h"

namespace labelled_lines {
namespace {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

void parseLine(std::string_view line, std::span<const Figure> figures,
               const std::function<void(std::size_t, int)>& take) {
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) {
        return;
    }
    const std::string_view label = trimmed(line.substr(0, colon));
    const std::string_view value = trimmed(line.substr(colon + 1));
    for (std::size_t i = 0; i < figures.size(); ++i) {
        int number = 0;
        if (trimmed(figures[i].label) == label &&
            wholeNumberIn(value, figures[i].low, figures[i].high, number)) {
            take(i, number);
        }
    }
}

}  // namespace

void parse(std::string_view text, std::span<const Figure> figures,
           const std::function<void(std::size_t, int)>& take) {
    while (!text.empty()) {
        const auto end = text.find('\n');
        parseLine(text.substr(0, end), figures, take);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
}

std::string format(std::span<const Figure> figures, std::string_view separator,
                   const std::function<int(std::size_t)>& valueOf) {
    std::string text;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        text += figures[i].label;
        text += separator;
        text += std::to_string(valueOf(i));
        text += "\r\n";
    }
    return text;
}

bool read(const std::string& path, std::size_t maxBytes, const char* kind, std::string& text) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!file_io::readFile(path, bytes, error, {maxBytes, kind})) {
        return false;
    }
    text.assign(bytes.begin(), bytes.end());
    return true;
}

bool write(const std::string& path, const std::string& text, std::string& error) {
    return file_io::writeFileAtomically(path, std::vector<std::uint8_t>(text.begin(), text.end()),
                                        error);
}

}  // namespace labelled_lines
