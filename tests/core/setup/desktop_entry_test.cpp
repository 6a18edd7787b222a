#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "core/setup/desktop_entry.h"
#include "core/setup/disk_writer.h"
#include "core/setup/menu_entries.h"
#include "support/run_process.h"
#include "support/temp_dir.h"

namespace {

struct EscapeCase {
    const char* name;
    const char* destination;
    const char* exec;  // the Exec value for the program
    const char* path;  // the Path value
};

// The folder names the table appends to a destination base; the expected values follow the
// string escaping (\\ for a backslash) applied over the Exec quoting (\" \$ \` \\ inside
// double quotes, %% for %).
const EscapeCase kEscapes[] = {
    {"plain", "/home/ann/HOOPS", "/home/ann/HOOPS/hoopsy", "/home/ann/HOOPS"},
    {"blanks", "/home/ann/My Games", "\"/home/ann/My Games/hoopsy\"", "/home/ann/My Games"},
    {"double_quotes", "/home/ann/Coach \"Big\" Joe",
     "\"/home/ann/Coach \\\\\"Big\\\\\" Joe/hoopsy\"", "/home/ann/Coach \"Big\" Joe"},
    {"single_quote", "/home/ann/Ann's", "\"/home/ann/Ann's/hoopsy\"", "/home/ann/Ann's"},
    {"percent", "/home/ann/100%", "env /home/ann/100%%/hoopsy", "/home/ann/100%"},
    {"dollar", "/home/ann/$HOME", "\"/home/ann/\\\\$HOME/hoopsy\"", "/home/ann/$HOME"},
    {"backtick", "/home/ann/a`b", "\"/home/ann/a\\\\`b/hoopsy\"", "/home/ann/a`b"},
    {"backslash", "/home/ann/back\\slash", "\"/home/ann/back\\\\\\\\slash/hoopsy\"",
     "/home/ann/back\\\\slash"},
    {"non_ascii", "/home/ann/Höops Ünion", "\"/home/ann/Höops Ünion/hoopsy\"",
     "/home/ann/Höops Ünion"},
    {"tab", "/home/ann/a\tb", "\"/home/ann/a\\tb/hoopsy\"", "/home/ann/a\\tb"},
    {"everything", "/home/ann/My \"100%\" $ \\ Höops",
     "env \"/home/ann/My \\\\\"100%%\\\\\" \\\\$ \\\\\\\\ Höops/hoopsy\"",
     "/home/ann/My \"100%\" $ \\\\ Höops"},
};

std::string keyValue(const std::string& text, const std::string& key) {
    const std::string prefix = "\n" + key + "=";
    std::size_t at = text.find(prefix);
    if (at == std::string::npos) {
        return "<none>";
    }
    at += prefix.size();
    return text.substr(at, text.find('\n', at) - at);
}

const MenuFile& fileEndingIn(const std::vector<MenuFile>& files, const std::string& end) {
    for (const MenuFile& file : files) {
        if (file.path.size() >= end.size() &&
            file.path.compare(file.path.size() - end.size(), end.size(), end) == 0) {
            return file;
        }
    }
    static const MenuFile none;
    ADD_FAILURE() << "no " << end;
    return none;
}

class MenuEscaping : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(MenuEscaping, ProgramItemExecAndPath) {
    const EscapeCase& c = GetParam();
    auto files = menuFiles({"/d", "/c"}, c.destination, "");
    const std::string& program = fileEndingIn(files, "corvane-basketball-hoopsheet.desktop").text;
    EXPECT_EQ(keyValue(program, "Exec"), c.exec);
    EXPECT_EQ(keyValue(program, "Path"), c.path);
    EXPECT_EQ(keyValue(program, "Name"), "Basketball Hoopsheet");
}

INSTANTIATE_TEST_SUITE_P(Destinations, MenuEscaping, ::testing::ValuesIn(kEscapes),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(DesktopEntryValues, StringEscapes) {
    EXPECT_EQ(escapeDesktopString(" lead"), "\\slead");
    EXPECT_EQ(escapeDesktopString("a b"), "a b");
    EXPECT_EQ(escapeDesktopString("line\nnext\r"), "line\\nnext\\r");
    EXPECT_EQ(quoteExecArgument(""), "\"\"");
    EXPECT_EQ(quoteExecArgument("50%"), "50%%");
}

TEST(MenuEntries, HelpItemOpensTheContentsPage) {
    auto files = menuFiles({"/d", "/c"}, "/home/ann/My Games", "");
    const std::string& help = fileEndingIn(files, "corvane-basketball-help.desktop").text;
    EXPECT_EQ(keyValue(help, "Name"), "Basketball Help");
    EXPECT_EQ(keyValue(help, "Exec"), "xdg-open \"/home/ann/My Games/hshelp.html\"");
}

TEST(MenuEntries, FolderAndMergedMenuUnderTheXdgHomes) {
    auto files = menuFiles({"/data", "/config"}, "/home/ann/HOOPS", "/home/ann/HOOPS/hoopsy.png");
    ASSERT_EQ(files.size(), 4u);
    EXPECT_EQ(files[0].path, "/data/applications/corvane-basketball-hoopsheet.desktop");
    EXPECT_EQ(files[1].path, "/data/applications/corvane-basketball-help.desktop");
    EXPECT_EQ(files[2].path, "/data/desktop-directories/corvane-software.directory");
    EXPECT_EQ(files[3].path, "/config/menus/applications-merged/corvane-software.menu");
    EXPECT_EQ(keyValue(files[0].text, "Icon"), "/home/ann/HOOPS/hoopsy.png");
    EXPECT_EQ(keyValue(files[2].text, "Name"), "Corvane Software");
    EXPECT_EQ(keyValue(files[2].text, "Type"), "Directory");
    const std::string& menu = files[3].text;
    EXPECT_NE(menu.find("<Name>Applications</Name>"), std::string::npos);
    EXPECT_NE(menu.find("<Name>Corvane Software</Name>"), std::string::npos);
    EXPECT_NE(menu.find("<Directory>corvane-software.directory</Directory>"), std::string::npos);
    EXPECT_NE(menu.find("<Filename>corvane-basketball-hoopsheet.desktop</Filename>"),
              std::string::npos);
    EXPECT_NE(menu.find("<Filename>corvane-basketball-help.desktop</Filename>"), std::string::npos);
}

TEST(MenuEntries, LocationsFromTheEnvironmentOrTheirDefaults) {
    MenuLocations set = menuLocations("/x/data", "/x/config", "/home/ann");
    EXPECT_EQ(set.dataHome, "/x/data");
    EXPECT_EQ(set.configHome, "/x/config");
    MenuLocations unset = menuLocations(nullptr, nullptr, "/home/ann");
    EXPECT_EQ(unset.dataHome, "/home/ann/.local/share");
    EXPECT_EQ(unset.configHome, "/home/ann/.config");
    MenuLocations relative = menuLocations("data", "", "/home/ann");
    EXPECT_EQ(relative.dataHome, "/home/ann/.local/share");
    EXPECT_EQ(relative.configHome, "/home/ann/.config");
}

bool haveProgram(const std::string& name) {
    return runProcess("command -v " + name + " >/dev/null 2>&1").exitCode == 0;
}

// Written to disk, every entry passes desktop-file-validate, and the desktop's own launcher
// (GLib's, through gio) starts the program in the destination folder.
TEST_P(MenuEscaping, RealEntriesValidateAndLaunch) {
    if (!haveProgram("desktop-file-validate")) {
        GTEST_SKIP() << "desktop-file-validate is not installed";
    }
    TempDir dir;
    std::string suffix = GetParam().destination + std::string("/home/ann/").size();
    const std::string destination = dir.file(suffix);
    std::filesystem::create_directories(destination);
    const std::string marker = dir.file("started.txt");
    const std::string program = destination + "/hoopsy";
    writeText(program, "#!/bin/sh\npwd > " + shellQuote(marker) + "\necho \"$0\" >> " +
                           shellQuote(marker) + "\n");
    ::chmod(program.c_str(), 0755);
    MenuLocations where{dir.file("data"), dir.file("config")};
    DiskWriter disk;
    ASSERT_TRUE(writeMenuEntries(disk, menuFiles(where, destination, "")));
    for (const std::string& entry :
         {where.dataHome + "/applications/corvane-basketball-hoopsheet.desktop",
          where.dataHome + "/applications/corvane-basketball-help.desktop",
          where.dataHome + "/desktop-directories/corvane-software.directory"}) {
        ProcessResult result = runProcess("desktop-file-validate " + shellQuote(entry) + " 2>&1");
        EXPECT_EQ(result.exitCode, 0) << entry << "\n" << result.output;
        EXPECT_EQ(result.output, "") << entry;
    }
    if (!haveProgram("gio")) {
        return;
    }
    ProcessResult launch = runProcess(
        "gio launch " +
        shellQuote(where.dataHome + "/applications/corvane-basketball-hoopsheet.desktop") +
        " 2>&1");
    ASSERT_EQ(launch.exitCode, 0) << launch.output;
    std::string started;
    for (int i = 0; i < 100 && started.find('\n', started.find('\n') + 1) == std::string::npos;
         ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        started = readText(marker);
    }
    EXPECT_EQ(started, destination + "\n" + program + "\n");
}

}  // namespace
