#include <gtest/gtest.h>

#include <filesystem>

#include "core/records/game.h"
#include "core/records/game_header_file.h"
#include "core/records/team.h"
#include "file_bytes.h"
#include "support/temp_dir.h"

namespace {

// The header's own bytes, spelled out field by field, then as much of a file as is wanted.
std::vector<std::uint8_t> headerBytes(const std::string& home, const std::string& visitor) {
    FileBytes b;
    for (const char* text : {"Court", "Ref1", "Ref2", "Ref3", "Ref4"}) {
        b.text(text, 25);
    }
    b.text(home, 25).text(visitor, 25);
    b.i16(0).i16(0).i16(98).u8(12).u8(3).i16(30).i16(19).i16(0).i16(0).i16(98);
    return b.bytes;
}

struct HeaderCase {
    const char* what;
    std::size_t keep;  // bytes of the header kept in the file; more adds a game's rest
    HeaderRead expected;
};

class HeaderFile : public ::testing::TestWithParam<HeaderCase> {
protected:
    TempDir dir;
};

}  // namespace

TEST_P(HeaderFile, ReadsTheFirstBytesOnly) {
    const HeaderCase& c = GetParam();
    std::vector<std::uint8_t> bytes = headerBytes("Eagles", "Hawks");
    ASSERT_EQ(bytes.size(), GameHeader::kSize);
    bytes.resize(c.keep, 0xEE);  // anything past the header must not matter
    const std::string path = dir.file("g.gam");
    writeBytes(path, bytes);
    GameHeader header;
    std::string error;
    EXPECT_EQ(readGameHeaderFile(path, header, error), c.expected) << error;
    if (c.expected == HeaderRead::Read) {
        EXPECT_EQ(header.homeTeamName, "Eagles");
        EXPECT_EQ(header.visitorTeamName, "Hawks");
        EXPECT_EQ(header.court, "Court");
        EXPECT_EQ(header.hour, 19);
        EXPECT_EQ(header.season, 98);
    } else {
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_NE(error.find("cut short"), std::string::npos) << error;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HeaderFile,
                         ::testing::Values(HeaderCase{"Exact", 193, HeaderRead::Read},
                                           HeaderCase{"WithGarbageAfter", 400, HeaderRead::Read},
                                           HeaderCase{"OneByteShort", 192, HeaderRead::Damaged},
                                           HeaderCase{"Empty", 0, HeaderRead::Damaged}),
                         [](const auto& p) { return std::string(p.param.what); });

TEST(HeaderFileErrors, MissingFileAndFolderDoNotOpen) {
    TempDir dir;
    GameHeader header;
    std::string error;
    EXPECT_EQ(readGameHeaderFile(dir.file("missing.gam"), header, error), HeaderRead::CannotOpen);
    EXPECT_NE(error.find("missing.gam"), std::string::npos) << error;
    std::filesystem::create_directory(dir.file("folder.gam"));
    EXPECT_EQ(readGameHeaderFile(dir.file("folder.gam"), header, error), HeaderRead::CannotOpen);
    EXPECT_NE(error.find("folder"), std::string::npos) << error;
}

TEST(HeaderFileErrors, AGameSavedByTheProgramGivesItsHeader) {
    TempDir dir;
    Game game(false);
    game.header.homeTeamName = "Comets";
    game.header.visitorTeamName = "Summit";
    game.header.court = "Main Gym";
    const std::string path = dir.file("saved.gam");
    ASSERT_TRUE(game.save(path));
    GameHeader header;
    std::string error;
    ASSERT_EQ(readGameHeaderFile(path, header, error), HeaderRead::Read) << error;
    EXPECT_EQ(header, game.header);
}

// A folder opens as a stream on Linux; reading it whole once asked for an absurd buffer.
TEST(FolderAsRecordFile, IsRefusedWithAReasonNotACrash) {
    TempDir dir;
    std::string error;
    Game game(false);
    EXPECT_FALSE(game.load(dir.path(), &error));
    EXPECT_NE(error.find("Is a directory"), std::string::npos) << error;
    Team team;
    EXPECT_FALSE(team.load(dir.path(), &error));
    EXPECT_NE(error.find("Is a directory"), std::string::npos) << error;
}
