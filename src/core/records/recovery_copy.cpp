#include "core/records/recovery_copy.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "core/records/file_io.h"
#include "core/records/fnv_hash.h"
#include "core/records/game.h"
#include "core/records/state_directory.h"

namespace fs = std::filesystem;

namespace {

// Longest part of the game's file name kept in a state-folder name, so that name, tag and
// suffix stay within a file name's 255 bytes.
constexpr std::size_t kMaxNamePart = 200;

// FNV-1a over the path: a stable tag that tells games of the same name apart.
std::uint64_t pathTag(const std::string& path) {
    return fnv1aHash(path);
}

std::string hex(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// Only a copy the user wrote counts: a link or another user's file of the same name is
// never read as one, nor removed.
bool exists(const std::string& path, fs::file_time_type& modified) {
    std::error_code ec;
    if (path.empty() || !file_io::isOwnRegularFile(path)) {
        return false;
    }
    modified = fs::last_write_time(path, ec);
    return !ec;
}

}  // namespace

RecoveryCopy::RecoveryCopy(std::string gamePath, std::string stateDirectory)
    : gamePath_(std::move(gamePath)), stateDirectory_(std::move(stateDirectory)) {}

std::string RecoveryCopy::besidePath() const {
    return gamePath_ + kSuffix;
}

std::string RecoveryCopy::statePath() const {
    if (stateDirectory_.empty()) {
        return {};
    }
    const std::string name = fs::path(gamePath_).filename().string().substr(0, kMaxNamePart);
    return stateDirectory_ + "/" + name + "-" + hex(pathTag(gamePath_)) + kSuffix;
}

bool RecoveryCopy::write(const Game& game, std::string& error) {
    // The bytes of the game as a file holds it: events marked deleted in event editing, which
    // lives until it closes, are left out, as a save would never write them. Encoded over the
    // last copy's bytes, in one pass over the events.
    std::vector<std::uint8_t>& bytes = bytes_;
    if (!game.toBytesWithoutDeleted(bytes, error)) {
        return false;
    }
    if (!besideRefused_) {
        if (writeOwn(besidePath(), bytes, error)) {
            return true;
        }
        besideRefused_ = true;
    }
    const std::string inState = statePath();
    if (inState.empty()) {
        return false;  // error still says why the game's folder refused it
    }
    return prepareStateDirectory(stateDirectory_, error) && writeOwn(inState, bytes, error);
}

// A name another user planted (a link to the scorer's file, say) is refused, never followed.
bool RecoveryCopy::writeOwn(const std::string& path, const std::vector<std::uint8_t>& bytes,
                            std::string& error) {
    const file_io::WriteOutcome outcome = file_io::writeFileAtomically(
        path, bytes, {.durability = file_io::Durability::Started, .ownFileOnly = true});
    if (outcome.stage != file_io::WriteStage::kDone) {
        error = outcome.error;
        return false;
    }
    writtenTo_ = path;
    return true;
}

std::string RecoveryCopy::find() const {
    fs::file_time_type beside;
    fs::file_time_type inState;
    const bool hasBeside = exists(besidePath(), beside);
    std::string unusable;
    const bool hasState =
        stateDirectoryUsable(stateDirectory_, unusable) && exists(statePath(), inState);
    if (hasBeside && (!hasState || beside >= inState)) {
        return besidePath();
    }
    return hasState ? statePath() : std::string();
}

void RecoveryCopy::remove() {
    for (const std::string& path : {besidePath(), statePath()}) {
        if (!path.empty() && file_io::isOwnRegularFile(path)) {
            std::remove(path.c_str());
        }
    }
    writtenTo_.clear();
}
