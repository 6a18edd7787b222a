// The files the program writes by itself (the recovery copy, the note of games in progress) in
// folders others can write to: a name another user planted there is never written through, and
// a copy the scorer did not write is never offered.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "core/records/game.h"
#include "core/records/game_in_progress_note.h"
#include "core/records/recovery_copy.h"
#include "core/records/recovery_offer.h"
#include "support/another_user.h"
#include "support/live_game.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kPrecious = "the scorer's own words\n";
constexpr mode_t kSharedFolder = 01777;  // a club's shared drive, a school lab's /tmp

mode_t modeOf(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode : 0;
}

ino_t inodeOf(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

class PlantedFiles : public ::testing::Test {
public:
    TempDir dir;
    std::string precious = dir.file("precious.txt");
    std::string shared = dir.file("shared");
    std::string state = dir.file("state/hoopsheet");
    Game game = liveGame();

    PlantedFiles() {
        writeText(precious, kPrecious);
        fs::create_directory(shared);
        ::chmod(shared.c_str(), kSharedFolder);
    }
    // A link to the scorer's file, planted by another user where that is possible.
    void plantLink(const std::string& at) {
        fs::create_symlink(precious, at);
        if (another_user::available()) {
            ASSERT_TRUE(another_user::giveAway(at));
        }
    }
};

struct Plant {
    const char* what;
    bool needsAnotherUser;
    std::function<void(PlantedFiles&, const std::string&)> make;
};

TEST_F(PlantedFiles, ACopyNameBesideTheGameIsNeverWrittenThrough) {
    const Plant plants[] = {
        {"a link to the scorer's file", false,
         [](PlantedFiles& t, const std::string& at) { t.plantLink(at); }},
        {"another user's file", true,
         [](PlantedFiles&, const std::string& at) {
             writeText(at, "planted");
             ASSERT_TRUE(another_user::giveAway(at));
         }},
        {"a FIFO", false,
         [](PlantedFiles&, const std::string& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0666), 0); }},
    };
    for (const Plant& plant : plants) {
        if (plant.needsAnotherUser && !another_user::available()) {
            std::cout << "[  SKIPPED ] " << plant.what << ": giving a file away needs root\n";
            continue;
        }
        writeText(precious, kPrecious);
        const std::string gamePath = shared + "/shared.gam";
        ASSERT_TRUE(game.save(gamePath));
        RecoveryCopy copy(gamePath, state);
        plant.make(*this, copy.besidePath());
        const ino_t planted = inodeOf(copy.besidePath());
        std::string error;
        ASSERT_TRUE(copy.write(game, error)) << plant.what << ": " << error;
        EXPECT_TRUE(readText(precious) == kPrecious)
            << "the scorer's file was replaced: " << plant.what;
        EXPECT_EQ(inodeOf(copy.besidePath()), planted) << plant.what << ": the name is left alone";
        EXPECT_EQ(copy.writtenTo(), copy.statePath()) << plant.what;
        Game inState;
        EXPECT_TRUE(inState.load(copy.statePath())) << plant.what;
        fs::remove(copy.besidePath());
        fs::remove_all(dir.file("state"));
    }
}

// The note's name and the predictable name of a game's copy in the state folder, planted as
// links to the scorer's file: in a folder another user made first in a world-writable
// XDG_STATE_HOME, and in the scorer's own private folder (links the test made itself).
TEST_F(PlantedFiles, TheNoteAndTheStateCopyAreNeverWrittenThroughPlantedLinks) {
    struct Folder {
        const char* what;
        std::string path;
        mode_t mode;
        bool theirs;
        const char* refusal;
    };
    const Folder folders[] = {
        {"another user's hoopsheet/ in a shared XDG_STATE_HOME", shared + "/hoopsheet", 0777, true,
         "is not used"},
        {"the scorer's own private folder", state, 0700, false, "symbolic link"},
    };
    const std::string gamePath = dir.file("gone/g.gam");  // no folder: the copy goes to state
    for (const Folder& f : folders) {
        writeText(precious, kPrecious);
        fs::create_directories(f.path);
        ::chmod(f.path.c_str(), f.mode);
        if (f.theirs && another_user::available()) {
            ASSERT_TRUE(another_user::giveAway(f.path));
        }
        RecoveryCopy copy(gamePath, f.path);
        GameInProgressNote note(f.path);
        plantLink(note.file());
        plantLink(copy.statePath());

        EXPECT_FALSE(note.add(gamePath)) << f.what;
        std::string error;
        EXPECT_FALSE(copy.write(game, error)) << f.what;
        EXPECT_NE(error.find(f.refusal), std::string::npos) << f.what << ": " << error;
        EXPECT_TRUE(readText(precious) == kPrecious)
            << "the scorer's file was replaced: " << f.what;
        EXPECT_TRUE(fs::is_symlink(note.file())) << f.what;
        EXPECT_TRUE(note.paths().empty()) << f.what;
    }
}

TEST_F(PlantedFiles, TheStateFolderIsMadeForTheUserAlone) {
    const std::string gamePath = dir.file("gone/g.gam");
    RecoveryCopy copy(gamePath, state);
    std::string error;
    ASSERT_TRUE(copy.write(game, error)) << error;
    EXPECT_EQ(modeOf(state) & 07777, 0700u);
    EXPECT_EQ(modeOf(dir.file("state")) & 07777, 0700u);

    // One that others can write to later is no longer used, and no copy is found there.
    ::chmod(state.c_str(), 0770);
    EXPECT_FALSE(copy.write(game, error));
    EXPECT_NE(error.find("others can write to it"), std::string::npos) << error;
    EXPECT_EQ(copy.find(), "");
}

// A copy the scorer did not write holds whatever its planter wanted: it is never offered.
TEST_F(PlantedFiles, ACopyTheScorerDidNotWriteIsNeverOffered) {
    const Plant plants[] = {
        {"a link to a game", false,
         [](PlantedFiles& t, const std::string& at) {
             ASSERT_TRUE(t.game.save(t.dir.file("elsewhere.gam")));
             fs::create_symlink(t.dir.file("elsewhere.gam"), at);
         }},
        {"another user's game", true,
         [](PlantedFiles& t, const std::string& at) {
             ASSERT_TRUE(t.game.save(at));
             ASSERT_TRUE(another_user::giveAway(at));
         }},
    };
    const std::string gamePath = shared + "/shared.gam";
    Game file = game;
    file.homeEvents.clear();
    ASSERT_TRUE(file.save(gamePath));
    game.homeEvents.resize(3);
    for (const Plant& plant : plants) {
        if (plant.needsAnotherUser && !another_user::available()) {
            std::cout << "[  SKIPPED ] " << plant.what << ": giving a file away needs root\n";
            continue;
        }
        RecoveryCopy copy(gamePath, state);
        plant.make(*this, copy.besidePath());
        RecoveryOffer offer;
        EXPECT_EQ(RecoveryOffer::check(copy, offer), RecoveryOffer::Finding::None) << plant.what;
        copy.remove();
        EXPECT_TRUE(fs::exists(fs::symlink_status(copy.besidePath()))) << "left to its owner";
        fs::remove(copy.besidePath());
    }
}

}  // namespace
