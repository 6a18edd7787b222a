#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/setup/distribution.h"
#include "core/setup/setup_ini.h"
#include "core/setup/szdd_expander.h"
#include "support/temp_dir.h"

namespace {

class DistributionTest : public ::testing::Test {
protected:
    void SetUp() override {
        writeText(dir.file("setup"), "#!/bin/sh\n");
        std::filesystem::create_directories(dir.file("bin"));
        std::filesystem::create_directories(dir.file("more"));
        writeText(dir.file("bin/hoopsy"), std::string(4000, 'p'));
        writeText(dir.file("bin/manual.txt"), "read me");
        writeText(dir.file("more/hoopsy.ini"), "Sound is        : 1\r\n");
        inputs = {dir.file("setup"), {dir.file("bin"), dir.file("more")}, dir.file("dist")};
    }

    TempDir dir;
    DistributionInputs inputs;
    std::vector<InstallEntry> table = {
        {"hoopsy", true, true}, {"manual.txt", false}, {"hoopsy.ini"}};
};

TEST_F(DistributionTest, PacksTheTableAndRecordsTheTotalAndStoredSizes) {
    std::string error;
    ASSERT_TRUE(makeDistribution(inputs, table, error)) << error;
    std::vector<std::uint8_t> expanded;
    ASSERT_TRUE(expandSzdd(readBytes(dir.file("dist/hoops_")), expanded, error)) << error;
    EXPECT_TRUE(expanded == readBytes(dir.file("bin/hoopsy")));
    ASSERT_TRUE(expandSzdd(readBytes(dir.file("dist/hoopsy.in_")), expanded, error)) << error;
    EXPECT_TRUE(expanded == readBytes(dir.file("more/hoopsy.ini")));
    EXPECT_EQ(readText(dir.file("dist/manual.txt")), "read me");
    EXPECT_EQ(readBytes(dir.file("dist/hoops_"))[9], 'y');
    SetupIni ini = parseSetupIni(readText(dir.file("dist/setup.ini")));
    EXPECT_EQ(ini.totalBytes, 4000u + 7u + 21u);
    EXPECT_EQ(ini.storedSizes, (std::map<std::string, std::uint64_t>{{"manual.txt", 7}}));
    struct stat info {};
    ASSERT_EQ(::stat(dir.file("dist/setup").c_str(), &info), 0);
    EXPECT_NE(info.st_mode & S_IXUSR, 0u);
}

TEST_F(DistributionTest, AMissingFileIsNamed) {
    table.push_back({"hoopsy.wav"});
    std::string error;
    EXPECT_FALSE(makeDistribution(inputs, table, error));
    EXPECT_NE(error.find("hoopsy.wav"), std::string::npos);
}

}  // namespace
