// hoopsy-tool lineups: one team's minutes, plus/minus and lineups over game files, as a table
// or JSON.

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/records/clock_time.h"
#include "core/records/lineup_figures.h"
#include "core/records/text_codec.h"
#include "core/scoring/floor_rows.h"
#include "core/stats/stat.h"
#include "core/stats/stat_column.h"
#include "tool/json_document.h"
#include "tool/left_out_check.h"
#include "tool/stats_options.h"
#include "tool/tool_command.h"

using json = nlohmann::ordered_json;

namespace {

constexpr const char* kByTime = "time";
constexpr const char* kByPlusMinus = "plusminus";
constexpr int kNameWidth = 24;

struct LineupsOptions {
    std::string team;
    std::string by = kByTime;
    bool asJson = false;
    std::vector<std::string> files;
};

double minutesOf(std::int64_t tenths) {
    return static_cast<double>(tenths) / game_clock::kTenthsPerMinute;
}

json minutesJson(bool known, std::int64_t tenths) {
    return known ? json(json_document::rounded(minutesOf(tenths))) : json(nullptr);
}

std::string timeText(bool known, std::int64_t tenths) {
    return known ? floorTimeText(tenths) : floor_rows::kNotKnown;
}

// The name and blanks to kNameWidth characters (not bytes: names may be UTF-8).
std::string paddedName(const std::string& name) {
    const int count = text_codec::characterCount(name);
    return name + std::string(static_cast<std::size_t>(std::max(0, kNameWidth - count)), ' ');
}

// By time unless asked otherwise or the time is not known.
bool sortsByPlusMinus(const LineupsOptions& o, const TeamLineups& lineups) {
    return o.by == kByPlusMinus || !lineups.minutesKnown();
}

json playerJson(const FloorTotals& p) {
    return {{"name", p.name},
            {"games", p.games},
            {"minutesGames", p.minutesGames},
            {"minutes", minutesJson(p.minutesGames > 0, p.tenths)},
            {"pointsFor", p.pointsFor},
            {"pointsAgainst", p.pointsAgainst},
            {"plusMinus", p.plusMinus()}};
}

json lineupJson(const LineupTotals& l) {
    return {{"players", l.players},
            {"games", l.games},
            {"minutes", minutesJson(l.tenths.has_value(), l.tenths.value_or(0))},
            {"pointsFor", l.pointsFor},
            {"pointsAgainst", l.pointsAgainst},
            {"plusMinus", l.plusMinus()}};
}

void printJson(const Stat& stat, bool byPlusMinus) {
    const TeamLineups& t = stat.lineups();
    json players = json::array();
    for (const FloorTotals& p : t.players()) {
        players.push_back(playerJson(p));
    }
    json lineups = json::array();
    for (const LineupTotals& l : t.top(byPlusMinus)) {
        lineups.push_back(lineupJson(l));
    }
    json j = {{"teamName", stat.teamName},
              {"fileCount", stat.fileCount()},
              {"files", stat.files()},
              {"gamesKnown", t.gamesKnown()},
              {"gamesWithClock", t.gamesMinutesKnown()},
              {"gamesNotKnown", t.gamesNotKnown()},
              {"sortedBy", byPlusMinus ? kByPlusMinus : kByTime},
              {"players", std::move(players)},
              {"lineups", std::move(lineups)}};
    std::cout << json_document::text(j);
}

void printTable(const Stat& stat, bool byPlusMinus) {
    const TeamLineups& t = stat.lineups();
    std::cout << stat.teamName << ": " << t.gamesKnown() << " game(s) with lineups, "
              << t.gamesMinutesKnown() << " with the clock, " << t.gamesNotKnown()
              << " not known\n";
    std::printf("%s %5s %9s %5s %5s %5s\n", paddedName(std::string(kPlayerLabel)).c_str(), "GP",
                "MIN", "PF", "PA", "+/-");
    for (const FloorTotals& p : t.players()) {
        std::printf("%s %5d %9s %5d %5d %5s\n", paddedName(p.name).c_str(), p.games,
                    timeText(p.minutesGames > 0, p.tenths).c_str(), p.pointsFor, p.pointsAgainst,
                    plusMinusText(p.plusMinus()).c_str());
    }
    std::cout << "\nLineups by " << (byPlusMinus ? "plus/minus" : "time") << ":\n";
    std::printf("%9s %5s %5s %5s  %s\n", "MIN", "PF", "PA", "+/-", "PLAYERS");
    for (const LineupTotals& l : t.top(byPlusMinus)) {
        std::printf("%9s %5d %5d %5s  %s\n",
                    timeText(l.tenths.has_value(), l.tenths.value_or(0)).c_str(), l.pointsFor,
                    l.pointsAgainst, plusMinusText(l.plusMinus()).c_str(),
                    floor_rows::namesText(l.players).c_str());
    }
    std::cout << std::flush;
}

void runLineups(const LineupsOptions& o) {
    const Stat stat = accumulatedStat(o.team, o.files, sort_key::kDefault);
    const bool byPlusMinus = sortsByPlusMinus(o, stat.lineups());
    if (o.asJson) {
        printJson(stat, byPlusMinus);
    } else {
        printTable(stat, byPlusMinus);
    }
    left_out_check::noteLeftOut(stat.leftOutText(), "they add nothing to the figures");
}

const ToolCommand lineupsCommand([](CLI::App& app) {
    auto o = std::make_shared<LineupsOptions>();
    CLI::App* cmd = app.add_subcommand(
        "lineups", "Print one team's minutes, plus/minus and lineups over game files");
    cmd->add_option("--team", o->team, "the team to analyse, its name exactly")->required();
    cmd->add_option("--by", o->by,
                    "order of the lineups: time (the default; plus/minus when time is not "
                    "known) or plusminus")
        ->check(CLI::IsMember({kByTime, kByPlusMinus}));
    cmd->add_flag("--json", o->asJson, "print the figures as JSON instead of the table");
    cmd->add_option("files", o->files, "the game files (*.gam)")->required();
    cmd->callback([o] { runLineups(*o); });
});

}  // namespace
