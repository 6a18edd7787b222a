#include "core/setup/setup_ini.h"

#include <charconv>
#include <limits>

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

std::string_view skipBlanks(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) {
        ++i;
    }
    return text.substr(i);
}

std::string_view takeWord(std::string_view& text) {
    text = skipBlanks(text);
    std::size_t end = 0;
    while (end < text.size() && !isBlank(text[end])) {
        ++end;
    }
    std::string_view word = text.substr(0, end);
    text.remove_prefix(end);
    return word;
}

// A plain decimal number that fits; no sign, nothing after it.
std::optional<std::uint64_t> parseCount(std::string_view word) {
    std::uint64_t value = 0;
    if (word.empty() || word.front() < '0' || word.front() > '9') {
        return std::nullopt;
    }
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

SetupIni parseSetupIni(std::string_view text) {
    SetupIni ini;
    std::size_t lineEnd = text.find('\n');
    std::string_view first = text.substr(0, lineEnd);
    ini.totalBytes = parseCount(takeWord(first));
    while (lineEnd != std::string_view::npos) {
        text.remove_prefix(lineEnd + 1);
        lineEnd = text.find('\n');
        std::string_view line = text.substr(0, lineEnd);
        std::string_view name = takeWord(line);
        std::optional<std::uint64_t> size = parseCount(takeWord(line));
        if (!name.empty() && size && skipBlanks(line).empty()) {
            ini.storedSizes[std::string(name)] = *size;
        }
    }
    return ini;
}

std::string formatSetupIni(const SetupIni& ini) {
    std::string text = std::to_string(ini.totalBytes.value_or(0)) + "\n";
    for (const auto& [name, size] : ini.storedSizes) {
        text += name + " " + std::to_string(size) + "\n";
    }
    return text;
}
