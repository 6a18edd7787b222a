#include "core/records/game_name_index.h"

#include <algorithm>

void GameNameIndex::add(const PlayerName& name, int index) {
    if (2 * (used_ + 1) > slots_.size()) {
        grow();
    }
    slots_[slotOf(name)] = {&name, index};
    ++used_;
}

void GameNameIndex::clear() {
    if (used_ > 0) {
        std::fill(slots_.begin(), slots_.end(), Slot{});
        used_ = 0;
    }
}

void GameNameIndex::grow() {
    std::vector<Slot> previous(2 * slots_.size());
    previous.swap(slots_);
    for (const Slot& slot : previous) {
        if (slot.name) {
            slots_[slotOf(*slot.name)] = slot;
        }
    }
}
