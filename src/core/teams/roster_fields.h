#pragma once

#include <string>
#include <string_view>

#include "core/records/roster.h"

// What the roster editor's fields hold, read into a player record without any window.
namespace roster_fields {

// Longest text the Name field accepts, and how much of it becomes the player's name.
constexpr int kNameFieldChars = 34;
constexpr int kNameChars = 20;
// The Number list: "00", then "0" to "99"; entry index - 1 is the number.
constexpr int kNumberEntries = 101;
constexpr int kHighestNumber = kNumberEntries - 2;

struct Fields {
    std::string name;        // UTF-8, as typed
    int positionIndex = -1;  // -1: nothing selected
    int numberIndex = -1;
    int floorSlot = 0;  // the checked radio button's slot; 0 when none
};

struct ReadResult {
    Player player;
    bool slotConflict = false;  // another player of a different name held the slot
};

// A new record from the fields: the name cut to kNameChars, Bench and number 0 when nothing is
// selected, then the conflict test against roster (the player goes to the bench) and the rule
// that a starting slot decides the position. replacing is the roster index the record will
// replace (-1 for a new player): a player never conflicts with himself, even renamed.
ReadResult readPlayer(const Fields& fields, const Roster& roster, int replacing = -1);

// True when a roster player other than the one at index replacing, and whose name differs
// from name, holds slot (1..5).
bool slotTakenByOther(const Roster& roster, int slot, std::string_view name, int replacing = -1);

// Entry texts of the two lists: "name, letter", the roster entry with "*" for a bench player.
std::string lineupEntryText(const Player& player);
std::string rosterEntryText(const Player& player);

// The Number list's entry for a number: 0 for "00", number + 1 otherwise (-1 out of range).
int numberEntryIndex(int number);

}  // namespace roster_fields
