#include "core/records/byte_reader.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/records/file_io.h"
#include "core/records/game.h"
#include "support/temp_dir.h"

// Text fields of every length, with the terminator anywhere and whatever bytes after it.
TEST(ByteReaderText, EveryLengthAndWhatFollowsTheTerminator) {
    constexpr std::size_t kWidth = 25;
    for (std::size_t length = 0; length < kWidth; ++length) {
        for (std::uint8_t after : {std::uint8_t{0}, std::uint8_t{'x'}, std::uint8_t{0xE9}}) {
            std::vector<std::uint8_t> raw(kWidth, after);
            std::string expected;
            for (std::size_t i = 0; i < length; ++i) {
                raw[i] = static_cast<std::uint8_t>('a' + i);
                expected += static_cast<char>('a' + i);
            }
            if (length < kWidth - 1) {
                raw[length] = 0;
            } else {
                raw[kWidth - 1] = 'z';  // no terminator: all but the last byte
            }
            std::string text = "old";
            decodeTextInto(raw.data(), kWidth, text);
            EXPECT_EQ(text, expected) << length << " " << int(after);
            // A Windows-1252 letter at the last place of the text is converted.
            if (length > 0) {
                raw[length - 1] = 0xE9;
                decodeTextInto(raw.data(), kWidth, text);
                EXPECT_EQ(text, expected.substr(0, length - 1) + "é") << length;
            }
        }
    }
    std::string text = "old";
    decodeTextInto(nullptr, 0, text);
    EXPECT_EQ(text, "");
}

// A file read through the window gives what its bytes give, however the records fall on
// the window's edges, and a file cut short anywhere is refused.
TEST(ByteReaderFile, LongGameReadsThroughTheWindowAsFromItsBytes) {
    TempDir dir;
    Game game(false);
    game.homeTeam.teamName = "Home";
    for (int i = 0; i < 40; ++i) {
        game.homeTeam.roster.append(Player{.name = "Zoë Player " + std::to_string(i),
                                           .number = static_cast<std::int16_t>(i)});
    }
    // Each list within what a file's count can hold, together longer than three windows.
    for (int i = 0; i < 48000; ++i) {
        GameEvent e;
        e.player = game.homeTeam.roster.players[static_cast<std::size_t>(i % 40)];
        e.type = event_type::kShot;
        e.shotResult = static_cast<std::int16_t>(1 + i % 6);
        e.shotX = static_cast<std::int16_t>(i);
        e.period = static_cast<std::int16_t>(i % 9);
        game.addEvent(i % 3 ? Side::Home : Side::Visitor, e);
    }
    std::vector<std::uint8_t> bytes;
    std::string error;
    ASSERT_TRUE(game.toBytes(bytes, error));
    ASSERT_GT(bytes.size(), 3 * ByteReader::kWindowSize);
    const std::string path = dir.file("long.gam");
    writeBytes(path, bytes);

    Game loaded;
    ASSERT_TRUE(loaded.load(path, &error)) << error;
    Game fromBytes;
    ASSERT_TRUE(fromBytes.fromBytes(bytes, error)) << error;
    EXPECT_EQ(loaded.homeEvents, game.homeEvents);
    EXPECT_EQ(loaded.visitorEvents, game.visitorEvents);
    EXPECT_EQ(loaded.homeTeam.roster.players, game.homeTeam.roster.players);
    EXPECT_EQ(loaded.homeEvents, fromBytes.homeEvents);

    for (std::size_t cut : {bytes.size() - 1, bytes.size() - 70, ByteReader::kWindowSize + 3,
                            ByteReader::kWindowSize - 1, std::size_t{800}}) {
        writeBytes(path, std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + cut));
        EXPECT_FALSE(Game().load(path, &error)) << cut;
        EXPECT_NE(error.find("long.gam is damaged"), std::string::npos) << error;
    }
}

TEST(ByteReaderFile, ReadsPastTheEndGiveZerosAndFail) {
    TempDir dir;
    writeBytes(dir.file("three"), {1, 2, 3});
    file_io::InputFile file;
    std::string error;
    ASSERT_TRUE(file.open(dir.file("three"), {10, "test file"}, error)) << error;
    ByteReader in(file);
    EXPECT_EQ(in.remaining(), 3u);
    EXPECT_EQ(in.readInt16(), 0x0201);
    EXPECT_FALSE(in.failed());
    EXPECT_EQ(in.readInt16(), 0);
    EXPECT_TRUE(in.failed());
    EXPECT_EQ(in.readUInt8(), 0);
    EXPECT_EQ(in.remaining(), 0u);
}

// The window's storage goes back to the thread for the next reader: a reader made while
// another is alive gets storage of its own, and each reads its own file's bytes.
TEST(ByteReaderFile, ReadersAliveAtOnceEachReadTheirOwnFile) {
    TempDir dir;
    constexpr std::size_t kSize = 100000;
    std::vector<std::uint8_t> first(kSize);
    std::vector<std::uint8_t> second(kSize);
    for (std::size_t i = 0; i < kSize; ++i) {
        first[i] = static_cast<std::uint8_t>(i * 7);
        second[i] = static_cast<std::uint8_t>(i * 13 + 1);
    }
    writeBytes(dir.file("first"), first);
    writeBytes(dir.file("second"), second);
    auto open = [&](const char* name, file_io::InputFile& file) {
        std::string error;
        ASSERT_TRUE(file.open(dir.file(name), {kSize, "test file"}, error)) << error;
    };
    {
        file_io::InputFile file;
        open("second", file);
        ByteReader earlier(file);
        EXPECT_NE(earlier.readRaw(kSize), nullptr);  // leaves its storage for the next
    }
    file_io::InputFile a;
    file_io::InputFile b;
    open("first", a);
    open("second", b);
    ByteReader readerA(a);
    ByteReader readerB(b);
    const std::uint8_t* headA = readerA.readRaw(kSize / 2);
    const std::uint8_t* headB = readerB.readRaw(kSize / 2);
    ASSERT_TRUE(headA && headB);
    EXPECT_TRUE(std::equal(headA, headA + kSize / 2, first.begin()));
    EXPECT_TRUE(std::equal(headB, headB + kSize / 2, second.begin()));
    const std::uint8_t* tailA = readerA.readRaw(kSize / 2);
    ASSERT_NE(tailA, nullptr);
    EXPECT_TRUE(std::equal(tailA, tailA + kSize / 2, first.begin() + kSize / 2));
}
