#include <gtest/gtest.h>

#include <filesystem>

#include "core/records/game_folder.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

using Kind = FolderEntry::Kind;

std::vector<std::string> labelsOf(const std::vector<FolderEntry>& entries) {
    std::vector<std::string> out;
    for (const FolderEntry& e : entries) {
        out.push_back(e.label());
    }
    return out;
}

}  // namespace

TEST(GameFolder, ListsGamesThenTheWayUpThenSubFolders) {
    TempDir dir;
    for (const char* file : {"b.gam", "A.gam", "OLD.GAM", "notes.txt", "gam", ".hidden.gam"}) {
        writeText(dir.file(file), "x");
    }
    for (const char* sub : {"zeta", "Alpha", ".git", "season.gam"}) {
        fs::create_directory(dir.file(sub));
    }
    std::vector<FolderEntry> entries;
    std::string error;
    ASSERT_TRUE(game_folder::list(dir.path(), entries, error)) << error;
    EXPECT_EQ(labelsOf(entries), (std::vector<std::string>{"A.gam", "b.gam", "OLD.GAM", "[..]",
                                                           "[Alpha]", "[season.gam]", "[zeta]"}));
    EXPECT_EQ(entries[0], (FolderEntry{Kind::Game, "A.gam"}));
    EXPECT_EQ(entries[3], (FolderEntry{Kind::Parent, ".."}));
    EXPECT_EQ(entries[5], (FolderEntry{Kind::Folder, "season.gam"}));
}

TEST(GameFolder, TheRootHasNoWayUp) {
    std::vector<FolderEntry> entries;
    std::string error;
    ASSERT_TRUE(game_folder::list("/", entries, error)) << error;
    for (const FolderEntry& e : entries) {
        EXPECT_NE(e.kind, Kind::Parent);
    }
}

TEST(GameFolder, AFolderThatCannotBeReadSaysWhy) {
    TempDir dir;
    std::vector<FolderEntry> entries{{Kind::Game, "stale.gam"}};
    std::string error;
    EXPECT_FALSE(game_folder::list(dir.file("missing"), entries, error));
    EXPECT_TRUE(entries.empty());
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
}

struct PathCase {
    const char* what;
    const char* folder;
    const char* name;
    const char* path;
};

class GamePath : public ::testing::TestWithParam<PathCase> {};

TEST_P(GamePath, OneSeparatorBetweenFolderAndName) {
    const PathCase& c = GetParam();
    EXPECT_EQ(game_folder::pathIn(c.folder, c.name), c.path);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GamePath,
    ::testing::Values(PathCase{"Root", "/", "a.gam", "/a.gam"},
                      PathCase{"Folder", "/home/scorer", "a.gam", "/home/scorer/a.gam"},
                      PathCase{"TrailingSeparator", "/home/scorer/", "a.gam", "/home/scorer/a.gam"},
                      PathCase{"DoubledSeparators", "/home//scorer", "a.gam", "/home/scorer/a.gam"},
                      PathCase{"DotsResolved", "/home/x/../scorer/.", "a.gam",
                               "/home/scorer/a.gam"}),
    [](const auto& p) { return std::string(p.param.what); });

struct EnterCase {
    const char* what;
    const char* folder;
    FolderEntry entry;
    const char* to;
};

class EnterFolder : public ::testing::TestWithParam<EnterCase> {};

TEST_P(EnterFolder, LeadsWhereTheEntrySays) {
    const EnterCase& c = GetParam();
    EXPECT_EQ(game_folder::enter(c.folder, c.entry), c.to);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EnterFolder,
    ::testing::Values(
        EnterCase{"Up", "/home/scorer", {Kind::Parent, ".."}, "/home"},
        EnterCase{"UpToTheRoot", "/home", {Kind::Parent, ".."}, "/"},
        EnterCase{"UpFromTheRootStays", "/", {Kind::Parent, ".."}, "/"},
        EnterCase{"UpWithTrailingSeparator", "/home/scorer/", {Kind::Parent, ".."}, "/home"},
        EnterCase{"Down", "/home", {Kind::Folder, "scorer"}, "/home/scorer"},
        EnterCase{"DownFromTheRoot", "/", {Kind::Folder, "home"}, "/home"},
        EnterCase{"AGameIsNoFolder", "/home", {Kind::Game, "a.gam"}, "/home"}),
    [](const auto& p) { return std::string(p.param.what); });

TEST(GameFolder, GameNamesEndInGamInAnyCase) {
    struct NameCase {
        const char* name;
        bool game;
    };
    for (NameCase c : {NameCase{"a.gam", true}, NameCase{"A.GAM", true}, NameCase{"x.Gam", true},
                       NameCase{".gam", false}, NameCase{"a.gam.txt", false},
                       NameCase{"agam", false}, NameCase{"a.ga", false}}) {
        EXPECT_EQ(game_folder::isGameName(c.name), c.game) << c.name;
    }
}
