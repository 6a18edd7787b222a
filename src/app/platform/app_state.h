#pragma once

#include "records/app_settings.h"
#include "records/league_rules.h"
#include "records/startup_directory.h"

// The process-wide records of the running program. The core never reaches these: the app
// hands them to it by reference.
LeagueRules& leagueRules();
AppSettings& appSettings();
StartupDirectory& startupDirectory();
