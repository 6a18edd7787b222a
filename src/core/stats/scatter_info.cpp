#include "core/stats/scatter_info.h"

#include <algorithm>
#include <optional>

#include "core/records/game.h"
#include "core/stats/analysed_game.h"
#include "core/stats/in_order_reads.h"

void ScatterInfo::addFile(const std::string& path) {
    files_.push_back(path);
    read_ = false;
}

void ScatterInfo::addMade(std::int16_t x, std::int16_t y, std::int16_t period) {
    made_.push_back({x, y, period});
}

void ScatterInfo::addMissed(std::int16_t x, std::int16_t y, std::int16_t period) {
    missed_.push_back({x, y, period});
}

void ScatterInfo::readGames() {
    if (read_) {
        return;
    }
    games_.clear();
    analysedGames_ = 0;
    playerNames_.clear();
    playerNameSet_.clear();
    shooters_.clear();
    shooterIndexes_.clear();
    leftOut_.clear();
    if (only_) {
        made_.clear();
        missed_.clear();
    }
    // One chart of the team's own shots needs none of its opponents' events decoded.
    const AnalysedEvents events =
        only_ && !only_->opponents ? AnalysedEvents::TeamOnly : AnalysedEvents::BothSides;
    in_order_reads::run<GameShotList>(
        files_.size(),
        [this, events](std::size_t i) {
            return GameShotList::of(readAnalysedGame(files_[i], teamName, events));
        },
        [this](std::size_t, GameShotList game) { keepGame(game); });
    read_ = true;
}

void ScatterInfo::keepGame(GameShotList& game) {
    if (game.leftOut()) {
        leftOut_.push_back(*game.leftOut());
    }
    if (!game.side()) {
        return;
    }
    ++analysedGames_;
    keepNames(game);
    std::vector<std::int32_t> shooters;
    shooters.reserve(game.shooters().size());
    for (const PlayerName& name : game.shooters()) {
        shooters.push_back(shooterIndex(name.view()));
    }
    for (std::vector<Shot>* list : {&game.own(), &game.opponents()}) {
        for (Shot& shot : *list) {
            shot.shooter = shooters[static_cast<std::size_t>(shot.shooter)];
        }
    }
    GameShots shots{std::move(game.own()), std::move(game.opponents())};
    if (only_) {
        collectFrom(shots, *only_);
    } else {
        games_.push_back(std::move(shots));
    }
}

void ScatterInfo::keepNames(const GameShotList& game) {
    for (const PlayerName& name : game.roster()) {
        if (playerNameSet_.insert(name.str()).second) {
            playerNames_.push_back(name.str());
        }
    }
}

const std::vector<std::string>& ScatterInfo::playerNames() {
    readGames();
    return playerNames_;
}

std::int32_t ScatterInfo::shooterIndex(std::string_view name) {
    auto found = shooterIndexes_.find(name);
    if (found != shooterIndexes_.end()) {
        return found->second;
    }
    const auto index = static_cast<std::int32_t>(shooters_.size());
    shooters_.emplace_back(name);
    shooterIndexes_.emplace(std::string(name), index);
    return index;
}

void ScatterInfo::collectFrom(const GameShots& game, const Selection& selection) {
    std::int32_t shooter = kNoShooter;
    if (!selection.wholeTeam) {
        const auto named = shooterIndexes_.find(selection.name);
        shooter = named == shooterIndexes_.end() ? kNoShooter : named->second;
    }
    for (const Shot& shot : selection.opponents ? game.opponents : game.own) {
        if (!selection.wholeTeam && (shooter == kNoShooter || shot.shooter != shooter)) {
            continue;
        }
        (shot.made ? made_ : missed_).push_back(shot.point);
    }
}

void ScatterInfo::collectShots(const std::string& name, bool wholeTeam, bool opponents) {
    const Selection selection{name, wholeTeam, opponents};
    if (only_) {
        if (*only_ == selection && read_) {
            return;  // made and missed were filled as the games were read
        }
        only_.reset();  // another chart of the same games: keep them all from now on
        read_ = false;
    }
    readGames();
    made_.clear();
    missed_.clear();
    for (const GameShots& game : games_) {
        collectFrom(game, selection);
    }
}

void ScatterInfo::collectOnly(const std::string& name, bool wholeTeam, bool opponents) {
    const Selection selection{name, wholeTeam, opponents};
    if (!only_ || *only_ != selection) {
        only_ = selection;
        read_ = false;
    }
    readGames();
}

std::vector<std::string> ScatterInfo::playerListEntries() {
    std::vector<std::string> entries = playerNames();
    entries.emplace_back(kWholeTeam);
    entries.emplace_back(kOpponents);
    return entries;
}

void ScatterInfo::collectForEntry(int index) {
    const int players = static_cast<int>(playerNames().size());
    if (index < 0 || index > players + 1) {
        return;
    }
    const bool wholeTeam = index >= players;
    playerSelection = playerListEntries()[static_cast<std::size_t>(index)];
    collectShots(playerSelection, wholeTeam, index == players + 1);
}

const std::vector<LeftOutGame>& ScatterInfo::leftOut() {
    readGames();
    return leftOut_;
}

std::string ScatterInfo::leftOutText() {
    return ::leftOutText(leftOut(), fileCount(), teamName);
}
