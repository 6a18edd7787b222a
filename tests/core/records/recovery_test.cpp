// The recovery copy of a game in progress, the note of the games being scored, and what the
// next start offers from them.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/records/file_io.h"
#include "core/records/game_in_progress_note.h"
#include "core/records/lineup_record.h"
#include "core/records/recovery_copy.h"
#include "core/records/recovery_offer.h"
#include "core/records/state_directory.h"
#include "support/live_game.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

GameEvent made(const char* name, std::int16_t result = shot_result::kTwoPointMade) {
    GameEvent e;
    e.player.name = name;
    e.player.number = 4;
    e.type = event_type::kShot;
    e.shotResult = result;
    return e;
}

std::vector<std::uint8_t> bytesOf(const Game& game) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(game.toBytes(bytes, error)) << error;
    return bytes;
}

TEST(StateDirectory, FollowsXdgStateHomeOrItsDefault) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/var/st", "/home/u", "/var/st/hoopsheet"},
        {nullptr, "/home/u", "/home/u/.local/state/hoopsheet"},
        {"", "/home/u", "/home/u/.local/state/hoopsheet"},
        {"relative/st", "/home/u", "/home/u/.local/state/hoopsheet"},
        {nullptr, nullptr, ""},
        {nullptr, "relative", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hoopsheetStateDirectory(c.xdg, c.home), c.expected)
            << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
    }
}

class RecoveryTest : public ::testing::Test {
protected:
    TempDir dir;
    std::string state = dir.file("state/hoopsheet");
    std::string gamePath = dir.file("final.gam");
    Game game = named(liveGame());

    static Game named(Game g) {
        g.header.homeTeamName = g.homeTeam.teamName;
        g.header.visitorTeamName = g.visitorTeam.teamName;
        return g;
    }
    void saveGame() {
        std::string error;
        ASSERT_TRUE(game.save(gamePath, &error)) << error;
    }
    void writeCopy(const Game& g, const std::string& path) {
        RecoveryCopy copy(path, state);
        std::string error;
        ASSERT_TRUE(copy.write(g, error)) << error;
    }
};

TEST_F(RecoveryTest, CopyIsTheWholeGameBesideItsFile) {
    game.homeEvents.push_back(made("H1"));
    RecoveryCopy copy(gamePath, state);
    std::string error;
    ASSERT_TRUE(copy.write(game, error)) << error;
    EXPECT_EQ(copy.besidePath(), gamePath + ".recovery");
    EXPECT_EQ(copy.writtenTo(), copy.besidePath());
    EXPECT_EQ(readBytes(copy.besidePath()), bytesOf(game));
    EXPECT_FALSE(fs::exists(state));
    EXPECT_EQ(copy.find(), copy.besidePath());
    // Rewritten after the next change; no temporary file is left beside it.
    game.homeEvents.push_back(made("H2"));
    ASSERT_TRUE(copy.write(game, error)) << error;
    EXPECT_EQ(readBytes(copy.besidePath()), bytesOf(game));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
    copy.remove();
    EXPECT_EQ(copy.find(), "");
    EXPECT_FALSE(fs::exists(copy.besidePath()));
}

// Event editing marks a deleted event and drops it when it closes; a copy written in between
// holds the game as a file would, without it.
TEST_F(RecoveryTest, EventsMarkedDeletedAreLeftOut) {
    game.homeEvents = {made("H1"), made("H2"), made("H3")};
    game.homeEvents[1].type = event_type::kNoEvent;
    RecoveryCopy copy(gamePath, state);
    std::string error;
    ASSERT_TRUE(copy.write(game, error)) << error;
    Game expected = game;
    expected.purgeDeleted(Side::Home);
    EXPECT_EQ(readBytes(copy.besidePath()), bytesOf(expected));
    EXPECT_EQ(game.homeEvents.size(), 3u);  // the game itself is left as it is
}

