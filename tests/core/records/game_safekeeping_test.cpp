// The safekeeping of the game being scored: lock, recovery copy and note together.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/records/game.h"
#include "core/records/game_safekeeping.h"
#include "core/records/lineup_record.h"
#include "support/live_game.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::uint8_t> bytesOf(const Game& game) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(game.toBytes(bytes, error)) << error;
    return bytes;
}

GameEvent foulBy(const char* name) {
    GameEvent e;
    e.player.name = name;
    e.type = event_type::kFoul;
    e.foulKind = foul_kind::kDefensive;
    return e;
}

class GameSafekeepingTest : public ::testing::Test {
protected:
    TempDir dir;
    std::string state = dir.file("state/hoopsheet");
    std::string path = dir.file("game.gam");
    Game game = liveGame();
    GameSafekeeping keeping{state};
    std::string error;

    GameSafekeepingTest() { EXPECT_TRUE(game.save(path)); }
    std::vector<std::string> noted() const { return GameInProgressNote(state).paths(); }
};

TEST_F(GameSafekeepingTest, TheCopyFollowsEveryChangeAndGoesWithTheGame) {
    ASSERT_EQ(keeping.begin(game, error), GameFileLock::Outcome::Locked) << error;
    EXPECT_TRUE(GameFileLock::heldElsewhere(path));
    EXPECT_EQ(noted(), std::vector<std::string>{path});
    const std::string copy = path + ".recovery";
    EXPECT_EQ(readBytes(copy), bytesOf(game));

    game.homeEvents.push_back(foulBy("H1"));
    ASSERT_TRUE(keeping.changed(game, error)) << error;
    EXPECT_EQ(readBytes(copy), bytesOf(game));
    game.currentPeriod = 2;
    ASSERT_TRUE(keeping.changed(game, error)) << error;
    EXPECT_EQ(readBytes(copy), bytesOf(game));

    ASSERT_TRUE(keeping.save(game, path, error)) << error;
    EXPECT_EQ(readBytes(path), bytesOf(game));
    EXPECT_EQ(readBytes(copy), bytesOf(game));
    EXPECT_TRUE(GameFileLock::heldElsewhere(path));

    keeping.end();
    EXPECT_FALSE(fs::exists(copy));
    EXPECT_TRUE(noted().empty());
    EXPECT_FALSE(GameFileLock::heldElsewhere(path));
    EXPECT_FALSE(keeping.active());
}

TEST_F(GameSafekeepingTest, SaveAsTakesCopyNoteAndLockToTheNewFile) {
    ASSERT_EQ(keeping.begin(game, error), GameFileLock::Outcome::Locked) << error;
    const std::string moved = dir.file("renamed.gam");
    ASSERT_TRUE(keeping.save(game, moved, error)) << error;
    EXPECT_EQ(game.fileName, moved);
    EXPECT_FALSE(fs::exists(path + ".recovery"));
    EXPECT_EQ(readBytes(moved + ".recovery"), bytesOf(game));
    EXPECT_EQ(noted(), std::vector<std::string>{moved});
    EXPECT_TRUE(GameFileLock::heldElsewhere(moved));
    EXPECT_FALSE(GameFileLock::heldElsewhere(path));
}

TEST_F(GameSafekeepingTest, ASecondCopyOfTheProgramKeepsItsHandsOff) {
    ASSERT_EQ(keeping.begin(game, error), GameFileLock::Outcome::Locked) << error;
    GameSafekeeping second(state);
    Game same = game;
    EXPECT_EQ(second.begin(same, error), GameFileLock::Outcome::HeldElsewhere);
    EXPECT_FALSE(second.active());
    same.homeEvents.push_back(foulBy("H2"));
    EXPECT_FALSE(second.save(same, path, error));
    EXPECT_EQ(error, GameFileLock::kHeldElsewhere);
    EXPECT_EQ(readBytes(path), bytesOf(game));
    EXPECT_EQ(noted(), std::vector<std::string>{path});
}

