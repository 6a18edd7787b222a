#include "app/platform/app_state.h"

LeagueRules& leagueRules() {
    static LeagueRules rules;
    return rules;
}

AppSettings& appSettings() {
    static AppSettings settings;
    return settings;
}

StartupDirectory& startupDirectory() {
    static StartupDirectory dir;
    return dir;
}
