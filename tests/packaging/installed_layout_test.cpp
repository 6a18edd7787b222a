#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <filesystem>

#include "support/run_process.h"
#include "support/temp_dir.h"

namespace {

const std::string kPrefix = HOOPSY_INSTALL_PREFIX;
const std::string kAppId = "com.corvane.hoopsheet";

// The shell's command -v exits with 0 only for a name it can resolve. The name goes in unquoted,
// so pass a plain word.
bool haveProgram(const std::string& name) {
    return runProcess("command -v " + name + " >/dev/null 2>&1").exitCode == 0;
}

// Width and height from a PNG's header.
std::pair<int, int> pngSize(const std::string& path) {
    std::vector<std::uint8_t> b = readBytes(path);
    // The width sits at byte 16 and the height at byte 20, so be32 may only index a file of at
    // least 24 bytes. The {0, 0} for anything else matches no icon size.
    if (b.size() < 24 || b[1] != 'P' || b[2] != 'N' || b[3] != 'G') {
        return {0, 0};
    }
    auto be32 = [&b](std::size_t at) {
        // PNG stores the high byte first: 0, 0, 1, 0 is 256.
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
        // With DISPLAY unset, the version has to come without an X display.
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
          "corvane.tem", "sampteam.tem", "sample.gam", "hoopsheet_de.qm"}) {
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

// The scalable icon is the same drawing as the pictures: rendered at 128 pixels it matches the
// 128-pixel icon but for anti-aliasing.
TEST(InstalledLayout, ScalableIconDrawsThePicturesBall) {
    const std::string dir = kPrefix + "/share/icons/hicolor/";
    QSvgRenderer svg(QString::fromStdString(dir + "scalable/apps/" + kAppId + ".svg"));
    ASSERT_TRUE(svg.isValid());
    const QImage png(QString::fromStdString(dir + "128x128/apps/" + kAppId + ".png"));
    ASSERT_EQ(png.size(), QSize(128, 128));
    QImage drawn(png.size(), QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    svg.render(&painter);
    painter.end();
    const QImage expected = png.convertToFormat(QImage::Format_ARGB32);
    int differing = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb a = drawn.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            constexpr int kTolerance = 24;
            if (std::abs(qRed(a) - qRed(b)) > kTolerance ||
                std::abs(qGreen(a) - qGreen(b)) > kTolerance ||
                std::abs(qBlue(a) - qBlue(b)) > kTolerance ||
                std::abs(qAlpha(a) - qAlpha(b)) > kTolerance) {
                ++differing;
            }
        }
    }
    // Edges may differ; the ball, its seams and its shadow may not.
    EXPECT_LT(differing, drawn.width() * drawn.height() / 50);
    EXPECT_GT(qAlpha(drawn.pixel(64, 60)), 200);  // the ball
    EXPECT_EQ(qAlpha(drawn.pixel(2, 2)), 0);      // a transparent ground
}

TEST(InstalledLayout, ManualPagesFromEachProgramsHelp) {
    for (const std::string program : {"hoopsy", "hoopsy-tool", "setup"}) {
        const std::string page = readText(kPrefix + "/share/man/man1/" + program + ".1");
        EXPECT_NE(page.find("\n" + program + " \\- "), std::string::npos) << program;
        EXPECT_NE(page.find("1.2a"), std::string::npos) << program;
        EXPECT_NE(page.find("version"), std::string::npos) << program;
    }
}

TEST(InstalledLayout, ScreenshotsBesideTheCompanionFiles) {
    const std::string metainfo = readText(kPrefix + "/share/metainfo/" + kAppId + ".metainfo.xml");
    const std::string web = "https://www.corvane.example/hoopsheet/screenshots/";
    for (const std::string name : {"scoring.png", "game-setup.png", "statistics.png"}) {
        EXPECT_EQ(pngSize(kPrefix + "/share/hoopsheet/screenshots/" + name),
                  std::make_pair(1366, 768))
            << name;
        EXPECT_NE(metainfo.find(web + name), std::string::npos) << name;
    }
}

TEST(InstalledLayout, DesktopEntryValidatesAndOpensGamesAndTeams) {
    const std::string entry = kPrefix + "/share/applications/" + kAppId + ".desktop";
    const std::string text = readText(entry);
    EXPECT_NE(text.find("\nExec=hoopsy %f\n"), std::string::npos);
    EXPECT_NE(text.find("\nIcon=" + kAppId + "\n"), std::string::npos);
    EXPECT_NE(text.find("\nMimeType=application/x-hoopsheet-game;application/x-hoopsheet-team;\n"),
              std::string::npos);
    // The X11 class instance of hoopsy's windows, so a dock matches them to the entry.
    EXPECT_NE(text.find("\nStartupWMClass=hoopsy\n"), std::string::npos);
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
    // Pedantic: not even a hint, such as an id with capitals.
    ProcessResult result =
        runProcess("appstreamcli validate --no-net --pedantic " + shellQuote(metainfo) + " 2>&1");
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(result.output.find("P:"), std::string::npos) << result.output;
    EXPECT_EQ(result.output.find("W:"), std::string::npos) << result.output;
    EXPECT_EQ(result.output.find("I:"), std::string::npos) << result.output;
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
    // A globs2 line is weight:type:pattern, so starting at the first colon accepts any weight.
    EXPECT_NE(globs.find(":application/x-hoopsheet-game:*.gam"), std::string::npos) << globs;
    EXPECT_NE(globs.find(":application/x-hoopsheet-team:*.tem"), std::string::npos) << globs;
    EXPECT_TRUE(std::filesystem::exists(dir.file("mime/application/x-hoopsheet-game.xml")));
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
