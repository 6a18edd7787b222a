#include "core/scoring/rules_engine.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "core/records/event_order.h"
#include "core/records/period.h"
#include "core/scoring/game_clock.h"

namespace rules_engine {
namespace {

constexpr int kLastFlagIndex = Player::kPeriodFlags - 1;
constexpr std::int16_t kTimeOutNumber = 0;
constexpr std::int16_t kLastPeriod = std::numeric_limits<std::int16_t>::max();

// The first half holds indexes 0 and 1; the second half starts at 2 and runs on into every
// overtime.
PeriodRange currentHalf(int currentPeriod) {
    const int first =
        currentPeriod < period::kThirdQuarter ? period::kFirstQuarter : period::kThirdQuarter;
    return {first, currentPeriod};
}

template <typename Predicate>
int countEvents(const Game& game, Side side, Predicate matches) {
    const auto& list = game.events(side);
    return static_cast<int>(std::count_if(list.begin(), list.end(), matches));
}

int countInWindow(const Game& game, Side side, std::int16_t type, PeriodRange window) {
    return countEvents(game, side, [type, window](const GameEvent& e) {
        return e.type == type && window.contains(e.period);
    });
}

void markFloorPlayers(Team& team, int currentPeriod) {
    const auto flag = static_cast<std::size_t>(std::clamp(currentPeriod, 0, kLastFlagIndex));
    for (int slot = 1; slot <= kFloorSlots; ++slot) {
        if (Player* p = team.roster.findBySlot(slot)) {
            p->playedInPeriod[flag] = 1;
        }
    }
}

// Halves use only the even regulation indexes; the step lands on the next (or previous)
// one, so an odd index from an older file or a changed option never leads below 0.
bool inHalvesRegulation(const Game& game, int index) {
    return game.usesHalves && index < period::kFirstOvertime;
}

Player* benchPlayerNamed(Roster& roster, std::string_view name) {
    auto it = std::find_if(roster.players.begin(), roster.players.end(),
                           [name](const Player& p) { return p.floorSlot == 0 && p.name == name; });
    return it == roster.players.end() ? nullptr : &*it;
}

}  // namespace

bool appendEvent(Game& game, Side side, const GameEvent& event, bool markFloor) {
    GameEvent stamped = event;
    stamped.period = game.currentPeriod;
    stamped.order = event_order::next(game);
    stamped.clock = game_clock::stampOf(game.lineups.clock);
    if (!game.addEvent(side, stamped)) {
        return false;
    }
    // Marked after the copy was stored, so the event never carries a flag it set itself.
    if (markFloor) {
        markFloorPlayers(game.team(side), game.currentPeriod);
    }
    game.recomputeScores();
    return true;
}

bool requestTimeOut(Game& game, const LeagueRules& rules, Side side) {
    if (timeOutsUsed(game, rules, side) >= rules.timeOutsPerPeriod) {
        return false;
    }
    GameEvent timeOut;
    timeOut.player.number = kTimeOutNumber;
    timeOut.type = event_type::kTimeOut;
    timeOut.period = game.currentPeriod;
    timeOut.order = event_order::next(game);
    timeOut.clock = game_clock::stampOf(game.lineups.clock);
    return game.addEvent(side, timeOut);
}

bool substitute(Game& game, const LeagueRules& rules, Side side, int slot,
                std::string_view benchLabel, SubstitutionChange* change) {
    if (slot < 1 || slot > kFloorSlots) {
        return false;
    }
    Roster& roster = game.team(side).roster;
    Player* incoming = benchPlayerNamed(roster, nameFromLabel(benchLabel));
    if (incoming == nullptr || hasFouledOut(game, rules, side, incoming->name)) {
        return false;
    }
    const ClockState& clock = game.lineups.clock;
    SubstitutionChange made{{side, slot, "", incoming->name.str(),
                             static_cast<std::uint16_t>(event_order::next(game) - 1),
                             game.currentPeriod, clock.known ? clock.remainingTenths : -1},
                            incoming->position};
    if (Player* outgoing = roster.findBySlot(slot)) {
        made.record.out = outgoing->name.str();
        incoming->position = outgoing->position;
        outgoing->floorSlot = 0;
    }
    incoming->floorSlot = static_cast<std::int16_t>(slot);
    game.lineups.substitutions.push_back(made.record);
    if (change) {
        *change = std::move(made);
    }
    return true;
}

bool takeBackSubstitution(Game& game, const SubstitutionChange& change) {
    auto& subs = game.lineups.substitutions;
    const auto found = std::find(subs.rbegin(), subs.rend(), change.record);
    Roster& roster = game.team(change.record.side).roster;
    Player* incoming = roster.findByName(change.record.in);
    if (found == subs.rend() || incoming == nullptr || incoming->floorSlot != change.record.slot) {
        return false;  // edited away since, or the floor has changed under it
    }
    subs.erase(std::next(found).base());
    incoming->floorSlot = 0;
    const std::int16_t position = incoming->position;
    incoming->position = change.incomingPosition;
    if (Player* outgoing = roster.findByName(change.record.out)) {
        outgoing->floorSlot = static_cast<std::int16_t>(change.record.slot);
        outgoing->position = position;
    }
    return true;
}

bool putBackSubstitution(Game& game, const SubstitutionChange& change) {
    Roster& roster = game.team(change.record.side).roster;
    Player* incoming = roster.findByName(change.record.in);
    Player* outgoing = change.record.out.empty() ? nullptr : roster.findByName(change.record.out);
    if (incoming == nullptr || incoming->floorSlot != 0 ||
        (outgoing != nullptr && outgoing->floorSlot != change.record.slot)) {
        return false;
    }
    if (outgoing) {
        incoming->position = outgoing->position;
        outgoing->floorSlot = 0;
    }
    incoming->floorSlot = static_cast<std::int16_t>(change.record.slot);
    game.lineups.substitutions.push_back(change.record);
    return true;
}

void nextPeriod(Game& game) {
    if (game.currentPeriod == kLastPeriod) {
        return;
    }
    int next = game.currentPeriod + 1;
    if (inHalvesRegulation(game, next) && next % 2 != 0) {
        ++next;
    }
    game.currentPeriod = static_cast<std::int16_t>(next);
}

void previousPeriod(Game& game) {
    if (game.currentPeriod <= period::kFirstQuarter) {
        return;
    }
    int previous = game.currentPeriod - 1;
    if (inHalvesRegulation(game, previous) && previous % 2 != 0) {
        --previous;
    }
    game.currentPeriod = static_cast<std::int16_t>(previous);
}

void eventsChanged(Game& game) {
    game.recomputeScores();
}

int personalFouls(const Game& game, Side side, std::string_view name) {
    return countEvents(game, side, [name](const GameEvent& e) {
        return e.type == event_type::kFoul && e.player.name == name;
    });
}

bool isInFoulTrouble(const LeagueRules& rules, int personalFouls) {
    return personalFouls >= rules.foulTroubleAfter;
}

bool hasFouledOut(const LeagueRules& rules, int personalFouls) {
    return personalFouls >= rules.foulOutAfter;
}

bool isInFoulTrouble(const Game& game, const LeagueRules& rules, Side side, std::string_view name) {
    return isInFoulTrouble(rules, personalFouls(game, side, name));
}

bool hasFouledOut(const Game& game, const LeagueRules& rules, Side side, std::string_view name) {
    return hasFouledOut(rules, personalFouls(game, side, name));
}

PeriodRange teamFoulWindow(const Game& game, const LeagueRules& rules) {
    if (game.usesHalves || !rules.bonusPeriodIsQuarter) {
        return currentHalf(game.currentPeriod);
    }
    return {game.currentPeriod, game.currentPeriod};
}

PeriodRange timeOutWindow(const Game& game, const LeagueRules& rules) {
    if (rules.timeOutPeriodIsHalf) {
        return currentHalf(game.currentPeriod);
    }
    return {period::kFirstQuarter, game.currentPeriod};
}

int teamFouls(const Game& game, const LeagueRules& rules, Side side) {
    return countInWindow(game, side, event_type::kFoul, teamFoulWindow(game, rules));
}

bool isInBonus(const LeagueRules& rules, int opponentsTeamFouls) {
    return opponentsTeamFouls >= rules.bonusAfter;
}

bool isInBonus(const Game& game, const LeagueRules& rules, Side side) {
    return isInBonus(rules, teamFouls(game, rules, otherSide(side)));
}

int timeOutsUsed(const Game& game, const LeagueRules& rules, Side side) {
    return countInWindow(game, side, event_type::kTimeOut, timeOutWindow(game, rules));
}

int timeOutsRemaining(const LeagueRules& rules, int used) {
    return rules.timeOutsPerPeriod - used;
}

int timeOutsRemaining(const Game& game, const LeagueRules& rules, Side side) {
    return timeOutsRemaining(rules, timeOutsUsed(game, rules, side));
}

const Player* playerInSlot(const Game& game, Side side, int slot) {
    if (slot < 1 || slot > kFloorSlots) {
        return nullptr;
    }
    return game.team(side).roster.findBySlot(slot);
}

std::vector<Player> benchPlayers(const Game& game, Side side) {
    std::vector<Player> bench;
    for (const Player& p : game.team(side).roster.players) {
        if (p.floorSlot == 0) {
            bench.push_back(p);
        }
    }
    return bench;
}

std::string playerLabel(const Player& player) {
    return paddedNumberText(player.number) + "-" + player.name;
}

std::string benchLabel(const Game& game, const LeagueRules& rules, Side side,
                       const Player& player) {
    std::string label = playerLabel(player);
    if (hasFouledOut(game, rules, side, player.name)) {
        label += kFouledOutSuffix;
    }
    return label;
}

std::string floorLabel(const Game& game, const LeagueRules& rules, Side side,
                       const Player& player) {
    return floorLabel(player, hasFouledOut(game, rules, side, player.name));
}

std::string floorLabel(const Player& player, bool fouledOut) {
    if (fouledOut) {
        // Appended piece by piece: "#" + a temporary string makes GCC 12 at -O3 see a
        // prefix insert that could overlap (-Wrestrict).
        std::string label = "#";
        label += paddedNumberText(player.number);
        label += " Fouled Out!";
        return label;
    }
    return playerLabel(player);
}

std::vector<std::string> benchLabels(const Game& game, const LeagueRules& rules, Side side) {
    std::vector<std::string> labels;
    for (const Player& p : benchPlayers(game, side)) {
        labels.push_back(benchLabel(game, rules, side, p));
    }
    return labels;
}

std::string nameFromLabel(std::string_view label) {
    // The number field is two characters wide for 0..99 and "00"; numbers a file may hold
    // outside that range are wider, so the name starts after the dash that ends the number.
    std::size_t i = 0;
    while (i < label.size() && label[i] == ' ') {
        ++i;
    }
    if (i < label.size() && label[i] == '-') {
        ++i;
    }
    const std::size_t digits = i;
    while (i < label.size() && std::isdigit(static_cast<unsigned char>(label[i]))) {
        ++i;
    }
    if (i == digits || i >= label.size() || label[i] != '-') {
        return {};
    }
    return std::string(label.substr(i + 1));
}

}  // namespace rules_engine
