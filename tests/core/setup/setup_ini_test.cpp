#include <gtest/gtest.h>

#include "core/setup/setup_ini.h"

namespace {

struct IniCase {
    const char* name;
    const char* text;
    std::optional<std::uint64_t> total;
    std::map<std::string, std::uint64_t> sizes;
};

class SetupIniRead : public ::testing::TestWithParam<IniCase> {};

TEST_P(SetupIniRead, TakesTheTotalAndTheStoredSizes) {
    const IniCase& c = GetParam();
    SetupIni ini = parseSetupIni(c.text);
    EXPECT_EQ(ini.totalBytes, c.total);
    EXPECT_EQ(ini.storedSizes, c.sizes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SetupIniRead,
    ::testing::Values(
        IniCase{"total_only", "1893866\n", 1893866, {}},
        IniCase{"no_newline", "1893866", 1893866, {}},
        IniCase{"with_sizes",
                "36801102\nhoopsy.txt 3529\nbwcc.dll 157472\n",
                36801102,
                {{"hoopsy.txt", 3529}, {"bwcc.dll", 157472}}},
        IniCase{"dos_lines_and_blanks",
                "  42 \r\n\thoopsy.txt   15730\r\n",
                42,
                {{"hoopsy.txt", 15730}}},
        IniCase{"first_item_then_more_words", "100 bytes in all\n", 100, {}},
        IniCase{"empty", "", std::nullopt, {}},
        IniCase{"not_a_number", "many\nhoopsy.txt 5\n", std::nullopt, {{"hoopsy.txt", 5}}},
        IniCase{"negative", "-5\n", std::nullopt, {}},
        IniCase{"overflow", "99999999999999999999999\n", std::nullopt, {}},
        IniCase{"number_with_letters", "12ab\n", std::nullopt, {}},
        IniCase{"bad_size_lines_skipped",
                "7\nhoopsy.txt\nx.dll -3\ny.dll 4 extra\nz.dll 9\n\n",
                7,
                {{"z.dll", 9}}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(SetupIniWrite, ReadsBackWhatItWrites) {
    SetupIni ini;
    ini.totalBytes = 36801102;
    ini.storedSizes = {{"hoopsy.txt", 3529}};
    EXPECT_EQ(formatSetupIni(ini), "36801102\nhoopsy.txt 3529\n");
    EXPECT_EQ(parseSetupIni(formatSetupIni(ini)), ini);
}

}  // namespace
