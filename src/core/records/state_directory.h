#pragma once

#include <string>

// The folder where the program keeps what it must find again after a crash:
// $XDG_STATE_HOME/hoopsheet, with ~/.local/state standing for XDG_STATE_HOME when it is unset,
// empty or not an absolute path (as the XDG base directory rules say). Given the two
// variables' values (null when unset); empty when neither gives a folder.
std::string hoopsheetStateDirectory(const char* xdgStateHome, const char* home);
