#include "core/records/screen_placement.h"

#include <array>
#include <filesystem>

#include "core/records/labelled_lines.h"

namespace {

constexpr std::array<labelled_lines::Figure, 5> kFigures{{
    {"Left  ", ScreenPlacement::kMinCoordinate, ScreenPlacement::kMaxCoordinate},
    {"Top   ", ScreenPlacement::kMinCoordinate, ScreenPlacement::kMaxCoordinate},
    {"Width ", 1, ScreenPlacement::kMaxExtent},
    {"Height", 1, ScreenPlacement::kMaxExtent},
    {"Game Layout", 0, 1},
}};
// The placement's field of each figure, in the same order.
constexpr std::array<int ScreenPlacement::*, 5> kFields{
    &ScreenPlacement::left, &ScreenPlacement::top, &ScreenPlacement::width,
    &ScreenPlacement::height, &ScreenPlacement::gameLayout};
// The lines every file must have: the rectangle.
constexpr unsigned kRequiredLines = 0b1111;

std::string pathIn(const std::string& dir) {
    return (std::filesystem::path(dir) / kScreenPlacementFileName).string();
}

}  // namespace

std::string formatScreenPlacement(const ScreenPlacement& placement) {
    return labelled_lines::format(kFigures, " : ",
                                  [&placement](std::size_t i) { return placement.*kFields[i]; });
}

ScreenPlacement parseScreenPlacement(std::string_view text) {
    ScreenPlacement placement;
    unsigned seen = 0;
    labelled_lines::parse(text, kFigures, [&](std::size_t i, int figure) {
        placement.*kFields[i] = figure;
        seen |= 1U << static_cast<unsigned>(i);
    });
    return (seen & kRequiredLines) == kRequiredLines ? placement : ScreenPlacement{};
}

ScreenPlacement readScreenPlacement(const std::string& dir) {
    std::string text;
    if (!labelled_lines::read(pathIn(dir), ScreenPlacement::kMaxFileBytes, "screen placement file",
                              text)) {
        return {};
    }
    return parseScreenPlacement(text);
}

bool writeScreenPlacement(const std::string& dir, const ScreenPlacement& placement,
                          std::string& error) {
    return labelled_lines::write(pathIn(dir), formatScreenPlacement(placement), error);
}
