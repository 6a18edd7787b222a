#pragma once

#include <string_view>
#include <vector>

#include "core/records/player.h"

// The ordered list of a team's players; the order is that of the file and of every list.
class Roster {
public:
    std::vector<Player> players;

    int playerCount() const { return static_cast<int>(players.size()); }

    void append(const Player& player) { players.push_back(player); }
    bool removeAt(int index);
    void assignFrom(const Roster& other);
    void appendAll(const Roster& other);
    Player* findBySlot(int slot);
    const Player* findBySlot(int slot) const;
    Player* findByName(std::string_view name);
    const Player* findByName(std::string_view name) const;

    bool operator==(const Roster&) const = default;
};
