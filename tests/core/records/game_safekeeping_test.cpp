// The safekeeping of the game being scored: lock, recovery copy and note together.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/records/game.h"
#include "core/records/game_safekeeping.h"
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

}  // namespace
