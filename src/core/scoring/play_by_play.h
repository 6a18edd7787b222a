#pragma once

#include <string>
#include <vector>

#include "core/records/game.h"
#include "core/scoring/play_line.h"

// The whole game in the order it was recorded, both teams in one list, follow-ups on the
// line of the event they answer, and the running score. Built from the game as it stands;
// rebuild it after every change.
class PlayByPlay {
public:
    explicit PlayByPlay(const Game& game);

    const std::vector<PlayLine>& lines() const { return lines_; }
    // True when the game's order is estimated (see event_order).
    bool estimated() const { return estimated_; }
    // Every event in order, as the lines' places count them.
    const std::vector<EventRef>& events() const { return events_; }

    const GameEvent& event(const EventRef& ref) const { return game_.events(ref.side)[ref.index]; }
    const Game& game() const { return game_; }

    // The place shown for a line: its event's kept order, or its place counted from 1 when
    // the order is estimated.
    int orderOf(const PlayLine& line) const;

private:
    void add(const EventRef& ref, std::size_t place, int& home, int& visitor);

    const Game& game_;
    bool estimated_ = false;  // set by events_' initialiser
    std::vector<EventRef> events_;
    std::vector<PlayLine> lines_;
};

namespace play_text {

// "Q1".."Q4" (or "H1", "H2" in halves), then "OT1", "OT2", ...
std::string periodLabel(int period, bool usesHalves);
// "23-Devon Hart", "00-..." for the number "00"; empty for a time out.
std::string playerLabel(const GameEvent& event);
// What the event was: "Two Point Made", "Offensive Foul", "Turnover, Bad Pass", "Time Out".
std::string eventText(const GameEvent& event);
// The event's text and its follow-ups: "Two Point Made, assist 5-Noah Fisher"; a follow-up
// of the other team names it: "Two Point Missed, defensive rebound 12-Tom Reid (Bears)".
std::string lineText(const PlayByPlay& pbp, const PlayLine& line);
// "18-14": home, then visiting score after the line.
std::string scoreText(const PlayLine& line);
// The line as one row of text: "Q2  Hawks  23-Devon Hart  Two Point Made, assist ...  18-14";
// the score only where the line scored.
std::string row(const PlayByPlay& pbp, const PlayLine& line);

}  // namespace play_text
