// The lock that keeps a second copy of the program off a game being scored.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/records/game.h"
#include "core/records/game_file_lock.h"
#include "support/temp_dir.h"

namespace {

using Outcome = GameFileLock::Outcome;

class GameFileLockTest : public ::testing::Test {
protected:
    TempDir dir;
    std::string path = dir.file("game.gam");
    std::string other = dir.file("other.gam");

    GameFileLockTest() {
        Game game;
        EXPECT_TRUE(game.save(path));
    }
};

TEST_F(GameFileLockTest, ASecondOpenerIsRefusedUntilTheFirstLetsGo) {
    GameFileLock first;
    ASSERT_EQ(first.lock(path), Outcome::Locked);
    EXPECT_EQ(first.lock(path), Outcome::Locked);  // its own lock again
    GameFileLock second;
    EXPECT_EQ(second.lock(path), Outcome::HeldElsewhere);
    EXPECT_FALSE(second.held());
    EXPECT_TRUE(GameFileLock::heldElsewhere(path));
    first.release();
    EXPECT_FALSE(GameFileLock::heldElsewhere(path));
    EXPECT_EQ(second.lock(path), Outcome::Locked);
    EXPECT_STREQ(GameFileLock::kHeldElsewhere, "This game is open in another copy of Hoopsheet");
}

TEST_F(GameFileLockTest, AMissingFileCannotBeLocked) {
    GameFileLock lock;
    EXPECT_EQ(lock.lock(dir.file("none.gam")), Outcome::Unavailable);
    EXPECT_FALSE(lock.held());
    EXPECT_FALSE(GameFileLock::heldElsewhere(dir.file("none.gam")));
}

// A save replaces the file by a new one; the lock must be on the new file at once, or a
// second copy could open the game in between.
TEST_F(GameFileLockTest, SavesKeepTheLockOnTheNewFile) {
    GameFileLock lock;
    ASSERT_EQ(lock.lock(path), Outcome::Locked);
    Game game;
    game.homeEvents.resize(2);
    std::string error;
    ASSERT_TRUE(lock.save(game, path, error)) << error;
    EXPECT_EQ(game.fileName, path);
    EXPECT_EQ(readBytes(path).size(), 733u + 2 * GameEvent::kRecordSize);
    EXPECT_TRUE(GameFileLock::heldElsewhere(path));

    // Save As moves the lock to the new file and frees the old one.
    ASSERT_TRUE(lock.save(game, other, error)) << error;
    EXPECT_EQ(lock.path(), other);
    EXPECT_TRUE(GameFileLock::heldElsewhere(other));
    EXPECT_FALSE(GameFileLock::heldElsewhere(path));
}

TEST_F(GameFileLockTest, SavingOverAGameAnotherCopyHoldsIsRefused) {
    GameFileLock theirs;
    ASSERT_EQ(theirs.lock(path), Outcome::Locked);
    const std::vector<std::uint8_t> before = readBytes(path);
    GameFileLock mine;
    Game game;
    game.homeEvents.resize(1);
    std::string error;
    EXPECT_FALSE(mine.save(game, path, error));
    EXPECT_EQ(error, GameFileLock::kHeldElsewhere);
    EXPECT_EQ(readBytes(path), before);
    EXPECT_TRUE(game.fileName.empty());
}

// The kernel drops the lock of a process however it ends, SIGKILL included.
TEST_F(GameFileLockTest, ALockOfAKilledProcessNeverBlocks) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        GameFileLock lock;
        const char ok = lock.lock(path) == Outcome::Locked ? 'y' : 'n';
        (void)!::write(ready[1], &ok, 1);
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    char ok = 0;
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(ok, 'y');
    GameFileLock mine;
    EXPECT_EQ(mine.lock(path), Outcome::HeldElsewhere);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(mine.lock(path), Outcome::Locked);
}

}  // namespace