// The copy leaves the deleted events out in the same pass that encodes the others: wherever
// they lie in either list, none or all of them, each copy is the purged game's file, also
// when it is written over a longer copy's bytes.
TEST_F(RecoveryTest, EventsMarkedDeletedAreLeftOutWhereverTheyLie) {
    struct Case {
        const char* what;
        std::vector<bool> homeDeleted;
        std::vector<bool> visitorDeleted;
    };
    const Case cases[] = {
        {"none", {false, false, false, false}, {false, false, false}},
        {"at the start", {true, false, false, false}, {true, true, false}},
        {"in the middle", {false, true, true, false}, {false, true, false}},
        {"at the end", {false, false, false, true}, {false, false, true}},
        {"every other", {true, false, true, false}, {false, true, false}},
        {"all of one list", {true, true, true, true}, {false, false, false}},
        {"all", {true, true, true, true}, {true, true, true}},
        {"no events", {}, {}},
        {"none again", {false, false, false, false}, {false, false, false}},
    };
    RecoveryCopy copy(gamePath, state);  // one copy for all: each writes over the last
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game g = game;
        g.homeEvents.clear();
        g.visitorEvents.clear();
        for (std::size_t i = 0; i < c.homeDeleted.size(); ++i) {
            g.homeEvents.push_back(made(i % 2 == 0 ? "Zoë Núñez" : "H2"));
            g.homeEvents.back().shotX = static_cast<std::int16_t>(i);
            if (c.homeDeleted[i]) {
                g.homeEvents.back().type = event_type::kNoEvent;
            }
        }
        for (std::size_t i = 0; i < c.visitorDeleted.size(); ++i) {
            g.visitorEvents.push_back(made("V1"));
            g.visitorEvents.back().shotY = static_cast<std::int16_t>(i);
            if (c.visitorDeleted[i]) {
                g.visitorEvents.back().type = event_type::kNoEvent;
            }
        }
        std::string error;
        ASSERT_TRUE(copy.write(g, error)) << error;
        Game expected = g;
        expected.purgeDeleted(Side::Home);
        expected.purgeDeleted(Side::Visitor);
        EXPECT_EQ(readBytes(copy.besidePath()), bytesOf(expected));
        Game back(false);
        ASSERT_TRUE(back.load(copy.besidePath(), &error)) << error;
        EXPECT_EQ(back.homeEvents, expected.homeEvents);
        EXPECT_EQ(back.visitorEvents, expected.visitorEvents);
    }
}

TEST_F(RecoveryTest, AFolderThatCannotBeWrittenSendsTheCopyToTheStateFolder) {
    // A folder that does not exist refuses every write, whoever runs the test.
    const std::string unwritable = dir.file("gone/final.gam");
    RecoveryCopy copy(unwritable, state);
    std::string error;
    ASSERT_TRUE(copy.write(game, error)) << error;
    EXPECT_EQ(copy.writtenTo(), copy.statePath());
    EXPECT_EQ(fs::path(copy.statePath()).parent_path(), fs::path(state));
    EXPECT_EQ(readBytes(copy.statePath()), bytesOf(game));
    EXPECT_EQ(copy.find(), copy.statePath());
    copy.remove();
    EXPECT_EQ(copy.find(), "");

    RecoveryCopy nowhere(unwritable, "");
    EXPECT_FALSE(nowhere.write(game, error));
    EXPECT_NE(error.find("cannot"), std::string::npos) << error;
}

TEST_F(RecoveryTest, StateFolderNamesKeepGamesOfTheSameNameApart) {
    const RecoveryCopy a("/season/one/final.gam", state);
    const RecoveryCopy b("/season/two/final.gam", state);
    EXPECT_NE(a.statePath(), b.statePath());
    for (const RecoveryCopy* c : {&a, &b}) {
        const std::string name = fs::path(c->statePath()).filename().string();
        EXPECT_EQ(name.rfind("final.gam-", 0), 0u) << name;
        EXPECT_TRUE(name.ends_with(".recovery")) << name;
    }
    const RecoveryCopy again("/season/one/final.gam", state);
    EXPECT_EQ(again.statePath(), a.statePath());
    const RecoveryCopy longName("/x/" + std::string(300, 'n') + ".gam", state);
    EXPECT_LE(fs::path(longName.statePath()).filename().string().size(), 255u);
}

