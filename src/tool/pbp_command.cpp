// hoopsy-tool pbp: the play-by-play of a game file, one line an entry or as JSON, with the
// line score and game-flow figures.

#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "core/live/live_entries.h"
#include "core/records/game.h"
#include "core/scoring/game_flow.h"
#include "core/scoring/play_by_play.h"
#include "core/scoring/play_filter.h"
#include "core/stats/period_range.h"
#include "tool/game_input.h"
#include "tool/shots_options.h"
#include "tool/tool_command.h"

using json = nlohmann::ordered_json;

namespace {

constexpr int kFormatVersion = 1;
constexpr const char* kEstimatedNote = "order estimated";

struct PbpOptions {
    std::string file;
    std::string team;
    std::string period = std::string(periodChoices()[period_choice::kWholeGame].keyword);
    std::string arc = "college";
    bool asJson = false;
};

json momentJson(int figure, const FlowMoment& at, bool usesHalves) {
    json j = {{"points", figure}};
    if (figure > 0) {
        j["period"] = play_text::periodLabel(at.period, usesHalves);
        j["homeScore"] = at.homeScore;
        j["visitorScore"] = at.visitorScore;
    }
    return j;
}

json teamJson(const TeamFlow& t, const std::string& name, bool usesHalves) {
    return {{"name", name},
            {"points", t.points},
            {"totalPoints", t.totalPoints},
            {"fouls", t.fouls},
            {"timeOuts", t.timeOuts},
            {"largestLead", momentJson(t.largestLead, t.largestLeadAt, usesHalves)},
            {"longestRun", momentJson(t.longestRun, t.longestRunEnd, usesHalves)},
            {"paintPoints", t.paintPoints},
            {"secondChancePoints", t.secondChancePoints},
            {"pointsOffTurnovers", t.pointsOffTurnovers}};
}

json summaryJson(const GameFlow& flow, const Game& game) {
    const bool halves = game.usesHalves != 0;
    json columns = json::array();
    for (std::size_t c = 0; c < flow.columns.size(); ++c) {
        columns.push_back(game_flow::columnLabel(flow, c, halves));
    }
    return {{"estimated", flow.estimated},
            {"columns", std::move(columns)},
            {"home", teamJson(flow.home, game.homeTeam.teamName, halves)},
            {"visitor", teamJson(flow.visitor, game.visitorTeam.teamName, halves)},
            {"leadChanges", flow.leadChanges},
            {"timesTied", flow.timesTied}};
}

PlayFilter filterOf(const PbpOptions& o) {
    PlayFilter filter;
    filter.team = game_input::side(o.team);
    const PeriodRange range =
        periodChoices()[static_cast<std::size_t>(periodChoiceNamed(o.period))].range;
    filter.firstPeriod = range.first;
    filter.lastPeriod = range.last;
    return filter;
}

// The line score as text: a column a period, then the total.
void printLineScore(const GameFlow& flow, const Game& game) {
    const bool halves = game.usesHalves != 0;
    std::cout << '\n' << "Team";
    for (std::size_t c = 0; c < flow.columns.size(); ++c) {
        std::cout << '\t' << game_flow::columnLabel(flow, c, halves);
    }
    std::cout << "\tT\n";
    for (const Side side : {Side::Home, Side::Visitor}) {
        std::cout << game.team(side).teamName;
        for (const int points : flow.team(side).points) {
            std::cout << '\t' << points;
        }
        std::cout << '\t' << flow.team(side).totalPoints << '\n';
    }
    for (const std::string& line : game_flow::figureLines(flow, game)) {
        std::cout << line << '\n';
    }
}

void runPbp(const PbpOptions& o) {
    const Game game = game_input::load(o.file);
    const PlayByPlay pbp(game);
    const GameFlow flow = game_flow::of(pbp, arcSetting(o.arc));
    const PlayFilter filter = filterOf(o);
    if (o.asJson) {
        json entries = json::array();
        for (const PlayLine& line : pbp.lines()) {
            if (filter.shows(pbp, line)) {
                entries.push_back(live_entries::entryJson(pbp, line));
            }
        }
        const json out = {
            {"formatVersion", kFormatVersion},      {"home", game.homeTeam.teamName},
            {"visitor", game.visitorTeam.teamName}, {"estimated", pbp.estimated()},
            {"entries", std::move(entries)},        {"summary", summaryJson(flow, game)}};
        std::cout << out.dump(2) << '\n';
        return;
    }
    if (pbp.estimated()) {
        std::cout << kEstimatedNote << '\n';
    }
    for (const PlayLine& line : pbp.lines()) {
        if (filter.shows(pbp, line)) {
            std::cout << play_text::row(pbp, line) << '\n';
        }
    }
    printLineScore(flow, game);
}

const ToolCommand pbpCommand([](CLI::App& app) {
    auto o = std::make_shared<PbpOptions>();
    CLI::App* cmd = app.add_subcommand(
        "pbp", "The play-by-play of a game in the order it was recorded, with its line score");
    cmd->add_option("file", o->file, "the game file (*.gam)")->required();
    cmd->add_option("--team", o->team, "only the lines with an event of home or visitor")
        ->check(CLI::IsMember({"home", "visitor"}));
    cmd->add_option("--period", o->period,
                    "only the lines of a period choice: " + periodKeywords() + " (default whole)")
        ->check(CLI::Validator(checkPeriod, "PERIOD", "period choice"));
    cmd->add_option("--arc", o->arc,
                    "the court whose lane counts points in the paint: none, college or pro "
                    "(default college)")
        ->check(CLI::Validator(checkArc, "ARC", "three-point arc"));
    cmd->add_flag("--json", o->asJson,
                  "print the entries and the summary (line score and game flow) as JSON");
    cmd->callback([o] { runPbp(*o); });
});

}  // namespace
