#include "core/records/roster.h"

#include <algorithm>

bool Roster::removeAt(int index) {
    if (index < 0 || index >= playerCount()) {
        return false;
    }
    players.erase(players.begin() + index);
    return true;
}

void Roster::assignFrom(const Roster& other) {
    if (this != &other) {
        players = other.players;
    }
}

void Roster::appendAll(const Roster& other) {
    std::vector<Player> copy = other.players;  // other may be this roster
    players.insert(players.end(), copy.begin(), copy.end());
}

Player* Roster::findBySlot(int slot) {
    auto it = std::find_if(players.begin(), players.end(),
                           [slot](const Player& p) { return p.floorSlot == slot; });
    return it == players.end() ? nullptr : &*it;
}

const Player* Roster::findBySlot(int slot) const {
    return const_cast<Roster*>(this)->findBySlot(slot);
}

Player* Roster::findByName(std::string_view name) {
    auto it = std::find_if(players.begin(), players.end(),
                           [name](const Player& p) { return p.name == name; });
    return it == players.end() ? nullptr : &*it;
}

const Player* Roster::findByName(std::string_view name) const {
    return const_cast<Roster*>(this)->findByName(name);
}
