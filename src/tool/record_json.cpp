#include "tool/record_json.h"

#include <limits>
#include <string>

#include "core/records/period.h"
#include "core/records/record_limits.h"
#include "core/records/stored_flag.h"
#include "core/records/text_codec.h"
#include "tool/json_document.h"
#include "tool/tool_command.h"

// Keys keep the records' field order, which reads better than sorted keys.
using json = nlohmann::ordered_json;

namespace record_json {
namespace {

// Reads the fields of one JSON object, naming the field's path in every error.
class FieldReader {
public:
    // The reader keeps a reference to the object, not a copy, so the JSON must outlive it.
    FieldReader(const json& object, std::string where) : object_(object), where_(std::move(where)) {
        if (!object_.is_object()) {
            fail(where_, "must be an object");
        }
    }

    // A whole number within the field's range; one outside it is named as it was written.
    template <typename Int>
    Int integer(const char* key) const {
        const json& v = field(key);
        if (v.is_binary()) {  // beyond 64 bits, kept as its digits by json_input::parse
            const auto& digits = v.get_binary();
            fail(path(key), "is out of range (" + std::string(digits.begin(), digits.end()) + ")");
        }
        // The library stores a number with a fraction or an exponent as floating point, so 5.0 is
        // refused just like 5.5.
        if (!v.is_number_integer()) {
            fail(path(key), "must be a whole number");
        }
        // Parsed numbers without a minus sign are unsigned and are compared as such before
        // narrowing: for int16_t, 32767 passes and 32768 is refused. Read as signed,
        // 18446744073709551615 would become -1 and pass.
        if (v.is_number_unsigned()) {
            auto value = v.get<std::uint64_t>();
            if (value > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) {
                fail(path(key), "is out of range (" + std::to_string(value) + ")");
            }
            return static_cast<Int>(value);
        }
        auto value = v.get<std::int64_t>();
        // Parsed numbers that get here were written with a minus sign. For uint8_t the minimum is
        // 0, so -1 is refused; for int16_t, -32768 still passes.
        if (value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max()) {
            fail(path(key), "is out of range (" + std::to_string(value) + ")");
        }
        return static_cast<Int>(value);
    }

    std::string text(const char* key, int maxChars) const {
        const json& v = field(key);
        if (!v.is_string()) {
            fail(path(key), "must be a string");
        }
        auto s = v.get<std::string>();
        // A zero character would end the text in the file.
        if (s.find('\0') != std::string::npos || !text_codec::fitsCp1252(s)) {
            fail(path(key), "holds a character a file cannot store");
        }
        // The limit counts characters, not bytes: an accented letter takes two bytes or more in
        // UTF-8, so s.size() would refuse names that fit.
        if (text_codec::characterCount(s) > maxChars) {
            fail(path(key), "is longer than " + std::to_string(maxChars) + " characters");
        }
        return s;
    }

    // Only a missing key gives the empty string. A key that is present goes through all of text's
    // checks, so null is an error.
    std::string optionalText(const char* key, int maxChars) const {
        return object_.contains(key) ? text(key, maxChars) : std::string();
    }

    template <typename Int>
    Int optionalInteger(const char* key) const {
        return object_.contains(key) ? integer<Int>(key) : Int{0};
    }

    const json& array(const char* key) const {
        const json& v = field(key);
        if (!v.is_array()) {
            fail(path(key), "must be an array");
        }
        return v;
    }

    // Checks only that the key is present; the FieldReader built on the result refuses anything
    // but an object.
    const json& object(const char* key) const { return field(key); }
    // An empty where_ is the top level, so the same key gives "coach" in a team file and
    // "homeTeam.coach" in a game.
    std::string path(const std::string& key) const {
        return where_.empty() ? key : where_ + "." + key;
    }

    // Static, so that code outside the class can report a problem under a path of its own; an
    // empty path is shown as "the record".
    [[noreturn]] static void fail(const std::string& where, const std::string& problem) {
        throw ToolError("invalid JSON: " + (where.empty() ? std::string("the record") : where) +
                        " " + problem);
    }

private:
    const json& field(const char* key) const {
        auto it = object_.find(key);
        if (it == object_.end()) {
            fail(path(key), "is missing");
        }
        return *it;
    }

