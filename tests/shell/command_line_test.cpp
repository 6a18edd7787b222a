// hoopsy's command line, run as a process where no display can be opened: what it answers
// needs none, and a run that would start the program ends at once saying so.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/run_process.h"
#include "support/temp_dir.h"

namespace {

struct CommandLineCase {
    const char* what;
    const char* args;
    int exitCode;
    const char* output;  // what standard output starts with
    const char* errors;  // what standard error starts with
};

void PrintTo(const CommandLineCase& c, std::ostream* os) {
    *os << c.what;
}

struct HoopsyRun {
    int exitCode;
    std::string out;
    std::string err;
};

HoopsyRun runHoopsy(const TempDir& dir, const std::string& args) {
    const std::string errPath = dir.file("stderr.txt");
    // A display that cannot be opened: a program that starts ends with 1 at once.
    ProcessResult r =
        runProcess("cd " + shellQuote(dir.path()) +
                   " && env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "
                   "timeout 20 " +
                   shellQuote(HOOPSY_PROGRAM) + " " + args + " 2>" + shellQuote(errPath));
    return {r.exitCode, r.output, readText(errPath)};
}

constexpr const char* kUsage =
    "usage: hoopsy [--live-page [ADDR:]PORT] [--live-folder DIR] [FILE.gam | FILE.tem]\n";

class HoopsyCommandLine : public ::testing::TestWithParam<CommandLineCase> {};

}  // namespace

TEST_P(HoopsyCommandLine, AnswersOrRefusesBeforeAnyDisplay) {
    const CommandLineCase& c = GetParam();
    TempDir dir;
    HoopsyRun r = runHoopsy(dir, c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
    EXPECT_TRUE(r.out.starts_with(c.output)) << r.out;
    EXPECT_TRUE(r.err.starts_with(c.errors)) << r.err;
    if (c.exitCode == 2) {
        // One line that says why, then the usage.
        EXPECT_TRUE(r.out.empty()) << r.out;
        EXPECT_NE(r.err.find(std::string("\n") + kUsage), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.find(kUsage) - 1) << r.err;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HoopsyCommandLine,
    ::testing::Values(
        CommandLineCase{"ShortHelp", "-h", 0, kUsage, ""},
        CommandLineCase{"LongHelp", "--help", 0, kUsage, ""},
        CommandLineCase{"ShortVersion", "-v", 0, "hoopsy 1.", ""},
        CommandLineCase{"LongVersion", "--version", 0, "hoopsy 1.", ""},
        CommandLineCase{"HelpAfterAGame", "g.gam -h", 0, kUsage, ""},
        CommandLineCase{"HelpAfterQtsOwnOption", "-platform offscreen --help", 0, kUsage, ""},
        CommandLineCase{"UnknownLongOption", "--bogus", 2, "", "hoopsy: Unknown option 'bogus'."},
        CommandLineCase{"UnknownShortOption", "-x g.gam", 2, "", "hoopsy: Unknown option 'x'."},
        CommandLineCase{"TwoGames", "a.gam b.gam", 2, "", "hoopsy: one game file at a time, not 2"},
        CommandLineCase{"LivePageWithoutAPort", "--live-page here", 2, "",
                        "hoopsy: --live-page takes [ADDR:]PORT, not here"},
        CommandLineCase{"LivePageAtPortZero", "--live-page 127.0.0.1:0", 2, "",
                        "hoopsy: --live-page takes [ADDR:]PORT, not 127.0.0.1:0"},
        CommandLineCase{"LivePageAtABadAddress", "--live-page 300.1.1.1:8080", 2, "",
                        "hoopsy: --live-page takes [ADDR:]PORT, not 300.1.1.1:8080"},
        CommandLineCase{"LiveFolderWithoutAFolder", "--live-folder", 2, "",
                        "hoopsy: Missing value after '--live-folder'."},
        // These start the program, which says in one line that it has no display.
        CommandLineCase{"OneGame", "g.gam", 1, "", "hoopsy needs a display"},
        CommandLineCase{"QtsOwnOptionIsPassedOver", "-style fusion g.gam", 1, "",
                        "hoopsy needs a display"},
        CommandLineCase{"LivePageAndFolderStartTheProgram",
                        "--live-page 127.0.0.1:8080 --live-folder site g.gam", 1, "",
                        "hoopsy needs a display"}),
    [](const auto& param) { return std::string(param.param.what); });
