#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/records/game.h"
#include "core/stats/left_out_game.h"

// The side a team played on in a game, found as every analysis finds it: the visitors are
// tried first, then the home team, the names matched exactly. None when it did not play.
std::optional<Side> findTeamSide(const Game& game, const std::string& teamName);

// The events an analysis uses: the team's own only (the other list is then left empty), or
// both sides'.
enum class AnalysedEvents { TeamOnly, BothSides };

// Reads a selected game for an analysis of the team. When it cannot be read or the team did
// not play in it, the reason is appended to leftOut and nothing is returned.
std::optional<Side> readAnalysedGame(const std::string& path, const std::string& teamName,
                                     Game& game, std::vector<LeftOutGame>& leftOut,
                                     AnalysedEvents events = AnalysedEvents::BothSides);
