// The game header as the game selection reads it: the first bytes of any file the user
// points at. Whatever the bytes, reading must neither crash nor read past them.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "core/records/game_header.h"
#include "core/records/game_header_file.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    GameHeader header;
    std::string error;
    const bool fromBytes =
        gameHeaderFromBytes(std::span<const std::uint8_t>(data, size), header, error);
    // Read from a file, only the header's bytes are taken, with the same outcome.
    const std::string path = fuzz_support::scratch().write("input.gam", data, size);
    GameHeader fromFile;
    const HeaderRead read = readGameHeaderFile(path, fromFile, error);
    fuzz_support::check(
        (read == HeaderRead::Read) == fromBytes && (!fromBytes || fromFile == header),
        "a header read from a file is the header of its bytes");
    return 0;
}
