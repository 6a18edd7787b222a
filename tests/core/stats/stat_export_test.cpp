#include <gtest/gtest.h>

#include "core/stats/stat.h"
#include "core/stats/stat_export.h"
#include "support/stats_games.h"

using namespace stats_games;

namespace {

constexpr const char* kHeader =
    "PLAYER,GP,PP,TP,PPG,2M,2A,2%,3M,3A,3%,FGM,FGA,FG%,FTM,FTA,FT%,AS,APG,OF,DF,FPG,TF,OR,DR,"
    "RPG,S,SPG,BS,BPG,T,TPG";
constexpr const char* kAnn =
    "Ann,1,2,2,2.000000,1,2,50.000000,0,0,0.000000,1,2,50.000000,0,0,0.000000,1,1.000000,0,0,"
    "0.000000,0,0,0,0.000000,0,0.000000,0,0.000000,0,0.000000";
constexpr const char* kLee =
    "\"Lee, Jr.\",0,0,0,0.000000,0,0,0.000000,0,0,0.000000,0,0,0.000000,0,0,0.000000,0,0.000000,"
    "0,0,0.000000,0,0,0,0.000000,1,0.000000,0,0.000000,0,0.000000";
constexpr const char* kTotals =
    "TEAM TOTALS,1,2,2,2.000000,1,2,50.000000,0,0,0.000000,1,2,50.000000,0,0,0.000000,1,"
    "1.000000,0,0,0.000000,0,0,0,0.000000,1,1.000000,0,0.000000,0,0.000000";

class Export : public ::testing::Test {
protected:
    void SetUp() override {
        GameBuilder g("Eagles", "Hawks");
        g.player(Side::Home, "Ann", {0, 1})
            .events(
                Side::Home,
                {shot("Ann", shot_result::kTwoPointMade), shot("Ann", shot_result::kTwoPointMissed),
                 event("Ann", event_type::kAssist), event("Lee, Jr.", event_type::kSteal)});
        stat.teamName = "Eagles";
        stat.addFile(g.save(dir, "g.gam"));
        stat.accumulate();
        stat.sortBy(sort_key::kTotalPoints);
        expected = std::string(kHeader) + "\r\n" + kAnn + "\r\n" + kLee + "\r\n" + kTotals;
    }

    bool write(const std::string& path, stat_export::Mode mode) {
        return stat_export::write(stat, path, mode, error);
    }

    TempDir dir;
    Stat stat;
    std::string expected;
    std::string error;
};

}  // namespace

TEST_F(Export, NewFileHoldsHeaderAndRecordsWithoutAFinalLineEnd) {
    std::string path = dir.file("stats.txt");
    ASSERT_TRUE(write(path, stat_export::Mode::Create)) << error;
    EXPECT_EQ(readText(path), expected);
    EXPECT_EQ(stat_export::text(stat), expected);
}

TEST_F(Export, AppendingStartsTheNewHeaderOnTheLineAfterTheOldLast) {
    std::string path = dir.file("stats.txt");
    const std::string old = std::string(kHeader) + "\r\nOld,1";
    writeText(path, old);
    ASSERT_TRUE(write(path, stat_export::Mode::Append)) << error;
    EXPECT_EQ(readText(path), old + "\r\n" + expected);
}

TEST_F(Export, AppendingToAMissingOrEmptyFileWritesJustTheExport) {
    std::string missing = dir.file("missing.txt");
    std::string empty = dir.file("empty.txt");
    writeText(empty, "");
    ASSERT_TRUE(write(missing, stat_export::Mode::Append)) << error;
    ASSERT_TRUE(write(empty, stat_export::Mode::Append)) << error;
    EXPECT_EQ(readText(missing), expected);
    EXPECT_EQ(readText(empty), expected);
}

