#pragma once

#include <string>

#include "core/records/app_settings.h"
#include "core/records/clock_settings.h"
#include "core/records/league_rules.h"
#include "core/records/startup_directory.h"

// The process-wide records of the running program. The core never reaches these: the app
// hands them to it by reference.
LeagueRules& leagueRules();
AppSettings& appSettings();
// The game clock's period lengths, kept beside the settings file.
ClockSettings& clockSettings();
StartupDirectory& startupDirectory();
// Where the program keeps what it must find after a crash ($XDG_STATE_HOME/hoopsheet), read
// from the environment at each call.
std::string stateDirectory();
