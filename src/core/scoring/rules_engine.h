#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/records/game.h"
#include "core/records/league_rules.h"
#include "core/records/period.h"

// The rules of a game being scored. Holds no state: every function works on the game it is
// given and reads the league rules it is given at the moment it applies one, so a change of
// options takes effect at once. Only the game's own usesHalves decides halves or quarters.
// Score, fouls and time outs are derived from the event lists on every call.
// A substitution as made: its record in the game's lineups, and the position the incoming
// player had before he took over the outgoing one's (given back when it is taken back).
struct SubstitutionChange {
    Substitution record;
    std::int16_t incomingPosition = 0;
};

namespace rules_engine {

// The bench entry of a fouled-out player ends with this.
inline constexpr std::string_view kFouledOutSuffix = ", OUT!";

// --- Recording -----------------------------------------------------------------------------

// Stores a copy of event for side, stamped with the current period and the next place in the
// game's recording order; with markFloor the
// side's floor players are marked as having played in that period. Recomputes both scores.
// Returns false, changing nothing, when the event could not be appended.
bool appendEvent(Game& game, Side side, const GameEvent& event, bool markFloor);

// Records a time out for side when it has one left in the time-out window; returns whether
// it did. The caller tells the user "No Time Outs Remaining!" on false.
bool requestTimeOut(Game& game, const LeagueRules& rules, Side side);

// Brings the bench player named by benchLabel (an entry of benchLabels) onto the floor in
// slot 1..5; the outgoing player goes to the bench. The substitution is added to the game's
// lineup record, after the latest event in the order and at the clock's time as last kept;
// change, when given, receives it. Returns false, changing nothing, when the label names no
// bench player, the player has fouled out, or slot is not a floor slot.
bool substitute(Game& game, const LeagueRules& rules, Side side, int slot,
                std::string_view benchLabel, SubstitutionChange* change = nullptr);
// Undo and Redo of a substitution: the floor as before (or after) it and its record out of
// (or back into) the lineups. False, changing nothing, when the floor no longer fits it.
bool takeBackSubstitution(Game& game, const SubstitutionChange& change);
bool putBackSubstitution(Game& game, const SubstitutionChange& change);

// Step currentPeriod through quarters (0, 1, 2, 3) or halves (0, 2), then overtime 4, 5, ...
void nextPeriod(Game& game);
void previousPeriod(Game& game);  // nothing at period 0

// After event editing: recomputes both scores.
void eventsChanged(Game& game);

// --- Queries -------------------------------------------------------------------------------

// Fouls (type Foul, any kind; technicals never) of the player with exactly this name,
// over the whole game.
int personalFouls(const Game& game, Side side, std::string_view name);
bool isInFoulTrouble(const Game& game, const LeagueRules& rules, Side side, std::string_view name);
bool hasFouledOut(const Game& game, const LeagueRules& rules, Side side, std::string_view name);
// The same for a player's count of personal fouls, counted already.
bool isInFoulTrouble(const LeagueRules& rules, int personalFouls);
bool hasFouledOut(const LeagueRules& rules, int personalFouls);

// The periods team fouls count over, and the periods time outs count over, right now.
PeriodRange teamFoulWindow(const Game& game, const LeagueRules& rules);
PeriodRange timeOutWindow(const Game& game, const LeagueRules& rules);

int teamFouls(const Game& game, const LeagueRules& rules, Side side);
// True when the opponents of side have reached bonusAfter team fouls.
bool isInBonus(const Game& game, const LeagueRules& rules, Side side);
bool isInBonus(const LeagueRules& rules, int opponentsTeamFouls);
int timeOutsUsed(const Game& game, const LeagueRules& rules, Side side);
// May be negative when the allowance was lowered during the game.
int timeOutsRemaining(const Game& game, const LeagueRules& rules, Side side);
int timeOutsRemaining(const LeagueRules& rules, int used);

// The player holding floor slot 1..5, or nullptr. The pointer lives until the roster changes.
const Player* playerInSlot(const Game& game, Side side, int slot);
// Copies of the players on the bench (floorSlot 0), in roster order.
std::vector<Player> benchPlayers(const Game& game, Side side);

// --- Labels --------------------------------------------------------------------------------

// "%2d-%s" of number and name, or "00-%s" for the number "00".
std::string playerLabel(const Player& player);
// playerLabel, followed by ", OUT!" when the player has fouled out.
std::string benchLabel(const Game& game, const LeagueRules& rules, Side side, const Player& player);
// The label of a floor player: playerLabel, or "#%2d Fouled Out!" ("#00 Fouled Out!") once
// he has fouled out.
std::string floorLabel(const Game& game, const LeagueRules& rules, Side side, const Player& player);
std::string floorLabel(const Player& player, bool fouledOut);
// The bench entries of side in roster order, as the bench list shows them.
std::vector<std::string> benchLabels(const Game& game, const LeagueRules& rules, Side side);
// The name a bench entry stands for: the label without its number and dash.
std::string nameFromLabel(std::string_view label);

}  // namespace rules_engine
