#include "core/setup/installer.h"

#include <filesystem>

#include "core/setup/install_view.h"
#include "core/setup/install_writer.h"
#include "core/setup/installer_texts.h"
#include "core/setup/szdd_expander.h"

namespace {

std::string joinPath(const std::string& dir, const std::string& name) {
    return (std::filesystem::path(dir) / name).string();
}

bool prepareDestination(const InstallPlan& plan, InstallWriter& writer, InstallView& view) {
    using namespace installer_text;
    switch (writer.makeDirectory(plan.destination)) {
        case MakeDirectoryResult::kMade:
            return true;
        case MakeDirectoryResult::kExists:
            return view.askYesNo(kDestinationExists, kDestinationExistsCaption);
        case MakeDirectoryResult::kFailed:
            break;
    }
    view.tell(kCannotCreateDestination, kErrorCaption, MessageIcon::kExclamation);
    return false;
}

struct FileOutcome {
    WriteResult result = WriteResult::kWritten;
    std::uint64_t bytes = 0;
    std::string error;
};

FileOutcome installFile(const InstallPlan& plan, const InstallEntry& entry, InstallWriter& writer) {
    FileOutcome outcome;
    std::vector<std::uint8_t> bytes;
    if (!writer.readFile(joinPath(plan.source, entry.sourceName()), bytes, outcome.error)) {
        outcome.result = WriteResult::kFailed;
        return outcome;
    }
    if (entry.compressed) {
        std::vector<std::uint8_t> expanded;
        if (!expandSzdd(bytes, expanded, outcome.error)) {
            outcome.error = entry.sourceName() + ": " + outcome.error;
            outcome.result = WriteResult::kFailed;
            return outcome;
        }
        bytes = std::move(expanded);
    }
    outcome.result = writer.writeFile(joinPath(plan.destination, entry.name), bytes,
                                      entry.executable, outcome.error);
    outcome.bytes = outcome.result == WriteResult::kWritten ? bytes.size() : 0;
    return outcome;
}

// An uncompressed file left where it is counts its recorded size, or its size on the disk.
std::uint64_t storedSize(const InstallPlan& plan, const InstallEntry& entry,
                         InstallWriter& writer) {
    auto recorded = plan.storedSizes.find(entry.name);
    if (recorded != plan.storedSizes.end()) {
        return recorded->second;
    }
    std::vector<std::uint8_t> bytes;
    std::string error;
    return writer.readFile(joinPath(plan.source, entry.name), bytes, error) ? bytes.size() : 0;
}

std::string incompleteText(const std::vector<std::string>& failures) {
    std::string text = installer_text::kIncomplete;
    for (const std::string& failure : failures) {
        text += "\n" + failure;
    }
    return text;
}

}  // namespace

InstallOutcome runInstall(const InstallPlan& plan, InstallWriter& writer, InstallView& view) {
    using namespace installer_text;
    if (!prepareDestination(plan, writer, view)) {
        return InstallOutcome::kStopped;
    }
    std::uint64_t copied = 0;
    view.showProgress(copied, plan.totalBytes, "");
    const bool samePlace = writer.samePlace(plan.source, plan.destination);
    std::vector<std::string> failures;
    bool programInstalled = true;
    for (const InstallEntry& entry : plan.table) {
        if (samePlace && !entry.compressed) {
            copied += storedSize(plan, entry, writer);
            view.showProgress(copied, plan.totalBytes, entry.name);
            continue;
        }
        FileOutcome outcome = installFile(plan, entry, writer);
        if (outcome.result == WriteResult::kWriteError) {
            view.tell(kWriteError, kErrorCaption, MessageIcon::kExclamation);
            view.showProgress(copied, plan.totalBytes, "");
            return InstallOutcome::kStopped;
        }
        if (outcome.result == WriteResult::kFailed) {
            failures.push_back(entry.name + " (" + outcome.error + ")");
            programInstalled = programInstalled && entry.name != kProgramName;
            continue;
        }
        copied += outcome.bytes;
        view.showProgress(copied, plan.totalBytes, entry.name);
    }
    // Without the program a menu entry would start nothing; the failures name the program.
    bool menuWritten = false;
    if (programInstalled) {
        const std::string icon =
            plan.iconName.empty() ? "" : joinPath(plan.destination, plan.iconName);
        menuWritten = writeMenuEntries(writer, menuFiles(plan.menu, plan.destination, icon));
        if (!menuWritten) {
            view.tell(kCannotCreateMenu, kErrorCaption, MessageIcon::kExclamation);
        }
    }
    if (!failures.empty()) {
        view.tell(incompleteText(failures), kIncompleteCaption, MessageIcon::kExclamation);
        return InstallOutcome::kIncomplete;
    }
    view.tell(menuWritten ? kFinished : kFinishedWithoutMenu, kFinishedCaption,
              MessageIcon::kInformation);
    return InstallOutcome::kFinished;
}
