#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <new>

#include "core/records/game.h"
#include "core/records/text_codec.h"
#include "file_bytes.h"
#include "support/temp_dir.h"

namespace {

GameEvent shot(const char* name, std::int16_t result, int period = 0) {
    GameEvent e;
    e.player = Player{.name = name, .number = 5, .floorSlot = 1};
    e.type = event_type::kShot;
    e.shotResult = result;
    e.shotX = 40;
    e.shotY = 60;
    e.period = static_cast<std::int16_t>(period);
    return e;
}

GameEvent typed(const char* name, std::int16_t type) {
    GameEvent e;
    e.player.name = name;
    e.type = type;
    return e;
}

void appendEvent(FileBytes& b, const GameEvent& e) {
    b.player(text_codec::utf8ToCp1252(e.player.name.view()), e.player.number,
             std::vector<int>(e.player.playedInPeriod.begin(), e.player.playedInPeriod.end()),
             e.player.position, e.player.floorSlot);
    for (int v : std::initializer_list<int>{e.type, e.shotResult, e.shotX, e.shotY, e.foulKind, 0,
                                            e.technicalKind, 0, e.reboundKind, e.goalTendKind,
                                            e.turnoverKind, e.period}) {
        b.i16(v);
    }
}

class GameFile : public ::testing::Test {
protected:
    TempDir dir;
};

}  // namespace

TEST_F(GameFile, NewGameIs733BytesWithTheDefaultHeader) {
    Game g(false);
    EXPECT_EQ(g.isNew, 1);
    EXPECT_EQ(g.currentPeriod, 0);
    std::string path = dir.file("new.gam");
    ASSERT_TRUE(g.save(path));
    FileBytes expected;
    for (int i = 0; i < 5; ++i) {
        expected.text(" ", 25);
    }
    expected.text("", 25)
        .text("", 25)
        .i16(0)
        .i16(0)
        .i16(97)
        .u8(1)
        .u8(1)
        .i16(0)
        .i16(0)
        .i16(0)
        .i16(0)
        .i16(97);
    expected.i16(0).i16(0);
    expected.teamHeader("", "", "", "", "default.bmp", 0, 0, 0);
    expected.teamHeader("", "", "", "", "default.bmp", 0, 0, 0);
    expected.i16(0).i16(0);
    EXPECT_EQ(readBytes(path), expected.bytes);
    EXPECT_EQ(readBytes(path).size(), 733u);
    EXPECT_EQ(g.isNew, 1);  // writing does not change it
}

TEST_F(GameFile, VisitorCountsAndEventsComeFirst) {
    Game g(true);
    g.header.court = "Mill Arena";
    g.header.year = 126;
    g.header.month = 12;
    g.header.day = 21;
    g.header.hour = 19;
    g.header.minute = 30;
    g.currentPeriod = 2;
    g.homeTeam.teamName = "Home";
    g.homeTeam.fileName = "/teams/home.tem";
    g.homeTeam.roster.append(Player{.name = "H1", .number = 3, .floorSlot = 1});
    g.visitorTeam.teamName = "Away";
    for (auto r : {shot_result::kTwoPointMade, shot_result::kThreePointMissed,
                   shot_result::kFreeThrowMade}) {
        g.addEvent(Side::Home, shot("H1", r));
    }
    g.addEvent(Side::Visitor, shot("V1", shot_result::kThreePointMade, 2));
    g.addEvent(Side::Visitor, typed("V2", event_type::kSteal));
    std::string path = dir.file("g.gam");
    ASSERT_TRUE(g.save(path));

    FileBytes expected;
    expected.text("Mill Arena", 25);
    for (int i = 0; i < 4; ++i) {
        expected.text(" ", 25);
    }
    expected.text("", 25)
        .text("", 25)
        .i16(0)
        .i16(0)
        .i16(126)
        .u8(21)
        .u8(12)
        .i16(30)
        .i16(19)
        .i16(0)
        .i16(0)
        .i16(97);
    expected.i16(1).i16(2);
    expected.teamHeader("/teams/home.tem", "Home", "", "", "default.bmp", 0, 0, 1)
        .player("H1", 3, {}, 0, 1);
    expected.teamHeader("", "Away", "", "", "default.bmp", 0, 0, 0);
    expected.i16(2).i16(3);
    for (const GameEvent& e : g.visitorEvents) {
        appendEvent(expected, e);
    }
    for (const GameEvent& e : g.homeEvents) {
        appendEvent(expected, e);
    }
    auto bytes = readBytes(path);
    EXPECT_EQ(bytes, expected.bytes);
    EXPECT_EQ(bytes.size(), 197u + (266u + 47u) + 266u + 4u + 71u * 5u);

    Game back(false);
    ASSERT_TRUE(back.load(path));
    EXPECT_EQ(back.isNew, 0);
    EXPECT_EQ(back.usesHalves, 1);
    EXPECT_EQ(back.currentPeriod, 2);
    EXPECT_EQ(back.header, g.header);
    EXPECT_EQ(back.homeEvents, g.homeEvents);
    EXPECT_EQ(back.visitorEvents, g.visitorEvents);
    EXPECT_EQ(back.homeTeam.fileName, "");  // the stored path is not used
    EXPECT_EQ(back.homeTeam.roster, g.homeTeam.roster);
    ASSERT_TRUE(back.save(dir.file("again.gam"), nullptr, nullptr));
    // The team path came from the team file; after a reload it is no longer known.
    GameStoredPaths stored;
    Game third(false);
    ASSERT_TRUE(third.load(path, nullptr, &stored));
    EXPECT_EQ(stored.home, "/teams/home.tem");
    ASSERT_TRUE(third.save(dir.file("third.gam"), nullptr, &stored));
    EXPECT_EQ(readBytes(dir.file("third.gam")), bytes);
}

