#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/records/game.h"
#include "core/stats/player_stat.h"
#include "core/stats/stat.h"
#include "core/stats/stat_column.h"
#include "support/temp_dir.h"

// Games built in code for the statistics tests, saved into a test's directory.
namespace stats_games {

inline GameEvent event(const std::string& name, std::int16_t type, std::int16_t kind = 0) {
    GameEvent e;
    e.player.name = name;
    e.player.floorSlot = 1;
    e.type = type;
    setEventKind(e, kind);
    return e;
}

inline GameEvent shot(const std::string& name, std::int16_t result) {
    return event(name, event_type::kShot, result);
}

// A field goal or free throw taken from (x, y) of the court picture in the period.
inline GameEvent fieldGoal(const std::string& name, std::int16_t result, int x, int y, int period) {
    GameEvent e = shot(name, result);
    e.shotX = static_cast<std::int16_t>(x);
    e.shotY = static_cast<std::int16_t>(y);
    e.period = static_cast<std::int16_t>(period);
    return e;
}

inline Player rosterPlayer(const std::string& name, std::initializer_list<int> periods) {
    Player p;
    p.name = name;
    for (int period : periods) {
        p.playedInPeriod.at(static_cast<std::size_t>(period)) = 1;
    }
    return p;
}

class GameBuilder {
public:
    GameBuilder(const std::string& home, const std::string& visitor) {
        game.homeTeam.teamName = home;
        game.visitorTeam.teamName = visitor;
        game.header.homeTeamName = home;
        game.header.visitorTeamName = visitor;
    }

    GameBuilder& player(Side side, const std::string& name, std::initializer_list<int> periods) {
        game.team(side).roster.append(rosterPlayer(name, periods));
        return *this;
    }
    GameBuilder& events(Side side, std::initializer_list<GameEvent> list) {
        for (const GameEvent& e : list) {
            game.events(side).push_back(e);
        }
        return *this;
    }
    GameBuilder& repeat(Side side, const GameEvent& e, int times) {
        game.events(side).insert(game.events(side).end(), static_cast<std::size_t>(times), e);
        return *this;
    }

    // Saves the game as dir/name and returns the path.
    std::string save(const TempDir& dir, const std::string& name) {
        std::string path = dir.file(name);
        std::string error;
        if (!game.save(path, &error)) {
            throw std::runtime_error(error);
        }
        return path;
    }

    Game game{false};
};

// Saves each game as dir/game0.gam, dir/game1.gam, ... and returns the paths in order.
inline std::vector<std::string> saveGames(const TempDir& dir, std::vector<GameBuilder>& games) {
    std::vector<std::string> paths;
    for (GameBuilder& g : games) {
        paths.push_back(g.save(dir, "game" + std::to_string(paths.size()) + ".gam"));
    }
    return paths;
}

// The records' names in their current order.
inline std::vector<std::string> recordNames(const Stat& stat) {
    std::vector<std::string> out;
    for (const PlayerStat& r : stat.players()) {
        out.push_back(r.name);
    }
    return out;
}

// Names a parameterised case by its "what" field.
struct CaseName {
    template <typename Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& param) const {
        return param.param.what;
    }
};

// A column's value by its label, as the table shows it.
inline double valueOf(const PlayerStat& record, std::string_view label) {
    for (const StatColumn& c : statColumns()) {
        if (c.label == label) {
            return c.value(record);
        }
    }
    throw std::invalid_argument(std::string(label));
}

}  // namespace stats_games
