#include <gtest/gtest.h>

#include "core/records/roster.h"

namespace {

Roster rosterOf(std::initializer_list<const char*> names) {
    Roster r;
    std::int16_t number = 10;
    for (const char* n : names) {
        r.append(Player{.name = n, .number = number++});
    }
    return r;
}

std::vector<std::string> namesOf(const Roster& r) {
    std::vector<std::string> names;
    for (const Player& p : r.players) {
        names.push_back(p.name.str());
    }
    return names;
}

using Names = std::vector<std::string>;

}  // namespace

TEST(Roster, RemoveAtKeepsOrderAndRefusesOutOfRange) {
    Roster r = rosterOf({"A", "B", "C"});
    EXPECT_FALSE(r.removeAt(3));
    EXPECT_FALSE(r.removeAt(-1));
    EXPECT_EQ(namesOf(r), (Names{"A", "B", "C"}));
    EXPECT_TRUE(r.removeAt(1));
    EXPECT_EQ(namesOf(r), (Names{"A", "C"}));
    EXPECT_TRUE(r.removeAt(0));
    EXPECT_TRUE(r.removeAt(0));
    EXPECT_EQ(r.playerCount(), 0);
    EXPECT_FALSE(r.removeAt(0));
}

TEST(Roster, AssignFromShorterLongerAndItself) {
    Roster r = rosterOf({"A", "B", "C"});
    r.assignFrom(rosterOf({"X"}));
    EXPECT_EQ(namesOf(r), (Names{"X"}));
    r.assignFrom(rosterOf({"P", "Q", "R", "S"}));
    EXPECT_EQ(namesOf(r), (Names{"P", "Q", "R", "S"}));
    r.assignFrom(r);
    EXPECT_EQ(namesOf(r), (Names{"P", "Q", "R", "S"}));
}

TEST(Roster, AppendAllAlsoFromItself) {
    Roster r = rosterOf({"A", "B"});
    r.appendAll(rosterOf({"C"}));
    EXPECT_EQ(namesOf(r), (Names{"A", "B", "C"}));
    r.appendAll(r);
    EXPECT_EQ(namesOf(r), (Names{"A", "B", "C", "A", "B", "C"}));
}

TEST(Roster, FindsFirstBySlotAndExactName) {
    Roster r = rosterOf({"Ann", "Bob", "Bob"});
    r.players[1].floorSlot = 3;
    r.players[2].floorSlot = 3;
    ASSERT_NE(r.findBySlot(3), nullptr);
    EXPECT_EQ(r.findBySlot(3), &r.players[1]);
    EXPECT_EQ(r.findBySlot(5), nullptr);
    EXPECT_EQ(r.findByName("Bob"), &r.players[1]);
    EXPECT_EQ(r.findByName("bob"), nullptr);
    EXPECT_EQ(r.findByName("Bo"), nullptr);
    const Roster& cr = r;
    EXPECT_EQ(cr.findBySlot(0), &r.players[0]);
}
