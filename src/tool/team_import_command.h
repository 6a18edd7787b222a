#pragma once

#include <CLI/CLI.hpp>

// hoopsy-tool team import FILE.txt OUT.tem [--overwrite], added under the team command.
void addTeamImportCommand(CLI::App& team);
