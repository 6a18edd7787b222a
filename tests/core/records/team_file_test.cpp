#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/records/team.h"
#include "core/records/text_codec.h"
#include "file_bytes.h"
#include "support/temp_dir.h"

namespace {

Team sampleTeam() {
    Team t;
    t.teamName = "Corvane Comets";
    t.coach = "Dale Hutchins";
    t.assistant = "Mia Orr";
    t.logoFile = "logoone.bmp";
    t.logoMode = 2;
    t.logoFade = 35;
    t.roster.append(Player{.name = "Ty Brooks",
                           .number = -1,
                           .playedInPeriod = {1, 0, 1},
                           .position = 1,
                           .floorSlot = 2});
    t.roster.append(Player{.name = "Sam Ode", .number = 44, .position = 3, .floorSlot = 0});
    return t;
}

class TeamFile : public ::testing::Test {
protected:
    TempDir dir;
};

}  // namespace

TEST_F(TeamFile, EmptyTeamIs266Bytes) {
    Team t;
    std::string path = dir.file("empty.tem");
    ASSERT_TRUE(t.save(path));
    EXPECT_EQ(readBytes(path),
              FileBytes().teamHeader(path, "", "", "", "default.bmp", 0, 0, 0).bytes);
    Team back;
    ASSERT_TRUE(back.load(path));
    EXPECT_EQ(back.roster.playerCount(), 0);
    EXPECT_EQ(back.logoFile, "default.bmp");
}

TEST_F(TeamFile, LayoutFieldByField) {
    Team t = sampleTeam();
    std::string path = dir.file("comets.tem");
    ASSERT_TRUE(t.save(path));
    FileBytes expected;
    expected.teamHeader(path, "Corvane Comets", "Dale Hutchins", "Mia Orr", "logoone.bmp", 2, 35, 2)
        .player("Ty Brooks", -1, {1, 0, 1}, 1, 2)
        .player("Sam Ode", 44, {}, 3, 0);
    EXPECT_EQ(readBytes(path), expected.bytes);
    EXPECT_EQ(readBytes(path).size(), 266u + 47u * 2u);
}

TEST_F(TeamFile, RoundTripIsByteForByte) {
    Team t = sampleTeam();
    std::string path = dir.file("a.tem");
    ASSERT_TRUE(t.save(path));
    auto first = readBytes(path);
    Team back;
    ASSERT_TRUE(back.load(path));
    EXPECT_EQ(back.roster, t.roster);
    EXPECT_EQ(back.teamName, t.teamName);
    ASSERT_TRUE(back.save(path));
    EXPECT_EQ(readBytes(path), first);
}

TEST_F(TeamFile, StoredPathIsIgnoredAndRewrittenOnSave) {
    std::string stored = dir.file("elsewhere/old.tem");
    writeBytes(dir.file("moved.tem"),
               FileBytes().teamHeader(stored, "Moved", "", "", "x.bmp", 0, 0, 0).bytes);
    Team t;
    ASSERT_TRUE(t.load(dir.file("moved.tem")));
    EXPECT_EQ(t.fileName, dir.file("moved.tem"));
    ASSERT_TRUE(t.save(t.fileName));
    EXPECT_EQ(
        readBytes(t.fileName),
        FileBytes().teamHeader(dir.file("moved.tem"), "Moved", "", "", "x.bmp", 0, 0, 0).bytes);
}

TEST_F(TeamFile, WindowsTextReadsAndWritesTheSameBytes) {
    // "José Núñez" as written by a Windows program of the original's era.
    const std::string cp1252 =
        "Jos\xE9 N\xFA\xF1"
        "ez";
    writeBytes(dir.file("w.tem"), FileBytes()
                                      .teamHeader("", "Caf\xE9", "", "", "default.bmp", 0, 0, 1)
                                      .player(cp1252, 7, {}, 2, 3)
                                      .bytes);
    Team t;
    ASSERT_TRUE(t.load(dir.file("w.tem")));
    EXPECT_EQ(t.roster.players[0].name, "José Núñez");
    EXPECT_EQ(t.teamName, "Café");
    ASSERT_TRUE(t.save(dir.file("w2.tem")));
    auto bytes = readBytes(dir.file("w2.tem"));
    EXPECT_EQ(std::string(bytes.begin() + 266, bytes.begin() + 266 + 10), cp1252);
}

TEST_F(TeamFile, LongTextsAndPathsAreCutOnlyInTheFile) {
    Team t;
    t.teamName = std::string(30, 'N');
    std::string deep = dir.path() + "/" + std::string(90, 'd');
    ASSERT_EQ(::mkdir(deep.c_str(), 0700), 0);
    std::string path = deep + "/team.tem";
    ASSERT_TRUE(t.save(path));
    EXPECT_EQ(t.fileName, path);  // kept whole in memory
    auto bytes = readBytes(path);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 79), path.substr(0, 79));
    EXPECT_EQ(bytes[79], 0);
    Team back;
    ASSERT_TRUE(back.load(path));
    EXPECT_EQ(back.teamName, std::string(24, 'N'));
}