TEST(GameScore, CountsMadeShotsOnly) {
    Game g;
    for (auto r :
         {shot_result::kTwoPointMade, shot_result::kThreePointMade, shot_result::kFreeThrowMade,
          shot_result::kFreeThrowMade, shot_result::kTwoPointMissed}) {
        g.addEvent(Side::Home, shot("A", r));
    }
    g.addEvent(Side::Visitor, shot("B", shot_result::kFreeThrowMissed));
    // Only a shot scores: an event marked deleted or a foul carrying a made free throw (as a
    // damaged file may hold them) scores nothing, so the score and the play-by-play's running
    // score agree.
    for (std::int16_t type : {event_type::kNoEvent, event_type::kFoul}) {
        GameEvent notAShot = shot("B", shot_result::kFreeThrowMade);
        notAShot.type = type;
        g.addEvent(Side::Visitor, notAShot);
    }
    g.recomputeScores();
    EXPECT_EQ(g.homeScore, 7);
    EXPECT_EQ(g.visitorScore, 0);
}

// Built over storage full of ones, so a field the default constructor forgets shows.
TEST(GameEvents, ADefaultEventIsNoEventWithEveryFieldZero) {
    alignas(GameEvent) unsigned char storage[sizeof(GameEvent)];
    std::memset(storage, 0xFF, sizeof storage);
    const GameEvent* e = new (storage) GameEvent;
    EXPECT_EQ(e->type, event_type::kNoEvent);
    for (std::int16_t field :
         {e->shotResult, e->shotX, e->shotY, e->foulKind, static_cast<std::int16_t>(e->clock),
          e->technicalKind, static_cast<std::int16_t>(e->order), e->reboundKind, e->goalTendKind,
          e->turnoverKind, e->period}) {
        EXPECT_EQ(field, 0);
    }
    EXPECT_EQ(e->player, Player{});
}

// Built straight from its record, an event takes every field from the file and nothing
// from the memory it is built in: the player is not given defaults first.
TEST(GameEvents, ADecodedEventTakesEveryFieldFromItsRecord) {
    GameEvent expected = shot("Devon Castellano", 1, 3);
    expected.player.playedInPeriod = {1, 0, 1, 1, 0, 0, 1, 0};
    expected.player.position = 2;
    expected.foulKind = 4;
    expected.reboundKind = 2;
    const std::string names[] = {"", "Al", std::string(24, 'x'), "Zoë Castellano-Núñez"};
    for (const std::string& name : names) {
        expected.player.name = name;
        FileBytes record;
        appendEvent(record, expected);
        ASSERT_EQ(record.bytes.size(), GameEvent::kRecordSize);
        for (int fill : {0x00, 0xFF, 0x41}) {
            SCOPED_TRACE("name \"" + name + "\", memory filled with " + std::to_string(fill));
            alignas(GameEvent) unsigned char storage[sizeof(GameEvent)];
            std::memset(storage, fill, sizeof storage);
            const GameEvent* e = new (storage) GameEvent(record.bytes.data());
            EXPECT_EQ(*e, expected);
            EXPECT_EQ(std::string(e->player.name.c_str()), name);
        }
    }
}

