#include "core/stats/scatter_info.h"

#include <algorithm>
#include <optional>

#include "core/records/event_codes.h"
#include "core/records/game.h"
#include "core/stats/analysed_game.h"

namespace {

enum class FieldGoal { None, Made, Missed };

FieldGoal fieldGoalOf(const GameEvent& event) {
    if (event.type != event_type::kShot) {
        return FieldGoal::None;
    }
    switch (event.shotResult) {
        case shot_result::kTwoPointMade:
        case shot_result::kThreePointMade:
            return FieldGoal::Made;
        case shot_result::kTwoPointMissed:
        case shot_result::kThreePointMissed:
            return FieldGoal::Missed;
        default:
            return FieldGoal::None;
    }
}

}  // namespace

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
    playerNames_.clear();
    shooters_.clear();
    shooterIndexes_.clear();
    leftOut_.clear();
    for (const std::string& path : files_) {
        Game game(false);
        std::optional<Side> side = readAnalysedGame(path, teamName, game, leftOut_);
        if (!side) {
            continue;
        }
        for (const Player& p : game.team(*side).roster.players) {
            if (!p.name.empty() &&
                std::find(playerNames_.begin(), playerNames_.end(), p.name) == playerNames_.end()) {
                playerNames_.push_back(p.name.str());
            }
        }
        GameShots shots;
        gameNames_.clear();  // it pointed into the previous game
        auto keep = [this](const std::vector<GameEvent>& events, std::vector<Shot>& into) {
            // Exactly as many as kept: a season's games are many, and a doubling vector's
            // spare room would be a third of their memory.
            into.reserve(static_cast<std::size_t>(std::count_if(
                events.begin(), events.end(),
                [](const GameEvent& e) { return fieldGoalOf(e) != FieldGoal::None; })));
            for (const GameEvent& e : events) {
                FieldGoal goal = fieldGoalOf(e);
                if (goal != FieldGoal::None) {
                    into.push_back({shooterIndex(e.player.name),
                                    {e.shotX, e.shotY, e.period},
                                    goal == FieldGoal::Made});
                }
            }
        };
        keep(game.events(*side), shots.own);
        keep(game.events(otherSide(*side)), shots.opponents);
        games_.push_back(std::move(shots));
    }
    read_ = true;
}

const std::vector<std::string>& ScatterInfo::playerNames() {
    readGames();
    return playerNames_;
}

std::int32_t ScatterInfo::shooterIndex(const PlayerName& name) {
    int index = gameNames_.find(name);
    if (index == GameNameIndex::kAbsent) {
        auto [it, added] =
            shooterIndexes_.try_emplace(name.str(), static_cast<std::int32_t>(shooters_.size()));
        if (added) {
            shooters_.push_back(name.str());
        }
        index = it->second;
        gameNames_.add(name, index);
    }
    return index;
}

void ScatterInfo::collectShots(const std::string& name, bool wholeTeam, bool opponents) {
    readGames();
    made_.clear();
    missed_.clear();
    const auto named = shooterIndexes_.find(name);
    const std::int32_t shooter = named == shooterIndexes_.end() ? kNoShooter : named->second;
    for (const GameShots& game : games_) {
        for (const Shot& shot : opponents ? game.opponents : game.own) {
            if (!wholeTeam && (shooter == kNoShooter || shot.shooter != shooter)) {
                continue;
            }
            (shot.made ? made_ : missed_).push_back(shot.point);
        }
    }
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