TEST_F(TeamFile, DamagedFilesAreRefusedWithAReason) {
    auto good = FileBytes()
                    .teamHeader("", "T", "", "", "l.bmp", 0, 0, 2)
                    .player("A", 1, {}, 0, 0)
                    .player("B", 2, {}, 0, 0)
                    .bytes;
    auto negative = FileBytes().teamHeader("", "T", "", "", "l.bmp", 0, 0, -3).bytes;
    struct Case {
        std::string name;
        std::vector<std::uint8_t> bytes;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"empty", {}, "cut short"},
        {"header cut", std::vector<std::uint8_t>(good.begin(), good.begin() + 200), "cut short"},
        {"last player cut", std::vector<std::uint8_t>(good.begin(), good.end() - 1),
         "player count (2)"},
        {"negative count", negative, "player count (-3)"},
    };
    for (const Case& c : cases) {
        std::string path = dir.file(c.name + ".tem");
        writeBytes(path, c.bytes);
        Team t = sampleTeam();
        std::string error;
        EXPECT_FALSE(t.load(path, &error)) << c.name;
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(t.roster.playerCount(), 0) << c.name;  // nothing half-read is kept
        EXPECT_EQ(t.fileName, path);
    }
}

TEST_F(TeamFile, UnterminatedTextIsCutToItsLimit) {
    FileBytes b;
    b.text("", 80)
        .text(std::string(25, 'X'), 25)
        .text("", 25)
        .text("", 25)
        .text("", 25)
        .text("", 80)
        .i16(0)
        .i16(0)
        .i16(0);
    writeBytes(dir.file("x.tem"), b.bytes);
    Team t;
    ASSERT_TRUE(t.load(dir.file("x.tem")));
    EXPECT_EQ(t.teamName, std::string(24, 'X'));
}

TEST_F(TeamFile, MissingFileFailsAndLeavesTeamEmpty) {
    Team t = sampleTeam();
    std::string error;
    EXPECT_FALSE(t.load(dir.file("none.tem"), &error));
    EXPECT_NE(error.find("none.tem"), std::string::npos);
    EXPECT_EQ(t.roster.playerCount(), 0);
    EXPECT_EQ(t.teamName, "");
}

TEST_F(TeamFile, FailedSaveReportsAndKeepsTheOldFile) {
    Team t = sampleTeam();
    std::string path = dir.file("keep.tem");
    ASSERT_TRUE(t.save(path));
    auto before = readBytes(path);

    std::string error;
    EXPECT_FALSE(t.save(dir.file("no/such/dir/x.tem"), &error));
    EXPECT_FALSE(error.empty());

    if (::geteuid() != 0) {  // root writes into read-only directories anyway
        ASSERT_EQ(::chmod(dir.path().c_str(), 0500), 0);
        Team other;
        EXPECT_FALSE(other.save(path, &error));
        ::chmod(dir.path().c_str(), 0700);
        EXPECT_EQ(readBytes(path), before);
    }
}

TEST_F(TeamFile, RosterTooLargeForTheFileIsRefused) {
    Team t;
    t.roster.players.resize(32768);
    std::string error;
    EXPECT_FALSE(t.save(dir.file("big.tem"), &error));
    EXPECT_NE(error.find("more players"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.file("big.tem")));
    t.roster.players.resize(32767);
    EXPECT_TRUE(t.save(dir.file("big.tem")));
}

// The logo path field keeps 79 characters of Windows-1252; what it cannot keep whole would
// come back from the file naming another picture.
TEST(TeamLogoPath, KeptOnlyWhenTheFieldHoldsItWhole) {
    struct Case {
        std::string path;
        bool kept;
    };
    const std::string folder = "/home/secretary/";
    std::string accented;
    while (text_codec::characterCount(folder + accented) < 75) {
        accented += "\xC3\xA9";  // é
    }
    const Case cases[] = {
        {"default.bmp", true},
        {folder + std::string(79 - folder.size() - 4, 'l') + ".bmp", true},   // 79
        {folder + std::string(80 - folder.size() - 4, 'l') + ".bmp", false},  // 80
        {folder + accented + ".bmp", true},  // 79 characters, more bytes
        {folder + "\xD0\x9B\xD0\xBE\xD0\xB3\xD0\xBE/comets.bmp", false},  // Cyrillic
        {std::string("logo\0.bmp", 10), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Team::keepsLogoPath(c.path), c.kept) << c.path;
    }
}

TEST(TeamCopy, CopyFromIsIndependent) {
    Team a = sampleTeam();
    a.fileName = "/x/a.tem";
    Team b;
    b.copyFrom(a);
    EXPECT_EQ(b, a);
    b.roster.players[0].name = "Changed";
    EXPECT_EQ(a.roster.players[0].name, "Ty Brooks");
}
