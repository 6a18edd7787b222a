#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Where the scoring screen was last left and how large it was, in screen pixels, the frame
// excluded. It lives in a file of its own beside the settings file, so that the settings file
// keeps its fourteen lines.
struct ScreenPlacement {
    static constexpr int kMinCoordinate = -32768;
    static constexpr int kMaxCoordinate = 32767;
    static constexpr int kMaxExtent = 32767;
    // Four short lines; a larger file is no placement file.
    static constexpr std::size_t kMaxFileBytes = 4 * 1024;

    int left = 0;
    int top = 0;
    int width = 0;  // 0: nothing remembered
    int height = 0;
    // 1 when the screen stood where the game layout put it: the next game is arranged again.
    int gameLayout = 0;

    bool isSet() const { return width > 0 && height > 0; }
    bool operator==(const ScreenPlacement&) const = default;
};

constexpr const char* kScreenPlacementFileName = "hoopsy-screen.ini";

// The file's text: one "Label : value" line per figure, CR LF.
std::string formatScreenPlacement(const ScreenPlacement& placement);
// Takes the four figures of the rectangle only when every one is there and valid (the game
// layout line may be missing); otherwise nothing is remembered, so a damaged file never
// places the screen off the desktop or at no size.
ScreenPlacement parseScreenPlacement(std::string_view text);

// Reads the file from dir; nothing remembered when it is missing, unreadable or damaged.
ScreenPlacement readScreenPlacement(const std::string& dir);
// Writes the file into dir atomically; false with a reason when it cannot.
bool writeScreenPlacement(const std::string& dir, const ScreenPlacement& placement,
                          std::string& error);
