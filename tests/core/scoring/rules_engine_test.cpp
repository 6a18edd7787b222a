#include "core/scoring/rules_engine.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/scoring/side_counts.h"

namespace {

using namespace rules_engine;

// ---------------------------------------------------------------------------------------------
// Two teams of seven: five starters in slots 1..5, two on the bench.

struct RosterLine {
    const char* name;
    std::int16_t number;
    std::int16_t slot;
    std::int16_t benchPosition;
};

constexpr std::array<RosterLine, 7> kHomeRoster{{{"Ames", 4, 1, 0},
                                                 {"Baker", 5, 2, 0},
                                                 {"Cole", kNumberDoubleZero, 3, 0},
                                                 {"Dunn", 11, 4, 0},
                                                 {"Ellis", 23, 5, 0},
                                                 {"Fox", 7, 0, position::kGuard},
                                                 {"Gray", 30, 0, position::kForward}}};
constexpr std::array<RosterLine, 7> kVisitorRoster{
    {{"Vance", 1, 1, 0},
     {"Wells", 2, 2, 0},
     {"Xu", 3, 3, 0},
     {"Young", 41, 4, 0},
     {"Zane", 55, 5, 0},
     {"Quinn", 6, 0, position::kCenter},
     {"Reed", kNumberDoubleZero, 0, position::kGuard}}};

Team makeTeam(const std::array<RosterLine, 7>& lines) {
    Team team;
    for (const RosterLine& line : lines) {
        Player p;
        p.name = line.name;
        p.number = line.number;
        p.floorSlot = line.slot;
        p.position = slotPosition(line.slot, line.benchPosition);
        team.roster.append(p);
    }
    return team;
}

Game makeGame(bool halves) {
    Game game(halves);
    game.homeTeam = makeTeam(kHomeRoster);
    game.visitorTeam = makeTeam(kVisitorRoster);
    return game;
}

// ---------------------------------------------------------------------------------------------
// Builds the event a click on a player would hand the engine: a copy of his roster record
// plus what he did.

class Play {
public:
    explicit Play(std::string player) : player_(std::move(player)) {}

    Play& shot(std::int16_t result) { return as(event_type::kShot, result); }
    Play& foul(std::int16_t kind = foul_kind::kDefensive) { return as(event_type::kFoul, kind); }
    Play& technical(std::int16_t kind = technical_kind::kPlayer) {
        return as(event_type::kTechnicalFoul, kind);
    }
    Play& rebound(std::int16_t kind = rebound_kind::kDefensive) {
        return as(event_type::kRebound, kind);
    }
    Play& steal() { return as(event_type::kSteal, 0); }

    GameEvent buildFor(const Game& game, Side side) const {
        GameEvent e;
        if (const Player* p = game.team(side).roster.findByName(player_)) {
            e.player = *p;
        } else {
            e.player.name = player_;
        }
        e.type = type_;
        setEventKind(e, kind_);
        e.period = -99;  // the engine stamps the period
        return e;
    }

    const std::string& player() const { return player_; }

private:
    Play& as(std::int16_t type, std::int16_t kind) {
        type_ = type;
        kind_ = kind;
        return *this;
    }

