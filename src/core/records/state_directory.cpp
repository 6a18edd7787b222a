#include "core/records/state_directory.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace {

constexpr const char* kAppFolder = "/hoopsheet";
constexpr const char* kDefaultStateHome = "/.local/state";
// The folders the program makes for itself are the user's alone.
constexpr mode_t kPrivateFolderMode = 0700;
constexpr mode_t kOthersWrite = S_IWGRP | S_IWOTH;

bool isAbsolute(const char* path) {
    return path != nullptr && path[0] == '/';
}

std::string refusal(const std::string& dir, const std::string& why) {
    return "The state folder " + dir + " is not used: " + why +
           ". The game goes on without a recovery copy there.";
}

// Makes each missing folder of the path, from the top down.
bool makeFolders(const std::filesystem::path& dir) {
    if (dir.empty() || ::mkdir(dir.c_str(), kPrivateFolderMode) == 0 || errno == EEXIST) {
        return true;
    }
    if (errno != ENOENT || !dir.has_parent_path() || dir.parent_path() == dir ||
        !makeFolders(dir.parent_path())) {
        return false;
    }
    return ::mkdir(dir.c_str(), kPrivateFolderMode) == 0 || errno == EEXIST;
}

}  // namespace

std::string hoopsheetStateDirectory(const char* xdgStateHome, const char* home) {
    if (isAbsolute(xdgStateHome)) {
        return std::string(xdgStateHome) + kAppFolder;
    }
    if (isAbsolute(home)) {
        return std::string(home) + kDefaultStateHome + kAppFolder;
    }
    return {};
}

bool stateDirectoryUsable(const std::string& dir, std::string& reason) {
    struct stat link {};
    struct stat folder {};
    if (::lstat(dir.c_str(), &link) != 0 || ::stat(dir.c_str(), &folder) != 0) {
        reason = refusal(dir, std::strerror(errno));
        return false;
    }
    const uid_t user = ::geteuid();
    if (!S_ISDIR(folder.st_mode)) {
        reason = refusal(dir, "it is not a folder");
        return false;
    }
    if (link.st_uid != user || folder.st_uid != user) {
        reason = refusal(dir, "it belongs to another user");
        return false;
    }
    if ((folder.st_mode & kOthersWrite) != 0) {
        reason = refusal(dir, "others can write to it");
        return false;
    }
    return true;
}

bool prepareStateDirectory(const std::string& dir, std::string& reason) {
    if (dir.empty()) {
        reason = "There is no state folder (HOME is not set).";
        return false;
    }
    if (!makeFolders(dir)) {
        reason = refusal(dir, std::strerror(errno));
        return false;
    }
    return stateDirectoryUsable(dir, reason);
}