TEST_F(RecoveryTest, FindTakesTheNewerOfTwoCopies) {
    RecoveryCopy copy(gamePath, state);
    fs::create_directories(state);
    writeText(copy.besidePath(), "beside");
    writeText(copy.statePath(), "state");
    const auto now = fs::file_time_type::clock::now();
    fs::last_write_time(copy.besidePath(), now - std::chrono::minutes(5));
    fs::last_write_time(copy.statePath(), now);
    EXPECT_EQ(copy.find(), copy.statePath());
    fs::last_write_time(copy.besidePath(), now + std::chrono::minutes(5));
    EXPECT_EQ(copy.find(), copy.besidePath());
    copy.remove();
    EXPECT_FALSE(fs::exists(copy.besidePath()));
    EXPECT_FALSE(fs::exists(copy.statePath()));
}

TEST_F(RecoveryTest, OfferComparesTheCopyWithItsGameFile) {
    game.homeEvents.push_back(made("H1"));
    saveGame();
    RecoveryOffer offer;
    EXPECT_EQ(RecoveryOffer::check(RecoveryCopy(gamePath, state), offer),
              RecoveryOffer::Finding::None);

    writeCopy(game, gamePath);
    EXPECT_EQ(RecoveryOffer::check(RecoveryCopy(gamePath, state), offer),
              RecoveryOffer::Finding::SameAsGame);

    Game later = game;
    later.homeEvents.push_back(made("H2", shot_result::kThreePointMade));
    later.homeEvents.push_back(made("H3"));
    later.visitorEvents.push_back(made("V1"));
    later.currentPeriod = 1;
    writeCopy(later, gamePath);
    ASSERT_EQ(RecoveryOffer::check(RecoveryCopy(gamePath, state), offer),
              RecoveryOffer::Finding::Newer);
    EXPECT_EQ(offer.newerEvents, 3);
    EXPECT_EQ(offer.copyPath, gamePath + ".recovery");
    EXPECT_EQ(offer.recovered.homeEvents, later.homeEvents);
    EXPECT_EQ(offer.recovered.visitorEvents, later.visitorEvents);
    EXPECT_EQ(offer.recovered.currentPeriod, 1);
    // Saves of the recovered game go to the game file, not to the copy.
    EXPECT_EQ(offer.recovered.fileName, gamePath);
    EXPECT_EQ(offer.question(),
              "The game Harbor Hawks vs Valley Vipers of 3/14/97 was not saved when the program "
              "last ended. The recovery copy has 3 home and 1 visiting events; the game file "
              "has 1 and 0. Recover the copy?");

    std::vector<std::uint8_t> cut = readBytes(gamePath + ".recovery");
    cut.resize(cut.size() - 10);
    writeBytes(gamePath + ".recovery", cut);
    EXPECT_EQ(RecoveryOffer::check(RecoveryCopy(gamePath, state), offer),
              RecoveryOffer::Finding::Damaged);
}

// A game read from its file loses the file's team paths (the program never uses them); a copy
// written straight after reading is no newer than the file.
TEST_F(RecoveryTest, TeamPathsAloneAreNoChange) {
    game.homeTeam.fileName = "/teams/hawks.tem";
    game.visitorTeam.fileName = "/teams/vipers.tem";
    saveGame();
    Game reread;
    ASSERT_TRUE(reread.load(gamePath));
    writeCopy(reread, gamePath);
    ASSERT_NE(readBytes(gamePath), readBytes(gamePath + ".recovery"));
    RecoveryOffer offer;
    EXPECT_EQ(RecoveryOffer::check(RecoveryCopy(gamePath, state), offer),
              RecoveryOffer::Finding::SameAsGame);
}

// The first save of a new game failed: only the copy, in the state folder, holds the game.
TEST_F(RecoveryTest, WithoutItsGameFileEveryEventOfTheCopyIsNewer) {
    const std::string lost = dir.file("gone/new.gam");
    game.homeEvents.push_back(made("H1"));
    writeCopy(game, lost);
    RecoveryOffer offer;
    ASSERT_EQ(RecoveryOffer::check(RecoveryCopy(lost, state), offer),
              RecoveryOffer::Finding::Newer);
    EXPECT_EQ(offer.newerEvents, 1);
    EXPECT_NE(offer.question().find(". The recovery copy has 1 home and 0 visiting events; the "
                                    "game file cannot be read. Recover the copy?"),
              std::string::npos)
        << offer.question();
}