    std::string player_;
    std::int16_t type_ = event_type::kAssist;
    std::int16_t kind_ = 0;
};

// ---------------------------------------------------------------------------------------------
// Steps of a scripted game: what the scorer does, and what the screen would show after it.

struct Action {
    std::string what;
    std::function<bool(Game&, LeagueRules&)> run;
};

const char* sideName(Side side) {
    return side == Side::Home ? "home" : "visitor";
}

Action record(Side side, const Play& play, int times = 1, bool markFloor = true) {
    return {
        std::string(sideName(side)) + " event by " + play.player() + " x" + std::to_string(times),
        [=](Game& game, LeagueRules&) {
            bool all = true;
            for (int i = 0; i < times; ++i) {
                all = appendEvent(game, side, play.buildFor(game, side), markFloor) && all;
            }
            return all;
        }};
}

Action fouls(Side side, int times, const char* player = nullptr) {
    const char* who = player ? player : (side == Side::Home ? "Ames" : "Vance");
    return record(side, Play(who).foul(), times);
}

Action timeOuts(Side side, int times = 1) {
    return {std::string(sideName(side)) + " time out x" + std::to_string(times),
            [=](Game& game, LeagueRules& rules) {
                bool all = true;
                for (int i = 0; i < times; ++i) {
                    all = requestTimeOut(game, rules, side) && all;
                }
                return all;
            }};
}

Action next() {
    return {"next period", [](Game& game, LeagueRules&) {
                nextPeriod(game);
                return true;
            }};
}

Action previous() {
    return {"previous period", [](Game& game, LeagueRules&) {
                previousPeriod(game);
                return true;
            }};
}

// A period set from outside the engine: a game read from its file, or the options dialog.
Action setPeriod(std::int16_t index) {
    return {"period set to " + std::to_string(index), [=](Game& game, LeagueRules&) {
                game.currentPeriod = index;
                return true;
            }};
}

Action sub(Side side, int slot, std::string label) {
    return {
        std::string(sideName(side)) + " substitution " + label + " into slot " +
            std::to_string(slot),
        [=](Game& game, LeagueRules& rules) { return substitute(game, rules, side, slot, label); }};
}

// The in-game player dialog empties a slot by changing the roster directly.
Action benchDirectly(Side side, const char* name) {
    return {std::string(name) + " benched by the roster", [=](Game& game, LeagueRules&) {
                game.team(side).roster.findByName(name)->floorSlot = 0;
                return true;
            }};
}

Action renameTo(Side side, const char* from, const char* to, std::int16_t number) {
    return {std::string("rename ") + from + " to " + to, [=](Game& game, LeagueRules&) {
                Player renamed = *game.team(side).roster.findByName(from);
                renamed.name = to;
                renamed.number = number;
                game.renamePlayer(side, *game.team(side).roster.findByName(from), renamed);
                return true;
            }};
}

template <typename Value>
Action setRule(Value LeagueRules::*field, std::type_identity_t<Value> value, const char* what) {
    return {std::string("option ") + what, [=](Game&, LeagueRules& rules) {
                rules.*field = value;
                return true;
            }};
}

// Event editing works on the list itself; the screen calls eventsChanged afterwards.
Action edit(Side side, std::function<void(Game&)> change, const char* what) {
    return {std::string("edit: ") + what, [=](Game& game, LeagueRules&) {
                change(game);
                game.purgeDeleted(side);
                eventsChanged(game);
                return true;
            }};
}

struct PlayerFigures {
    Side side;
    std::string name;
    int fouls;
    bool trouble;
    bool out;
};

struct FloorSlot {
    Side side;
    int slot;
    std::string name;  // empty: nobody holds the slot
    std::int16_t position;
    std::string label;
};

struct BenchList {
    Side side;
    std::vector<std::string> labels;
};

// Where a player of the roster is, on the floor or on the bench.
struct Placed {
    Side side;
    std::string name;
    std::int16_t slot;
    std::int16_t position;
};

// playedInPeriod as "10100000", index 0 first.
struct Played {
    Side side;
    std::string name;
    std::string flags;
};

struct LastEvent {
    Side side;
    std::int16_t period;
    std::string flags;  // of the player copy the event carries
};

struct Expect {
    std::optional<bool> result{};
    std::optional<int> period{};
    std::optional<int> homeScore{};
    std::optional<int> visitorScore{};
    std::optional<int> homeFouls{};
    std::optional<int> visitorFouls{};
    std::optional<bool> homeBonus{};
    std::optional<bool> visitorBonus{};
    std::optional<int> homeTimeOuts{};  // remaining
    std::optional<int> visitorTimeOuts{};
    std::optional<int> homeEventCount{};
    std::vector<PlayerFigures> players{};
    std::vector<FloorSlot> floor{};
    std::vector<BenchList> bench{};
    std::vector<Placed> placed{};
    std::vector<Played> played{};
    std::optional<LastEvent> lastEvent{};
};

struct Step {
    Action action;
    Expect expect;
};

struct Script {
    std::string name;
    bool halves = false;
    LeagueRules rules;
    std::vector<Step> steps;
};

std::string flagsOf(const Player& p) {
    std::string flags;
    for (std::int16_t f : p.playedInPeriod) {
        flags += f ? '1' : '0';
    }
    return flags;
}

template <typename T>
void expectField(const std::optional<T>& expected, T actual, const char* what) {
    if (expected) {
        EXPECT_EQ(*expected, actual) << what;
    }
}

void checkFigures(const Game& game, const LeagueRules& rules, const Expect& e) {
    expectField<int>(e.period, game.currentPeriod, "period");
    expectField<int>(e.homeScore, game.homeScore, "home score");
    expectField<int>(e.visitorScore, game.visitorScore, "visitor score");
    expectField(e.homeFouls, teamFouls(game, rules, Side::Home), "home team fouls");
    expectField(e.visitorFouls, teamFouls(game, rules, Side::Visitor), "visitor team fouls");
    expectField(e.homeBonus, isInBonus(game, rules, Side::Home), "home bonus");
    expectField(e.visitorBonus, isInBonus(game, rules, Side::Visitor), "visitor bonus");
    expectField(e.homeTimeOuts, timeOutsRemaining(game, rules, Side::Home), "home time outs");
    expectField(e.visitorTimeOuts, timeOutsRemaining(game, rules, Side::Visitor),
                "visitor time outs");
    expectField<int>(e.homeEventCount, static_cast<int>(game.homeEvents.size()), "home events");
}

void checkPlayers(const Game& game, const LeagueRules& rules, const Expect& e) {
    for (const PlayerFigures& p : e.players) {
        EXPECT_EQ(p.fouls, personalFouls(game, p.side, p.name)) << p.name;
        EXPECT_EQ(p.trouble, isInFoulTrouble(game, rules, p.side, p.name)) << p.name;
        EXPECT_EQ(p.out, hasFouledOut(game, rules, p.side, p.name)) << p.name;
    }
    for (const FloorSlot& f : e.floor) {
        const Player* p = playerInSlot(game, f.side, f.slot);
        EXPECT_EQ(f.name, p ? p->name : "") << "slot " << f.slot;
        if (p) {
            EXPECT_EQ(f.position, p->position) << p->name;
            EXPECT_EQ(f.label, floorLabel(game, rules, f.side, *p)) << p->name;
        }
    }
    for (const BenchList& b : e.bench) {
        EXPECT_EQ(b.labels, benchLabels(game, rules, b.side)) << sideName(b.side) << " bench";
    }
    for (const Placed& p : e.placed) {
        const Player* player = game.team(p.side).roster.findByName(p.name);
        EXPECT_EQ(p.slot, player->floorSlot) << p.name;
        EXPECT_EQ(p.position, player->position) << p.name;
    }
    for (const Played& p : e.played) {
        EXPECT_EQ(p.flags, flagsOf(*game.team(p.side).roster.findByName(p.name))) << p.name;
    }
    if (e.lastEvent) {
        const GameEvent& last = game.events(e.lastEvent->side).back();
        EXPECT_EQ(e.lastEvent->period, last.period) << "last event's period";
        EXPECT_EQ(e.lastEvent->flags, flagsOf(last.player)) << "last event's player copy";
    }
}

// ---------------------------------------------------------------------------------------------
// Team-foul and time-out windows: one play per period scheme, replayed under every
// combination of the two span options, with the figures each combination must show.
// Visitors foul, home takes time outs; bonusAfter 5, four time outs.

struct WindowFigures {
    int period;
    int visitorFouls;
    bool homeBonus;
    int homeTimeOuts;
    std::optional<bool> granted;  // for the time-out steps
};

const std::vector<Action>& quarterPlay() {
    static const std::vector<Action> play{fouls(Side::Visitor, 4),
                                          timeOuts(Side::Home, 3),  // 1st quarter
                                          next(),
                                          fouls(Side::Visitor, 1),
                                          timeOuts(Side::Home),
                                          next(),
                                          timeOuts(Side::Home),
                                          fouls(Side::Visitor, 2),
                                          next(),
                                          fouls(Side::Visitor, 3),
                                          next(),
                                          timeOuts(Side::Home),
                                          fouls(Side::Visitor, 1),  // OT1
                                          next(),                   // OT2
                                          previous(),
                                          previous(),
                                          previous(),
                                          previous()};  // back to the 2nd quarter
    return play;
}

const std::vector<Action>& halvesPlay() {
    static const std::vector<Action> play{fouls(Side::Visitor, 4),
                                          timeOuts(Side::Home, 3),  // 1st half
                                          next(),
                                          fouls(Side::Visitor, 1),
                                          timeOuts(Side::Home),  // 2nd half
                                          next(),
                                          timeOuts(Side::Home),
                                          fouls(Side::Visitor, 2),  // OT1
                                          next(),
                                          fouls(Side::Visitor, 2),  // OT2
                                          previous(),
                                          previous(),
                                          previous(),
                                          previous()};  // back to the 1st half, and stay
    return play;
}

Script windowScript(const std::string& name, bool halves, bool bonusPerQuarter,
                    bool timeOutsPerHalf, const std::vector<WindowFigures>& figures) {
    Script script{name, halves, LeagueRules{}, {}};
    script.rules.bonusPeriodIsQuarter = bonusPerQuarter ? 1 : 0;
    script.rules.timeOutPeriodIsHalf = timeOutsPerHalf ? 1 : 0;
    const std::vector<Action>& play = halves ? halvesPlay() : quarterPlay();
    EXPECT_EQ(play.size(), figures.size()) << name;
    for (std::size_t i = 0; i < play.size() && i < figures.size(); ++i) {
        const WindowFigures& f = figures[i];
        script.steps.push_back({play[i],
                                {.result = f.granted.value_or(true),
                                 .period = f.period,
                                 .homeFouls = 0,
                                 .visitorFouls = f.visitorFouls,
                                 .homeBonus = f.homeBonus,
                                 .visitorBonus = false,
                                 .homeTimeOuts = f.homeTimeOuts,
                                 .visitorTimeOuts = 4}});
    }
    return script;
}

std::vector<Script> windowScripts() {
    const bool refused = false;
    // Quarters, bonus per quarter: each period, overtime too, starts from zero.
    const std::vector<WindowFigures> quarterFouls{
        {0, 4, false, 0, {}}, {0, 4, false, 0, {}}, {1, 0, false, 0, {}}, {1, 1, false, 0, {}},
        {1, 1, false, 0, {}}, {2, 0, false, 0, {}}, {2, 0, false, 0, {}}, {2, 2, false, 0, {}},
        {3, 0, false, 0, {}}, {3, 3, false, 0, {}}, {4, 0, false, 0, {}}, {4, 0, false, 0, {}},
        {4, 1, false, 0, {}}, {5, 0, false, 0, {}}, {4, 1, false, 0, {}}, {3, 3, false, 0, {}},
        {2, 2, false, 0, {}}, {1, 1, false, 0, {}}};
    // Quarters, bonus per half: the second half runs on into overtime; stepping back drops
    // the fouls of later periods.
    const std::vector<WindowFigures> halfFouls{
        {0, 4, false, 0, {}}, {0, 4, false, 0, {}}, {1, 4, false, 0, {}}, {1, 5, true, 0, {}},
        {1, 5, true, 0, {}},  {2, 0, false, 0, {}}, {2, 0, false, 0, {}}, {2, 2, false, 0, {}},
        {3, 2, false, 0, {}}, {3, 5, true, 0, {}},  {4, 5, true, 0, {}},  {4, 5, true, 0, {}},
        {4, 6, true, 0, {}},  {5, 6, true, 0, {}},  {4, 6, true, 0, {}},  {3, 5, true, 0, {}},
        {2, 2, false, 0, {}}, {1, 5, true, 0, {}}};
    // Time outs left per step: per game, then per half.
    const std::vector<std::pair<int, std::optional<bool>>> quarterGameTimeOuts{
        {4, {}},      {1, true}, {1, {}}, {1, {}}, {0, true}, {0, {}},
        {0, refused}, {0, {}},   {0, {}}, {0, {}}, {0, {}},   {0, refused},
        {0, {}},      {0, {}},   {0, {}}, {0, {}}, {0, {}},   {0, {}}};
    const std::vector<std::pair<int, std::optional<bool>>> quarterHalfTimeOuts{
        {4, {}}, {1, true}, {1, {}},   {1, {}}, {0, true}, {4, {}}, {3, true}, {3, {}}, {3, {}},
        {3, {}}, {3, {}},   {2, true}, {2, {}}, {2, {}},   {2, {}}, {3, {}},   {3, {}}, {0, {}}};

    // Halves: the team-foul window is the half whatever the bonus span says.
    const std::vector<WindowFigures> halvesFouls{
        {0, 4, false, 0, {}}, {0, 4, false, 0, {}}, {2, 0, false, 0, {}}, {2, 1, false, 0, {}},
        {2, 1, false, 0, {}}, {4, 1, false, 0, {}}, {4, 1, false, 0, {}}, {4, 3, false, 0, {}},
        {5, 3, false, 0, {}}, {5, 5, true, 0, {}},  {4, 3, false, 0, {}}, {2, 1, false, 0, {}},
        {0, 4, false, 0, {}}, {0, 4, false, 0, {}}};
    const std::vector<std::pair<int, std::optional<bool>>> halvesGameTimeOuts{
        {4, {}}, {1, true}, {1, {}}, {1, {}}, {0, true}, {0, {}}, {0, refused},
        {0, {}}, {0, {}},   {0, {}}, {0, {}}, {0, {}},   {1, {}}, {1, {}}};
    const std::vector<std::pair<int, std::optional<bool>>> halvesHalfTimeOuts{
        {4, {}}, {1, true}, {4, {}}, {4, {}}, {3, true}, {3, {}}, {2, true},
        {2, {}}, {2, {}},   {2, {}}, {2, {}}, {3, {}},   {1, {}}, {1, {}}};

    auto merge = [](std::vector<WindowFigures> fouls,
                    const std::vector<std::pair<int, std::optional<bool>>>& timeOuts) {
        for (std::size_t i = 0; i < fouls.size() && i < timeOuts.size(); ++i) {
            fouls[i].homeTimeOuts = timeOuts[i].first;
            fouls[i].granted = timeOuts[i].second;
        }
        return fouls;
    };
    using TimeOuts = std::vector<std::pair<int, std::optional<bool>>>;
    std::vector<Script> scripts;
    for (bool halves : {false, true}) {
        for (bool bonusPerQuarter : {true, false}) {
            for (bool timeOutsPerHalf : {false, true}) {
                // A game in halves counts team fouls per half whatever the bonus span says.
                const std::vector<WindowFigures>& fouls =
                    halves ? halvesFouls : (bonusPerQuarter ? quarterFouls : halfFouls);
                const TimeOuts& timeOuts =
                    halves ? (timeOutsPerHalf ? halvesHalfTimeOuts : halvesGameTimeOuts)
                           : (timeOutsPerHalf ? quarterHalfTimeOuts : quarterGameTimeOuts);
                const std::string name = std::string(halves ? "Halves" : "Quarters") +
                                         (bonusPerQuarter ? "BonusPerQuarter" : "BonusPerHalf") +
                                         (timeOutsPerHalf ? "TimeOutsPerHalf" : "TimeOutsPerGame");
                scripts.push_back(windowScript(name, halves, bonusPerQuarter, timeOutsPerHalf,
                                               merge(fouls, timeOuts)));
            }
        }
    }
    return scripts;
}

// ---------------------------------------------------------------------------------------------
// Hand-written games for the other rules.

const std::string kStart = "00000000";

std::vector<Script> ruleScripts() {
    const Side H = Side::Home;
    const Side V = Side::Visitor;
    std::vector<Script> scripts;

    scripts.push_back(
        {"FloorMarking",
         false,
         {},
         {{record(H, Play("Ames").rebound()),
           {.period = 0,
            .played = {{H, "Ames", "10000000"},
                       {H, "Ellis", "10000000"},
                       {H, "Fox", kStart},
                       {V, "Vance", kStart},
                       {V, "Zane", kStart}},
            .lastEvent = LastEvent{H, 0, kStart}}},
          {next(), {.period = 1}},
          {next(), {.period = 2}},
          {record(H, Play("Cole").rebound(rebound_kind::kOffensive)),
           {.played = {{H, "Ames", "10100000"}, {H, "Cole", "10100000"}, {V, "Xu", kStart}},
            .lastEvent = LastEvent{H, 2, "10000000"}}},
          {timeOuts(H), {.result = true, .played = {{H, "Baker", "10100000"}}}},
          {record(V, Play("Xu").steal(), 1, false),
           {.played = {{V, "Xu", kStart}}, .lastEvent = LastEvent{V, 2, kStart}}},
          {benchDirectly(H, "Dunn"), {.floor = {{H, 4, "", 0, ""}}}},
          {setPeriod(9), {}},
          {record(H, Play("Baker").foul()),
           {.played = {{H, "Baker", "10100001"}, {H, "Dunn", "10100000"}, {H, "Fox", kStart}},
            .lastEvent = LastEvent{H, 9, "10100000"}}},
          {setPeriod(-1), {}},  // from a damaged file: marks index 0 rather than outside
          {record(V, Play("Vance").rebound()),
           {.played = {{V, "Vance", "10000000"}, {V, "Zane", "10000000"}},
            .lastEvent = LastEvent{V, -1, kStart}}}}});

    scripts.push_back(
        {"ScoreAndEventEditing",
         false,
         {},
         {{record(H, Play("Ames").shot(shot_result::kTwoPointMade)),
           {.homeScore = 2, .visitorScore = 0}},
          {record(H, Play("Baker").shot(shot_result::kThreePointMade)), {.homeScore = 5}},
          {record(H, Play("Baker").shot(shot_result::kFreeThrowMade), 2), {.homeScore = 7}},
          {record(H, Play("Cole").shot(shot_result::kTwoPointMissed)), {.homeScore = 7}},
          {record(V, Play("Xu").shot(shot_result::kThreePointMade)),
           {.homeScore = 7, .visitorScore = 3}},
          {edit(
               H, [](Game& g) { g.homeEvents[4].shotResult = shot_result::kTwoPointMade; },
               "missed shot was made"),
           {.homeScore = 9, .visitorScore = 3, .homeEventCount = 5}},
          {edit(
               H, [](Game& g) { g.homeEvents[1].type = event_type::kNoEvent; }, "delete three"),
           {.homeScore = 6, .visitorScore = 3, .homeEventCount = 4}}}});

    scripts.push_back({"PersonalFoulsTechnicalsAndFoulOut",
                       false,
                       {},
                       {{record(H, Play("Ames").technical(), 2),
                         {.homeFouls = 0, .players = {{H, "Ames", 0, false, false}}}},
                        {fouls(H, 2), {.homeFouls = 2, .players = {{H, "Ames", 2, false, false}}}},
                        {record(H, Play("Ames").foul(foul_kind::kOffensive)),
                         {.homeFouls = 3,
                          .players = {{H, "Ames", 3, true, false}},
                          .floor = {{H, 1, "Ames", position::kGuard, " 4-Ames"}}}},
                        {next(), {.homeFouls = 0, .players = {{H, "Ames", 3, true, false}}}},
                        {record(H, Play("Ames").foul(foul_kind::kLooseBall), 2),
                         {.homeFouls = 2,
                          .players = {{H, "Ames", 5, true, true}, {H, "Baker", 0, false, false}},
                          .floor = {{H, 1, "Ames", position::kGuard, "# 4 Fouled Out!"},
                                    {H, 3, "Cole", position::kCenter, "00-Cole"}}}},
                        // Nothing takes him off the floor: events are still recorded for him.
                        {fouls(H, 1), {.result = true, .players = {{H, "Ames", 6, true, true}}}},
                        {fouls(H, 5, "Cole"),
                         {.players = {{H, "Cole", 5, true, true}},
                          .floor = {{H, 3, "Cole", position::kCenter, "#00 Fouled Out!"}}}},
                        {fouls(V, 3, "Wells"), {.players = {{V, "Wells", 3, true, false}}}},
                        // Options count at the moment they are read.
                        {setRule(&LeagueRules::foulTroubleAfter, 4, "foul trouble at 4"),
                         {.players = {{V, "Wells", 3, false, false}}}},
                        {setRule(&LeagueRules::foulOutAfter, 3, "foul out at 3"),
                         {.players = {{V, "Wells", 3, false, true}}}}}});

    scripts.push_back(
        {"Substitutions",
         false,
         {},
         {{sub(H, 3, " 7-Fox"),
           {.result = true,
            .floor = {{H, 3, "Fox", position::kCenter, " 7-Fox"}},
            .bench = {{H, {"00-Cole", "30-Gray"}}},
            .placed = {{H, "Cole", 0, position::kCenter}},
            .played = {{H, "Fox", kStart}}}},
          {sub(H, 4, "00-Cole"),
           {.result = true,
            .floor = {{H, 4, "Cole", position::kForward, "00-Cole"},
                      {H, 3, "Fox", position::kCenter, " 7-Fox"}},
            .bench = {{H, {"11-Dunn", "30-Gray"}}},
            .placed = {{H, "Dunn", 0, position::kForward}}}},
          {record(H, Play("Fox").rebound()),
           {.played = {{H, "Fox", "10000000"}, {H, "Dunn", kStart}}}},
          // The incoming player takes the slot's position, the outgoing one keeps his.
          {sub(H, 1, "11-Dunn"),
           {.result = true,
            .floor = {{H, 1, "Dunn", position::kGuard, "11-Dunn"}},
            .placed = {{H, "Ames", 0, position::kGuard}}}},
          {sub(H, 1, " 4-Ames"),
           {.result = true,
            .floor = {{H, 1, "Ames", position::kGuard, " 4-Ames"}},
            .bench = {{H, {"11-Dunn", "30-Gray"}}}}},
          {fouls(H, 5, "Ellis"), {.bench = {{H, {"11-Dunn", "30-Gray"}}}}},
          {sub(H, 5, "30-Gray"),
           {.result = true,
            .floor = {{H, 5, "Gray", position::kForward, "30-Gray"}},
            .bench = {{H, {"11-Dunn", "23-Ellis, OUT!"}}}}},
          // A fouled-out player cannot come back, by his marked entry or by an older one.
          {sub(H, 5, "23-Ellis, OUT!"),
           {.result = false, .floor = {{H, 5, "Gray", position::kForward, "30-Gray"}}}},
          {sub(H, 5, "23-Ellis"),
           {.result = false, .floor = {{H, 5, "Gray", position::kForward, "30-Gray"}}}},
          {setRule(&LeagueRules::foulOutAfter, 6, "foul out at 6"),
           {.bench = {{H, {"11-Dunn", "23-Ellis"}}}}},
          // Names nobody on the bench: an unknown player, a floor player, not a floor slot.
          {sub(H, 2, "99-Nobody"),
           {.result = false, .floor = {{H, 2, "Baker", position::kGuard, " 5-Baker"}}}},
          {sub(H, 2, " 7-Fox"),
           {.result = false,
            .floor = {{H, 2, "Baker", position::kGuard, " 5-Baker"},
                      {H, 3, "Fox", position::kCenter, " 7-Fox"}}}},
          {sub(H, 0, "11-Dunn"), {.result = false, .bench = {{H, {"11-Dunn", "23-Ellis"}}}}},
          {sub(H, 6, "11-Dunn"), {.result = false, .bench = {{H, {"11-Dunn", "23-Ellis"}}}}},
          {sub(H, 2, ""), {.result = false}},
          // An empty slot is simply taken; the newcomer keeps his position.
          {benchDirectly(V, "Xu"), {.floor = {{V, 3, "", 0, ""}}}},
          {sub(V, 3, "00-Reed"),
           {.result = true,
            .floor = {{V, 3, "Reed", position::kGuard, "00-Reed"}},
            .bench = {{V, {" 3-Xu", " 6-Quinn"}}, {H, {"11-Dunn", "23-Ellis"}}}}},
          {sub(V, 4, " 6-Quinn"),
           {.result = true,
            .floor = {{V, 4, "Quinn", position::kForward, " 6-Quinn"}},
            .bench = {{V, {" 3-Xu", "41-Young"}}}}}}});

    scripts.push_back(
        {"RenameKeepsFouls",
         false,
         {},
         {{fouls(H, 2), {.homeFouls = 2, .players = {{H, "Ames", 2, false, false}}}},
          {renameTo(H, "Ames", "Amos", 14),
           {.homeFouls = 2,
            .players = {{H, "Amos", 2, false, false}, {H, "Ames", 0, false, false}},
            .floor = {{H, 1, "Amos", position::kGuard, "14-Amos"}}}},
          {fouls(H, 1, "Amos"), {.players = {{H, "Amos", 3, true, false}}}},
          {fouls(H, 2, "Amos"),
           {.homeFouls = 5,
            .visitorBonus = true,
            .players = {{H, "Amos", 5, true, true}},
            .floor = {{H, 1, "Amos", position::kGuard, "#14 Fouled Out!"}}}},
          {renameTo(H, "Fox", "Foxx", kNumberDoubleZero), {.bench = {{H, {"00-Foxx", "30-Gray"}}}}},
          {sub(H, 1, "00-Foxx"),
           {.result = true,
            .floor = {{H, 1, "Foxx", position::kGuard, "00-Foxx"}},
            .bench = {{H, {"14-Amos, OUT!", "30-Gray"}}}}},
          {renameTo(H, "Amos", "Ames", 4),
           {.homeFouls = 5,
            .players = {{H, "Ames", 5, true, true}},
            .bench = {{H, {" 4-Ames, OUT!", "30-Gray"}}}}},
          {sub(H, 1, " 4-Ames, OUT!"),
           {.result = false, .floor = {{H, 1, "Foxx", position::kGuard, "00-Foxx"}}}}}});

    scripts.push_back(
        {"OptionsTakeEffectAtOnce",
         false,
         {},
         {{timeOuts(H, 2), {.result = true, .homeTimeOuts = 2}},
          {setRule(&LeagueRules::timeOutsPerPeriod, 1, "one time out"), {.homeTimeOuts = -1}},
          {timeOuts(H), {.result = false, .homeTimeOuts = -1, .homeEventCount = 2}},
          {fouls(V, 3), {.visitorFouls = 3, .homeBonus = false}},
          {setRule(&LeagueRules::bonusAfter, 3, "bonus after 3"), {.homeBonus = true}},
          {next(), {.visitorFouls = 0, .homeBonus = false}},
          {setRule(&LeagueRules::bonusPeriodIsQuarter, false, "bonus per half"),
           {.visitorFouls = 3, .homeBonus = true}},
          {setRule(&LeagueRules::timeOutPeriodIsHalf, true, "time outs per half"),
           {.homeTimeOuts = -1}},
          {next(), {.visitorFouls = 0, .homeTimeOuts = 1}},
          {timeOuts(H), {.result = true, .homeTimeOuts = 0}},
          {timeOuts(H), {.result = false, .homeTimeOuts = 0}}}});

    scripts.push_back({"QuarterPeriodSteps",
                       false,
                       {},
                       {{previous(), {.period = 0}},
                        {next(), {.period = 1}},
                        {setPeriod(3), {}},
                        {next(), {.period = 4}},
                        {next(), {.period = 5}},
                        {setPeriod(9), {}},
                        {next(), {.period = 10}},
                        {previous(), {.period = 9}},
                        {setPeriod(4), {}},
                        {previous(), {.period = 3}},
                        {previous(), {.period = 2}},
                        {setPeriod(32767), {}},
                        {next(), {.period = 32767}}}});

    // Odd indexes reach a game in halves only from a file or an options change; the steps
    // still land on a half, never below the first.
    scripts.push_back({"HalvesPeriodSteps",
                       true,
                       {},
                       {{previous(), {.period = 0}},
                        {next(), {.period = 2}},
                        {next(), {.period = 4}},
                        {next(), {.period = 5}},
                        {previous(), {.period = 4}},
                        {previous(), {.period = 2}},
                        {previous(), {.period = 0}},
                        {setPeriod(1), {}},
                        {next(), {.period = 2}},
                        {setPeriod(1), {}},
                        {previous(), {.period = 0}},
                        {setPeriod(3), {}},
                        {next(), {.period = 4}},
                        {setPeriod(3), {}},
                        {previous(), {.period = 2}}}});
    return scripts;
}

std::vector<Script> allScripts() {
    std::vector<Script> scripts = windowScripts();
    for (Script& s : ruleScripts()) {
        scripts.push_back(std::move(s));
    }
    return scripts;
}

// Test names and failure messages show the script's name, not its bytes.
void PrintTo(const Script& script, std::ostream* os) {
    *os << script.name;
}

class ScriptedGame : public ::testing::TestWithParam<Script> {};

TEST_P(ScriptedGame, FiguresAfterEachStep) {
    const Script& script = GetParam();
    Game game = makeGame(script.halves);
    LeagueRules rules = script.rules;
    for (std::size_t i = 0; i < script.steps.size(); ++i) {
        const Step& step = script.steps[i];
        SCOPED_TRACE("step " + std::to_string(i + 1) + ": " + step.action.what);
        const bool result = step.action.run(game, rules);
        expectField(step.expect.result, result, "result");
        checkFigures(game, rules, step.expect);
        checkPlayers(game, rules, step.expect);
    }
}

INSTANTIATE_TEST_SUITE_P(RulesEngine, ScriptedGame, ::testing::ValuesIn(allScripts()),
                         [](const ::testing::TestParamInfo<Script>& param) {
                             return param.param.name;
                         });

// ---------------------------------------------------------------------------------------------
// Labels and the names they stand for.

struct LabelCase {
    std::int16_t number;
    std::string name;
    std::string label;
};

void PrintTo(const LabelCase& c, std::ostream* os) {
    *os << '"' << c.label << '"';
}

class BenchLabel : public ::testing::TestWithParam<LabelCase> {};

TEST_P(BenchLabel, FormatsAndReadsBack) {
    Player p;
    p.number = GetParam().number;
    p.name = GetParam().name;
    EXPECT_EQ(GetParam().label, playerLabel(p));
    EXPECT_EQ(GetParam().name, nameFromLabel(playerLabel(p)));
}

INSTANTIATE_TEST_SUITE_P(
    RulesEngine, BenchLabel,
    ::testing::Values(LabelCase{7, "Fox", " 7-Fox"}, LabelCase{0, "Zero", " 0-Zero"},
                      LabelCase{kNumberDoubleZero, "Cole", "00-Cole"},
                      LabelCase{99, "Jean-Luc Dupre", "99-Jean-Luc Dupre"},
                      LabelCase{12, "-Dash", "12--Dash"}, LabelCase{123, "Wide", "123-Wide"},
                      LabelCase{-5, "Odd", "-5-Odd"}, LabelCase{8, "", " 8-"}));

TEST(RulesEngineLabels, FouledOutMarkNamesNobody) {
    EXPECT_EQ("Ellis, OUT!", nameFromLabel("23-Ellis, OUT!"));
    EXPECT_EQ("", nameFromLabel(""));
    EXPECT_EQ("", nameFromLabel("Fox"));
    EXPECT_EQ("", nameFromLabel("  "));
}

}  // namespace

