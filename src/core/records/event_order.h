#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/records/game.h"

// One event of a game named by its side and its place in that side's list. Small, as a long
// game's play-by-play holds thousands (a list holds at most record_limits::kMaxCount).
struct EventRef {
    Side side = Side::Home;
    std::uint32_t index = 0;

    EventRef() = default;
    EventRef(Side s, std::size_t i) : side(s), index(static_cast<std::uint32_t>(i)) {}
    bool operator==(const EventRef&) const = default;
};

// The recording order of a game's events across both teams, kept in each event's order field.
// A game whose events all carry it is listed by it; a game with events recorded before the
// field was kept gets a best-effort order: by period, then the home and visiting events of
// the period taken in turn in their list order, and is said to be estimated.
namespace event_order {

constexpr std::uint16_t kUnknown = 0;

// The number the next recorded event gets: one past the highest in the game; kUnknown when
// the field cannot count further.
std::uint16_t next(const Game& game);

// True when some event of the game (deleted ones aside) carries no order.
bool isEstimated(const Game& game);

// Every event of the game but the deleted ones, in order; estimated, when given, is set to
// isEstimated(game).
std::vector<EventRef> inOrder(const Game& game, bool* estimated = nullptr);

// Makes order free for one more event: when an event holds it, that event and every later
// one move up by one.
void makeRoom(Game& game, std::uint16_t order);

// Numbers every event 1, 2, 3, ... as inOrder lists them (deleted ones get kUnknown), so an
// estimated order becomes the kept one.
void fix(Game& game);

// Puts event into the side's list at place position of inOrder (0 = before the first event,
// its size = after the last), moving later events up; within its side's list it goes after
// the events before it. An estimated order is fixed first. Returns where the event landed.
EventRef insert(Game& game, Side side, GameEvent event, std::size_t position);

}  // namespace event_order
