#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

#include "core/stats/stat.h"
#include "core/stats/stat_export.h"
#include "core/stats/stat_format.h"
#include "support/comma_locale.h"
#include "support/stats_games.h"

using namespace stats_games;

namespace {

// Numbers are checked twice: as the C locale prints them, and again while the C library
// prints with a decimal comma, which must change nothing.
class NumberLocale : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (GetParam()) {
            comma_ = std::make_unique<CommaLocale>();
            ASSERT_TRUE(comma_->active()) << comma_->why();
            ASSERT_EQ(CommaLocale::printed(17.0), "17,000000");  // the locale really bites
        }
    }

    std::unique_ptr<CommaLocale> comma_;
};

std::string cPrinted(const char* format, double value) {
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

struct DerivedCase {
    float value;
    const char* text;
};

}  // namespace

TEST_P(NumberLocale, TableValuesUseAFullStop) {
    for (DerivedCase c :
         {DerivedCase{0.0f, ".000"}, DerivedCase{0.5f, ".500"}, DerivedCase{0.75f, ".750"},
          DerivedCase{0.9996f, "1.000"}, DerivedCase{1.0f, "1.00"}, DerivedCase{50.0f, "50.00"},
          DerivedCase{66.666664f, "66.67"}, DerivedCase{100.0f, "100.00"}}) {
        EXPECT_EQ(stat_format::derivedText(c.value), c.text) << c.value;
    }
}

TEST_P(NumberLocale, FixedMatchesTheCLocalesPrintf) {
    // Every rate a season can give: quotients of small counts, as the statistics store them.
    const bool comma = GetParam();
    comma_.reset();  // printf in the C locale is the reference
    std::vector<double> values;
    for (int num = 0; num <= 120; ++num) {
        for (int den = 1; den <= 120; ++den) {
            values.push_back(static_cast<float>(static_cast<long double>(num) / den * 100.0L));
            values.push_back(static_cast<float>(static_cast<long double>(num) / den));
        }
    }
    std::vector<std::string> expected;
    for (double v : values) {
        for (const char* format : {"%.2f", "%.3f", "%f"}) {
            expected.push_back(cPrinted(format, v));
        }
    }
    std::optional<CommaLocale> locale;
    if (comma) {
        locale.emplace();
        ASSERT_TRUE(locale->active()) << locale->why();
    }
    std::size_t i = 0;
    for (double v : values) {
        for (int decimals : {2, 3, 6}) {
            ASSERT_EQ(stat_format::fixed(v, decimals), expected[i++]) << v;
        }
    }
}

TEST_P(NumberLocale, EveryExportRowHasItsThirtyTwoFields) {
    TempDir dir;
    GameBuilder g("Eagles", "Hawks");
    g.player(Side::Home, "Ann", {0, 1, 2})
        .events(Side::Home,
                {shot("Ann", shot_result::kTwoPointMade), shot("Ann", shot_result::kTwoPointMissed),
                 shot("Ann", shot_result::kThreePointMissed),
                 shot("Ann", shot_result::kFreeThrowMade)});
    Stat stat;
    stat.teamName = "Eagles";
    stat.addFile(g.save(dir, "g.gam"));
    stat.accumulate();
    const std::string text = stat_export::text(stat);
    EXPECT_EQ(text.find(';'), std::string::npos);
    std::size_t start = 0;
    int lines = 0;
    while (start <= text.size()) {
        std::size_t end = text.find("\r\n", start);
        std::string line = text.substr(start, end == std::string::npos ? end : end - start);
        EXPECT_EQ(std::count(line.begin(), line.end(), ','), 31) << line;
        ++lines;
        if (end == std::string::npos) {
            break;
        }
        start = end + 2;
    }
    EXPECT_EQ(lines, 3);
    EXPECT_NE(text.find("Ann,1,3,3,3.000000,1,2,50.000000,0,1,0.000000,1,3,33.333332,1,1,"
                        "100.000000,"),
              std::string::npos)
        << text;
}

INSTANTIATE_TEST_SUITE_P(Locales, NumberLocale, ::testing::Values(false, true), [](const auto& p) {
    return std::string(p.param ? "DecimalComma" : "CLocale");
});