// The court's one-pass counts answer as the engine's own questions do, for every period and
// rule setting, players off the roster and names alike but for one character included.
TEST(SideCounts, AnswerAsTheEnginesQuestionsDo) {
    const char* names[] = {"Ames", "Amesy", "Baker", "", "Zoë"};
    std::mt19937 rng(2801);
    for (int round = 0; round < 300; ++round) {
        Game game(round % 2 == 0);
        LeagueRules rules;
        rules.bonusPeriodIsQuarter = static_cast<std::int16_t>(rng() % 2);
        rules.timeOutPeriodIsHalf = static_cast<std::int16_t>(rng() % 2);
        game.currentPeriod = static_cast<std::int16_t>(rng() % 6);
        const auto count = static_cast<int>(rng() % 80);
        for (int i = 0; i < count; ++i) {
            GameEvent e;
            e.player.name = names[rng() % std::size(names)];
            e.type = static_cast<std::int16_t>(rng() % 13);
            e.period = static_cast<std::int16_t>(rng() % 6);
            game.events(rng() % 2 == 0 ? Side::Home : Side::Visitor).push_back(e);
        }
        for (Side side : {Side::Home, Side::Visitor}) {
            const SideCounts counts(game, rules, side);
            ASSERT_EQ(counts.teamFouls(), teamFouls(game, rules, side)) << round;
            ASSERT_EQ(counts.timeOutsUsed(), timeOutsUsed(game, rules, side)) << round;
            for (const char* name : names) {
                ASSERT_EQ(counts.personalFouls(name), personalFouls(game, side, name)) << round;
            }
        }
    }
}
