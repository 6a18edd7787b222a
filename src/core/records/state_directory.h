#pragma once

#include <string>

// The folder where the program keeps what it must find again after a crash:
// $XDG_STATE_HOME/hoopsheet, with ~/.local/state standing for XDG_STATE_HOME when it is unset,
// empty or not an absolute path (as the XDG base directory rules say). Given the two
// variables' values (null when unset); empty when neither gives a folder.
std::string hoopsheetStateDirectory(const char* xdgStateHome, const char* home);

// Whether dir may hold the program's own files: a folder (or a link of the user's to one) that
// belongs to the user and that no one else can write to, so no one else can plant a link or a
// note there. Otherwise false with the reason, naming the folder.
bool stateDirectoryUsable(const std::string& dir, std::string& reason);
// Makes dir and any missing folder above it with mode 0700, then checks it as above.
bool prepareStateDirectory(const std::string& dir, std::string& reason);
