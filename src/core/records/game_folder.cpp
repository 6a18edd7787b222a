#include "core/records/game_folder.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace game_folder {
namespace {

char lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return lower(x) == lower(y); });
}

// Letter case decides only between names that are otherwise equal, so the order is total.
bool byName(const FolderEntry& a, const FolderEntry& b) {
    auto key = [](const std::string& s) {
        std::string k(s);
        std::transform(k.begin(), k.end(), k.begin(), lower);
        return k;
    };
    const std::string ka = key(a.name);
    const std::string kb = key(b.name);
    return ka != kb ? ka < kb : a.name < b.name;
}

bool isHidden(const std::string& name) {
    return name.starts_with('.');
}

}  // namespace

bool isGameName(std::string_view name) {
    return name.size() > kGameExtension.size() &&
           equalIgnoringCase(name.substr(name.size() - kGameExtension.size()), kGameExtension);
}

std::string normalFolder(const std::string& folder) {
    std::error_code ec;
    fs::path p = fs::absolute(fs::path(folder), ec).lexically_normal();
    if (!p.has_filename() && p != p.root_path()) {
        p = p.parent_path();
    }
    return p.string();
}

std::string pathIn(const std::string& folder, const std::string& name) {
    return (fs::path(normalFolder(folder)) / name).string();
}

std::string enter(const std::string& folder, const FolderEntry& entry) {
    const fs::path here(normalFolder(folder));
    switch (entry.kind) {
        case FolderEntry::Kind::Parent:
            return here.parent_path().string();
        case FolderEntry::Kind::Folder:
            return (here / entry.name).string();
        case FolderEntry::Kind::Game:
            break;
    }
    return here.string();
}

bool list(const std::string& folder, std::vector<FolderEntry>& entries, std::string& error) {
    entries.clear();
    const fs::path here(normalFolder(folder));
    std::error_code ec;
    fs::directory_iterator it(here, ec);
    if (ec) {
        error = "cannot open the folder\n" + here.string() + "\n" + ec.message();
        return false;
    }
    std::vector<FolderEntry> games;
    std::vector<FolderEntry> folders;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        std::string name = it->path().filename().string();
        std::error_code kindError;
        if (isHidden(name)) {
            continue;
        }
        if (it->is_directory(kindError)) {
            folders.push_back({FolderEntry::Kind::Folder, std::move(name)});
        } else if (isGameName(name) && it->is_regular_file(kindError)) {
            games.push_back({FolderEntry::Kind::Game, std::move(name)});
        }
    }
    if (ec) {
        error = "cannot read the folder\n" + here.string() + "\n" + ec.message();
        return false;
    }
    std::sort(games.begin(), games.end(), byName);
    std::sort(folders.begin(), folders.end(), byName);
    entries = std::move(games);
    if (here != here.root_path()) {
        entries.push_back({FolderEntry::Kind::Parent, std::string(kParentName)});
    }
    entries.insert(entries.end(), folders.begin(), folders.end());
    return true;
}

}  // namespace game_folder