    const json& object_;
    std::string where_;
};

json fromPlayer(const Player& p) {
    return {{"name", p.name},
            {"number", p.number},
            {"playedInPeriod", p.playedInPeriod},
            {"position", p.position},
            {"floorSlot", p.floorSlot}};
}

Player toPlayer(const json& j, const std::string& where) {
    FieldReader r(j, where);
    Player p;
    p.name = r.text("name", record_limits::kMaxTextChars);
    p.number = r.integer<std::int16_t>("number");
    const json& flags = r.array("playedInPeriod");
    // The count must match exactly, because the loop below runs over the JSON's flags and writes
    // by index into the player's own array.
    if (flags.size() != p.playedInPeriod.size()) {
        FieldReader::fail(r.path("playedInPeriod"),
                          "must hold " + std::to_string(p.playedInPeriod.size()) + " flags");
    }
    for (std::size_t i = 0; i < flags.size(); ++i) {
        // integer looks a value up by key, so each flag is wrapped in an object with one field.
        // The wrapper is a named variable because the reader only refers to it. A bad third flag
        // is reported at playedInPeriod[2].flag.
        json wrapper = {{"flag", flags[i]}};
        p.playedInPeriod[i] =
            FieldReader(wrapper, r.path("playedInPeriod[" + std::to_string(i) + "]"))
                .integer<std::int16_t>("flag");
    }
    p.position = r.integer<std::int16_t>("position");
    p.floorSlot = r.integer<std::int16_t>("floorSlot");
    return p;
}

json fromEvent(const GameEvent& e, bool usesHalves) {
    return {{"player", fromPlayer(e.player)},
            {"type", e.type},
            {"shotResult", e.shotResult},
            {"shotX", e.shotX},
            {"shotY", e.shotY},
            {"foulKind", e.foulKind},
            {"technicalKind", e.technicalKind},
            {"reboundKind", e.reboundKind},
            {"goalTendKind", e.goalTendKind},
            {"turnoverKind", e.turnoverKind},
            {"period", e.period},
            {"order", e.order},
            {"clock", e.clock},
            {"typeName", eventTypeName(e.type)},
            {"kindName", kindName(e)},
            {"periodName", periodName(e.period, usesHalves)}};
}

GameEvent toEvent(const json& j, const std::string& where) {
    FieldReader r(j, where);
    GameEvent e;
    e.player = toPlayer(r.object("player"), r.path("player"));
    e.type = r.integer<std::int16_t>("type");
    for (auto [key, field] :
         {std::pair{"shotResult", &e.shotResult}, std::pair{"shotX", &e.shotX},
          std::pair{"shotY", &e.shotY}, std::pair{"foulKind", &e.foulKind},
          std::pair{"technicalKind", &e.technicalKind}, std::pair{"reboundKind", &e.reboundKind},
          std::pair{"goalTendKind", &e.goalTendKind}, std::pair{"turnoverKind", &e.turnoverKind},
          std::pair{"period", &e.period}}) {
        *field = r.integer<std::int16_t>(key);
    }
    // Written by tools that predate the recording order: 0, not known.
    e.order = r.optionalInteger<std::uint16_t>("order");
    // Tenths left in the period + 1, as the record keeps it; 0 (or absent) when not known.
    e.clock = r.optionalInteger<std::uint16_t>("clock");
    return e;
}

// Converts an array item by item and gives each its indexed path, so errors in the second home
// event start with homeEvents[1]. The size is checked before any item is converted, and an empty
// array gives an empty list.
template <typename Item, typename Convert>
std::vector<Item> toList(const FieldReader& r, const char* key, Convert convert) {
    const json& items = r.array(key);
    if (items.size() > static_cast<std::size_t>(record_limits::kMaxCount)) {
        FieldReader::fail(r.path(key), "has more entries than a file can hold");
    }
    std::vector<Item> list;
    list.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        list.push_back(convert(items[i], r.path(std::string(key) + "[" + std::to_string(i) + "]")));
    }
    return list;
}

// Reads a team file, with an empty path, as well as either team inside a game. fileName is
// optional because fromTeam writes it for a game's teams but not for a team file.
Team toTeamAt(const json& j, const std::string& where) {
    FieldReader r(j, where);
    Team t;
    t.teamName = r.text("teamName", record_limits::kMaxTextChars);
    t.coach = r.text("coach", record_limits::kMaxTextChars);
    t.assistant = r.text("assistant", record_limits::kMaxTextChars);
    t.logoFile = r.text("logoFile", record_limits::kMaxPathChars);
    t.logoMode = r.integer<std::int16_t>("logoMode");
    t.logoFade = r.integer<std::int16_t>("logoFade");
    t.roster.players = toList<Player>(r, "players", toPlayer);
    t.fileName = r.optionalText("fileName", record_limits::kMaxPathChars);
    return t;
}

json fromHeader(const GameHeader& h) {
    return {{"court", h.court},
            {"referee1", h.referee1},
            {"referee2", h.referee2},
            {"referee3", h.referee3},
            {"referee4", h.referee4},
            {"homeTeamName", h.homeTeamName},
            {"visitorTeamName", h.visitorTeamName},
            {"year", h.year},
            {"day", h.day},
            {"month", h.month},
            {"minute", h.minute},
            {"hour", h.hour},
            {"season", h.season}};
}

GameHeader toHeader(const json& j) {
    FieldReader r(j, "header");
    GameHeader h;
    for (auto [key, field] :
         {std::pair{"court", &h.court}, std::pair{"referee1", &h.referee1},
          std::pair{"referee2", &h.referee2}, std::pair{"referee3", &h.referee3},
          std::pair{"referee4", &h.referee4}, std::pair{"homeTeamName", &h.homeTeamName},
          std::pair{"visitorTeamName", &h.visitorTeamName}}) {
        *field = r.text(key, record_limits::kMaxTextChars);
    }
    // The range checked is that of the type asked for: day and month take 0 to 255, the others the
    // range of int16_t.
    h.year = r.integer<std::int16_t>("year");
    h.day = r.integer<std::uint8_t>("day");
    h.month = r.integer<std::uint8_t>("month");
    h.minute = r.integer<std::int16_t>("minute");
    h.hour = r.integer<std::int16_t>("hour");
    h.season = r.integer<std::int16_t>("season");
    return h;
}

}  // namespace

