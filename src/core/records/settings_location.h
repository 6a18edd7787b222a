#pragma once

#include <string>

// Where the settings file is read and written for the whole run: the start-up folder when it
// holds one (as every installation made by setup does), otherwise $XDG_CONFIG_HOME/hoopsheet
// (~/.config/hoopsheet when that is unset), so that a program started from a menu in the
// home folder does not leave a settings file there. Without a home folder it stays the
// start-up folder.
std::string settingsDirectory(const std::string& startup, const char* configHome, const char* home);

// Makes the settings folder when it is missing; false when it cannot be made.
bool makeSettingsDirectory(const std::string& dir);
