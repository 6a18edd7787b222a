#pragma once

#include <string>
#include <string_view>
#include <vector>

// Values of freedesktop Desktop Entry files.

// A value of type string: backslash, newline, tab and carriage return escaped, a leading
// blank as \s so that reading does not drop it.
std::string escapeDesktopString(std::string_view text);

// One argument of an Exec line before the string escaping: quoted in double quotes when it
// holds a reserved character, with ", `, $ and \ escaped inside; % doubled.
std::string quoteExecArgument(std::string_view argument);

// The whole Exec value for a command line, ready for the file.
std::string execValue(const std::vector<std::string>& arguments);

// A Desktop Entry file of type Application.
struct DesktopEntry {
    std::string name;
    std::string comment;
    std::vector<std::string> command;
    std::string workingDirectory;  // empty: no Path key
    std::string icon;              // empty: no Icon key

    std::string text() const;
};

// A .directory file naming a menu folder.
std::string directoryEntryText(std::string_view name, std::string_view icon);
