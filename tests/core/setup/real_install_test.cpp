// Installs the distribution the dist target wrote, with its own setup program, as a script on
// a lab machine would.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "core/setup/install_table.h"
#include "core/setup/setup_ini.h"
#include "support/run_process.h"
#include "support/temp_dir.h"

namespace {

std::string buildCopy(const std::string& name) {
    return name == "hoopsy.ini" ? std::string(HOOPSY_DEFAULT_SETTINGS)
                                : std::string(HOOPSY_RUNTIME_DIR) + "/" + name;
}

class RealInstall : public ::testing::Test {
protected:
    ProcessResult setup(const std::string& arguments) {
        return runProcess("XDG_DATA_HOME=" + shellQuote(dir.file("data")) +
                          " XDG_CONFIG_HOME=" + shellQuote(dir.file("config")) + " " +
                          shellQuote(std::string(HOOPSY_DIST_DIR) + "/setup") + " " + arguments +
                          " 2>&1");
    }

    TempDir dir;
};

TEST_F(RealInstall, EveryFileArrivesByteForByte) {
    const std::string target = dir.file("Hoops Install");
    ProcessResult result = setup("--target " + shellQuote(target));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    for (const InstallEntry& entry : installTable()) {
        const std::string installed = target + "/" + entry.name;
        EXPECT_TRUE(readBytes(installed) == readBytes(buildCopy(entry.name))) << entry.name;
        struct stat info {};
        ASSERT_EQ(::stat(installed.c_str(), &info), 0) << entry.name;
        EXPECT_EQ((info.st_mode & S_IXUSR) != 0, entry.executable) << entry.name;
    }
    SetupIni ini = parseSetupIni(readText(std::string(HOOPSY_DIST_DIR) + "/setup.ini"));
    ASSERT_TRUE(ini.totalBytes.has_value());
    const std::string last = installTable().back().name + "  " + std::to_string(*ini.totalBytes) +
                             " Bytes/" + std::to_string(*ini.totalBytes) +
                             " Bytes  100% Complete\n";
    EXPECT_NE(result.output.find(last), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("Setup Complete: Basketball Hoopsheet has been successfully"),
              std::string::npos);
    for (const char* entry : {"/applications/corvane-basketball-hoopsheet.desktop",
                              "/applications/corvane-basketball-help.desktop",
                              "/desktop-directories/corvane-software.directory"}) {
        EXPECT_TRUE(std::filesystem::exists(dir.file("data") + entry)) << entry;
    }
    EXPECT_TRUE(std::filesystem::exists(dir.file("config") +
                                        "/menus/applications-merged/corvane-software.menu"));
}

TEST_F(RealInstall, SetupIniCountsEveryByteAndTheStoredManual) {
    SetupIni ini = parseSetupIni(readText(std::string(HOOPSY_DIST_DIR) + "/setup.ini"));
    std::uint64_t total = 0;
    for (const InstallEntry& entry : installTable()) {
        total += readBytes(buildCopy(entry.name)).size();
    }
    EXPECT_EQ(ini.totalBytes, total);
    EXPECT_EQ(ini.storedSizes, (std::map<std::string, std::uint64_t>{
                                   {kManualName, readBytes(buildCopy(kManualName)).size()}}));
}

TEST_F(RealInstall, ExistingDestinationNeedsYes) {
    const std::string target = dir.file("HOOPS");
    std::filesystem::create_directories(target);
    ProcessResult refused = setup("--target " + shellQuote(target));
    EXPECT_EQ(refused.exitCode, 1) << refused.output;
    EXPECT_NE(refused.output.find("Destination Already Exists.  Continue ?"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(target + "/hoopsy"));
    ProcessResult accepted = setup("--target " + shellQuote(target) + " --yes");
    EXPECT_EQ(accepted.exitCode, 0) << accepted.output;
    EXPECT_TRUE(readBytes(target + "/hoopsy") == readBytes(buildCopy("hoopsy")));
}

TEST_F(RealInstall, TwoLevelsOfMissingFoldersFail) {
    ProcessResult result = setup("--target " + shellQuote(dir.file("no/such")));
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.output.find("An Error Occured in Creating the Destination Directory."),
              std::string::npos);
}

TEST_F(RealInstall, DamagedFileMakesTheInstallIncomplete) {
    const std::string copy = dir.file("dist");
    std::filesystem::copy(HOOPSY_DIST_DIR, copy);
    std::filesystem::resize_file(copy + "/sample.ga_", 100);
    const std::string target = dir.file("HOOPS");
    ProcessResult result =
        runProcess("XDG_DATA_HOME=" + shellQuote(dir.file("data")) +
                   " XDG_CONFIG_HOME=" + shellQuote(dir.file("config")) + " " +
                   shellQuote(copy + "/setup") + " --target " + shellQuote(target) + " 2>&1");
    EXPECT_EQ(result.exitCode, 1) << result.output;
    EXPECT_NE(result.output.find("Setup Incomplete: The installation of Basketball Hoopsheet is "
                                 "incomplete."),
              std::string::npos)
        << result.output;
    EXPECT_NE(result.output.find("sample.gam (sample.ga_: damaged compressed file"),
              std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(target + "/sample.gam"));
    EXPECT_TRUE(readBytes(target + "/logo.bmp") == readBytes(buildCopy("logo.bmp")));
}

TEST_F(RealInstall, IntoTheDistributionFolderItself) {
    const std::string copy = dir.file("dist");
    std::filesystem::copy(HOOPSY_DIST_DIR, copy);
    ProcessResult result = runProcess(
        "cd " + shellQuote(copy) + " && XDG_DATA_HOME=" + shellQuote(dir.file("data")) +
        " XDG_CONFIG_HOME=" + shellQuote(dir.file("config")) + " ./setup --target . --yes 2>&1");
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_TRUE(readBytes(copy + "/hoopsy") == readBytes(buildCopy("hoopsy")));
    EXPECT_TRUE(readBytes(copy + "/hoopsy.txt") == readBytes(buildCopy("hoopsy.txt")));
    EXPECT_NE(result.output.find("100% Complete"), std::string::npos);
}

}  // namespace
