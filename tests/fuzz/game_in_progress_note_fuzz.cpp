// The note of the games in progress is read from the state folder at every start.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/records/game_in_progress_note.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto paths =
        GameInProgressNote::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (paths.size() > GameInProgressNote::kMaxPaths) {
        __builtin_trap();
    }
    for (const auto& path : paths) {
        if (path.empty() || path.front() != '/' ||
            path.size() > GameInProgressNote::kMaxPathLength) {
            __builtin_trap();
        }
    }
    // What is written back reads the same.
    if (GameInProgressNote::parse(GameInProgressNote::format(paths)) != paths) {
        __builtin_trap();
    }
    return 0;
}
