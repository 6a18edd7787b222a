#pragma once

#include "core/records/settings_file.h"

// The three records a settings file fills, held together so a test or harness can parse
// into them and compare the results whole.
struct HeldSettings {
    WindowSettings window;
    LeagueRules rules;
    AppSettings app;
    SettingsRecords refs() { return {window, rules, app}; }
    bool operator==(const HeldSettings&) const = default;
};
