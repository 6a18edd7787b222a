#include "core/teams/in_game_players.h"

#include <algorithm>

#include "core/records/text_codec.h"
#include "core/teams/roster_fields.h"

namespace in_game_players {
namespace {

struct Rename {
    PlayerName oldName;
    const Player* edited;
};

}  // namespace

std::vector<std::string> numberEntries() {
    std::vector<std::string> entries;
    entries.reserve(roster_fields::kNumberEntries);
    for (int i = 0; i < roster_fields::kNumberEntries; ++i) {
        entries.push_back(numberText(static_cast<std::int16_t>(i - 1)));
    }
    return entries;
}

std::vector<std::string> positionEntries() {
    std::vector<std::string> entries;
    for (int code = 0; code < position::kCount; ++code) {
        entries.push_back(positionName(code));
    }
    return entries;
}

Player newPlayer(std::string_view name, int positionIndex, int numberIndex) {
    Player p;
    p.name = text_codec::cutToCharacters(name, kAddNameChars);
    p.position = static_cast<std::int16_t>(std::max(positionIndex, 0));
    p.number = static_cast<std::int16_t>(numberIndex - 1);
    return p;
}

bool nameTakenByOther(const Roster& roster, int index, std::string_view name) {
    for (int i = 0; i < roster.playerCount(); ++i) {
        if (i != index && roster.players[static_cast<std::size_t>(i)].name == name) {
            return true;
        }
    }
    return false;
}

std::string nameTakenMessage(std::string_view name) {
    return "Another player of this team is already named \"" + std::string(name) +
           "\".\nPlayers are told apart by their names: give each one a name of his own.";
}

bool addPlayer(Game& game, Side side, const Player& player) {
    Roster& roster = game.team(side).roster;
    if (nameTakenByOther(roster, -1, player.name)) {
        return false;
    }
    roster.append(player);
    return true;
}

void applyRosterEdits(Game& game, Side side, const Roster& edited) {
    Roster& roster = game.team(side).roster;
    const std::size_t count = std::min(roster.players.size(), edited.players.size());
    std::vector<Rename> renames;
    for (std::size_t i = 0; i < count; ++i) {
        if (!roster.players[i].sameAs(edited.players[i])) {
            renames.push_back({roster.players[i].name, &edited.players[i]});
        }
    }
    for (GameEvent& e : game.events(side)) {
        if (e.type == event_type::kTimeOut) {
            continue;
        }
        auto it = std::find_if(renames.begin(), renames.end(),
                               [&e](const Rename& r) { return r.oldName == e.player.name; });
        if (it != renames.end()) {
            e.player.name = it->edited->name;
            e.player.number = it->edited->number;
        }
    }
    // The substitutions name the players too, for the minutes and plus/minus.
    for (Substitution& s : game.lineups.substitutions) {
        for (std::string* name : {&s.out, &s.in}) {
            auto it = std::find_if(renames.begin(), renames.end(),
                                   [name](const Rename& r) { return r.oldName == *name; });
            if (s.side == side && it != renames.end()) {
                *name = it->edited->name.str();
            }
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        roster.players[i].name = edited.players[i].name;
        roster.players[i].number = edited.players[i].number;
    }
}

}  // namespace in_game_players
