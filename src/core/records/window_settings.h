#pragma once

#include <cstdint>
#include <string>

// How the wallpaper fills the main window. The settings file stores its number; a number
// from a hand-edited file that is none of these is kept as it stands and tiles.
enum class WallpaperMode : std::int16_t { kFit = 0, kTile = 1, kCenter = 2 };

// How the main window is shown, as it reports each change.
enum class WindowShow { kNormal, kMaximized, kMinimized };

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
    bool isMaximized = false;  // never stored in the file
    WallpaperMode wallpaperMode = WallpaperMode::kTile;
    std::string wallpaperFile;  // empty: the default picture

    bool operator==(const WindowSettings&) const = default;
};
