#include <gtest/gtest.h>

#include <algorithm>

#include "core/setup/installer.h"
#include "core/setup/installer_texts.h"
#include "core/setup/memory_writer.h"
#include "core/setup/scripted_view.h"
#include "core/setup/szdd_packer.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
namespace text = installer_text;

Bytes bytesOf(const std::string& s) {
    return {s.begin(), s.end()};
}

// A distribution in /dist: two packed files, the program, and two stored as they are.
class InstallerTest : public ::testing::Test {
protected:
    void SetUp() override {
        plan.source = "/dist";
        plan.destination = "/home/ann/HOOPS";
        plan.table = {{"hoopsy.wav"},
                      {"hoopsy.doc", false},
                      {"hoopsy", true, true},
                      {"bwcc.dll", false},
                      {"sample.gam"}};
        plan.menu = {"/home/ann/.local/share", "/home/ann/.config"};
        contents = {{"hoopsy.wav", Bytes(5000, 'w')},
                    {"hoopsy.doc", bytesOf("the manual")},
                    {"hoopsy", Bytes(3000, 'x')},
                    {"bwcc.dll", bytesOf("controls library")},
                    {"sample.gam", bytesOf("a game, a game, a game")}};
        for (const InstallEntry& entry : plan.table) {
            const Bytes& data = contents[entry.name];
            disk.addFile("/dist/" + entry.sourceName(),
                         entry.compressed ? packSzdd(data, entry.name.back()) : data);
            plan.totalBytes += data.size();
        }
        disk.makeDirectories("/home/ann");
    }

    std::string installed(const std::string& name) const { return plan.destination + "/" + name; }
    std::uint64_t sizeOf(const std::string& name) { return contents[name].size(); }
    static std::size_t menuFilesWritten(const MemoryWriter& writer) {
        return static_cast<std::size_t>(
            std::count_if(writer.written.begin(), writer.written.end(),
                          [](const std::string& path) { return path.find("/home/ann/.") == 0; }));
    }
    std::size_t menuFilesWritten() const { return menuFilesWritten(disk); }

    InstallPlan plan;
    std::map<std::string, Bytes> contents;
    MemoryWriter disk;
    ScriptedView view;
};

TEST_F(InstallerTest, InstallsEveryFileExpandedAndRegistersTheMenu) {
    EXPECT_EQ(runInstall(plan, disk, view), InstallOutcome::kFinished);
    for (const InstallEntry& entry : plan.table) {
        EXPECT_TRUE(disk.files[installed(entry.name)] == contents[entry.name]) << entry.name;
    }
    EXPECT_EQ(disk.executables, (std::set<std::string>{installed("hoopsy")}));
    EXPECT_TRUE(view.questions.empty());
    ASSERT_EQ(view.progress.size(), plan.table.size() + 1);
    EXPECT_EQ(view.progress.front(), std::make_pair(std::uint64_t{0}, plan.totalBytes));
    EXPECT_EQ(view.progress.back(), std::make_pair(plan.totalBytes, plan.totalBytes));
    EXPECT_EQ(menuFilesWritten(), 4u);
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0].text, text::kFinished);
    EXPECT_EQ(view.messages[0].caption, "Setup Complete");
    EXPECT_EQ(view.messages[0].icon, MessageIcon::kInformation);
}

TEST_F(InstallerTest, ExistingDestinationAsksOnceAndNoStops) {
    disk.makeDirectories(plan.destination);
    view.answers = {false};
    EXPECT_EQ(runInstall(plan, disk, view), InstallOutcome::kStopped);
    EXPECT_EQ(view.questions,
              (std::vector<std::string>{
                  "Directory Already Exists: Destination Already Exists.  Continue ?"}));
    EXPECT_TRUE(disk.written.empty());
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(InstallerTest, ExistingDestinationAnsweredYesIsOverwritten) {
    disk.makeDirectories(plan.destination);
    disk.addFile(installed("hoopsy"), bytesOf("old program"));
    view.answers = {true};
    EXPECT_EQ(runInstall(plan, disk, view), InstallOutcome::kFinished);
    EXPECT_EQ(view.questions.size(), 1u);
    EXPECT_TRUE(disk.files[installed("hoopsy")] == contents["hoopsy"]);
}

TEST_F(InstallerTest, DestinationWhoseParentIsMissingFails) {
    plan.destination = "/home/bob/HOOPS";
    EXPECT_EQ(runInstall(plan, disk, view), InstallOutcome::kStopped);
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0].text, "An Error Occured in Creating the Destination Directory.");
    EXPECT_EQ(view.messages[0].caption, "Error");
    EXPECT_TRUE(view.questions.empty());
    EXPECT_TRUE(disk.written.empty());
}

TEST_F(InstallerTest, WriteErrorStopsAfterTheFilesAlreadyWritten) {
    disk.diskFullAt.insert(installed("bwcc.dll"));
    EXPECT_EQ(runInstall(plan, disk, view), InstallOutcome::kStopped);
    EXPECT_EQ(disk.written,
              (std::vector<std::string>{installed("hoopsy.wav"), installed("hoopsy.doc"),
                                        installed("hoopsy")}));
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0].text,
              "An Error Occured In Writing Destination File ...Destination Disk Full ?");
    EXPECT_EQ(view.messages[0].caption, "Error");
    EXPECT_EQ(view.messages[0].icon, MessageIcon::kExclamation);
    const std::uint64_t reached = sizeOf("hoopsy.wav") + sizeOf("hoopsy.doc") + sizeOf("hoopsy");
    EXPECT_EQ(view.progress.back().first, reached);
    EXPECT_EQ(menuFilesWritten(), 0u);
}

