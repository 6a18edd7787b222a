#pragma once

#include <string>
#include <vector>

#include "core/records/game.h"

// What the event editing dialog lists and how its five lists' selections turn into an event.
// The dialog works on the side's event list of the game itself: each change takes effect at
// once.
namespace event_edit_fields {

constexpr int kPeriodEntries = 14;  // period indexes 0 .. 13 ("OT" stands for 13 and above)
constexpr int kNone = -1;           // a list without a selection

// The event list's line of an event:
//   Time Out                                  "<period> - Time Out"
//   Steal, Blocked Shot, Assist, Jump Ball    "<period> <%2d number> - <name>, <type>"
//   all other types                           "<period> <%2d number> - <name>, <type>, <kind>"
// with "00" for the number "00".
std::string eventLine(const GameEvent& event, bool usesHalves);
std::vector<std::string> eventLines(const std::vector<GameEvent>& events, bool usesHalves);

// The player list: "<number> - <name>" of each roster player in roster order ("00 - <name>").
std::string playerEntry(const Player& player);
std::vector<std::string> playerEntries(const Roster& roster);
// The type list: the twelve type texts by code ("No Event" .. "Time Out").
std::vector<std::string> typeEntries();
// The sub type list of a type: its kind texts by code; empty for a type without a kind.
std::vector<std::string> subTypeEntries(int type);
// The period list: the period names of indexes 0..13 for quarters or halves.
std::vector<std::string> periodEntries(bool usesHalves);

// The entry index of each of the four lists (kNone: no entry selected).
struct Selection {
    int player = kNone;
    int type = kNone;
    int kind = kNone;
    int period = kNone;

    bool operator==(const Selection&) const = default;
};

// What the lists show for an event: the first roster player of the event's name (the player
// of previous when none matches, and always for a time out), its type, its kind for a type
// with one, and its period when the period list has it.
Selection selectionFor(const GameEvent& event, const Roster& roster, const Selection& previous);

// Update Event: a time out loses its player; any other type takes the selected roster
// player's whole record (the event keeps its player when none is selected). Type and period
// take the selected entries, keeping the event's own when a list has none (an unknown code or
// an overtime beyond the list's last); the kind is the selected entry, or -1 when none is.
void applySelection(GameEvent& event, const Roster& roster, const Selection& selection);

// True when an updated event may get a new shot point: a made or missed two or three.
bool asksShotPoint(const GameEvent& event);
// True for a made or missed three, whose new point the shot dialog's zone keys put beyond the arc.
bool isThreePointShot(const GameEvent& event);

// Delete Event: marks the event at index deleted and purges the side's list. False, changing
// nothing, when index names no event.
bool deleteEvent(Game& game, Side side, int index);

}  // namespace event_edit_fields
