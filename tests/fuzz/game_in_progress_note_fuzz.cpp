// The note of the games in progress is read from the state folder at every start.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/records/game_in_progress_note.h"
#include "fuzz/fuzz_support.h"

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
    // Read from the state folder, as far as the note's limit, it gives the same paths.
    const fuzz_support::ScratchDir& state = fuzz_support::scratch();
    state.write(GameInProgressNote::kFileName, data, size);
    constexpr std::size_t kReadLimit =
        GameInProgressNote::kMaxPaths * (GameInProgressNote::kMaxPathLength + 1);
    const std::string_view read(reinterpret_cast<const char*>(data), std::min(size, kReadLimit));
    fuzz_support::check(GameInProgressNote(state.path()).paths() == GameInProgressNote::parse(read),
                        "the note read from its file is the note's text");
    return 0;
}
