#pragma once

#include <cstdint>

// User preferences kept for the whole run.
struct AppSettings {
    std::int16_t soundEffects = 1;
    std::int16_t promptForShotLocation = 1;

    bool operator==(const AppSettings&) const = default;
};