TEST_F(Export, CreateRefusesAnExistingFileAndOverwriteReplacesIt) {
    std::string path = dir.file("stats.txt");
    writeText(path, "keep me");
    EXPECT_FALSE(write(path, stat_export::Mode::Create));
    EXPECT_NE(error.find("already exists"), std::string::npos);
    EXPECT_EQ(readText(path), "keep me");
    ASSERT_TRUE(write(path, stat_export::Mode::Overwrite)) << error;
    EXPECT_EQ(readText(path), expected);
}

TEST_F(Export, FailureIsReportedAndWritesNothing) {
    std::string path = dir.file("no-such-dir/stats.txt");
    EXPECT_FALSE(write(path, stat_export::Mode::Create));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(std::filesystem::exists(path));
}

struct FailureCase {
    const char* what;
    const char* target;  // in the test's folder; "folder" is a folder there
    stat_export::Mode mode;
    const char* reason;
};

class ExportFailure : public Export, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ExportFailure, SaysWhyNamingTheFileAndWritesNothing) {
    const FailureCase& c = GetParam();
    std::filesystem::create_directory(dir.file("folder"));
    const std::string path = dir.file(c.target);
    auto entries = [&] {
        return std::distance(std::filesystem::directory_iterator(dir.path()),
                             std::filesystem::directory_iterator());
    };
    const auto before = entries();
    EXPECT_FALSE(write(path, c.mode));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_EQ(stat_export::failureText(error), "The statistics were not exported: " + error + ".");
    EXPECT_FALSE(std::filesystem::is_regular_file(path));
    EXPECT_EQ(entries(), before) << "no file was left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExportFailure,
    ::testing::Values(
        FailureCase{"CreateInAMissingFolder", "missing/stats.txt", stat_export::Mode::Create,
                    "No such file or directory"},
        FailureCase{"AppendInAMissingFolder", "missing/stats.txt", stat_export::Mode::Append,
                    "No such file or directory"},
        FailureCase{"OverwriteAFolder", "folder", stat_export::Mode::Overwrite, "Is a directory"},
        FailureCase{"AppendToAFolder", "folder", stat_export::Mode::Append, "folder"}),
    CaseName());

TEST_F(Export, ResortingChangesTheOrderOfTheLines) {
    stat.sortBy(sortKeyNamed("Steals"));
    std::string text = stat_export::text(stat);
    EXPECT_EQ(text, std::string(kHeader) + "\r\n" + kLee + "\r\n" + kAnn + "\r\n" + kTotals);
}

struct NameCase {
    const char* name;
    const char* field;
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.name;
}

class ExportNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(ExportNames, NameFieldIsQuotedOnlyWhenItMustBe) {
    Stat stat;
    stat.addPlayer(GetParam().name);
    std::string text = stat_export::text(stat);
    std::string line = text.substr(text.find("\r\n") + 2);
    EXPECT_EQ(line.substr(0, line.find(",0,0,0,")), GetParam().field);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ExportNames,
    ::testing::Values(NameCase{"Ann Lee", "Ann Lee"}, NameCase{"Lee, Jr.", "\"Lee, Jr.\""},
                      NameCase{"Bo \"Ace\" Hill", "\"Bo \"\"Ace\"\" Hill\""},
                      NameCase{"O'Neil", "O'Neil"},
                      NameCase{"Jos\xC3\xA9", "Jos\xE9"}));  // Windows-1252 like the records

struct PathCase {
    const char* chosen;
    const char* written;
};

void PrintTo(const PathCase& c, std::ostream* os) {
    *os << c.chosen;
}

class ExportPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(ExportPath, TextExtensionIsAddedOnlyToANameWithoutADot) {
    EXPECT_EQ(stat_export::withTextExtension(GetParam().chosen), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ExportPath,
    ::testing::Values(PathCase{"stats", "stats.txt"},
                      PathCase{"/home/ann/stats", "/home/ann/stats.txt"},
                      PathCase{"/home/ann.lee/stats", "/home/ann.lee/stats.txt"},
                      PathCase{"stats.csv", "stats.csv"}, PathCase{"season.2026", "season.2026"},
                      PathCase{"/tmp/x.", "/tmp/x."}));
