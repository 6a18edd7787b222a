#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/records/game_event.h"
#include "core/records/game_header.h"
#include "core/records/lineup_record.h"
#include "core/records/side.h"
#include "core/records/team.h"

class ByteReader;

// The team paths stored in a game file's two team blocks; not used by the program, but
// kept for tools that rewrite a file as it was.
struct GameStoredPaths {
    std::string home;
    std::string visitor;
};

// The event lists a load decodes. A list left out is still read past, so a damaged file is
// refused the same way, but stays empty: for readers that use one side's events only.
enum class EventLists { Both, Visitor, Home, None };

// One basketball game: header, both team copies, the period being played and both event
// lists. Scores are derived from the events.
class Game {
public:
    static constexpr std::size_t kFixedSize = GameHeader::kSize + 4;
    // A file with the largest teams and the most events its counts can announce.
    static constexpr std::size_t kMaxFileSize =
        kFixedSize + 2 * Team::kMaxFileSize + 4 +
        2 * GameEvent::kRecordSize * record_limits::kMaxCount;

    GameHeader header;
    Team homeTeam;
    Team visitorTeam;
    std::string fileName;
    bool isNew = true;
    std::vector<GameEvent> homeEvents;
    std::vector<GameEvent> visitorEvents;
    std::int16_t homeScore = 0;
    std::int16_t visitorScore = 0;
    bool usesHalves = false;
    std::int16_t currentPeriod = 0;
    // The clock and the substitutions: kept in the game's companion file beside it
    // (lineup_file), never in the game file's bytes.
    LineupRecord lineups;

    explicit Game(bool halves = false) : usesHalves(halves) {}

    Team& team(Side side) { return side == Side::Home ? homeTeam : visitorTeam; }
    const Team& team(Side side) const { return side == Side::Home ? homeTeam : visitorTeam; }
    std::vector<GameEvent>& events(Side side) {
        return side == Side::Home ? homeEvents : visitorEvents;
    }
    const std::vector<GameEvent>& events(Side side) const {
        return side == Side::Home ? homeEvents : visitorEvents;
    }

    bool addEvent(Side side, const GameEvent& event);
    bool purgeDeleted(Side side);
    void recomputeScores();
    void renamePlayer(Side side, const Player& oldPlayer, const Player& newPlayer);

    // Read or write a game file; on failure error says why, in words a user can read.
    // stored, when given, carries the team paths of the file's team blocks.
    bool save(const std::string& path, std::string* error = nullptr,
              const GameStoredPaths* stored = nullptr);
    bool load(const std::string& path, std::string* error = nullptr,
              GameStoredPaths* stored = nullptr);
    // As load; which event lists to decode is chosen from the header and the teams, once
    // they are read.
    using EventListChoice = std::function<EventLists(const Game&)>;
    bool load(const std::string& path, std::string* error, const EventListChoice& choose);

    // The file's bytes, for callers that store or read them elsewhere. toBytes writes into
    // bytes' own storage, so a caller that keeps the vector keeps its capacity; on failure
    // what bytes holds is of no use.
    bool toBytes(std::vector<std::uint8_t>& bytes, std::string& error,
                 const GameStoredPaths* stored = nullptr) const;
    // As toBytes, the events marked deleted left out, as a save after purgeDeleted writes
    // them: in the same one pass over the events, for the copy written after every change.
    bool toBytesWithoutDeleted(std::vector<std::uint8_t>& bytes, std::string& error) const;
    bool fromBytes(const std::vector<std::uint8_t>& bytes, std::string& error,
                   GameStoredPaths* stored = nullptr);

private:
    bool encode(std::vector<std::uint8_t>& bytes, std::string& error, const GameStoredPaths* stored,
                bool leaveOutDeleted) const;
    bool readFrom(ByteReader& in, std::string& error, GameStoredPaths* stored,
                  const EventListChoice& choose = {});
    bool loadFile(const std::string& path, std::string* error, GameStoredPaths* stored,
                  const EventListChoice& choose);
};

// Points of one event list: 2, 3 and 1 for made two-pointers, threes and free throws.
int scoreOf(const std::vector<GameEvent>& events);
// The points of one event, as scoreOf counts them: 2, 3 and 1 for made two-pointers, threes
// and free throws; none for an event that is no shot (one marked deleted among them). Inline: the
// play-by-play asks it of every event.
inline int eventPoints(const GameEvent& event) {
    if (event.type != event_type::kShot) {
        return 0;  // only a shot scores, whatever a damaged file's other fields say
    }
    switch (event.shotResult) {
        case shot_result::kTwoPointMade:
            return 2;
        case shot_result::kThreePointMade:
            return 3;
        case shot_result::kFreeThrowMade:
            return 1;
        default:
            return 0;
    }
}
