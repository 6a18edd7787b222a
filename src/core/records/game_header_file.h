#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/records/game_header.h"

// Reading just the header of a game file: the game selection lists the teams of many games
// and needs nothing else of them.
enum class HeaderRead {
    Read,        // the header was read
    CannotOpen,  // no such file, a folder, or no permission to read it
    Damaged,     // the file opened but holds less than a whole header
};

// The header from the first GameHeader::kSize bytes; false when fewer are given.
bool gameHeaderFromBytes(std::span<const std::uint8_t> bytes, GameHeader& header,
                         std::string& error);

// Reads the first GameHeader::kSize bytes of the file and no more. On anything but Read,
// error says why.
HeaderRead readGameHeaderFile(const std::string& path, GameHeader& header, std::string& error);
