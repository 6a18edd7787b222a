#include "core/teams/team_import.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/records/file_io.h"
#include "core/records/record_limits.h"
#include "core/records/text_codec.h"
#include "core/teams/text_scan.h"

namespace team_import {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::size_t kPlayerFields = 3;  // position, floor slot, number
constexpr std::array<const char*, kHeaderLines> kHeaderNames = {"team name", "coach",
                                                                "assistant coach"};

struct Line {
    int number;  // from 1
    std::string_view text;
};

// The lines of the text without their line ends; a last line without one still counts.
std::vector<Line> splitLines(std::string_view text) {
    std::vector<Line> lines;
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back({++number, line});
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

std::string problemAt(int line, const std::string& problem) {
    return "line " + std::to_string(line) + ": " + problem;
}

std::string outside(const char* field, long value, int low, int high) {
    return std::string(field) + " " + std::to_string(value) + " is outside " + std::to_string(low) +
           ".." + std::to_string(high);
}

// A text as a team file stores it: its first 24 characters, each of which the file must hold.
std::optional<std::string> storedText(std::string_view text, std::string& problem) {
    std::string cut = text_codec::cutToCharacters(text, record_limits::kMaxTextChars);
    if (cut.find('\0') != std::string::npos) {
        problem = "it holds a NUL byte; is this a text file?";
        return std::nullopt;
    }
    if (!text_codec::fitsCp1252(cut)) {
        problem = "\"" + cut + "\" has a character a team file cannot hold";
        return std::nullopt;
    }
    return cut;
}

// One player line; nullopt with the problem when the line is wrong.
std::optional<Player> readPlayer(std::string_view line, std::string& problem) {
    if (line.empty()) {
        problem = "the line is empty; a player line is name,position,floor slot,number";
        return std::nullopt;
    }
    const std::size_t comma = line.find(',');
    if (comma == std::string_view::npos) {
        problem = "no comma after the player's name";
        return std::nullopt;
    }
    std::optional<std::string> name = storedText(line.substr(0, comma), problem);
    if (!name) {
        return std::nullopt;
    }
    // Missing numbers, and those after one that cannot be read, are 0.
    std::vector<long> values = text_scan::scanSeparated(line.substr(comma + 1), ',', kPlayerFields);
    values.resize(kPlayerFields, 0);
    const long pos = values[0];
    const long slot = values[1];
    const long number = values[2];
    if (pos < position::kBench || pos > kHighestPosition) {
        problem = outside("position", pos, position::kBench, kHighestPosition);
    } else if (slot < 0 || slot > kFloorSlots) {
        problem = outside("floor slot", slot, 0, kFloorSlots);
    } else if (number < kNumberDoubleZero || number > kHighestNumber) {
        problem = outside("number", number, kNumberDoubleZero, kHighestNumber);
    } else {
        Player p;
        p.name = std::move(*name);
        p.position = static_cast<std::int16_t>(pos);
        p.floorSlot = static_cast<std::int16_t>(slot);
        p.number = static_cast<std::int16_t>(number);
        return p;
    }
    return std::nullopt;
}

Result failure(std::string error) {
    Result result;
    result.error = std::move(error);
    return result;
}

}  // namespace

Result parseText(std::string_view bytes) {
    std::string text;
    if (text_codec::isUtf8(bytes)) {
        if (bytes.starts_with(kUtf8Mark)) {
            bytes.remove_prefix(kUtf8Mark.size());
        }
        text = bytes;
    } else {
        text = text_codec::cp1252ToUtf8(bytes);
    }
    const std::vector<Line> lines = splitLines(text);
    if (lines.size() < kHeaderLines) {
        const auto missing = lines.size();
        return failure(problemAt(static_cast<int>(missing) + 1,
                                 std::string("the ") + kHeaderNames[missing] +
                                     " is missing; lines 1 to 3 hold the team name, coach and "
                                     "assistant coach"));
    }
    Result result;
    Team& team = result.team;
    std::array<std::string*, kHeaderLines> texts = {&team.teamName, &team.coach, &team.assistant};
    std::string problem;
    for (std::size_t i = 0; i < kHeaderLines; ++i) {
        std::optional<std::string> stored = storedText(lines[i].text, problem);
        if (!stored) {
            return failure(problemAt(lines[i].number, problem));
        }
        *texts[i] = std::move(*stored);
    }
    for (std::size_t i = kHeaderLines; i < lines.size(); ++i) {
        if (team.roster.playerCount() == record_limits::kMaxCount) {
            return failure(problemAt(lines[i].number, "a team file holds at most " +
                                                          std::to_string(record_limits::kMaxCount) +
                                                          " players"));
        }
        std::optional<Player> player = readPlayer(lines[i].text, problem);
        if (!player) {
            return failure(problemAt(lines[i].number, problem));
        }
        team.roster.append(*player);
    }
    result.ok = true;
    return result;
}

Result readFile(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    // Thousands of roster lines fit many times over; more is no team text.
    constexpr std::size_t kMaxTextFileSize = 16 * 1024 * 1024;
    if (!file_io::readFile(path, bytes, error, {kMaxTextFileSize, "team text file"})) {
        return failure(error);
    }
    Result result =
        parseText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!result.ok) {
        result.error = path + ": " + result.error;
    }
    return result;
}

std::string teamFilePath(const std::string& chosen) {
    const std::size_t slash = chosen.find_last_of('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    if (chosen.find('.', nameStart) != std::string::npos) {
        return chosen;
    }
    return chosen + kTeamExtension;
}

}  // namespace team_import
