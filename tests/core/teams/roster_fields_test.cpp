#include "core/teams/roster_fields.h"

#include <gtest/gtest.h>

namespace {

using roster_fields::Fields;
using roster_fields::readPlayer;

Player starter(const std::string& name, int slot) {
    Player p;
    p.name = name;
    p.floorSlot = static_cast<std::int16_t>(slot);
    p.position = slotPosition(slot, position::kBench);
    return p;
}

struct ReadCase {
    const char* what;
    Fields fields;
    std::int16_t position;
    std::int16_t number;
    std::int16_t slot;
    bool conflict;
};

TEST(RosterFields, ReadingAppliesConflictTestThenSlotRule) {
    Roster roster;
    roster.append(starter("Brandt", 3));
    const ReadCase cases[] = {
        {"slot decides position", {"Ames", 1, 5, 4}, position::kForward, 4, 4, false},
        {"guard in slot 3 on an empty slot", {"Ames", 1, 1, 1}, position::kGuard, 0, 1, false},
        {"slot held by another", {"Ames", 1, 1, 3}, position::kGuard, 0, 0, true},
        {"slot held by the same name", {"Brandt", 1, 1, 3}, position::kCenter, 0, 3, false},
        {"nothing selected", {"Ames", -1, -1, 0}, position::kBench, 0, 0, false},
        {"first number entry is 00", {"Ames", 3, 0, 0}, position::kForward, -1, 0, false},
        {"last number entry is 99", {"Ames", 2, 100, 0}, position::kCenter, 99, 0, false},
    };
    for (const ReadCase& c : cases) {
        roster_fields::ReadResult r = readPlayer(c.fields, roster);
        EXPECT_EQ(r.player.position, c.position) << c.what;
        EXPECT_EQ(r.player.number, c.number) << c.what;
        EXPECT_EQ(r.player.floorSlot, c.slot) << c.what;
        EXPECT_EQ(r.slotConflict, c.conflict) << c.what;
        EXPECT_EQ(r.player.playedInPeriod, (std::array<std::int16_t, 8>{})) << c.what;
    }
}

TEST(RosterFields, NameKeepsItsFirstTwentyCharacters) {
    Fields f{"ABCDEFGHIJKLMNOPQRSTUVWXYZabcd", 0, 1, 0};
    EXPECT_EQ(readPlayer(f, {}).player.name, "ABCDEFGHIJKLMNOPQRST");
    f.name = "Ééééééééééééééééééééééé";  // counted in characters, not bytes
    EXPECT_EQ(readPlayer(f, {}).player.name, "Éééééééééééééééééééé");
}

TEST(RosterFields, EntryTexts) {
    Player smith = starter("Smith", 0);
    smith.position = position::kForward;
    Player jones = starter("Jones", 1);
    Player odd = starter("Odd", 0);
    odd.position = 7;
    EXPECT_EQ(roster_fields::rosterEntryText(smith), "Smith, F*");
    EXPECT_EQ(roster_fields::rosterEntryText(jones), "Jones, G");
    EXPECT_EQ(roster_fields::lineupEntryText(jones), "Jones, G");
    EXPECT_EQ(roster_fields::rosterEntryText(odd), "Odd, NULL*");
}

TEST(RosterFields, NumberEntries) {
    EXPECT_EQ(roster_fields::numberEntryIndex(-1), 0);
    EXPECT_EQ(roster_fields::numberEntryIndex(0), 1);
    EXPECT_EQ(roster_fields::numberEntryIndex(99), 100);
    EXPECT_EQ(roster_fields::numberEntryIndex(100), -1);
    EXPECT_EQ(roster_fields::numberEntryIndex(-2), -1);
}

}  // namespace

namespace {

TEST(RosterFields, APlayerNeverConflictsWithHimself) {
    Roster roster;
    roster.append(starter("Ames", 2));
    roster.append(starter("Baker", 3));
    Fields renamed{"Amesbury", 1, 1, 2};
    EXPECT_FALSE(readPlayer(renamed, roster, 0).slotConflict);
    EXPECT_TRUE(readPlayer(renamed, roster, 1).slotConflict);
    EXPECT_TRUE(readPlayer(renamed, roster).slotConflict);  // a new player
}

}  // namespace
