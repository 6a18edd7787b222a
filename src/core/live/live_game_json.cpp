#include "core/live/live_game_json.h"

#include "core/records/court_picture.h"
#include "core/records/event_codes.h"
#include "core/records/period.h"
#include "core/scoring/game_clock.h"
#include "core/scoring/play_by_play.h"
#include "core/scoring/rules_engine.h"
#include "core/stats/player_stat.h"

namespace live_game_json {
namespace {

using json = nlohmann::ordered_json;

const char* sideKey(Side side) {
    return side == Side::Home ? "home" : "visitor";
}

// One box score line; fouls as the rules engine counts them (every kind), technicals the
// player's own.
json lineJson(const PlayerStat& s, int fouls) {
    return {{"points", s.totalPoints},
            {"fgMade", s.twoMade + s.threeMade},
            {"fgAttempted", s.twoAttempted + s.threeAttempted},
            {"twoMade", s.twoMade},
            {"twoAttempted", s.twoAttempted},
            {"threeMade", s.threeMade},
            {"threeAttempted", s.threeAttempted},
            {"ftMade", s.freeThrowsMade},
            {"ftAttempted", s.freeThrowsAttempted},
            {"offensiveRebounds", s.offensiveRebounds},
            {"defensiveRebounds", s.defensiveRebounds},
            {"rebounds", s.offensiveRebounds + s.defensiveRebounds},
            {"assists", s.assists},
            {"steals", s.steals},
            {"blocks", s.blockedShots},
            {"turnovers", s.turnovers},
            {"fouls", fouls},
            {"technicals", s.technicalFouls}};
}

PlayerStat statOf(const Player& player, const std::vector<GameEvent>& events) {
    PlayerStat stat(player.name.str());
    for (const GameEvent& e : events) {
        if (e.type != event_type::kNoEvent && e.player.name == player.name) {
            stat.countEvent(e);
        }
    }
    return stat;
}

json shotsJson(const std::vector<GameEvent>& events) {
    json shots = json::array();
    for (const GameEvent& e : events) {
        const bool made = e.shotResult == shot_result::kTwoPointMade ||
                          e.shotResult == shot_result::kThreePointMade;
        const bool missed = e.shotResult == shot_result::kTwoPointMissed ||
                            e.shotResult == shot_result::kThreePointMissed;
        if (e.type != event_type::kShot || !(made || missed)) {
            continue;
        }
        const bool three = e.shotResult == shot_result::kThreePointMade ||
                           e.shotResult == shot_result::kThreePointMissed;
        shots.push_back({{"x", e.shotX},
                         {"y", e.shotY},
                         {"made", made},
                         {"three", three},
                         {"period", e.period}});
    }
    return shots;
}

json teamJson(const Game& game, const LeagueRules& rules, Side side) {
    const Team& team = game.team(side);
    const std::vector<GameEvent>& events = game.events(side);
    json players = json::array();
    PlayerStat totals;
    int teamPersonal = 0;
    for (const Player& player : team.roster.players) {
        const PlayerStat stat = statOf(player, events);
        const int fouls = rules_engine::personalFouls(game, side, player.name.view());
        stat.addInto(totals);
        teamPersonal += fouls;
        json line = {
            {"number", numberText(player.number)},
            {"name", player.name.str()},
            {"position", positionLetter(player.position)},
            {"onFloor", player.floorSlot > 0},
            {"fouledOut", rules_engine::hasFouledOut(game, rules, side, player.name.view())}};
        line.update(lineJson(stat, fouls));
        players.push_back(std::move(line));
    }
    return {{"name", team.teamName},
            {"coach", team.coach},
            {"score", scoreOf(events)},
            {"teamFouls", rules_engine::teamFouls(game, rules, side)},
            {"bonus", rules_engine::isInBonus(game, rules, side)},
            {"bonusAfter", rules.bonusAfter},
            {"timeOutsUsed", rules_engine::timeOutsUsed(game, rules, side)},
            {"timeOutsLeft", rules_engine::timeOutsRemaining(game, rules, side)},
            {"players", std::move(players)},
            {"totals", lineJson(totals, teamPersonal)},
            {"shots", shotsJson(events)}};
}

json headerJson(const Game& game) {
    const GameHeader& h = game.header;
    json referees = json::array();
    for (const std::string* r : {&h.referee1, &h.referee2, &h.referee3, &h.referee4}) {
        if (r->find_first_not_of(' ') != std::string::npos) {
            referees.push_back(*r);
        }
    }
    char time[16];
    std::snprintf(time, sizeof time, "%d:%02d", h.hour, h.minute);
    return {{"home", game.homeTeam.teamName},
            {"visitor", game.visitorTeam.teamName},
            {"date", h.dateText()},
            {"time", time},
            {"court", h.court.find_first_not_of(' ') == std::string::npos ? "" : h.court},
            {"referees", std::move(referees)},
            {"usesHalves", game.usesHalves}};
}

json clockJson(const ClockState& clock) {
    if (!clock.known) {
        return {{"known", false}};
    }
    return {{"known", true},
            {"running", clock.running},
            {"remainingTenths", clock.remainingTenths},
            {"lengthTenths", clock.lengthTenths},
            {"text", game_clock::format(clock.remainingTenths)}};
}

}  // namespace

json of(const Game& game, const LeagueRules& rules) {
    const bool halves = game.usesHalves;
    json teams = json::object();
    for (const Side side : {Side::Home, Side::Visitor}) {
        teams[sideKey(side)] = teamJson(game, rules, side);
    }
    return {
        {"formatVersion", kFormatVersion},
        {"header", headerJson(game)},
        {"score", {{"home", scoreOf(game.homeEvents)}, {"visitor", scoreOf(game.visitorEvents)}}},
        {"period",
         {{"index", game.currentPeriod},
          {"label", play_text::periodLabel(game.currentPeriod, halves)},
          {"name", periodName(game.currentPeriod, halves)}}},
        {"clock", clockJson(game.lineups.clock)},
        {"court",
         {{"width", court_picture::kWidth},
          {"height", court_picture::kHeight},
          {"basketX", court_picture::kBasketX},
          {"basketY", court_picture::kBasketY}}},
        {"teams", std::move(teams)}};
}

}  // namespace live_game_json
