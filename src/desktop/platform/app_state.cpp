#include "desktop/platform/app_state.h"

#include <cstdlib>

#include "core/records/state_directory.h"

LeagueRules& leagueRules() {
    static LeagueRules rules;
    return rules;
}

AppSettings& appSettings() {
    static AppSettings settings;
    return settings;
}

ClockSettings& clockSettings() {
    static ClockSettings settings;
    return settings;
}

StartupDirectory& startupDirectory() {
    static StartupDirectory dir;
    return dir;
}

std::string stateDirectory() {
    return hoopsheetStateDirectory(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
}
