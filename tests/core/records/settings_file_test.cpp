#include <gtest/gtest.h>

#include <functional>

#include "core/records/settings_file.h"
#include "support/default_settings_text.h"
#include "support/held_settings.h"
#include "support/temp_dir.h"

namespace {

HeldSettings parsed(const std::string& text) {
    HeldSettings r;
    parseSettings(text, r.refs());
    return r;
}

}  // namespace

TEST(SettingsFile, DefaultsWrittenExactly) {
    HeldSettings r;
    EXPECT_EQ(formatSettings(r.window, r.rules, r.app), kDefaultSettingsText);
}

TEST(SettingsFile, WrittenValuesReadBackWithCrLfOrLf) {
    HeldSettings r;
    r.window.windowRect = {10, 20, 810, 620};
    r.window.wallpaperMode = WallpaperMode::kCenter;
    r.window.wallpaperFile = "/home/sam/My Pictures/court.bmp";
    r.rules = {true, ThreePointArc::kPro, 6, 4, 7, false, 3, true};
    r.app = {0, 0};
    std::string text = formatSettings(r.window, r.rules, r.app);
    std::string lf = text;
    std::erase(lf, '\r');
    for (const std::string& t : {text, lf}) {
        HeldSettings back = parsed(t);
        EXPECT_EQ(back.window, r.window);
        EXPECT_EQ(back.rules, r.rules);
        EXPECT_EQ(back.app, r.app);
    }
}

// A path of any length stays on its own line, so the league options after it are kept.
TEST(SettingsFile, LongWallpaperPathKeepsTheLinesAfterIt) {
    const std::string kLabel = "Wallpaper BMP   : ";
    // Lines of 179 to 199 characters sat at the old 199-character read; 198 with CR LF too.
    for (std::size_t lineLength : {179u, 180u, 197u, 198u, 199u, 200u, 400u, 4200u}) {
        HeldSettings r;
        r.window.wallpaperFile = "/p/" + std::string(lineLength - kLabel.size() - 7, 'w') + ".bmp";
        ASSERT_EQ(kLabel.size() + r.window.wallpaperFile.size(), lineLength);
        r.rules = {true, ThreePointArc::kPro, 6, 4, 7, false, 3, true};
        std::string crlf = formatSettings(r.window, r.rules, r.app);
        std::string lf = crlf;
        std::erase(lf, '\r');
        for (const std::string& text : {crlf, lf}) {
            SCOPED_TRACE(std::to_string(lineLength) + (text == lf ? " LF" : " CR LF"));
            HeldSettings back = parsed(text);
            EXPECT_EQ(back.window.wallpaperFile, r.window.wallpaperFile);
            EXPECT_EQ(back.rules, r.rules);
        }
    }
}

