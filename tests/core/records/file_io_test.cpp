#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <filesystem>

#include "core/records/file_io.h"
#include "core/records/game.h"
#include "core/records/team.h"
#include "support/fifo_unblocker.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kLimit = 1000;
const file_io::ReadLimit kTestLimit{kLimit, "test file"};

// A file of the given size whose blocks are never written, so it costs no disk space.
void makeSparseFile(const std::string& path, off_t size) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, size), 0);
    ::close(fd);
}

std::vector<std::string> namesIn(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

const std::vector<std::uint8_t> kOld{'o', 'l', 'd'};
const std::vector<std::uint8_t> kNew{'n', 'e', 'w', '!'};

class FileIo : public ::testing::Test {
protected:
    bool write(const std::string& path, const std::vector<std::uint8_t>& content) {
        error.clear();
        return file_io::writeFileAtomically(path, content, error);
    }
    bool read(const std::string& path, file_io::ReadLimit limit = kTestLimit) {
        error.clear();
        bytes.clear();
        return file_io::readFile(path, bytes, error, limit);
    }

    TempDir dir;
    std::string error;
    std::vector<std::uint8_t> bytes;
};

}  // namespace

TEST_F(FileIo, ReadsARegularFileUpToItsLimit) {
    std::vector<std::uint8_t> full(kLimit, 7);
    writeBytes(dir.file("full"), full);
    ASSERT_TRUE(read(dir.file("full"))) << error;
    EXPECT_EQ(bytes, full);
    writeBytes(dir.file("empty"), {});
    ASSERT_TRUE(read(dir.file("empty"))) << error;
    EXPECT_TRUE(bytes.empty());
}

// A directory, a FIFO or a file larger than any file of its kind is refused with a clear
// reason before anything is allocated or waited for.
TEST_F(FileIo, ReadRefusesWhatIsNoFileOfItsKind) {
    ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0644), 0);
    makeSparseFile(dir.file("huge"), off_t{1} << 40);
    makeSparseFile(dir.file("over"), static_cast<off_t>(kLimit + 1));
    ::mkdir(dir.file("folder").c_str(), 0755);
    struct Case {
        std::string name;
        std::string reason;
    };
    for (const Case& c :
         {Case{"folder", "is a folder"}, Case{"fifo", "is not a regular file"},
          Case{"huge", "too large to be a test file"}, Case{"over", "too large to be a test file"},
          Case{"missing", "cannot open"}}) {
        SCOPED_TRACE(c.name);
        std::string path = dir.file(c.name);
        FifoUnblocker unblocker(path);
        EXPECT_FALSE(read(path));
        EXPECT_FALSE(unblocker.neededToUnblock());
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_TRUE(bytes.empty());
    }
}

TEST_F(FileIo, TeamAndGameLoadsRefuseAFolderOrAnOversizedFile) {
    makeSparseFile(dir.file("huge.gam"), off_t{1} << 40);
    makeSparseFile(dir.file("big.tem"), static_cast<off_t>(Team::kMaxFileSize + 1));
    makeSparseFile(dir.file("big.gam"), static_cast<off_t>(Game::kMaxFileSize + 1));
    for (const std::string& path : {dir.path(), dir.file("huge.gam"), dir.file("big.tem")}) {
        SCOPED_TRACE(path);
        Team team;
        EXPECT_FALSE(team.load(path, &error));
        EXPECT_NE(error.find(path), std::string::npos) << error;
    }
    for (const std::string& path : {dir.path(), dir.file("huge.gam"), dir.file("big.gam")}) {
        SCOPED_TRACE(path);
        Game game;
        EXPECT_FALSE(game.load(path, &error));
        EXPECT_NE(error.find(path), std::string::npos) << error;
    }
    // The largest files the formats allow are still read.
    Team full;
    full.roster.players.resize(record_limits::kMaxCount);
    ASSERT_TRUE(full.save(dir.file("full.tem"), &error)) << error;
    EXPECT_EQ(fs::file_size(dir.file("full.tem")), Team::kMaxFileSize);
    EXPECT_TRUE(Team().load(dir.file("full.tem"), &error)) << error;
    Game game;
    game.homeTeam = full;
    game.visitorTeam = full;
    game.homeEvents.resize(record_limits::kMaxCount);
    game.visitorEvents.resize(record_limits::kMaxCount);
    ASSERT_TRUE(game.save(dir.file("full.gam"), &error)) << error;
    EXPECT_EQ(fs::file_size(dir.file("full.gam")), Game::kMaxFileSize);
    EXPECT_TRUE(Game().load(dir.file("full.gam"), &error)) << error;
}

TEST_F(FileIo, SaveReplacesTheFileKeepingItsModeAndLeavesNothingBeside) {
    std::string path = dir.file("a.gam");
    ASSERT_TRUE(write(path, kOld)) << error;
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_TRUE(write(path, kNew)) << error;
    EXPECT_EQ(readBytes(path), kNew);
    EXPECT_EQ(fs::status(path).permissions(), static_cast<fs::perms>(0640));
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"a.gam"});
}

