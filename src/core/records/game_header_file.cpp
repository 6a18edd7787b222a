#include "core/records/game_header_file.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/records/byte_reader.h"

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
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path + ": " + std::strerror(errno);
        return HeaderRead::CannotOpen;
    }
    std::array<std::uint8_t, GameHeader::kSize> raw{};
    in.read(reinterpret_cast<char*>(raw.data()), static_cast<std::streamsize>(raw.size()));
    auto got = static_cast<std::size_t>(in.gcount());
    if (!gameHeaderFromBytes(std::span(raw).first(got), header, error)) {
        error = path + " is damaged: " + error;
        return HeaderRead::Damaged;
    }
    return HeaderRead::Read;
}
