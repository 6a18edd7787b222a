#pragma once

#include <string>
#include <vector>

class InstallWriter;

// Where this user's desktop menu is kept: $XDG_DATA_HOME and $XDG_CONFIG_HOME, or their
// defaults under the home folder when unset (or not absolute, which the desktop ignores).
struct MenuLocations {
    std::string dataHome;
    std::string configHome;
};
MenuLocations menuLocations(const char* dataHome, const char* configHome, const char* home);

struct MenuFile {
    std::string path;
    std::string text;
};

// The "Corvane Software" menu folder with its two items for an installation in destination:
// the two Desktop Entry files, the folder's .directory file and the .menu file merged into
// the applications menu. icon is the installed picture's path, or empty.
std::vector<MenuFile> menuFiles(const MenuLocations& where, const std::string& destination,
                                const std::string& icon);

// Writes them; false when any cannot be written.
bool writeMenuEntries(InstallWriter& writer, const std::vector<MenuFile>& files);
