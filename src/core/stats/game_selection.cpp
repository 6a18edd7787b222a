#include "core/stats/game_selection.h"

#include <algorithm>

#include "core/records/game_header_file.h"

namespace {

// The home team, then the visitors unless they have the same name. A nameless team cannot
// be told apart in the list and is left out.
std::vector<std::string> namesOf(const GameHeader& header) {
    std::vector<std::string> names;
    for (const std::string* name : {&header.homeTeamName, &header.visitorTeamName}) {
        if (!name->empty() && std::find(names.begin(), names.end(), *name) == names.end()) {
            names.push_back(*name);
        }
    }
    return names;
}

enum class NamesRead { Read, Unreadable };

NamesRead readNames(const std::string& path, std::vector<std::string>& names) {
    GameHeader header;
    std::string error;
    switch (readGameHeaderFile(path, header, error)) {
        case HeaderRead::Read:
            names = namesOf(header);
            return NamesRead::Read;
        case HeaderRead::Damaged:
            names.clear();
            return NamesRead::Read;
        case HeaderRead::CannotOpen:
            break;
    }
    names.clear();
    return NamesRead::Unreadable;
}

}  // namespace

GameSelection::Added GameSelection::add(const std::string& path) {
    if (std::find(games_.begin(), games_.end(), path) != games_.end()) {
        return Added::AlreadySelected;
    }
    std::vector<std::string> names;
    if (readNames(path, names) == NamesRead::Unreadable) {
        return Added::NotAFile;
    }
    games_.push_back(path);
    for (const std::string& name : names) {
        addName(name);
    }
    namesAdded_.push_back(std::move(names));
    return Added::Added;
}

bool GameSelection::remove(int index) {
    if (index < 0 || index >= gameCount()) {
        return false;
    }
    const auto at = static_cast<std::size_t>(index);
    std::vector<std::string> names;
    if (readNames(games_[at], names) == NamesRead::Unreadable) {
        names = namesAdded_[at];
    }
    games_.erase(games_.begin() + index);
    namesAdded_.erase(namesAdded_.begin() + index);
    for (const std::string& name : names) {
        if (!nameInUse(name)) {
            std::erase(teamNames_, name);
        }
    }
    return true;
}

GameSelection::Problem GameSelection::check(int teamIndex) const {
    if (games_.empty()) {
        return Problem::NoGame;
    }
    if (teamIndex < 0 || teamIndex >= static_cast<int>(teamNames_.size())) {
        return Problem::NoTeam;
    }
    return Problem::None;
}

void GameSelection::addName(const std::string& name) {
    if (std::find(teamNames_.begin(), teamNames_.end(), name) == teamNames_.end()) {
        teamNames_.push_back(name);
    }
}

// Every remaining game's header is read again: a game that no longer opens uses no name.
bool GameSelection::nameInUse(const std::string& name) const {
    return std::any_of(games_.begin(), games_.end(), [&](const std::string& path) {
        std::vector<std::string> names;
        readNames(path, names);
        return std::find(names.begin(), names.end(), name) != names.end();
    });
}
