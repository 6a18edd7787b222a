#include "core/records/game_in_progress_note.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>

#include "core/records/file_io.h"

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
    std::vector<std::uint8_t> bytes;
    std::string error;
    // Its most paths of the longest length, each with its line end.
    constexpr std::size_t kMaxFileSize = kMaxPaths * (kMaxPathLength + 1);
    if (file_.empty() || !file_io::readFile(file_, bytes, error, {kMaxFileSize, "note"})) {
        return {};
    }
    return parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool GameInProgressNote::store(const std::vector<std::string>& paths) const {
    if (file_.empty()) {
        return false;
    }
    if (paths.empty()) {
        std::error_code ec;
        std::filesystem::remove(file_, ec);
        return !ec;
    }
    std::error_code ec;
    std::filesystem::create_directories(directory_, ec);
    const std::string text = format(paths);
    std::string error;
    return file_io::writeFileAtomically(file_, std::vector<std::uint8_t>(text.begin(), text.end()),
                                        error);
}

bool GameInProgressNote::add(const std::string& gamePath) {
    std::vector<std::string> noted = paths();
    if (!notable(gamePath)) {
        return false;
    }
    if (contains(noted, gamePath)) {
        return true;
    }
    if (noted.size() >= kMaxPaths) {
        noted.erase(noted.begin());  // the oldest game gives way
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
