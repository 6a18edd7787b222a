#include "core/records/game_in_progress_note.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>

#include "core/records/file_io.h"
#include "core/records/recovery_copy.h"
#include "core/records/state_directory.h"

namespace {

bool notable(std::string_view path) {
    return !path.empty() && path.front() == '/' &&
           path.size() <= GameInProgressNote::kMaxPathLength &&
           path.find_first_of(std::string_view("\n\0", 2)) == std::string_view::npos;
}

bool contains(const std::vector<std::string>& paths, std::string_view path) {
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

}  // namespace

GameInProgressNote::GameInProgressNote(std::string stateDirectory)
    : directory_(std::move(stateDirectory)),
      file_(directory_.empty() ? std::string() : directory_ + "/" + kFileName) {}

std::vector<std::string> GameInProgressNote::parse(std::string_view text) {
    std::vector<std::string> paths;
    while (!text.empty() && paths.size() < kMaxPaths) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        if (notable(line) && !contains(paths, line)) {
            paths.emplace_back(line);
        }
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return paths;
}

std::string GameInProgressNote::format(const std::vector<std::string>& paths) {
    std::string text;
    for (const std::string& path : paths) {
        text += path + "\n";
    }
    return text;
}

std::vector<std::string> GameInProgressNote::paths() const {
    std::string unusable;
    if (file_.empty() || !stateDirectoryUsable(directory_, unusable)) {
        return {};
    }
    // Its most paths of the longest length, each with its line end: a longer note is read that
    // far, as the paths after its first kMaxPaths are never believed anyway.
    constexpr std::size_t kMaxFileSize = kMaxPaths * (kMaxPathLength + 1);
    file_io::InputFile in;
    std::string error;
    if (!in.openOwn(file_, {std::numeric_limits<std::size_t>::max(), "note"}, error)) {
        return {};
    }
    std::vector<std::uint8_t> bytes(std::min(in.size(), kMaxFileSize));
    std::size_t got = 0;
    if (!in.read(bytes.data(), bytes.size(), got)) {
        return {};
    }
    return parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), got));
}

bool GameInProgressNote::store(const std::vector<std::string>& paths) const {
    std::string error;
    if (file_.empty() || !prepareStateDirectory(directory_, error)) {
        return false;
    }
    if (paths.empty()) {
        std::error_code ec;
        std::filesystem::remove(file_, ec);
        return !ec;
    }
    const std::string text = format(paths);
    return file_io::writeFileAtomically(file_, std::vector<std::uint8_t>(text.begin(), text.end()),
                                        {.ownFileOnly = true})
               .stage == file_io::WriteStage::kDone;
}

bool GameInProgressNote::add(const std::string& gamePath, bool* full) {
    if (full != nullptr) {
        *full = false;
    }
    std::vector<std::string> noted = paths();
    if (!notable(gamePath)) {
        return false;
    }
    if (contains(noted, gamePath)) {
        return true;
    }
    if (noted.size() >= kMaxPaths) {
        // Only games whose copy is gone give way: a live one is never dropped for another.
        std::erase_if(noted, [this](const std::string& path) {
            return RecoveryCopy(path, directory_).find().empty();
        });
    }
    if (noted.size() >= kMaxPaths) {
        if (full != nullptr) {
            *full = true;
        }
        return false;
    }
    noted.push_back(gamePath);
    return store(noted);
}

bool GameInProgressNote::remove(const std::string& gamePath) {
    std::vector<std::string> noted = paths();
    if (!contains(noted, gamePath)) {
        return true;
    }
    std::erase(noted, gamePath);
    return store(noted);
}
