#include "tool/file_kind.h"

#include <optional>

#include "core/records/file_io.h"
#include "core/records/game.h"
#include "core/records/game_event.h"
#include "core/records/player.h"
#include "core/records/team.h"
#include "tool/tool_command.h"

namespace file_kind {
namespace {

constexpr std::size_t kCountBytes = 2;
// A team block ends with its player count.
constexpr std::size_t kPlayerCountOffset = Team::kHeaderSize - kCountBytes;

std::optional<std::int16_t> int16At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    if (at + kCountBytes > bytes.size()) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(bytes[at] | (bytes[at + 1] << 8));
}

// The size of the team block at offset, or nothing when it cannot be one.
std::optional<std::size_t> teamBlockSize(const std::vector<std::uint8_t>& bytes,
                                         std::size_t offset) {
    std::optional<std::int16_t> players = int16At(bytes, offset + kPlayerCountOffset);
    if (!players || *players < 0) {
        return std::nullopt;
    }
    return Team::kHeaderSize + Player::kRecordSize * static_cast<std::size_t>(*players);
}

bool isTeamLayout(const std::vector<std::uint8_t>& bytes) {
    std::optional<std::size_t> size = teamBlockSize(bytes, 0);
    return size && *size == bytes.size();
}

bool isGameLayout(const std::vector<std::uint8_t>& bytes) {
    std::size_t offset = Game::kFixedSize;
    for (int team = 0; team < 2; ++team) {
        std::optional<std::size_t> size = teamBlockSize(bytes, offset);
        if (!size) {
            return false;
        }
        offset += *size;
    }
    std::optional<std::int16_t> visitorEvents = int16At(bytes, offset);
    std::optional<std::int16_t> homeEvents = int16At(bytes, offset + kCountBytes);
    if (!visitorEvents || !homeEvents || *visitorEvents < 0 || *homeEvents < 0) {
        return false;
    }
    offset += 2 * kCountBytes;
    return offset +
               GameEvent::kRecordSize * static_cast<std::size_t>(*visitorEvents + *homeEvents) ==
           bytes.size();
}

const char* nameOf(Kind kind) {
    return kind == Kind::Team ? "team" : "game";
}

bool fits(const std::vector<std::uint8_t>& bytes, Kind kind) {
    return kind == Kind::Team ? isTeamLayout(bytes) : isGameLayout(bytes);
}

// A file that fits the layout wanted is never refused, whatever else its bytes could be.
void refuseOtherKind(const std::string& path, Kind wanted) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!file_io::readFile(path, bytes, error, {Game::kMaxFileSize, "game file"})) {
        return;
    }
    const Kind other = wanted == Kind::Team ? Kind::Game : Kind::Team;
    if (fits(bytes, wanted) || !fits(bytes, other)) {
        return;
    }
    throw ToolError(path + " is a " + nameOf(other) + " file, not a " + nameOf(wanted) +
                    " file; use hoopsy-tool " + nameOf(other) + " show " + path);
}

}  // namespace

void requireTeamFile(const std::string& path) {
    refuseOtherKind(path, Kind::Team);
}

void requireGameFile(const std::string& path) {
    refuseOtherKind(path, Kind::Game);
}

void requireGameFiles(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        requireGameFile(path);
    }
}

}  // namespace file_kind
