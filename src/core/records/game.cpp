#include "core/records/game.h"

#include <algorithm>
#include <iterator>
#include <new>

#include "core/records/byte_reader.h"
#include "core/records/byte_writer.h"
#include "core/records/event_record_iterator.h"
#include "core/records/file_io.h"
#include "core/records/name_field_encoder.h"
#include "core/records/record_limits.h"
#include "core/records/stored_flag.h"

namespace {

void renameIn(Player& p, const Player& oldPlayer, const Player& newPlayer) {
    if (p.name == oldPlayer.name) {
        p.name = newPlayer.name;
        p.number = newPlayer.number;
    }
}

// Straight into the buffer, one record after another: a long game's events are most of the
// bytes of its file, and the recovery copy encodes them after every change. Unless
// leaveOutDeleted, every event; otherwise each event marked deleted is written over by the
// next, without a branch, and the room left at the end is given back. Returns how many.
std::size_t writeEvents(ByteWriter& out, const std::vector<GameEvent>& events,
                        NameFieldEncoder& names, bool leaveOutDeleted) {
    std::uint8_t* const first = out.extend(events.size() * GameEvent::kRecordSize);
    std::uint8_t* raw = first;
    for (const GameEvent& e : events) {
        e.encode(raw, names);
        const bool kept = !leaveOutDeleted || e.type != event_type::kNoEvent;
        raw += kept ? GameEvent::kRecordSize : 0;
    }
    const auto written = static_cast<std::size_t>(raw - first);
    out.giveBack(events.size() * GameEvent::kRecordSize - written);
    return written / GameEvent::kRecordSize;
}

// The caller has checked that count records remain. Each event is decoded in place, a batch
// that fits the reader's window at a time, so a long game's list is written once. Unless
// decode, the records are only read past and the list stays empty.
std::vector<GameEvent> readEvents(ByteReader& in, std::size_t count, bool decode,
                                  NameFieldDecoder& names) {
    std::vector<GameEvent> events;
    if (decode) {
        events.reserve(count);
    }
    for (std::size_t done = 0; done < count;) {
        std::size_t got = 0;
        const std::uint8_t* raw = in.readRecords(GameEvent::kRecordSize, count - done, got);
        if (!raw) {
            break;
        }
        if (decode) {
            const EventRecordIterator first(raw, names);
            events.insert(events.end(), first, std::next(first, static_cast<std::ptrdiff_t>(got)));
        }
        done += got;
    }
    return events;
}

bool decodes(EventLists wanted, Side side) {
    return wanted == EventLists::Both ||
           wanted == (side == Side::Home ? EventLists::Home : EventLists::Visitor);
}

}  // namespace

int scoreOf(const std::vector<GameEvent>& events) {
    int total = 0;
    for (const GameEvent& e : events) {
        total += eventPoints(e);
    }
    return total;
}

