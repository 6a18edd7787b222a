#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/setup/install_writer.h"

// An in-memory file system for the installer, with faults to inject: a write that fails as
// a full disk, one that fails for another reason, a folder the menu cannot go into.
class MemoryWriter : public InstallWriter {
public:
    std::map<std::string, std::vector<std::uint8_t>> files;
    std::set<std::string> executables;
    std::set<std::string> directories{"/"};
    std::set<std::string> diskFullAt;
    std::set<std::string> failAt;
    std::set<std::string> unwritableFolders;
    std::vector<std::string> written;

    void addFile(const std::string& path, std::vector<std::uint8_t> bytes) {
        makeDirectories(parent(path));
        files[path] = std::move(bytes);
    }

    MakeDirectoryResult makeDirectory(const std::string& path) override {
        if (directories.count(path) != 0) {
            return MakeDirectoryResult::kExists;
        }
        if (path.empty() || directories.count(parent(path)) == 0 || files.count(path) != 0) {
            return MakeDirectoryResult::kFailed;
        }
        directories.insert(path);
        return MakeDirectoryResult::kMade;
    }

    bool makeDirectories(const std::string& path) override {
        for (std::filesystem::path p = path; !p.empty() && p != p.root_path();
             p = p.parent_path()) {
            if (unwritableFolders.count(p.string()) != 0) {
                return false;
            }
        }
        for (std::filesystem::path p = path; !p.empty() && p != p.root_path();
             p = p.parent_path()) {
            directories.insert(p.string());
        }
        return true;
    }

    bool samePlace(const std::string& a, const std::string& b) override { return a == b; }

    bool readFile(const std::string& path, std::vector<std::uint8_t>& bytes,
                  std::string& error) override {
        auto found = files.find(path);
        if (found == files.end()) {
            error = "cannot open " + path;
            return false;
        }
        bytes = found->second;
        return true;
    }

    WriteResult writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes,
                          bool executable, std::string& error) override {
        if (diskFullAt.count(path) != 0) {
            error = "cannot write " + path + ": No space left on device";
            return WriteResult::kWriteError;
        }
        if (failAt.count(path) != 0 || directories.count(parent(path)) == 0) {
            error = "cannot create " + path + ": Permission denied";
            return WriteResult::kFailed;
        }
        files[path] = bytes;
        if (executable) {
            executables.insert(path);
        }
        written.push_back(path);
        return WriteResult::kWritten;
    }

    static std::string parent(const std::string& path) {
        return std::filesystem::path(path).parent_path().string();
    }
};
