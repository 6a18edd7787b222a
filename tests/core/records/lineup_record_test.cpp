#include "core/records/lineup_record.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/records/game.h"
#include "support/temp_dir.h"

namespace {

LineupRecord sampleRecord() {
    LineupRecord record;
    record.clock = {true, false, 4620, 4800};
    record.regulationTenths = 4800;
    record.overtimeTenths = 2400;
    record.substitutions = {
        {Side::Home, 3, "Devon Hart", "Noah Fisher", 17, 1, 2230},
        {Side::Visitor, 5, "", "José Núñez", 0, 0, -1},
    };
    return record;
}

TEST(LineupFile, ARecordGoesAndComesBackBesideItsGame) {
    TempDir dir;
    const std::string game = dir.file("g.gam");
    std::string error;
    ASSERT_TRUE(lineup_file::write(game, sampleRecord(), error)) << error;
    EXPECT_TRUE(std::filesystem::exists(dir.file("g.gam.lineups")));
    LineupRecord read;
    ASSERT_TRUE(lineup_file::read(game, read, error)) << error;
    EXPECT_EQ(read, sampleRecord());
}

TEST(LineupFile, AGameWithoutOneIsNoError) {
    TempDir dir;
    LineupRecord record = sampleRecord();
    std::string error = "left over";
    EXPECT_FALSE(lineup_file::read(dir.file("g.gam"), record, error));
    EXPECT_TRUE(error.empty());
    EXPECT_EQ(record, sampleRecord());
}

TEST(LineupFile, TheTextIsVersionedAndTabSeparated) {
    EXPECT_EQ(lineup_file::format(sampleRecord()),
              "hoopsheet-lineups\t1\n"
              "clock\t1\t0\t4620\t4800\n"
              "lengths\t4800\t2400\n"
              "sub\tH\t3\t17\t1\t2230\tDevon Hart\tNoah Fisher\n"
              "sub\tV\t5\t0\t0\t-1\t\tJosé Núñez\n");
}

TEST(LineupFile, ADamagedTextIsRefusedWithItsLineAndLeavesTheRecord) {
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"", "empty"},
        {"hoopsheet-lineup\t1\n", "not a lineup file"},
        {"hoopsheet-lineups\t2\n", "later version"},
        {"hoopsheet-lineups\t1\nclock\t1\t0\t5000\t4800\n", "line 2"},
        {"hoopsheet-lineups\t1\nsub\tH\t6\t1\t0\t-1\ta\tb\n", "line 2"},
        {"hoopsheet-lineups\t1\nsub\tX\t1\t1\t0\t-1\ta\tb\n", "line 2"},
        {"hoopsheet-lineups\t1\nsub\tH\t1\t70000\t0\t-1\ta\tb\n", "line 2"},
        {"hoopsheet-lineups\t1\nsub\tH\t1\t1\t0\t-1\ta\t\n", "line 2"},
        {"hoopsheet-lineups\t1\nclock\t0\t0\t0\t0\nsub\tH\t1\t1\t0\t-1\ta\n", "line 3"},
        {"hoopsheet-lineups\t1\nclock\t0\t0\t0\t0\nclock\t0\t0\t0\t0\n", "line 3"},
    };
    for (const auto& c : cases) {
        LineupRecord record = sampleRecord();
        std::string error;
        EXPECT_FALSE(lineup_file::parse(c.text, record, error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(record, sampleRecord());
    }
}

TEST(LineupFile, ARunningClockIsOnlyTakenFromAKnownOne) {
    LineupRecord record;
    std::string error;
    ASSERT_TRUE(lineup_file::parse("hoopsheet-lineups\t1\nclock\t0\t1\t10\t20\n", record, error));
    EXPECT_FALSE(record.clock.running);
}

}  // namespace

namespace {

TEST(LineupFile, ASaveWritesTheCompanionOnlyWhenThereIsSomethingToKeep) {
    TempDir dir;
    const std::string path = dir.file("g.gam");
    Game game;
    ASSERT_TRUE(game.save(path));
    EXPECT_FALSE(std::filesystem::exists(path + ".lineups"));
    game.lineups = sampleRecord();
    ASSERT_TRUE(game.save(path));
    Game loaded;
    ASSERT_TRUE(loaded.load(path));
    EXPECT_EQ(loaded.lineups, sampleRecord());
    // Emptied (every substitution undone), the record replaces the old companion.
    game.lineups = {};
    ASSERT_TRUE(game.save(path));
    ASSERT_TRUE(loaded.load(path));
    EXPECT_TRUE(loaded.lineups.empty());
}

TEST(LineupFile, ADamagedCompanionLeavesTheGameLoadingWithoutOne) {
    TempDir dir;
    const std::string path = dir.file("g.gam");
    Game game;
    ASSERT_TRUE(game.save(path));
    { std::ofstream(path + ".lineups") << "hoopsheet-lineups\t1\nsub\tbroken\n"; }
    Game loaded;
    std::string error;
    ASSERT_TRUE(loaded.load(path, &error)) << error;
    EXPECT_TRUE(loaded.lineups.empty());
}

}  // namespace
