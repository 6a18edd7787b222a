#include "core/records/game_header_file.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>

#include "core/records/byte_reader.h"
#include "core/records/file_io.h"

bool gameHeaderFromBytes(std::span<const std::uint8_t> bytes, GameHeader& header,
                         std::string& error) {
    if (bytes.size() < GameHeader::kSize) {
        error = "the game header is cut short";
        return false;
    }
    ByteReader in(bytes.first(GameHeader::kSize));
    header = GameHeader::read(in);
    return true;
}

HeaderRead readGameHeaderFile(const std::string& path, GameHeader& header, std::string& error) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        error = "cannot open " + path + ": it is a folder";
        return HeaderRead::CannotOpen;
    }
    // Only the header is read, whatever the file's size; a FIFO or a device is never opened.
    file_io::InputFile in;
    if (!in.open(path, {std::numeric_limits<std::size_t>::max(), "game file"}, error)) {
        return HeaderRead::CannotOpen;
    }
    std::array<std::uint8_t, GameHeader::kSize> raw{};
    std::size_t got = 0;
    if (!in.read(raw.data(), raw.size(), got)) {
        error = "cannot read " + path + ": " + std::strerror(errno);
        return HeaderRead::CannotOpen;
    }
    if (!gameHeaderFromBytes(std::span(raw).first(got), header, error)) {
        error = path + " is damaged: " + error;
        return HeaderRead::Damaged;
    }
    return HeaderRead::Read;
}
