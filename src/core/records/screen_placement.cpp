#include "core/records/screen_placement.h"

#include <array>
#include <charconv>
#include <filesystem>
#include <optional>
#include <vector>

#include "core/records/file_io.h"

namespace {

struct Line {
    std::string_view label;
    int ScreenPlacement::*figure;
    int low;
    int high;
};

constexpr std::array<Line, 5> kLines{{
    {"Left  ", &ScreenPlacement::left, ScreenPlacement::kMinCoordinate,
     ScreenPlacement::kMaxCoordinate},
    {"Top   ", &ScreenPlacement::top, ScreenPlacement::kMinCoordinate,
     ScreenPlacement::kMaxCoordinate},
    {"Width ", &ScreenPlacement::width, 1, ScreenPlacement::kMaxExtent},
    {"Height", &ScreenPlacement::height, 1, ScreenPlacement::kMaxExtent},
    {"Game Layout", &ScreenPlacement::gameLayout, 0, 1},
}};
// The lines every file must have: the rectangle.
constexpr unsigned kRequiredLines = 0b1111;

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::optional<int> figureOf(std::string_view value, const Line& line) {
    int figure = 0;
    const auto [end, status] = std::from_chars(value.data(), value.data() + value.size(), figure);
    if (status != std::errc() || end != value.data() + value.size() || figure < line.low ||
        figure > line.high) {
        return std::nullopt;
    }
    return figure;
}

// Which of the lines this one sets, with its figure; -1 for none.
int applyLine(std::string_view text, ScreenPlacement& placement) {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) {
        return -1;
    }
    const std::string_view label = trimmed(text.substr(0, colon));
    for (std::size_t i = 0; i < kLines.size(); ++i) {
        if (trimmed(kLines[i].label) != label) {
            continue;
        }
        const std::optional<int> figure = figureOf(trimmed(text.substr(colon + 1)), kLines[i]);
        if (!figure) {
            return -1;
        }
        placement.*kLines[i].figure = *figure;
        return static_cast<int>(i);
    }
    return -1;
}

std::string pathIn(const std::string& dir) {
    return (std::filesystem::path(dir) / kScreenPlacementFileName).string();
}

}  // namespace

std::string formatScreenPlacement(const ScreenPlacement& placement) {
    std::string text;
    for (const Line& line : kLines) {
        text += line.label;
        text += " : ";
        text += std::to_string(placement.*line.figure);
        text += "\r\n";
    }
    return text;
}

ScreenPlacement parseScreenPlacement(std::string_view text) {
    ScreenPlacement placement;
    unsigned seen = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        if (const int line = applyLine(text.substr(0, end), placement); line >= 0) {
            seen |= 1U << static_cast<unsigned>(line);
        }
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    return (seen & kRequiredLines) == kRequiredLines ? placement : ScreenPlacement{};
}

ScreenPlacement readScreenPlacement(const std::string& dir) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!file_io::readFile(pathIn(dir), bytes, error,
                           {ScreenPlacement::kMaxFileBytes, "screen placement file"})) {
        return {};
    }
    return parseScreenPlacement(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool writeScreenPlacement(const std::string& dir, const ScreenPlacement& placement,
                          std::string& error) {
    const std::string text = formatScreenPlacement(placement);
    return file_io::writeFileAtomically(pathIn(dir),
                                        std::vector<std::uint8_t>(text.begin(), text.end()), error);
}
