#include "core/records/recovery_offer.h"

#include "core/records/lineup_record.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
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
           a.visitorEvents == b.visitorEvents && a.lineups == b.lineups;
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

// Whether recovered holds saved's events, each as it stands, followed by more or none.
bool continues(const std::vector<GameEvent>& saved, const std::vector<GameEvent>& recovered) {
    return saved.size() <= recovered.size() &&
           std::equal(saved.begin(), saved.end(), recovered.begin());
}

std::string eventFigures(std::size_t home, std::size_t visiting) {
    return std::to_string(home) + " home and " + std::to_string(visiting) + " visiting event" +
           (home == 1 && visiting == 1 ? "" : "s");
}

// A copy that ends early (a crash during its write on a file system without atomic renames, a
// full disk) is said to be cut short however its reading noticed it.
std::string shortDamage(const std::string& reason) {
    for (const char* cut : {"cut short", "missing", "do not match the file's size"}) {
        if (reason.find(cut) != std::string::npos) {
            return "cut short";
        }
    }
    return reason;
}

}  // namespace

bool sameStoredGame(const Game& a, const Game& b) {
    return sameGame(a, b);
}

bool onlyAddsTo(const Game& saved, const Game& recovered) {
    const Game named = withRecoveredNames(saved, recovered);
    return continues(named.homeEvents, recovered.homeEvents) &&
           continues(named.visitorEvents, recovered.visitorEvents);
}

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
    if (!file_io::readOwnFile(found, copyBytes, error, gameFile)) {
        offer.copyPath = found;
        offer.damage = error;
        return Finding::Damaged;
    }
    if (!recovered.fromBytes(copyBytes, error)) {
        offer.copyPath = found;
        offer.damage = shortDamage(error);
        return Finding::Damaged;
    }
    recovered.lineups = lineup_file::take(found);
    std::vector<std::uint8_t> gameBytes;
    Game saved;
    const bool gameRead = file_io::readFile(copy.gamePath(), gameBytes, error, gameFile) &&
                          saved.fromBytes(gameBytes, error);
    saved.lineups = lineup_file::take(copy.gamePath());
    if (gameRead && sameGame(saved, recovered)) {
        return Finding::SameAsGame;
    }
    offer.newerEvents = newerEventCount(gameRead ? saved : Game(), recovered);
    offer.gameFileRead = gameRead;
    offer.fileEvents = {saved.homeEvents.size(), saved.visitorEvents.size()};
    offer.copyEvents = {recovered.homeEvents.size(), recovered.visitorEvents.size()};
    offer.recovered = std::move(recovered);
    offer.copyPath = found;
    offer.different = gameRead && !onlyAddsTo(saved, offer.recovered);
    return offer.different ? Finding::Different : Finding::Newer;
}

std::string RecoveryOffer::damagedNotice(const std::string& gamePath) const {
    return "The recovery copy of " + std::filesystem::path(gamePath).filename().string() +
           " cannot be read (" + damage + "); it was left at " + copyPath + ".";
}

std::string RecoveryOffer::question() const {
    const GameHeader& h = recovered.header;
    const std::string game =
        "The game " + h.homeTeamName + " vs " + h.visitorTeamName + " of " + h.dateText();
    const std::string lead = different ? game +
                                             " has a recovery copy that is different from the game "
                                             "file, not newer: it does not hold every event of the "
                                             "file. "
                                       : game + " was not saved when the program last ended. ";
    const std::string file = gameFileRead ? "the game file has " + std::to_string(fileEvents.home) +
                                                " and " + std::to_string(fileEvents.visiting)
                                          : "the game file cannot be read";
    return lead + "The recovery copy has " + eventFigures(copyEvents.home, copyEvents.visiting) +
           "; " + file + ". Recover the copy?";
}
