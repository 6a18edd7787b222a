#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/records/record_limits.h"
#include "core/records/roster.h"

class ByteReader;
class ByteWriter;
class NameFieldDecoder;
class NameFieldEncoder;

namespace logo_mode {
constexpr std::int16_t kFit = 0;
constexpr std::int16_t kTile = 1;
constexpr std::int16_t kCenter = 2;
}  // namespace logo_mode

// One team with its roster; lives in its own team file and is copied into every game.
struct Team {
    static constexpr std::size_t kHeaderSize = 266;
    // A file with the most players a count can announce.
    static constexpr std::size_t kMaxFileSize =
        kHeaderSize + Player::kRecordSize * record_limits::kMaxCount;
    static constexpr const char* kDefaultLogo = "default.bmp";

    Roster roster;
    std::string fileName;  // kept whole; cut to fit only in the file's path field
    std::string teamName;
    std::string coach;
    std::string assistant;
    std::string reserved;  // a fourth text no dialog shows, kept as read
    std::string logoFile = kDefaultLogo;
    std::int16_t logoMode = logo_mode::kFit;
    std::int16_t logoFade = 0;

    // Whether a team file keeps this logo path whole: its field holds 79 Windows-1252
    // characters, and a longer or unencodable path would come back naming another file.
    static bool keepsLogoPath(const std::string& path);

    void copyFrom(const Team& other) { *this = other; }
    bool operator==(const Team&) const = default;

    // Read or write a team file; on failure error says why, in words a user can read.
    bool load(const std::string& path, std::string* error = nullptr);
    bool save(const std::string& path, std::string* error = nullptr);

    // The file's bytes (its path field holding fileName), for callers that store or read
    // them elsewhere; fromBytes keeps fileName.
    bool toBytes(std::vector<std::uint8_t>& bytes, std::string& error) const;
    bool fromBytes(const std::vector<std::uint8_t>& bytes, std::string& error);

    // The team block, laid out as a team file from its offset 0. writeBlock refuses a
    // roster whose count would not fit the file; readBlock refuses a damaged block.
    bool writeBlock(ByteWriter& out, const std::string& storedPath, std::string& error) const;
    bool readBlock(ByteReader& in, std::string* storedPath, std::string& error);
    // The same, the roster's names through names: a game file keeps one for both rosters and
    // every event, whose names are the rosters' own, so that each is converted once.
    bool writeBlock(ByteWriter& out, const std::string& storedPath, std::string& error,
                    NameFieldEncoder& names) const;
    bool readBlock(ByteReader& in, std::string* storedPath, std::string& error,
                   NameFieldDecoder& names);
};
