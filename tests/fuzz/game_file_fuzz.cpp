// The game file reader: any bytes are refused with a reason or read into a game that saves
// and reads back as the same game, the second save giving the same bytes as the first. The
// file is read as the program reads it, through the reader's window, and must give what
// its bytes give; the window itself is also tried at small sizes against the plain reader.

#include <algorithm>

#include "core/records/byte_reader.h"
#include "core/records/file_io.h"
#include "core/records/game.h"
#include "fuzz/fuzz_support.h"

using fuzz_support::check;

namespace {

std::vector<std::uint8_t> bytesOf(const Game& game, const GameStoredPaths& stored) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    check(game.toBytes(bytes, error, &stored), "a loaded game saves");
    return bytes;
}

// The same reads from the file through a small window and from the bytes themselves must
// give the same values and fail at the same read.
void compareWindowed(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) {
        return;
    }
    file_io::InputFile file;
    std::string error;
    check(file.open(path, {bytes.size(), "test file"}, error), "the input file opens");
    ByteReader windowed(file, 1 + bytes[0] % 97);
    ByteReader plain(bytes);
    for (std::size_t step = 0; !plain.failed(); ++step) {
        std::uint8_t op = bytes[step % bytes.size()];
        check(windowed.remaining() == plain.remaining(), "both have as much left");
        switch (op % 4) {
            case 0:
                check(windowed.readInt16() == plain.readInt16(), "the same 16-bit value");
                break;
            case 1:
                check(windowed.readUInt8() == plain.readUInt8(), "the same byte");
                break;
            case 2:
                check(windowed.readText(1 + op % 90) == plain.readText(1 + op % 90),
                      "the same text");
                break;
            default: {
                std::size_t count = op % 200;
                const std::uint8_t* a = windowed.readRaw(count);
                const std::uint8_t* b = plain.readRaw(count);
                check((a == nullptr) == (b == nullptr), "raw reads fail alike");
                check(!a || std::equal(a, a + count, b), "the same raw bytes");
                break;
            }
        }
        check(windowed.failed() == plain.failed(), "both fail at the same read");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz_support::scratch().write("input.gam", data, size);
    const std::vector<std::uint8_t> input(data, data + size);
    compareWindowed(path, input);

    Game game;
    GameStoredPaths stored;
    std::string error;
    const bool loaded = game.load(path, &error, &stored);
    Game fromMemory;
    GameStoredPaths storedInMemory;
    std::string memoryError;
    check(fromMemory.fromBytes(input, memoryError, &storedInMemory) == loaded,
          "the file and its bytes are refused alike");
    if (!loaded) {
        check(error.find(path) != std::string::npos, "a refusal names the file");
        return 0;
    }
    check(game.isNew == 0 && game.fileName == path, "a loaded game is marked as read");
    const std::vector<std::uint8_t> saved = bytesOf(game, stored);
    check(bytesOf(fromMemory, storedInMemory) == saved, "the file reads as its bytes");
    check(saved.size() <= size, "a loaded game saves no more than it read");

    Game again;
    GameStoredPaths storedAgain;
    check(again.fromBytes(saved, error, &storedAgain), "a saved game loads");
    check(again.header == game.header && again.homeTeam == game.homeTeam &&
              again.visitorTeam == game.visitorTeam && again.homeEvents == game.homeEvents &&
              again.visitorEvents == game.visitorEvents && again.usesHalves == game.usesHalves &&
              again.currentPeriod == game.currentPeriod,
          "load, save, load gives the same game");
    check(storedAgain.home == stored.home && storedAgain.visitor == stored.visitor,
          "the stored team paths are kept");
    check(bytesOf(again, storedAgain) == saved, "saving is stable");
    return 0;
}