json fromTeam(const Team& team, bool withFileName) {
    // Made as an array from the start: a default json value is null, so a team without players
    // would print null, which toList refuses.
    json players = json::array();
    for (const Player& p : team.roster.players) {
        players.push_back(fromPlayer(p));
    }
    json j = {{"teamName", team.teamName},   {"coach", team.coach},
              {"assistant", team.assistant}, {"logoFile", team.logoFile},
              {"logoMode", team.logoMode},   {"logoFade", team.logoFade},
              {"players", players}};
    if (withFileName) {
        j["fileName"] = team.fileName;
    }
    return j;
}

json fromGame(const Game& game, const GameStoredPaths& stored) {
    auto events = [&](const std::vector<GameEvent>& list) {
        json out = json::array();
        for (const GameEvent& e : list) {
            out.push_back(fromEvent(e, game.usesHalves));
        }
        return out;
    };
    Team home = game.homeTeam;
    Team visitor = game.visitorTeam;
    home.fileName = stored.home;
    visitor.fileName = stored.visitor;
    return {{"header", fromHeader(game.header)},
            {"usesHalves", stored_flag::encode(game.usesHalves)},
            {"currentPeriod", game.currentPeriod},
            {"homeTeam", fromTeam(home, true)},
            {"visitorTeam", fromTeam(visitor, true)},
            {"homeEvents", events(game.homeEvents)},
            {"visitorEvents", events(game.visitorEvents)},
            {"homeScore", scoreOf(game.homeEvents)},
            {"visitorScore", scoreOf(game.visitorEvents)}};
}

Team toTeam(const json& j) {
    json_document::checkVersion(j);
    return toTeamAt(j, "");
}

Game toGame(const json& j, GameStoredPaths& stored) {
    json_document::checkVersion(j);
    FieldReader r(j, "");
    Game game(false);
    game.header = toHeader(r.object("header"));
    game.usesHalves = stored_flag::decode(r.integer<std::int16_t>("usesHalves"));
    game.currentPeriod = r.integer<std::int16_t>("currentPeriod");
    game.homeTeam = toTeamAt(r.object("homeTeam"), "homeTeam");
    game.visitorTeam = toTeamAt(r.object("visitorTeam"), "visitorTeam");
    game.homeEvents = toList<GameEvent>(r, "homeEvents", toEvent);
    game.visitorEvents = toList<GameEvent>(r, "visitorEvents", toEvent);
    stored.home = game.homeTeam.fileName;
    stored.visitor = game.visitorTeam.fileName;
    game.recomputeScores();
    return game;
}

}  // namespace record_json
