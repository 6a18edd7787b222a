// The scoring screen's remembered place and size: its own small file beside the settings.
#include <gtest/gtest.h>

#include <cctype>

#include "core/records/screen_placement.h"
#include "support/temp_dir.h"

namespace {

const ScreenPlacement kPlaced{-120, 40, 860, 740, 1};

TEST(ScreenPlacement, WrittenFileReadsBackAndIsFourLabelledLines) {
    const std::string text = formatScreenPlacement(kPlaced);
    EXPECT_EQ(text,
              "Left   : -120\r\nTop    : 40\r\nWidth  : 860\r\nHeight : 740\r\n"
              "Game Layout : 1\r\n");
    EXPECT_EQ(parseScreenPlacement(text), kPlaced);

    TempDir dir;
    std::string error;
    ASSERT_TRUE(writeScreenPlacement(dir.path(), kPlaced, error)) << error;
    EXPECT_EQ(readScreenPlacement(dir.path()), kPlaced);
}

TEST(ScreenPlacement, LinesInAnyOrderWithLooseSpacingAndLineEnds) {
    EXPECT_EQ(
        parseScreenPlacement("Game Layout:1\nHeight:740\nWidth :  860 \r\nTop: 40\nLeft:-120"),
        kPlaced);
    // Without the game layout line the rectangle alone is remembered.
    EXPECT_EQ(parseScreenPlacement("Left : 1\nTop : 2\nWidth : 3\nHeight : 4\nGame Layout : 7\n"),
              (ScreenPlacement{1, 2, 3, 4, 0}));
}

struct Damaged {
    const char* what;
    const char* text;
};

class DamagedPlacement : public testing::TestWithParam<Damaged> {};

// A file that does not say all four figures plainly remembers nothing: the screen then opens
// at its template size rather than at a half-read place.
TEST_P(DamagedPlacement, RemembersNothing) {
    const ScreenPlacement parsed = parseScreenPlacement(GetParam().text);
    EXPECT_FALSE(parsed.isSet()) << GetParam().what;
    EXPECT_EQ(parsed, ScreenPlacement{}) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedPlacement,
    testing::Values(Damaged{"empty", ""},
                    Damaged{"a line missing", "Left : 1\nTop : 2\nWidth : 3\n"},
                    Damaged{"zero width", "Left : 1\nTop : 2\nWidth : 0\nHeight : 4\n"},
                    Damaged{"negative height", "Left : 1\nTop : 2\nWidth : 3\nHeight : -4\n"},
                    Damaged{"beyond a coordinate",
                            "Left : 40000\nTop : 2\nWidth : 3\nHeight : 4\n"},
                    Damaged{"trailing letters", "Left : 1x\nTop : 2\nWidth : 3\nHeight : 4\n"},
                    Damaged{"no number", "Left : \nTop : 2\nWidth : 3\nHeight : 4\n"},
                    Damaged{"binary", "\x01\x02\xff:\xfe"}),
    [](const testing::TestParamInfo<Damaged>& param) {
        std::string name;
        for (const char c : std::string(param.param.what)) {
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

TEST(ScreenPlacement, MissingOrOversizedFileRemembersNothing) {
    TempDir dir;
    EXPECT_FALSE(readScreenPlacement(dir.path()).isSet());
    writeBytes(dir.file(kScreenPlacementFileName),
               std::vector<std::uint8_t>(64 * 1024, static_cast<std::uint8_t>('1')));
    EXPECT_FALSE(readScreenPlacement(dir.path()).isSet());
}

}  // namespace
