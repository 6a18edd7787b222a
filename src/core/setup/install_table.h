#pragma once

#include <string>
#include <vector>

// One file the installer delivers, named as it is installed. A compressed one lies in the
// distribution folder under its compressed name (the last letter replaced by "_").
struct InstallEntry {
    std::string name;
    bool compressed = true;
    bool executable = false;

    std::string sourceName() const;
};

// The files of the program, in the order they are installed.
const std::vector<InstallEntry>& installTable();

// The documentation, stored uncompressed so it can be read on the distribution folder.
constexpr const char* kManualName = "hoopsy.txt";
constexpr const char* kProgramName = "hoopsy";
constexpr const char* kHelpContentsName = "hshelp.html";
// The program's icon, shown with its menu item.
constexpr const char* kIconName = "hoopsy.png";
