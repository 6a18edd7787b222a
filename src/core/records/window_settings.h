#pragma once

#include <cstdint>
#include <string>

namespace wallpaper_mode {
constexpr std::int16_t kFit = 0;
constexpr std::int16_t kTile = 1;
constexpr std::int16_t kCenter = 2;
}  // namespace wallpaper_mode

struct WindowRect {
    std::int16_t left = 0;
    std::int16_t top = 0;
    std::int16_t right = 640;
    std::int16_t bottom = 480;

    bool operator==(const WindowRect&) const = default;
};

// The main window's fields that the settings file persists; the window hands them over.
struct WindowSettings {
    WindowRect windowRect;
    std::int16_t isMaximized = 0;  // never stored in the file
    std::int16_t wallpaperMode = wallpaper_mode::kTile;
    std::string wallpaperFile;  // empty: the default picture

    bool operator==(const WindowSettings&) const = default;
};
