// A save killed at any moment leaves the game file whole, as it was or as it was to be.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "core/records/file_io.h"
#include "core/records/game.h"
#include "support/temp_dir.h"

namespace {

constexpr int kKills = 250;
constexpr int kMaxDelayMicros = 15000;

// Two versions of different lengths, so a file cut short or mixed matches neither.
Game version(int events) {
    Game game(false);
    game.header.court = "Crash Court " + std::to_string(events);
    game.homeTeam.teamName = "Home";
    game.homeTeam.roster.append(Player{.name = "Pat Reyes", .number = 4, .floorSlot = 1});
    for (int i = 0; i < events; ++i) {
        GameEvent e;
        e.player = game.homeTeam.roster.players[0];
        e.type = event_type::kShot;
        e.shotResult = static_cast<std::int16_t>(1 + i % 6);
        e.period = static_cast<std::int16_t>(i % 4);
        game.addEvent(i % 2 ? Side::Visitor : Side::Home, e);
    }
    return game;
}

std::vector<std::uint8_t> bytesOf(const Game& game) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    game.toBytes(bytes, error);
    return bytes;
}

std::vector<std::string> othersIn(const std::string& dir, const std::string& keep) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().filename() != keep) {
            names.push_back(entry.path().filename().string());
        }
    }
    return names;
}

// A game save waits for the disk; a recovery copy only starts the write-back, and its next
// write finds a temporary a crash left without reading the folder.
class SaveCrash : public ::testing::TestWithParam<file_io::Durability> {
protected:
    bool save(const std::vector<std::uint8_t>& bytes, const std::string& path) {
        std::string error;
        return file_io::writeFileAtomically(path, bytes, error, GetParam());
    }
    [[noreturn]] void saveForever(const std::vector<std::uint8_t>& a,
                                  const std::vector<std::uint8_t>& b, const std::string& path) {
        for (long i = 0;; ++i) {
            save(i % 2 == 0 ? b : a, path);
        }
    }
};

}  // namespace

TEST_P(SaveCrash, FileIsTheOldOrTheNewVersionAfterEverySigkill) {
    TempDir dir;
    const std::string path = dir.file("crash.gam");
    const std::vector<std::uint8_t> bytesA = bytesOf(version(300));
    const std::vector<std::uint8_t> bytesB = bytesOf(version(1200));
    ASSERT_TRUE(save(bytesA, path));

    std::mt19937 rng(std::random_device{}());
    std::uniform_int_distribution<int> delay(0, kMaxDelayMicros);
    int sawA = 0;
    int sawB = 0;
    int killedWhileNamed = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            saveForever(bytesA, bytesB, path);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay(rng)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        std::vector<std::uint8_t> now = readBytes(path);
        ASSERT_TRUE(now == bytesA || now == bytesB) << "kill " << kill << ": " << now.size();
        (now == bytesA ? sawA : sawB)++;
        Game loaded;
        ASSERT_TRUE(loaded.load(path)) << "kill " << kill;
        // Only a kill between naming the new content and the rename, a few microseconds, can
        // leave the temporary; the next save removes it.
        if (!othersIn(dir.path(), "crash.gam").empty()) {
            ++killedWhileNamed;
            ASSERT_EQ(othersIn(dir.path(), "crash.gam").size(), 1u);
            ASSERT_TRUE(save(bytesA, path));
            EXPECT_EQ(othersIn(dir.path(), "crash.gam"), std::vector<std::string>{});
        }
    }
    EXPECT_GT(sawA, 0);
    EXPECT_GT(sawB, 0);
    RecordProperty("kills", kKills);
    RecordProperty("killedWhileNamed", killedWhileNamed);
    std::cout << kKills << " kills: " << sawA << " left the old or first version, " << sawB
              << " the other; " << killedWhileNamed
              << " left a temporary that the next save removed\n";
}

INSTANTIATE_TEST_SUITE_P(Durabilities, SaveCrash,
                         ::testing::Values(file_io::Durability::Synced,
                                           file_io::Durability::Started),
                         [](const auto& param) {
                             return param.param == file_io::Durability::Synced ? "GameSave"
                                                                               : "RecoveryCopy";
                         });
