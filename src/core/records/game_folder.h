#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/records/folder_entry.h"

// The folders the game selection walks through: native paths, no drives.
namespace game_folder {

constexpr std::string_view kGameExtension = ".gam";
constexpr std::string_view kParentName = "..";

// A game file name ends in ".gam" in any letter case (files copied from old disks are
// often in capitals).
bool isGameName(std::string_view name);

// The folder's game files, then "[..]" unless it is the root, then its sub-folders, each
// group sorted by name regardless of letter case. Hidden names (a leading ".") are left out.
// False with a reason when the folder cannot be read, one line each for what failed, the
// folder and why.
bool list(const std::string& folder, std::vector<FolderEntry>& entries, std::string& error);

// The folder as a whole absolute path without a trailing separator (the root keeps its one).
std::string normalFolder(const std::string& folder);
// The whole path of a name in the folder, with one separator between them, also at the root.
std::string pathIn(const std::string& folder, const std::string& name);
// Where an entry leads: the parent folder for the way up (the root stays the root), the
// sub-folder for a folder, and the folder itself for a game.
std::string enter(const std::string& folder, const FolderEntry& entry);

}  // namespace game_folder
