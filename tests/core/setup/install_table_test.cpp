#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "core/setup/install_table.h"

namespace {

TEST(InstallTable, NamesNeverCollide) {
    // Installing into the distribution folder itself must not write over a packed file.
    std::set<std::string> names;
    for (const InstallEntry& entry : installTable()) {
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
    }
    for (const InstallEntry& entry : installTable()) {
        if (entry.compressed) {
            EXPECT_EQ(names.count(entry.sourceName()), 0u) << entry.sourceName();
            EXPECT_TRUE(names.insert(entry.sourceName()).second) << entry.sourceName();
        }
    }
    EXPECT_EQ(names.count("setup"), 0u);
    EXPECT_EQ(names.count("setup.ini"), 0u);
}

TEST(InstallTable, HoldsEveryHelpPage) {
    std::set<std::string> pages;
    for (const auto& file : std::filesystem::directory_iterator(HOOPSY_HELP_SOURCE_DIR)) {
        const std::string ext = file.path().extension().string();
        if (ext == ".html" || ext == ".css") {
            pages.insert(file.path().filename().string());
        }
    }
    std::set<std::string> inTable;
    for (const InstallEntry& entry : installTable()) {
        if (entry.name.rfind("hshelp", 0) == 0) {
            inTable.insert(entry.name);
        }
    }
    EXPECT_EQ(inTable, pages);
}

TEST(InstallTable, ProgramsRunAndTheManualIsStoredAsItIs) {
    std::set<std::string> executables;
    std::set<std::string> uncompressed;
    for (const InstallEntry& entry : installTable()) {
        if (entry.executable) {
            executables.insert(entry.name);
        }
        if (!entry.compressed) {
            uncompressed.insert(entry.sourceName());
        }
    }
    EXPECT_EQ(executables, (std::set<std::string>{"hoopsy", "hoopsy-tool"}));
    EXPECT_EQ(uncompressed, (std::set<std::string>{"hoopsy.txt"}));
}

}  // namespace