TEST(GameEvents, PurgeDeleted) {
    Game g;
    EXPECT_FALSE(g.purgeDeleted(Side::Home));  // empty list
    g.addEvent(Side::Home, typed("A", event_type::kSteal));
    g.addEvent(Side::Home, typed("B", event_type::kAssist));
    EXPECT_FALSE(g.purgeDeleted(Side::Home));
    EXPECT_EQ(g.homeEvents.size(), 2u);
    g.addEvent(Side::Home, typed("C", event_type::kRebound));
    g.homeEvents[1].type = event_type::kNoEvent;
    EXPECT_TRUE(g.purgeDeleted(Side::Home));
    ASSERT_EQ(g.homeEvents.size(), 2u);
    EXPECT_EQ(g.homeEvents[0].player.name, "A");
    EXPECT_EQ(g.homeEvents[1].player.name, "C");
    for (GameEvent& e : g.homeEvents) {
        e.type = event_type::kNoEvent;
    }
    EXPECT_TRUE(g.purgeDeleted(Side::Home));
    EXPECT_TRUE(g.homeEvents.empty());
}

TEST(GameEvents, RenamePlayerInRosterAndEveryEventOfThatSide) {
    Game g;
    g.homeTeam.roster.append(Player{.name = "Al", .number = 4});
    g.homeTeam.roster.append(Player{.name = "Bo", .number = 5});
    g.addEvent(Side::Home, typed("Al", event_type::kFoul));
    g.addEvent(Side::Home, typed("Bo", event_type::kFoul));
    g.addEvent(Side::Visitor, typed("Al", event_type::kFoul));
    // Pass the roster entry itself: the old name must be taken before it changes.
    g.renamePlayer(Side::Home, g.homeTeam.roster.players[0], Player{.name = "Alan", .number = -1});
    EXPECT_EQ(g.homeTeam.roster.players[0].name, "Alan");
    EXPECT_EQ(g.homeTeam.roster.players[0].number, -1);
    EXPECT_EQ(g.homeEvents[0].player.name, "Alan");
    EXPECT_EQ(g.homeEvents[0].player.number, -1);
    EXPECT_EQ(g.homeEvents[1].player.name, "Bo");
    EXPECT_EQ(g.visitorEvents[0].player.name, "Al");
}

TEST_F(GameFile, DamagedFilesAreRefused) {
    Game g;
    g.addEvent(Side::Home, shot("A", shot_result::kTwoPointMade));
    g.addEvent(Side::Visitor, shot("B", shot_result::kTwoPointMade));
    ASSERT_TRUE(g.save(dir.file("good.gam")));
    auto good = readBytes(dir.file("good.gam"));
    const std::size_t countsAt = 197 + 266 + 266;
    auto withCounts = [&](int visitor, int home) {
        auto b = good;
        b[countsAt] = static_cast<std::uint8_t>(visitor & 0xFF);
        b[countsAt + 1] = static_cast<std::uint8_t>((visitor >> 8) & 0xFF);
        b[countsAt + 2] = static_cast<std::uint8_t>(home & 0xFF);
        b[countsAt + 3] = static_cast<std::uint8_t>((home >> 8) & 0xFF);
        return b;
    };
    struct Case {
        std::string name;
        std::vector<std::uint8_t> bytes;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"empty", {}, "header is cut short"},
        {"header", std::vector<std::uint8_t>(good.begin(), good.begin() + 150), "header"},
        {"team", std::vector<std::uint8_t>(good.begin(), good.begin() + 300), "team data"},
        {"counts", std::vector<std::uint8_t>(good.begin(), good.begin() + countsAt + 2),
         "event counts are missing"},
        {"last event", std::vector<std::uint8_t>(good.begin(), good.end() - 1), "(1 and 1)"},
        {"negative", withCounts(-1, 1), "(-1 and 1)"},
        {"too many", withCounts(1, 300), "(1 and 300)"},
    };
    // Refused the same way whichever event lists are decoded: a list left out is still read.
    for (EventLists lists :
         {EventLists::Both, EventLists::Visitor, EventLists::Home, EventLists::None}) {
        for (const Case& c : cases) {
            std::string path = dir.file(c.name + ".gam");
            writeBytes(path, c.bytes);
            Game back;
            std::string error;
            EXPECT_FALSE(back.load(path, &error, [lists](const Game&) { return lists; })) << c.name;
            EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
            EXPECT_NE(error.find(path), std::string::npos) << error;
            EXPECT_TRUE(back.homeEvents.empty());
        }
    }
    Game missing;
    std::string error;
    EXPECT_FALSE(missing.load(dir.file("none.gam"), &error));
    EXPECT_EQ(missing.fileName, dir.file("none.gam"));
}

