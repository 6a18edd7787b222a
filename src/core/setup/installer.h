#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/setup/install_table.h"
#include "core/setup/menu_entries.h"

class InstallView;
class InstallWriter;

// One installation: from the distribution folder into the destination folder.
struct InstallPlan {
    std::string source;
    std::string destination;
    std::vector<InstallEntry> table;
    std::uint64_t totalBytes = 0;
    // Sizes of the files stored uncompressed, counted when they are not copied.
    std::map<std::string, std::uint64_t> storedSizes;
    MenuLocations menu;
    std::string iconName;  // a file of the table drawn in the menu, or empty
};

enum class InstallOutcome {
    kStopped,     // nothing more was written: a question answered No or an error
    kIncomplete,  // every file was tried, some could not be installed
    kFinished,
};

// Makes the destination, installs the table's files (expanding the compressed ones), shows
// the progress after each and writes the menu entries; tells the user how it ended.
InstallOutcome runInstall(const InstallPlan& plan, InstallWriter& writer, InstallView& view);