// A crash between naming the temporary file and renaming it leaves it behind; the next save
// of that file removes it, but not one a live save still holds.
TEST_F(FileIo, NextSaveRemovesATemporaryLeftByACrash) {
    std::string path = dir.file("a.gam");
    writeBytes(path + ".tmp-Ab12Cd", kOld);
    writeBytes(path + ".tmp-live01", kOld);
    writeBytes(dir.file("b.gam.tmp-Zz9999"), kOld);  // another file's
    writeBytes(path + ".tmp-x", kOld);               // not the temporaries' pattern
    int live = ::open((path + ".tmp-live01").c_str(), O_RDONLY);
    ASSERT_GE(live, 0);
    ASSERT_EQ(::flock(live, LOCK_EX), 0);

    ASSERT_TRUE(write(path, kNew)) << error;
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"a.gam", "a.gam.tmp-live01",
                                                             "a.gam.tmp-x", "b.gam.tmp-Zz9999"}));
    ::close(live);
}

TEST_F(FileIo, WriteProtectedFileIsRefusedAndKept) {
    std::string path = dir.file("locked.tem");
    ASSERT_TRUE(Team().save(path));
    std::vector<std::uint8_t> before = readBytes(path);
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    Team team;
    team.teamName = "Changed";
    EXPECT_FALSE(team.save(path, &error));
    EXPECT_NE(error.find("write-protected"), std::string::npos) << error;
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_EQ(readBytes(path), before);
    EXPECT_EQ(fs::status(path).permissions(), static_cast<fs::perms>(0444));
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"locked.tem"});
    Game game;
    EXPECT_FALSE(game.save(path, &error));
    EXPECT_NE(error.find("write-protected"), std::string::npos) << error;
    EXPECT_EQ(readBytes(path), before);
}

// The data reaches the file the links finally name; the links stay links.
TEST_F(FileIo, SaveThroughSymbolicLinksReplacesTheirTarget) {
    fs::create_directory(dir.file("real"));
    std::string target = dir.file("real/game.gam");
    ASSERT_TRUE(write(target, kOld)) << error;
    fs::create_symlink("real/game.gam", dir.file("inner.gam"));  // relative to its folder
    fs::create_symlink(dir.file("inner.gam"), dir.file("outer.gam"));
    fs::create_symlink("real/new.gam", dir.file("dangling.gam"));

    ASSERT_TRUE(write(dir.file("outer.gam"), kNew)) << error;
    EXPECT_EQ(readBytes(target), kNew);
    EXPECT_TRUE(fs::is_symlink(dir.file("outer.gam")));
    EXPECT_TRUE(fs::is_symlink(dir.file("inner.gam")));
    ASSERT_TRUE(write(dir.file("dangling.gam"), kOld)) << error;
    EXPECT_TRUE(fs::is_symlink(dir.file("dangling.gam")));
    EXPECT_EQ(readBytes(dir.file("real/new.gam")), kOld);
    EXPECT_EQ(namesIn(dir.file("real")), (std::vector<std::string>{"game.gam", "new.gam"}));

    fs::create_symlink(dir.file("loop.gam"), dir.file("loop.gam"));
    EXPECT_FALSE(write(dir.file("loop.gam"), kNew));
    EXPECT_NE(error.find("loop.gam"), std::string::npos) << error;
}

// A link to a device or a folder never turns it into a game file.
TEST_F(FileIo, SaveRefusesWhatIsNoRegularFile) {
    fs::create_symlink("/dev/full", dir.file("full.gam"));
    fs::create_directory(dir.file("folder.gam"));
    for (const char* name : {"full.gam", "folder.gam"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(write(dir.file(name), kNew));
        EXPECT_NE(error.find(dir.file(name)), std::string::npos) << error;
    }
    EXPECT_TRUE(fs::is_symlink(dir.file("full.gam")));
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
    EXPECT_TRUE(fs::is_directory(dir.file("folder.gam")));
}

// The longest path the system allows is 4095 characters; the save adds none of its own.
TEST_F(FileIo, LongestLegalPathIsSavedAndRead) {
    std::string path = dir.path();
    const std::size_t kLength = 4090;
    while (path.size() + 1 + 200 < kLength) {
        path += "/" + std::string(200 - 1, 'd');
    }
    fs::create_directories(path);
    path += "/" + std::string(kLength - path.size() - 1 - 4, 'g') + ".gam";
    ASSERT_EQ(path.size(), kLength);
    Game game;
    game.header.court = "Far Away Court";
    ASSERT_TRUE(game.save(path, &error)) << error;
    ASSERT_TRUE(game.save(path, &error)) << error;
    Game back;
    ASSERT_TRUE(back.load(path, &error)) << error;
    EXPECT_EQ(back.header.court, "Far Away Court");
}
