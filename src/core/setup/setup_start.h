#pragma once

#include <cstdint>
#include <string>

#include "core/setup/installer.h"
#include "core/setup/setup_ini.h"

class InstallWriter;

constexpr const char* kDefaultDestinationName = "HOOPS";

// The folder that holds the running installer: the distribution folder.
std::string programFolder();

// HOOPS in the home folder.
std::string defaultDestination(const char* home);

// A destination as typed: "~" stands for the home folder, a relative path is taken from base.
std::string resolvePath(const std::string& text, const std::string& base, const char* home);

// setup.ini of the distribution folder; an empty one when it cannot be read.
SetupIni readSetupIni(InstallWriter& writer, const std::string& folder);

// The bytes an installation from folder writes, from the compressed files' headers and the
// sizes of the others: the total when setup.ini gives none.
std::uint64_t distributionTotal(InstallWriter& writer, const std::string& folder,
                                const std::vector<InstallEntry>& table);

// The installation of the program's table from source into destination.
InstallPlan planInstall(InstallWriter& writer, const std::string& source,
                        const std::string& destination, const SetupIni& ini,
                        const MenuLocations& menu);