// The first save of a new game failed: nothing to lock, and the copy goes to the state
// folder, where the note lets the next start find it.
TEST_F(GameSafekeepingTest, AGameWithoutAFileIsKeptInTheStateFolder) {
    game.fileName = dir.file("gone/new.gam");
    EXPECT_EQ(keeping.begin(game, error), GameFileLock::Outcome::Unavailable);
    ASSERT_TRUE(keeping.active());
    EXPECT_EQ(keeping.copy()->writtenTo(), keeping.copy()->statePath());
    EXPECT_EQ(readBytes(keeping.copy()->statePath()), bytesOf(game));
    EXPECT_EQ(noted(), std::vector<std::string>{game.fileName});
}

// The scorer hears once a run why the state folder is not used, and once that the note is full;
// the games are scored all the same.
TEST_F(GameSafekeepingTest, AnUnusableStateFolderAndAFullNoteAreToldOnce) {
    fs::create_directories(state);
    fs::permissions(state, fs::perms::all);  // others can write to it
    ASSERT_EQ(keeping.begin(game, error), GameFileLock::Outcome::Locked) << error;
    EXPECT_EQ(keeping.takeNotices(),
              "The state folder " + state +
                  " is not used: others can write to it. The game goes on without a recovery "
                  "copy there.");
    EXPECT_EQ(readBytes(path + ".recovery"), bytesOf(game));
    keeping.end();
    ASSERT_EQ(keeping.begin(game, error), GameFileLock::Outcome::Locked) << error;
    EXPECT_EQ(keeping.takeNotices(), "");
    keeping.end();

    fs::permissions(state, fs::perms::owner_all);
    GameInProgressNote note(state);
    for (std::size_t i = 0; i < GameInProgressNote::kMaxPaths; ++i) {
        const std::string other = dir.file("live" + std::to_string(i) + ".gam");
        ASSERT_TRUE(note.add(other));
        writeText(other + ".recovery", "copy");
    }
    GameSafekeeping fresh(state);
    ASSERT_EQ(fresh.begin(game, error), GameFileLock::Outcome::Locked) << error;
    EXPECT_EQ(fresh.takeNotices(),
              "The note of games in progress is full: 64 games still have their recovery "
              "copies. This game is not noted, so after a crash its copy is offered only when "
              "Game Edit opens it.");
    EXPECT_EQ(noted().size(), GameInProgressNote::kMaxPaths);
    fresh.end();
    ASSERT_EQ(fresh.begin(game, error), GameFileLock::Outcome::Locked) << error;
    EXPECT_EQ(fresh.takeNotices(), "");
}

}  // namespace

namespace {

// The clock and the substitutions go with the game: beside the copy at every change, beside
// the game file at every save, and away with the copy when the game ends.
TEST_F(GameSafekeepingTest, TheLineupRecordIsKeptBesideTheCopyAndTheFile) {
    ASSERT_EQ(keeping.begin(game, error), GameFileLock::Outcome::Locked) << error;
    const std::string copyCompanion = path + ".recovery.lineups";
    EXPECT_FALSE(fs::exists(copyCompanion));  // nothing to keep yet
    game.lineups.clock = {true, true, 4000, 4800};
    game.lineups.substitutions.push_back({Side::Home, 2, "Out", "In", 3, 0, 4100});
    ASSERT_TRUE(keeping.changed(game, error)) << error;
    EXPECT_EQ(lineup_file::take(path + ".recovery"), game.lineups);
    EXPECT_FALSE(fs::exists(path + ".lineups"));
    ASSERT_TRUE(keeping.save(game, path, error)) << error;
    Game reopened;
    ASSERT_TRUE(reopened.load(path, &error)) << error;
    EXPECT_EQ(reopened.lineups, game.lineups);
    keeping.end();
    EXPECT_FALSE(fs::exists(copyCompanion));
    EXPECT_TRUE(fs::exists(path + ".lineups"));
}

TEST_F(GameSafekeepingTest, ThePlantedLinkAtTheCopysCompanionIsNeverWrittenThrough) {
    const std::string precious = dir.file("precious.txt");
    { std::ofstream(precious) << "keep"; }
    fs::create_symlink(precious, path + ".recovery.lineups");
    ASSERT_EQ(keeping.begin(game, error), GameFileLock::Outcome::Locked) << error;
    game.lineups.clock = {true, false, 100, 4800};
    EXPECT_FALSE(keeping.changed(game, error));
    EXPECT_NE(error.find("symbolic link"), std::string::npos) << error;
    std::ifstream in(precious);
    std::string text;
    in >> text;
    EXPECT_EQ(text, "keep");
}

}  // namespace
