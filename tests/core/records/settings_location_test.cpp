#include <gtest/gtest.h>

#include "core/records/settings_location.h"
#include "support/temp_dir.h"

namespace {

TEST(SettingsLocation, StartupFolderWithASettingsFileKeepsIt) {
    TempDir startup;
    writeText(startup.file("hoopsy.ini"), "Sound is        : 0\r\n");
    EXPECT_EQ(settingsDirectory(startup.path(), "/x/config", "/home/ann"), startup.path());
}

TEST(SettingsLocation, OtherwiseTheConfigFolder) {
    TempDir startup;
    struct Case {
        const char* configHome;
        const char* home;
        std::string expected;
    };
    const Case cases[] = {
        {"/x/config", "/home/ann", "/x/config/hoopsheet"},
        {nullptr, "/home/ann", "/home/ann/.config/hoopsheet"},
        {"relative/config", "/home/ann", "/home/ann/.config/hoopsheet"},
        {nullptr, nullptr, startup.path()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(settingsDirectory(startup.path(), c.configHome, c.home), c.expected)
            << (c.configHome ? c.configHome : "(unset)");
    }
}

TEST(SettingsLocation, AFolderNamedLikeTheFileDoesNotCount) {
    TempDir startup;
    std::filesystem::create_directories(startup.file("hoopsy.ini"));
    EXPECT_EQ(settingsDirectory(startup.path(), "/x/config", "/home/ann"), "/x/config/hoopsheet");
}

TEST(SettingsLocation, MakesTheConfigFolder) {
    TempDir dir;
    EXPECT_TRUE(makeSettingsDirectory(dir.file("config/hoopsheet")));
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("config/hoopsheet")));
    writeText(dir.file("file"), "x");
    EXPECT_FALSE(makeSettingsDirectory(dir.file("file/hoopsheet")));
}

}  // namespace