TEST_F(InstallerTest, IntoTheSourceFolderStoredFilesStayAndCountTheirRecordedSizes) {
    plan.destination = plan.source;
    plan.storedSizes = {{"bwcc.dll", 157472}, {"hoopsy.doc", 15730}};
    plan.totalBytes = plan.totalBytes - sizeOf("bwcc.dll") - sizeOf("hoopsy.doc") + 157472 + 15730;
    view.answers = {true};
    EXPECT_EQ(runInstall(plan, disk, view), InstallOutcome::kFinished);
    for (const std::string& path : disk.written) {
        EXPECT_NE(path, "/dist/bwcc.dll");
        EXPECT_NE(path, "/dist/hoopsy.doc");
    }
    EXPECT_TRUE(disk.files["/dist/hoopsy.wav"] == contents["hoopsy.wav"]);
    EXPECT_EQ(view.progress.back(), std::make_pair(plan.totalBytes, plan.totalBytes));
}

TEST_F(InstallerTest, IntoTheSourceFolderWithoutRecordedSizesCountsTheFilesThemselves) {
    plan.destination = plan.source;
    view.answers = {true};
    EXPECT_EQ(runInstall(plan, disk, view), InstallOutcome::kFinished);
    EXPECT_EQ(view.progress.back().first, plan.totalBytes);
}

TEST_F(InstallerTest, FilesFailingForOtherReasonsAreNamedAndTheInstallIsIncomplete) {
    Bytes damaged = disk.files["/dist/hoopsy.wa_"];
    damaged.resize(damaged.size() / 2);
    disk.files["/dist/hoopsy.wa_"] = damaged;
    disk.files.erase("/dist/bwcc.dll");
    disk.failAt.insert(installed("sample.gam"));
    EXPECT_EQ(runInstall(plan, disk, view), InstallOutcome::kIncomplete);
    EXPECT_TRUE(disk.files[installed("hoopsy")] == contents["hoopsy"]);
    EXPECT_EQ(disk.files.count(installed("hoopsy.wav")), 0u);
    const std::uint64_t written = sizeOf("hoopsy.doc") + sizeOf("hoopsy");
    EXPECT_EQ(view.progress.back().first, written);
    ASSERT_EQ(view.messages.size(), 1u);
    const std::string& end = view.messages[0].text;
    EXPECT_EQ(end.find(text::kIncomplete), 0u);
    EXPECT_NE(end.find("hoopsy.wav (hoopsy.wa_: damaged compressed file"), std::string::npos);
    EXPECT_NE(end.find("bwcc.dll (cannot open /dist/bwcc.dll)"), std::string::npos);
    EXPECT_NE(end.find("sample.gam (cannot create"), std::string::npos);
    EXPECT_EQ(end.find("hoopsy.doc"), std::string::npos);
    EXPECT_EQ(view.messages[0].caption, "Setup Incomplete");
    EXPECT_EQ(view.messages[0].icon, MessageIcon::kExclamation);
}

// A file that fails leaves the menu to a program that was installed; without the program
// (a folder that cannot be written, say) the menu would offer what cannot start.
TEST_F(InstallerTest, TheMenuIsMadeOnlyForAProgramThatWasInstalled) {
    const struct {
        const char* failing;
        std::size_t menuFiles;
    } cases[] = {{"sample.gam", 4}, {"hoopsy", 0}};
    for (const auto& c : cases) {
        MemoryWriter fresh = disk;
        ScriptedView seen;
        fresh.failAt.insert(installed(c.failing));
        EXPECT_EQ(runInstall(plan, fresh, seen), InstallOutcome::kIncomplete) << c.failing;
        EXPECT_EQ(menuFilesWritten(fresh), c.menuFiles) << c.failing;
        ASSERT_EQ(seen.messages.size(), 1u) << c.failing;
        EXPECT_EQ(seen.messages[0].caption, "Setup Incomplete");
        EXPECT_NE(seen.messages[0].text.find(std::string(c.failing) + " (cannot create"),
                  std::string::npos);
    }
}

TEST_F(InstallerTest, MenuThatCannotBeWrittenIsReportedAndTheInstallGoesOn) {
    disk.unwritableFolders.insert("/home/ann/.config");
    EXPECT_EQ(runInstall(plan, disk, view), InstallOutcome::kFinished);
    ASSERT_EQ(view.messages.size(), 2u);
    EXPECT_EQ(view.messages[0].text, "Cannot create the Corvane Software menu entries.");
    EXPECT_EQ(view.messages[0].caption, "Error");
    // The end message does not claim the menu folder it could not make.
    EXPECT_EQ(view.messages[1].text, text::kFinishedWithoutMenu);
    EXPECT_EQ(view.messages[1].caption, "Setup Complete");
    EXPECT_TRUE(disk.files[installed("sample.gam")] == contents["sample.gam"]);
}

}  // namespace
