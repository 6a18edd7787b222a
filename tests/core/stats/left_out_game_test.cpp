#include <gtest/gtest.h>

#include "core/stats/left_out_game.h"
#include "support/stats_games.h"

using namespace stats_games;

namespace {

using Reason = LeftOutGame::Reason;

struct TextCase {
    const char* what;
    std::vector<LeftOutGame> games;
    int gameCount;
    const char* text;
};

class LeftOutText : public ::testing::TestWithParam<TextCase> {};

}  // namespace

TEST_P(LeftOutText, NamesEachGameByFileNameOnOneLine) {
    const TextCase& c = GetParam();
    EXPECT_EQ(leftOutText(c.games, c.gameCount, "Eagles"), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeftOutText,
    ::testing::Values(
        TextCase{"None", {}, 14, ""},
        TextCase{"OneOfOne",
                 {{"/games/a.gam", Reason::Unreadable, "cannot open"}},
                 1,
                 "1 of 1 game was left out: a.gam (cannot be read)"},
        TextCase{"TwoOfFourteen",
                 {{"/games/2024/a.gam", Reason::WithoutTeam, ""},
                  {"/b.gam", Reason::Unreadable, "damaged"}},
                 14,
                 "2 of 14 games were left out: a.gam (without Eagles), b.gam (cannot be read)"}),
    CaseName());
