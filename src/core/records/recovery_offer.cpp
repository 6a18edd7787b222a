#include "core/records/recovery_offer.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/records/file_io.h"
#include "core/records/recovery_copy.h"

namespace {

std::size_t newerIn(const std::vector<GameEvent>& saved, const std::vector<GameEvent>& recovered) {
    const auto [end, unused] =
        std::mismatch(recovered.begin(), recovered.end(), saved.begin(), saved.end());
    return static_cast<std::size_t>(recovered.end() - end);
}

// What a game file says, leaving out the team paths of its team blocks: the program never uses
// them, and a game read and written again loses them, so they are no change of the game.
bool sameGame(const Game& a, const Game& b) {
    return a.header == b.header && a.usesHalves == b.usesHalves &&
           a.currentPeriod == b.currentPeriod && a.homeTeam == b.homeTeam &&
           a.visitorTeam == b.visitorTeam && a.homeEvents == b.homeEvents &&
           a.visitorEvents == b.visitorEvents;
}

// Modify Player rewrites every earlier event of a renamed or renumbered player. The saved
// game gets the recovered rosters' names and numbers the same way, index by index (players
// are only ever appended), so that those events are not taken for new ones.
Game withRecoveredNames(Game saved, const Game& recovered) {
    for (const Side side : {Side::Home, Side::Visitor}) {
        const std::vector<Player>& renamed = recovered.team(side).roster.players;
        const std::vector<Player>& players = saved.team(side).roster.players;
        for (std::size_t i = 0; i < std::min(players.size(), renamed.size()); ++i) {
            if (!players[i].sameAs(renamed[i])) {
                saved.renamePlayer(side, players[i], renamed[i]);
            }
        }
    }
    return saved;
}

}  // namespace

int newerEventCount(const Game& saved, const Game& recovered) {
    const Game named = withRecoveredNames(saved, recovered);
    return static_cast<int>(newerIn(named.homeEvents, recovered.homeEvents) +
                            newerIn(named.visitorEvents, recovered.visitorEvents));
}

RecoveryOffer::Finding RecoveryOffer::check(const RecoveryCopy& copy, RecoveryOffer& offer) {
    const std::string found = copy.find();
    if (found.empty()) {
        return Finding::None;
    }
    std::string error;
    std::vector<std::uint8_t> copyBytes;
    Game recovered;
    recovered.fileName = copy.gamePath();
    const file_io::ReadLimit gameFile{Game::kMaxFileSize, "game file"};
    if (!file_io::readFile(found, copyBytes, error, gameFile) ||
        !recovered.fromBytes(copyBytes, error)) {
        return Finding::Damaged;
    }
    std::vector<std::uint8_t> gameBytes;
    Game saved;
    const bool gameRead = file_io::readFile(copy.gamePath(), gameBytes, error, gameFile) &&
                          saved.fromBytes(gameBytes, error);
    if (gameRead && sameGame(saved, recovered)) {
        return Finding::SameAsGame;
    }
    offer.newerEvents = newerEventCount(gameRead ? saved : Game(), recovered);
    offer.recovered = std::move(recovered);
    offer.copyPath = found;
    return Finding::Newer;
}

std::string RecoveryOffer::question() const {
    const GameHeader& h = recovered.header;
    // Without new events the copy still holds substitutions, a period step or player changes.
    const std::string what = newerEvents == 0   ? "the recovery copy holds changes that are"
                             : newerEvents == 1 ? "1 event is"
                                                : std::to_string(newerEvents) + " events are";
    return "The game " + h.homeTeamName + " vs " + h.visitorTeamName + " of " + h.dateText() +
           " was not saved when the program last ended: " + what +
           " newer than the game file. Recover them?";
}