TEST_F(GameFile, FailedSaveKeepsFileNameAndReports) {
    Game g;
    ASSERT_TRUE(g.save(dir.file("a.gam")));
    std::string error;
    EXPECT_FALSE(g.save(dir.file("missing/b.gam"), &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(g.fileName, dir.file("a.gam"));
}

TEST_F(GameFile, TooManyEventsAreRefused) {
    Game g;
    g.homeEvents.resize(32768, shot("A", shot_result::kTwoPointMissed));
    std::string error;
    EXPECT_FALSE(g.save(dir.file("big.gam"), &error));
    EXPECT_NE(error.find("more events"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.file("big.gam")));
}

TEST_F(GameFile, ALoadDecodesOnlyTheEventListsChosenFromTheTeams) {
    Game g;
    g.homeTeam.teamName = "Hawks";
    g.visitorTeam.teamName = "Owls";
    for (int i = 0; i < 3; ++i) {
        g.addEvent(Side::Home, shot("Home A", shot_result::kTwoPointMade, i));
    }
    g.addEvent(Side::Visitor, shot("Away B", shot_result::kThreePointMade));
    g.addEvent(Side::Visitor, typed("Away C", event_type::kSteal));
    ASSERT_TRUE(g.save(dir.file("g.gam")));
    struct Case {
        EventLists lists;
        bool home;
        bool visitor;
    };
    for (const Case& c :
         {Case{EventLists::Both, true, true}, Case{EventLists::Home, true, false},
          Case{EventLists::Visitor, false, true}, Case{EventLists::None, false, false}}) {
        Game back;
        std::string error;
        std::string teamsSeen;
        ASSERT_TRUE(back.load(dir.file("g.gam"), &error, [&](const Game& teams) {
            teamsSeen = teams.homeTeam.teamName + "/" + teams.visitorTeam.teamName;
            return c.lists;
        })) << error;
        EXPECT_EQ(teamsSeen, "Hawks/Owls");
        EXPECT_EQ(back.homeEvents, c.home ? g.homeEvents : std::vector<GameEvent>{});
        EXPECT_EQ(back.visitorEvents, c.visitor ? g.visitorEvents : std::vector<GameEvent>{});
        EXPECT_EQ(back.homeTeam.teamName, "Hawks");
    }
}

// What a name field keeps of a name.
std::string keptName(std::string_view name) {
    return text_codec::cp1252ToUtf8(
        text_codec::utf8ToCp1252(name).substr(0, PlayerName::kFieldWidth - 1));
}

// Names outside ASCII are converted once per distinct name on reading and writing; more
// distinct names than those kept, names that end alike, names cut at the field's width and
// an ASCII name beside them must each still come out as their own field.
TEST_F(GameFile, EveryEventKeepsItsOwnNameWhateverTheNamesBeforeIt) {
    std::vector<std::string> names;
    for (int i = 0; i < 150; ++i) {
        names.push_back("Zoë Núñez " + std::to_string(i));
        names.push_back("Łukasz " + std::to_string(i) + "€");  // Ł has no byte: '?'
    }
    names.push_back("Castellano-Núñez Ångström-Øre");  // longer than a field
    names.push_back("Plain Name");
    Game g(false);
    FileBytes visitorRecords;
    for (std::size_t i = 0; i < 3 * names.size(); ++i) {
        // A name may come back again and again, as in a game.
        GameEvent e = typed(names[(i * 7) % names.size()].c_str(), event_type::kFoul);
        e.period = static_cast<std::int16_t>(i % 4);
        g.visitorEvents.push_back(e);
        e.player.name = keptName(e.player.name.view());
        appendEvent(visitorRecords, e);
    }
    std::vector<std::uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(g.toBytes(bytes, error)) << error;
    const std::size_t eventsAt = bytes.size() - visitorRecords.bytes.size();
    EXPECT_TRUE(std::equal(visitorRecords.bytes.begin(), visitorRecords.bytes.end(),
                           bytes.begin() + static_cast<std::ptrdiff_t>(eventsAt)));

    Game back(false);
    ASSERT_TRUE(back.fromBytes(bytes, error)) << error;
    ASSERT_EQ(back.visitorEvents.size(), g.visitorEvents.size());
    for (std::size_t i = 0; i < g.visitorEvents.size(); ++i) {
        ASSERT_EQ(back.visitorEvents[i].player.name.view(),
                  keptName(g.visitorEvents[i].player.name.view()))
            << i;
    }

    // Written again into a buffer that held a longer game: the same bytes, none left over.
    std::vector<std::uint8_t> reused = bytes;
    reused.insert(reused.end(), 5000, 0xAB);
    g.visitorEvents.pop_back();
    std::vector<std::uint8_t> fresh;
    ASSERT_TRUE(g.toBytes(fresh, error)) << error;
    ASSERT_TRUE(g.toBytes(reused, error)) << error;
    EXPECT_EQ(reused, fresh);
}

// Names are kept by the bytes of their fields as they stand: a field with the same text but
// other bytes after its terminator, one whose only byte outside ASCII lies past its text or
// in the field's last byte, and a roster's field read again in the events must each still
// be read as its own text, whichever came first.
TEST_F(GameFile, ANameFieldIsReadAsItsTextWhateverFollowsIt) {
    using Field = std::array<std::uint8_t, PlayerName::kFieldWidth>;
    auto field = [](const std::string& text, std::uint8_t fill, std::uint8_t last) {
        Field raw{};
        raw.fill(fill);
        std::copy(text.begin(), text.end(), raw.begin());
        if (text.size() < raw.size() - 1) {
            raw[text.size()] = 0;
        }
        raw.back() = last;
        return raw;
    };
    struct Case {
        const char* what;
        Field raw;
        std::string name;
    };
    const std::string zoe =
        "Zo\xEB N\xFA\xF1"
        "ez";  // Windows-1252
    const Case cases[] = {
        {"outside ASCII, zeros after it", field(zoe, 0, 0), "Zoë Núñez"},
        {"the same text, other bytes after it", field(zoe, 0xE9, 0xE9), "Zoë Núñez"},
        {"the same text, ASCII after it", field(zoe, 'q', 'q'), "Zoë Núñez"},
        {"ASCII, a byte outside it after the terminator", field("Bo", 0xE9, 0), "Bo"},
        {"ASCII, a byte outside it in the field's last byte", field(std::string(24, 'a'), 0, 0xE9),
         std::string(24, 'a')},
        {"ASCII, the same after its terminator", field("Bo", 0, 0), "Bo"},
        {"no terminator, outside ASCII", field(std::string(23, 'x') + "\xE9", 0, 0xE9),
         std::string(23, 'x') + "é"},
    };
    Game g(false);
    Player rostered{.name = "Zoë Núñez", .number = 7};
    g.homeTeam.roster.append(rostered);
    for (std::size_t i = 0; i < 3 * std::size(cases); ++i) {  // each field met again
        g.homeEvents.push_back(typed("placeholder", event_type::kSteal));
    }
    std::vector<std::uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(g.toBytes(bytes, error)) << error;
    const std::size_t eventsAt = bytes.size() - g.homeEvents.size() * GameEvent::kRecordSize;
    for (std::size_t i = 0; i < g.homeEvents.size(); ++i) {
        const Field& raw = cases[i % std::size(cases)].raw;
        std::copy(
            raw.begin(), raw.end(),
            bytes.begin() + static_cast<std::ptrdiff_t>(eventsAt + i * GameEvent::kRecordSize));
    }
    Game back(false);
    ASSERT_TRUE(back.fromBytes(bytes, error)) << error;
    ASSERT_EQ(back.homeEvents.size(), g.homeEvents.size());
    EXPECT_EQ(back.homeTeam.roster.players[0].name, "Zoë Núñez");
    for (std::size_t i = 0; i < back.homeEvents.size(); ++i) {
        const Case& c = cases[i % std::size(cases)];
        SCOPED_TRACE(std::string(c.what) + ", event " + std::to_string(i));
        const PlayerName& name = back.homeEvents[i].player.name;
        EXPECT_EQ(name.view(), c.name);
        EXPECT_EQ(std::string(name.c_str()), c.name);
        EXPECT_EQ(back.homeEvents[i].type, event_type::kSteal);
    }
}
