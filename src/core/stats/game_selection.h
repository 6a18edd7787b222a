#pragma once

#include <string>
#include <vector>

// The games and the team names of an analysis while the scorer chooses them: each game once,
// in the order added, and the team names of their headers in the order found.
class GameSelection {
public:
    enum class Added {
        Added,
        AlreadySelected,  // the very same path is in the list already
        NotAFile,         // a folder, or a file that does not open
    };
    // Why the selection cannot be handed on yet.
    enum class Problem { None, NoGame, NoTeam };

    // Adds a game by its whole path. Only the header is read; a game whose header is cut
    // short is still added, with no team names.
    Added add(const std::string& path);
    // Removes the game at index; each of its team names goes only when no remaining game
    // uses it. False when there is no such game.
    bool remove(int index);

    const std::vector<std::string>& games() const { return games_; }
    const std::vector<std::string>& teamNames() const { return teamNames_; }
    int gameCount() const { return static_cast<int>(games_.size()); }

    // teamIndex is the chosen entry of teamNames(), or -1.
    Problem check(int teamIndex) const;

    // Hands the games, in the order added, and the team to a Stat or a ScatterInfo.
    template <typename Target>
    void handTo(Target& target, const std::string& team) const {
        for (const std::string& path : games_) {
            target.addFile(path);
        }
        target.teamName = team;
    }

private:
    void addName(const std::string& name);
    bool nameInUse(const std::string& name) const;

    std::vector<std::string> games_;
    // The names each game brought, as read when it was added; used when its file has gone.
    std::vector<std::vector<std::string>> namesAdded_;
    std::vector<std::string> teamNames_;
};