// Substitutions and period steps alone are worth recovering, but are not events.
TEST_F(RecoveryTest, ACopyWithoutNewEventsSaysItHoldsNewerChanges) {
    saveGame();
    Game later = game;
    later.currentPeriod = 2;
    later.homeTeam.roster.players.at(0).floorSlot = 0;
    writeCopy(later, gamePath);
    RecoveryOffer offer;
    ASSERT_EQ(RecoveryOffer::check(RecoveryCopy(gamePath, state), offer),
              RecoveryOffer::Finding::Newer);
    EXPECT_EQ(offer.newerEvents, 0);
    EXPECT_NE(offer.question().find(" was not saved when the program last ended. The recovery "
                                    "copy has 0 home and 0 visiting events; the game file has 0 "
                                    "and 0. Recover the copy?"),
              std::string::npos)
        << offer.question();
}

// A copy planted beside the game, or one left by an older run, may hold less than the file:
// taking it would lose the file's events, so it is called different, not newer.
TEST_F(RecoveryTest, ACopyLackingEventsOfTheFileIsDifferentNotNewer) {
    struct Case {
        const char* what;
        std::size_t keptHome;     // of the file's 12 home events
        const char* changedHome;  // the copy's 3rd home event instead, when set
        std::size_t addedVisitor;
    };
    const Case cases[] = {
        {"5 of the file's 12 home events", 5, nullptr, 0},
        {"fewer home events and more visiting ones", 11, nullptr, 2},
        {"as many events, one of them another", 12, "X9", 0},
    };
    for (int i = 0; i < 12; ++i) {
        game.homeEvents.push_back(made(i % 2 == 0 ? "H1" : "H2"));
    }
    saveGame();
    for (const Case& c : cases) {
        Game copy = game;
        copy.homeEvents.resize(c.keptHome);
        if (c.changedHome != nullptr) {
            copy.homeEvents[2] = made(c.changedHome);
        }
        for (std::size_t v = 0; v < c.addedVisitor; ++v) {
            copy.visitorEvents.push_back(made("V1"));
        }
        writeCopy(copy, gamePath);
        RecoveryOffer offer;
        const RecoveryOffer::Finding finding =
            RecoveryOffer::check(RecoveryCopy(gamePath, state), offer);
        EXPECT_NE(finding, RecoveryOffer::Finding::Newer) << c.what;
        EXPECT_NE(finding, RecoveryOffer::Finding::SameAsGame) << c.what;
        const std::string figures = "The recovery copy has " + std::to_string(c.keptHome) +
                                    " home and " + std::to_string(c.addedVisitor) +
                                    " visiting events; the game file has 12 and 0. Recover "
                                    "the copy?";
        EXPECT_EQ(offer.question(),
                  "The game Harbor Hawks vs Valley Vipers of 3/14/97 has a recovery copy that is "
                  "different from the game file, not newer: it does not hold every event of the "
                  "file. " +
                      figures)
            << c.what;
    }
}

TEST(NewerEventCount, CountsFromTheFirstEventThatDiffers) {
    struct Case {
        const char* name;
        std::vector<const char*> saved;
        std::vector<const char*> recovered;
        int expected;
    };
    const Case cases[] = {
        {"same", {"a", "b"}, {"a", "b"}, 0},
        {"two added", {"a"}, {"a", "b", "c"}, 2},
        {"all new", {}, {"a", "b"}, 2},
        {"changed in the middle", {"a", "b", "c"}, {"a", "x", "c"}, 2},
        {"one taken back", {"a", "b"}, {"a"}, 0},
    };
    for (const Case& c : cases) {
        Game saved;
        Game recovered;
        for (const char* n : c.saved) {
            saved.visitorEvents.push_back(made(n));
        }
        for (const char* n : c.recovered) {
            recovered.visitorEvents.push_back(made(n));
        }
        recovered.homeEvents.push_back(made("h"));  // home adds one in every case
        EXPECT_EQ(newerEventCount(saved, recovered), c.expected + 1) << c.name;
    }
}

