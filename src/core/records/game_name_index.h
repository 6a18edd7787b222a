#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "core/records/player_name.h"

// The names of one game, each with an index (its statistics record, its sheet row): looked up
// once per game event, where a general hash table cost most of the counting. The names are
// held by pointer, so they must outlive the index. Open addressing over a power-of-two table
// that grows at half full, so any number of names fits.
class GameNameIndex {
public:
    static constexpr int kAbsent = -1;

    // The record index stored for name, or kAbsent. Inline: called for every event.
    int find(const PlayerName& name) const { return slots_[slotOf(name)].index; }
    // Stores index for a name not yet stored.
    void add(const PlayerName& name, int index);
    // The index stored for name; when there is none, index is stored for it and returned,
    // so a caller numbering names as first met tells a new one by getting its own index back.
    int findOrAdd(const PlayerName& name, int index) {
        const int found = find(name);
        if (found != kAbsent) {
            return found;
        }
        add(name, index);
        return index;
    }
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
