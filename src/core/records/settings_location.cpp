#include "core/records/settings_location.h"

#include <filesystem>

#include "core/records/settings_file.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSettingsFolder = "hoopsheet";

}  // namespace

std::string settingsDirectory(const std::string& startup, const char* configHome,
                              const char* home) {
    std::error_code ec;
    if (fs::is_regular_file(fs::path(startup) / kSettingsFileName, ec)) {
        return startup;
    }
    // The desktop ignores a relative $XDG_CONFIG_HOME.
    if (configHome != nullptr && fs::path(configHome).is_absolute()) {
        return (fs::path(configHome) / kSettingsFolder).string();
    }
    if (home != nullptr && fs::path(home).is_absolute()) {
        return (fs::path(home) / ".config" / kSettingsFolder).string();
    }
    return startup;
}

bool makeSettingsDirectory(const std::string& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    return fs::is_directory(dir, ec);
}