// Modify Player after the last save rewrites the renamed player's earlier events in the copy;
// only the events recorded since the save are newer.
TEST(NewerEventCount, APlayerRenamedSinceTheSaveIsNoNewEvent) {
    struct Case {
        const char* name;
        Side side;
        int index;  // roster index of the player changed after the save
        const char* rename;
        std::int16_t number;
        int added;  // events recorded after the save, for the changed player
        int expected;
    };
    const Case cases[] = {
        {"renamed", Side::Home, 0, "H1 Renamed", 1, 0, 0},
        {"renumbered", Side::Visitor, 2, "V3", 33, 0, 0},
        {"renamed, then two events", Side::Home, 1, "Hank Two", 2, 2, 2},
        {"renamed and renumbered, then one", Side::Visitor, 0, "Vic", 99, 1, 1},
    };
    for (const Case& c : cases) {
        Game saved = liveGame();
        for (const char* n : {"H1", "H2", "H1", "H3"}) {
            saved.homeEvents.push_back(made(n));
        }
        for (const char* n : {"V1", "V3", "V1"}) {
            saved.visitorEvents.push_back(made(n));
        }
        Game recovered = saved;
        const Player before = recovered.team(c.side).roster.players.at(c.index);
        Player after = before;
        after.name = c.rename;
        after.number = c.number;
        recovered.renamePlayer(c.side, before, after);
        for (int i = 0; i < c.added; ++i) {
            recovered.events(c.side).push_back(made(c.rename));
        }
        ASSERT_NE(recovered.events(c.side), saved.events(c.side)) << c.name;
        EXPECT_EQ(newerEventCount(saved, recovered), c.expected) << c.name;
    }
}

// A player added after the save and his events are new; the saved players keep their names.
TEST(NewerEventCount, APlayerAddedSinceTheSaveBringsOnlyHisEvents) {
    Game saved = liveGame();
    saved.homeEvents.push_back(made("H1"));
    Game recovered = saved;
    Player added;
    added.name = "H8";
    added.number = 8;
    recovered.homeTeam.roster.append(added);
    recovered.homeEvents.push_back(made("H8"));
    recovered.homeEvents.push_back(made("H1"));
    EXPECT_EQ(newerEventCount(saved, recovered), 2);
}

TEST(GameInProgressNote, ReadsOnlyAbsolutePathsEachOnce) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"two games", "/a/one.gam\n/b/two.gam\n", {"/a/one.gam", "/b/two.gam"}},
        {"no final newline", "/a/one.gam", {"/a/one.gam"}},
        {"blank and relative lines", "\n\nrel.gam\n/a/one.gam\n", {"/a/one.gam"}},
        {"twice", "/a/one.gam\n/a/one.gam\n", {"/a/one.gam"}},
        {"a NUL in a line", std::string("/a/o\0ne.gam\n/b.gam\n", 18), {"/b.gam"}},
        {"overlong", "/" + std::string(5000, 'x') + "\n/b.gam", {"/b.gam"}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameInProgressNote::parse(c.text), c.expected) << c.name;
    }
    std::string many;
    for (std::size_t i = 0; i < GameInProgressNote::kMaxPaths + 10; ++i) {
        many += "/g" + std::to_string(i) + ".gam\n";
    }
    EXPECT_EQ(GameInProgressNote::parse(many).size(), GameInProgressNote::kMaxPaths);
}

TEST(GameInProgressNote, AddsAndDropsGamesInTheStateFolder) {
    TempDir dir;
    GameInProgressNote note(dir.file("state/hoopsheet"));
    EXPECT_TRUE(note.paths().empty());
    ASSERT_TRUE(note.add("/a/one.gam"));
    ASSERT_TRUE(note.add("/b/two.gam"));
    ASSERT_TRUE(note.add("/a/one.gam"));
    EXPECT_EQ(readText(note.file()), "/a/one.gam\n/b/two.gam\n");
    ASSERT_TRUE(note.remove("/a/one.gam"));
    EXPECT_EQ(note.paths(), std::vector<std::string>{"/b/two.gam"});
    ASSERT_TRUE(note.remove("/b/two.gam"));
    EXPECT_FALSE(fs::exists(note.file()));
    EXPECT_TRUE(note.remove("/never/noted.gam"));
    EXPECT_FALSE(note.add("relative.gam"));

    GameInProgressNote nowhere("");
    EXPECT_FALSE(nowhere.add("/a/one.gam"));
    EXPECT_TRUE(nowhere.paths().empty());
}

