// The game header as the game selection reads it: the first bytes of any file the user
// points at. Whatever the bytes, reading must neither crash nor read past them.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "core/records/game_header.h"
#include "core/records/game_header_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    GameHeader header;
    std::string error;
    gameHeaderFromBytes(std::span<const std::uint8_t>(data, size), header, error);
    return 0;
}