bool Game::addEvent(Side side, const GameEvent& event) {
    try {
        events(side).push_back(event);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool Game::purgeDeleted(Side side) {
    auto& list = events(side);
    auto deleted = [](const GameEvent& e) { return e.type == event_type::kNoEvent; };
    if (std::none_of(list.begin(), list.end(), deleted)) {
        return false;
    }
    std::erase_if(list, deleted);
    return true;
}

void Game::recomputeScores() {
    homeScore = static_cast<std::int16_t>(scoreOf(homeEvents));
    visitorScore = static_cast<std::int16_t>(scoreOf(visitorEvents));
}

void Game::renamePlayer(Side side, const Player& oldPlayer, const Player& newPlayer) {
    const Player before = oldPlayer;  // oldPlayer may be one of the records renamed below
    for (Player& p : team(side).roster.players) {
        renameIn(p, before, newPlayer);
    }
    for (GameEvent& e : events(side)) {
        renameIn(e.player, before, newPlayer);
    }
    for (Substitution& s : lineups.substitutions) {
        if (s.side != side) {
            continue;
        }
        for (std::string* name : {&s.out, &s.in}) {
            if (*name == before.name.view()) {
                *name = newPlayer.name.str();
            }
        }
    }
}

bool Game::toBytes(std::vector<std::uint8_t>& bytes, std::string& error,
                   const GameStoredPaths* stored) const {
    return encode(bytes, error, stored, false);
}

bool Game::toBytesWithoutDeleted(std::vector<std::uint8_t>& bytes, std::string& error) const {
    return encode(bytes, error, nullptr, true);
}

bool Game::encode(std::vector<std::uint8_t>& bytes, std::string& error,
                  const GameStoredPaths* stored, bool leaveOutDeleted) const {
    ByteWriter out(std::move(bytes));
    out.reserve(kFixedSize + 2 * Team::kHeaderSize + 4 +
                GameEvent::kRecordSize * (homeEvents.size() + visitorEvents.size()) +
                Player::kRecordSize * static_cast<std::size_t>(homeTeam.roster.playerCount() +
                                                               visitorTeam.roster.playerCount()));
    header.write(out);
    out.writeInt16(stored_flag::encode(usesHalves));
    out.writeInt16(currentPeriod);
    NameFieldEncoder names;  // the rosters' names are the events' too
    if (!homeTeam.writeBlock(out, stored ? stored->home : homeTeam.fileName, error, names) ||
        !visitorTeam.writeBlock(out, stored ? stored->visitor : visitorTeam.fileName, error,
                                names)) {
        bytes = out.take();
        return false;
    }
    // The counts go before the events, and are known once they are written.
    const std::size_t countsAt = out.size();
    out.extend(4);
    const std::size_t visitorCount = writeEvents(out, visitorEvents, names, leaveOutDeleted);
    const std::size_t homeCount = writeEvents(out, homeEvents, names, leaveOutDeleted);
    bytes = out.take();
    if (visitorCount > record_limits::kMaxCount || homeCount > record_limits::kMaxCount) {
        error = "the game has more events than a file can hold";
        return false;
    }
    encodeInt16(static_cast<std::int16_t>(visitorCount), bytes.data() + countsAt);
    encodeInt16(static_cast<std::int16_t>(homeCount), bytes.data() + countsAt + 2);
    return true;
}

bool Game::fromBytes(const std::vector<std::uint8_t>& bytes, std::string& error,
                     GameStoredPaths* stored) {
    ByteReader in(bytes);
    return readFrom(in, error, stored);
}

bool Game::readFrom(ByteReader& in, std::string& error, GameStoredPaths* stored,
                    const EventListChoice& choose) {
    Game loaded(false);
    loaded.header = GameHeader::read(in);
    loaded.usesHalves = stored_flag::decode(in.readInt16());
    loaded.currentPeriod = in.readInt16();
    if (in.failed()) {
        error = "the game header is cut short";
        return false;
    }
    GameStoredPaths paths;
    NameFieldDecoder names;  // the rosters' names are the events' too
    if (!loaded.homeTeam.readBlock(in, &paths.home, error, names) ||
        !loaded.visitorTeam.readBlock(in, &paths.visitor, error, names)) {
        return false;
    }
    std::int16_t visitorCount = in.readInt16();
    std::int16_t homeCount = in.readInt16();
    if (in.failed()) {
        error = "the event counts are missing";
        return false;
    }
    if (visitorCount < 0 || homeCount < 0 ||
        GameEvent::kRecordSize * static_cast<std::size_t>(visitorCount + homeCount) >
            in.remaining()) {
        error = "the event counts (" + std::to_string(visitorCount) + " and " +
                std::to_string(homeCount) + ") do not match the file's size";
        return false;
    }
    const EventLists wanted = choose ? choose(loaded) : EventLists::Both;
    loaded.visitorEvents = readEvents(in, static_cast<std::size_t>(visitorCount),
                                      decodes(wanted, Side::Visitor), names);
    loaded.homeEvents =
        readEvents(in, static_cast<std::size_t>(homeCount), decodes(wanted, Side::Home), names);
    if (in.failed()) {  // the file shrank while it was read
        error = "the events are cut short";
        return false;
    }
    loaded.isNew = false;
    loaded.fileName = fileName;
    *this = std::move(loaded);
    if (stored) {
        *stored = std::move(paths);
    }
    return true;
}

bool Game::save(const std::string& path, std::string* error, const GameStoredPaths* stored) {
    std::string reason;
    std::vector<std::uint8_t> bytes;
    bool ok = toBytes(bytes, reason, stored) && file_io::writeFileAtomically(path, bytes, reason) &&
              lineup_file::keep(path, lineups, reason);
    if (ok) {
        fileName = path;
    } else if (error) {
        *error = reason;
    }
    return ok;
}

bool Game::load(const std::string& path, std::string* error, GameStoredPaths* stored) {
    return loadFile(path, error, stored, {});
}

bool Game::load(const std::string& path, std::string* error, const EventListChoice& choose) {
    return loadFile(path, error, nullptr, choose);
}

bool Game::loadFile(const std::string& path, std::string* error, GameStoredPaths* stored,
                    const EventListChoice& choose) {
    fileName = path;
    std::string reason;
    file_io::InputFile file;
    bool ok = file.open(path, {kMaxFileSize, "game file"}, reason);
    if (ok) {
        ByteReader in(file);
        ok = readFrom(in, reason, stored, choose);
    }
    if (ok) {
        lineups = lineup_file::take(path);
    }
    if (!ok && error) {
        *error = reason.find(path) == std::string::npos ? path + " is damaged: " + reason : reason;
    }
    return ok;
}