// A full note drops only games whose copy is gone; when every noted game still has its copy,
// the new one is refused and the note kept as it is.
TEST(GameInProgressNote, AFullNoteDropsOnlyGamesWhoseCopyIsGone) {
    TempDir dir;
    GameInProgressNote note(dir.file("state/hoopsheet"));
    const auto game = [&](std::size_t i) { return dir.file("g" + std::to_string(i) + ".gam"); };
    const std::size_t gone = 3;  // the first three games' copies are gone
    for (std::size_t i = 0; i < GameInProgressNote::kMaxPaths; ++i) {
        ASSERT_TRUE(note.add(game(i)));
        if (i >= gone) {
            writeText(game(i) + RecoveryCopy::kSuffix, "copy");
        }
    }
    ASSERT_TRUE(note.add(game(100)));
    std::vector<std::string> expected;
    for (std::size_t i = gone; i < GameInProgressNote::kMaxPaths; ++i) {
        expected.push_back(game(i));
    }
    expected.push_back(game(100));
    EXPECT_EQ(note.paths(), expected);

    for (std::size_t i = 101; note.paths().size() < GameInProgressNote::kMaxPaths; ++i) {
        ASSERT_TRUE(note.add(game(i)));
        writeText(game(i) + RecoveryCopy::kSuffix, "copy");
    }
    writeText(game(100) + RecoveryCopy::kSuffix, "copy");
    const std::vector<std::string> full = note.paths();
    EXPECT_FALSE(note.add(game(200)));
    EXPECT_EQ(note.paths(), full);
}

// A note grown past its limit (another program appended to it) is read as far as the limit,
// not taken for empty and overwritten.
TEST(GameInProgressNote, ANoteOverItsSizeIsReadAsFarAsItsLimit) {
    TempDir dir;
    GameInProgressNote note(dir.file("state/hoopsheet"));
    ASSERT_TRUE(note.add("/a/one.gam"));
    ASSERT_TRUE(note.add("/b/two.gam"));
    const std::string over(GameInProgressNote::kMaxPaths * (GameInProgressNote::kMaxPathLength + 1),
                           'x');
    writeText(note.file(), readText(note.file()) + over + "\n");
    EXPECT_EQ(note.paths(), (std::vector<std::string>{"/a/one.gam", "/b/two.gam"}));
    ASSERT_TRUE(note.add("/c/three.gam"));
    EXPECT_EQ(note.paths(), (std::vector<std::string>{"/a/one.gam", "/b/two.gam", "/c/three.gam"}));
}

TEST(AtomicWrite, EitherDurabilityReplacesTheFileWhole) {
    TempDir dir;
    const std::string path = dir.file("f.bin");
    for (auto durability : {file_io::Durability::Synced, file_io::Durability::Started}) {
        writeText(path, "old contents that are longer");
        std::string error;
        ASSERT_TRUE(file_io::writeFileAtomically(path, {1, 2, 3}, error, durability)) << error;
        EXPECT_EQ(readBytes(path), (std::vector<std::uint8_t>{1, 2, 3}));
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
    }
}

}  // namespace

namespace {

// A clock or a substitution kept since the save is a change the copy holds: it is offered,
// and the recovered game takes the lineup record back with it.
TEST_F(RecoveryTest, ALineupRecordNewerThanTheFileIsOfferedAndRecovered) {
    game.homeEvents.push_back(made("H1"));
    saveGame();
    Game later = game;
    later.lineups.clock = {true, false, 3000, 4800};
    later.lineups.substitutions.push_back({Side::Visitor, 4, "V4", "V6", 1, 0, 3100});
    writeCopy(later, gamePath);
    std::string error;
    ASSERT_TRUE(lineup_file::write(gamePath + ".recovery", later.lineups, error, true)) << error;
    RecoveryOffer offer;
    ASSERT_EQ(RecoveryOffer::check(RecoveryCopy(gamePath, state), offer),
              RecoveryOffer::Finding::Newer);
    EXPECT_EQ(offer.recovered.lineups, later.lineups);
}

}  // namespace
