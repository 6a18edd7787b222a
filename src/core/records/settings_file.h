#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/records/app_settings.h"
#include "core/records/league_rules.h"
#include "core/records/startup_directory.h"
#include "core/records/window_settings.h"

constexpr const char* kSettingsFileName = "hoopsy.ini";
// The largest settings file read.
constexpr std::size_t kMaxSettingsFileSize = 64 * 1024;

// The records the settings file fills and stores.
struct SettingsRecords {
    WindowSettings& window;
    LeagueRules& rules;
    AppSettings& app;
};

// Captures the start-up directory and sets the league rules and preferences to defaults.
void ApplyDefaults(StartupDirectory& startup, LeagueRules& rules, AppSettings& app);

// Reads the settings file from dir (silently keeps the defaults when it is missing).
void ReadSettings(const std::string& dir, SettingsRecords records);
// Applies the text of a settings file, line n only against format n.
void parseSettings(std::string_view text, SettingsRecords records);

// Writes the settings file into dir; currentRect is the window's outer rectangle now, used
// unless the window is maximized. Returns false when the file cannot be written.
bool WriteSettings(const std::string& dir, SettingsRecords records, const WindowRect& currentRect);
// The fourteen lines, CR LF, for the given records.
std::string formatSettings(const WindowSettings& window, const LeagueRules& rules,
                           const AppSettings& app);

// Tracks maximize and restore; a minimized window keeps the flag it had, so the rectangle of
// a window minimized from its maximized state is not taken either.
void NoteWindowShow(WindowSettings& window, WindowShow show);
