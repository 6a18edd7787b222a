#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "core/records/player_name.h"

// The names met in one game's events, each with the index of its statistics record: a name
// is looked up in the season's index once per game, not once per event. Open addressing
// over a power-of-two table that grows at half full, so any number of names fits.
class GameNameIndex {
public:
    static constexpr int kAbsent = -1;

    // The record index stored for name, or kAbsent. Inline: called for every event.
    int find(const PlayerName& name) const { return slots_[slotOf(name)].index; }
    // Stores index for a name not yet stored.
    void add(const PlayerName& name, int index);
    void clear();

private:
    struct Slot {
        const PlayerName* name = nullptr;  // the event's own name, alive for the game
        int index = kAbsent;
    };
    static constexpr std::size_t kFirstSize = 64;

    std::size_t slotOf(const PlayerName& name) const {
        const std::size_t mask = slots_.size() - 1;
        std::size_t at = std::hash<PlayerName>{}(name)&mask;
        while (slots_[at].name && *slots_[at].name != name) {
            at = (at + 1) & mask;
        }
        return at;
    }
    void grow();

    std::vector<Slot> slots_ = std::vector<Slot>(kFirstSize);
    std::size_t used_ = 0;
};