TEST(SettingsFile, MatchingRulesLineByLine) {
    struct Case {
        std::string name;
        std::string text;
        std::function<void(const HeldSettings&)> check;
    };
    const std::vector<Case> cases = {
        {"only five lines",
         "Top, Left       : 5,6\nBottom, Right   : 7,8\nSound is        : 0\n"
         "Prompt for Shot : 0\nWallpaper Orient: 2\n",
         [](const HeldSettings& r) {
             EXPECT_EQ(r.window.windowRect, (WindowRect{6, 5, 8, 7}));
             EXPECT_EQ(r.app, (AppSettings{0, 0}));
             EXPECT_EQ(r.window.wallpaperMode, WallpaperMode::kCenter);
             EXPECT_EQ(r.rules, LeagueRules{});
         }},
        {"label blanks match no white space",
         "Top, Left       : 0,0\nBottom, Right   : 480,640\nSoundis:0\n",
         [](const HeldSettings& r) { EXPECT_EQ(r.app.soundEffects, 0); }},
        {"one number on the first line", "Top, Left       : 33\n",
         [](const HeldSettings& r) {
             EXPECT_EQ(r.window.windowRect.top, 33);
             EXPECT_EQ(r.window.windowRect.left, 0);
         }},
        {"no range checks", std::string(8, '\n') + "Foul Out After  : 15\n",
         [](const HeldSettings& r) { EXPECT_EQ(r.rules.foulOutAfter, 15); }},
        {"a misspelt line does not shift the next",
         "Top, Left       : 1,2\nBotom, Right: 9,9\nSound is        : 0\n",
         [](const HeldSettings& r) {
             EXPECT_EQ(r.window.windowRect.bottom, 480);
             EXPECT_EQ(r.app.soundEffects, 0);
         }},
        {"lines in another order are not recognised",
         "Sound is        : 0\nTop, Left       : 1,2\n",
         [](const HeldSettings& r) {
             EXPECT_EQ(r.app.soundEffects, 1);
             EXPECT_EQ(r.window.windowRect.top, 0);
         }},
        {"a failed conversion keeps the default", "Top, Left       : x,2\nBottom, Right   : 5,y\n",
         [](const HeldSettings& r) {
             EXPECT_EQ(r.window.windowRect, (WindowRect{0, 0, 640, 5}));
         }},
        {"negative numbers and leading white space before numbers", "Top, Left       :   -4,  -9\n",
         [](const HeldSettings& r) {
             EXPECT_EQ(r.window.windowRect.top, -4);
             EXPECT_EQ(r.window.windowRect.left, -9);
         }},
        {"wallpaper path with blanks is read to the end of the line",
         std::string(5, '\n') + "Wallpaper BMP   :   My Pictures/floor 2.bmp  \r\n",
         [](const HeldSettings& r) {
             EXPECT_EQ(r.window.wallpaperFile, "My Pictures/floor 2.bmp");
         }},
        {"empty wallpaper keeps the default", std::string(5, '\n') + "Wallpaper BMP   : \r\n",
         [](const HeldSettings& r) { EXPECT_EQ(r.window.wallpaperFile, ""); }},
        {"a long line is read whole, so the next line is still line 2",
         "Top, Left       : 1,2" + std::string(300, ' ') + "Sound is        : 0\n" +
             "Bottom, Right   : 7,8\n",
         [](const HeldSettings& r) {
             EXPECT_EQ(r.window.windowRect.top, 1);
             EXPECT_EQ(r.window.windowRect.bottom, 7);
             EXPECT_EQ(r.app.soundEffects, 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.check(parsed(c.text));
    }
}

TEST(SettingsFile, ReadAndWriteThroughTheDirectory) {
    TempDir dir;
    HeldSettings r;
    ReadSettings(dir.path(), r.refs());  // missing file: defaults stand, silently
    EXPECT_EQ(r.rules, LeagueRules{});

    r.app.soundEffects = 0;
    ASSERT_TRUE(WriteSettings(dir.path(), r.refs(), WindowRect{100, 50, 900, 650}));
    EXPECT_EQ(r.window.windowRect, (WindowRect{100, 50, 900, 650}));
    std::string text = readText(dir.file("hoopsy.ini"));
    EXPECT_EQ(text.substr(0, 53), "Top, Left       : 50,100\r\nBottom, Right   : 650,900\r\n");

    HeldSettings back;
    ReadSettings(dir.path(), back.refs());
    EXPECT_EQ(back.app.soundEffects, 0);
    EXPECT_EQ(back.window.windowRect, (WindowRect{100, 50, 900, 650}));
    EXPECT_FALSE(WriteSettings(dir.file("missing"), r.refs(), WindowRect{}));
}

// What is not a settings file at all reads as a missing one: the defaults stand, silently.
TEST(SettingsFile, FolderOrHugeFileInItsPlaceKeepsTheDefaults) {
    for (bool folder : {true, false}) {
        TempDir dir;
        std::string path = dir.file("hoopsy.ini");
        if (folder) {
            std::filesystem::create_directory(path);
        } else {
            writeText(path, "Sound is        : 0\n");
            std::filesystem::resize_file(path, std::uintmax_t{1} << 40);
        }
        HeldSettings r;
        ReadSettings(dir.path(), r.refs());
        EXPECT_EQ(r.app, AppSettings{});
        EXPECT_EQ(r.rules, LeagueRules{});
    }
}

TEST(SettingsFile, MaximizedWindowWritesTheRectangleReadAtStart) {
    TempDir dir;
    HeldSettings r;
    r.window.windowRect = {10, 10, 500, 400};
    NoteWindowShow(r.window, WindowShow::kMaximized);
    EXPECT_EQ(r.window.isMaximized, 1);
    ASSERT_TRUE(WriteSettings(dir.path(), r.refs(), WindowRect{0, 0, 1920, 1080}));
    EXPECT_EQ(r.window.windowRect, (WindowRect{10, 10, 500, 400}));
    NoteWindowShow(r.window, WindowShow::kMinimized);
    EXPECT_EQ(r.window.isMaximized, 1);
    NoteWindowShow(r.window, WindowShow::kNormal);
    EXPECT_EQ(r.window.isMaximized, 0);
}

TEST(SettingsFile, ApplyDefaultsCapturesTheStartupDirectory) {
    StartupDirectory startup;
    LeagueRules rules{true, ThreePointArc::kPro, 3, 4, 5, false, 7, true};
    AppSettings app{0, 0};
    ApplyDefaults(startup, rules, app);
    EXPECT_EQ(rules, LeagueRules{});
    EXPECT_EQ(app, AppSettings{});
    EXPECT_EQ(startup.path(), std::filesystem::current_path().string());
    EXPECT_EQ(startup.file("hoopsy.wav"),
              (std::filesystem::current_path() / "hoopsy.wav").string());
}
