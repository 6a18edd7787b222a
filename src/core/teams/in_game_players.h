#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/records/game.h"

// Rules of Add Player and Edit Player, which change the players of the game in progress (its
// own team copies; team files are not touched).
namespace in_game_players {

constexpr int kAddNameChars = 19;
constexpr int kEditNameChars = 24;

// The texts of the Uniform # list: "00", then "0" to "99"; entry i stands for number i - 1.
std::vector<std::string> numberEntries();
// The Position list: "Bench", "Guard", "Center", "Forward"; the index is the position code.
std::vector<std::string> positionEntries();

// A player for Add Player: the name cut to 19 characters, the position and the number of the
// lists' entries, on the bench and in no period yet.
Player newPlayer(std::string_view name, int positionIndex, int numberIndex);

// True when a player of the roster other than the one at index (-1: none) has this name.
// Players are told apart by name alone, so such a player would take over the other's events.
bool nameTakenByOther(const Roster& roster, int index, std::string_view name);
// What the dialogs say when they refuse such a name.
std::string nameTakenMessage(std::string_view name);
constexpr const char* kNameTakenCaption = "Name Already Used";

// Appends the player to the side's roster; refused (false, nothing changed) when another
// player of that team already has his name.
bool addPlayer(Game& game, Side side, const Player& player);

// Carries Edit Player's working copy of a side's roster into the game: each player whose name
// or number differs from the game's player at the same index gets the new name and number, in
// the roster and in every event recorded under his old name (time outs carry no player). All
// changes apply at once, so two players may swap names or numbers without their events being
// merged. Extra entries on either side are ignored.
void applyRosterEdits(Game& game, Side side, const Roster& edited);

}  // namespace in_game_players
