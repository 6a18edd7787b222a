#pragma once

#include <cstdint>
#include <string>

class ByteReader;
class ByteWriter;

// The descriptive first 193 bytes of a game file.
struct GameHeader {
    static constexpr std::size_t kSize = 193;
    static constexpr std::int16_t kDefaultYear = 97;
    static constexpr std::int16_t kDefaultSeason = 97;

    std::string court = " ";
    std::string referee1 = " ";
    std::string referee2 = " ";
    std::string referee3 = " ";
    std::string referee4 = " ";
    std::string homeTeamName;
    std::string visitorTeamName;
    std::int16_t reserved1 = 0;
    std::int16_t reserved2 = 0;
    std::int16_t year = kDefaultYear;
    std::uint8_t day = 1;
    std::uint8_t month = 1;
    std::int16_t minute = 0;
    std::int16_t hour = 0;
    std::int16_t reserved3 = 0;
    std::int16_t reserved4 = 0;
    std::int16_t season = kDefaultSeason;

    bool operator==(const GameHeader&) const = default;

    // The game's date as it is entered and shown: month/day/year ("%d/%d/%d").
    std::string dateText() const;

    void write(ByteWriter& out) const;
    static GameHeader read(ByteReader& in);
};
