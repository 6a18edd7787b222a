#pragma once

// User preferences kept for the whole run.
struct AppSettings {
    bool soundEffects = true;
    bool promptForShotLocation = true;

    bool operator==(const AppSettings&) const = default;
};
