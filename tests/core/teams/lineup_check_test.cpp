#include "core/teams/lineup_check.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using lineup_check::Fault;

Roster rosterWithSlots(const std::vector<int>& slots) {
    Roster r;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Player p;
        p.name = "Player " + std::to_string(i);
        p.floorSlot = static_cast<std::int16_t>(slots[i]);
        r.append(p);
    }
    return r;
}

struct Case {
    std::vector<int> slots;
    Fault fault;
};

TEST(LineupCheck, EachSlotNeedsExactlyOnePlayerTakenInOrder) {
    const Case cases[] = {
        {{1, 2, 3, 4, 5}, Fault::None},
        {{0, 5, 0, 4, 3, 2, 1, 0}, Fault::None},  // any number on the bench
        {{1, 2, 3, 4, 5, 3}, Fault::Duplicates},  // a sixth player also in slot 3
        {{1, 2, 4, 5}, Fault::Incomplete},
        {{}, Fault::Incomplete},
        {{0, 0, 0}, Fault::Incomplete},
        {{1, 1, 3, 4}, Fault::Duplicates},     // slot 1 is looked at before the empty slots
        {{2, 3, 3, 4, 5}, Fault::Incomplete},  // slot 1 empty comes before slot 3 twice
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lineup_check::checkLineup(rosterWithSlots(c.slots)), c.fault);
    }
}

TEST(LineupCheck, MessagesNameTheSide) {
    using lineup_check::faultMessage;
    EXPECT_EQ(faultMessage(Fault::Incomplete, Side::Home), "Incomplete Home Team Starting Lineup!");
    EXPECT_EQ(faultMessage(Fault::Incomplete, Side::Visitor),
              "Incomplete Visiting Team Starting Lineup!");
    EXPECT_EQ(faultMessage(Fault::Duplicates, Side::Home),
              "Duplicates in Home Team Starting Lineup");
    EXPECT_EQ(faultMessage(Fault::Duplicates, Side::Visitor),
              "Duplicates in Visiting Team Starting Lineup");
}

}  // namespace
