#pragma once

#include <optional>
#include <string>

#include "core/records/game.h"
#include "core/stats/left_out_game.h"

// The side a team played on in a game, found as every analysis finds it: the visitors are
// tried first, then the home team, the names matched exactly. None when it did not play.
std::optional<Side> findTeamSide(const Game& game, const std::string& teamName);

// The events an analysis uses: the team's own only (the other list is then left empty), or
// both sides'.
enum class AnalysedEvents { TeamOnly, BothSides };

// A selected game as read for an analysis of a team: the side the team played on, or why the
// game adds nothing (it cannot be read, or the team did not play in it).
struct AnalysedGame {
    Game game{false};
    std::optional<Side> side;
    std::optional<LeftOutGame> leftOut;
};

// Reads a selected game for an analysis of the team. Safe to run for several games at once.
AnalysedGame readAnalysedGame(const std::string& path, const std::string& teamName,
                              AnalysedEvents events = AnalysedEvents::BothSides);
