#pragma once

#include <string>

// One entry of the game selection's Files list: a game file, a sub-folder, or the way up.
struct FolderEntry {
    enum class Kind { Game, Parent, Folder };

    Kind kind = Kind::Game;
    std::string name;  // the file or folder name; ".." for the parent

    bool isGame() const { return kind == Kind::Game; }
    // A game by its name, a folder as "[name]", the way up as "[..]".
    std::string label() const { return isGame() ? name : "[" + name + "]"; }

    bool operator==(const FolderEntry&) const = default;
};
