#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "support/run_process.h"
#include "support/temp_dir.h"

namespace {

const std::string kPrefix = HOOPSY_INSTALL_PREFIX;
const std::string kAppId = "com.corvane.Hoopsheet";

bool haveProgram(const std::string& name) {
    return runProcess("command -v " + name + " >/dev/null 2>&1").exitCode == 0;
}

// Width and height from a PNG's header.
std::pair<int, int> pngSize(const std::string& path) {
    std::vector<std::uint8_t> b = readBytes(path);
    if (b.size() < 24 || b[1] != 'P' || b[2] != 'N' || b[3] != 'G') {
        return {0, 0};
    }
    auto be32 = [&b](std::size_t at) {
        return int(b[at]) << 24 | int(b[at + 1]) << 16 | int(b[at + 2]) << 8 | int(b[at + 3]);
    };
    return {be32(16), be32(20)};
}

TEST(InstalledLayout, ProgramsInBinTellTheirVersion) {
    for (const std::string program : {"hoopsy", "hoopsy-tool"}) {
        const std::string path = kPrefix + "/bin/" + program;
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0) << path;
        EXPECT_NE(info.st_mode & S_IXUSR, 0u);
        ProcessResult result = runProcess("env -u DISPLAY " + shellQuote(path) + " --version");
        EXPECT_EQ(result.exitCode, 0) << program;
        // The version the About box shows.
        EXPECT_EQ(result.output, program + " 1.2a\n");
    }
}

TEST(InstalledLayout, CompanionFilesInShareHoopsheet) {
    for (const char* name :
         {"hoopsy.wav", "hoopsy.txt", "hshelp.html", "hshelp.css", "hshelp_game.html",
          "hshelp_live.html", "hshelp_options.html", "hshelp_scoring.html", "hshelp_stats.html",
          "hshelp_teams.html", "logo.bmp", "default.bmp", "logoone.bmp", "logotwo.bmp",
          "corvane.tem", "sampteam.tem", "sample.gam"}) {
        const std::string installed = kPrefix + "/share/hoopsheet/" + name;
        ASSERT_TRUE(std::filesystem::exists(installed)) << name;
        EXPECT_TRUE(readBytes(installed) == readBytes(std::string(HOOPSY_RUNTIME_DIR) + "/" + name))
            << name;
    }
}

TEST(InstalledLayout, IconsAtTheirSizes) {
    for (int size : {48, 128, 256}) {
        const std::string icon = kPrefix + "/share/icons/hicolor/" + std::to_string(size) + "x" +
                                 std::to_string(size) + "/apps/" + kAppId + ".png";
        EXPECT_EQ(pngSize(icon), std::make_pair(size, size)) << icon;
    }
}

TEST(InstalledLayout, DesktopEntryValidatesAndOpensGames) {
    const std::string entry = kPrefix + "/share/applications/" + kAppId + ".desktop";
    const std::string text = readText(entry);
    EXPECT_NE(text.find("\nExec=hoopsy %f\n"), std::string::npos);
    EXPECT_NE(text.find("\nIcon=" + kAppId + "\n"), std::string::npos);
    EXPECT_NE(text.find("\nMimeType=application/x-hoopsheet-game;\n"), std::string::npos);
    if (!haveProgram("desktop-file-validate")) {
        GTEST_SKIP() << "desktop-file-validate is not installed";
    }
    ProcessResult result = runProcess("desktop-file-validate " + shellQuote(entry) + " 2>&1");
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(result.output, "");
}

TEST(InstalledLayout, MetainfoIsValidAppStream) {
    if (!haveProgram("appstreamcli")) {
        GTEST_SKIP() << "appstreamcli is not installed";
    }
    const std::string metainfo = kPrefix + "/share/metainfo/" + kAppId + ".metainfo.xml";
    ProcessResult result =
        runProcess("appstreamcli validate --no-net " + shellQuote(metainfo) + " 2>&1");
    EXPECT_EQ(result.exitCode, 0) << result.output;
}

TEST(InstalledLayout, FileTypesForTeamsAndGames) {
    if (!haveProgram("update-mime-database")) {
        GTEST_SKIP() << "shared-mime-info is not installed";
    }
    // The database is built in a copy, so the installed prefix stays as cmake wrote it.
    TempDir dir;
    std::filesystem::copy(kPrefix + "/share/mime", dir.file("mime"),
                          std::filesystem::copy_options::recursive);
    ProcessResult result =
        runProcess("update-mime-database " + shellQuote(dir.file("mime")) + " 2>&1");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const std::string globs = readText(dir.file("mime/globs2"));
    EXPECT_NE(globs.find(":application/x-hoopsheet-game:*.gam"), std::string::npos) << globs;
    EXPECT_NE(globs.find(":application/x-hoopsheet-team:*.tem"), std::string::npos) << globs;
    EXPECT_TRUE(std::filesystem::exists(dir.file("mime/application/x-hoopsheet-game.xml")));
}

}  // namespace
