#include "core/records/lineup_record.h"

#include <sys/stat.h>
#include <cerrno>
#include <cstdio>

#include "core/records/file_io.h"
#include "core/records/whole_number.h"

namespace {

constexpr std::string_view kMagic = "hoopsheet-lineups";
constexpr std::string_view kClockTag = "clock";
constexpr std::string_view kSubTag = "sub";
constexpr std::string_view kLengthsTag = "lengths";
constexpr char kSeparator = '\t';
constexpr int kFloorSlots = 5;
// The longest period a clock can hold, and the most periods a game can have.
constexpr int kMaxTenths = 60 * 60 * 10;
constexpr int kMaxPeriod = 999;
constexpr std::size_t kMaxNameBytes = 96;
constexpr std::size_t kMaxFileSize = 4 * 1024 * 1024;

std::vector<std::string_view> fieldsOf(std::string_view line) {
    std::vector<std::string_view> fields;
    while (true) {
        const auto tab = line.find(kSeparator);
        fields.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos) {
            return fields;
        }
        line = line.substr(tab + 1);
    }
}

bool validName(std::string_view name) {
    if (name.size() > kMaxNameBytes) {
        return false;
    }
    for (char c : name) {
        if (static_cast<unsigned char>(c) < 0x20) {
            return false;
        }
    }
    return true;
}

bool parseClock(const std::vector<std::string_view>& f, ClockState& clock) {
    int known = 0, running = 0;
    if (f.size() != 5 || !wholeNumberIn(f[1], 0, 1, known) || !wholeNumberIn(f[2], 0, 1, running) ||
        !wholeNumberIn(f[3], 0, kMaxTenths, clock.remainingTenths) ||
        !wholeNumberIn(f[4], 0, kMaxTenths, clock.lengthTenths) ||
        clock.remainingTenths > clock.lengthTenths) {
        return false;
    }
    clock.known = known == 1;
    clock.running = clock.known && running == 1;
    return true;
}

bool parseLengths(const std::vector<std::string_view>& f, LineupRecord& record) {
    return f.size() == 3 && wholeNumberIn(f[1], 0, kMaxTenths, record.regulationTenths) &&
           wholeNumberIn(f[2], 0, kMaxTenths, record.overtimeTenths);
}

bool parseSubstitution(const std::vector<std::string_view>& f, Substitution& sub) {
    int order = 0;
    if (f.size() != 8 || (f[1] != "H" && f[1] != "V") ||
        !wholeNumberIn(f[2], 1, kFloorSlots, sub.slot) || !wholeNumberIn(f[3], 0, 0xFFFF, order) ||
        !wholeNumberIn(f[4], 0, kMaxPeriod, sub.period) ||
        !wholeNumberIn(f[5], -1, kMaxTenths, sub.clockTenths) || !validName(f[6]) ||
        !validName(f[7]) || f[7].empty()) {
        return false;
    }
    sub.side = f[1] == "H" ? Side::Home : Side::Visitor;
    sub.afterOrder = static_cast<std::uint16_t>(order);
    sub.out = std::string(f[6]);
    sub.in = std::string(f[7]);
    return true;
}

std::string lineLabel(std::size_t number) {
    return "line " + std::to_string(number) + " of the lineup file";
}

}  // namespace

namespace lineup_file {

std::string pathFor(const std::string& gamePath) {
    return gamePath + ".lineups";
}

std::string format(const LineupRecord& record) {
    std::string text =
        std::string(kMagic) + kSeparator + std::to_string(LineupRecord::kFormatVersion) + "\n";
    const ClockState& c = record.clock;
    text += std::string(kClockTag) + kSeparator + (c.known ? "1" : "0") + kSeparator +
            (c.running ? "1" : "0") + kSeparator + std::to_string(c.remainingTenths) + kSeparator +
            std::to_string(c.lengthTenths) + "\n";
    text += std::string(kLengthsTag) + kSeparator + std::to_string(record.regulationTenths) +
            kSeparator + std::to_string(record.overtimeTenths) + "\n";
    for (const Substitution& s : record.substitutions) {
        text += std::string(kSubTag) + kSeparator + (s.side == Side::Home ? "H" : "V") +
                kSeparator + std::to_string(s.slot) + kSeparator + std::to_string(s.afterOrder) +
                kSeparator + std::to_string(s.period) + kSeparator + std::to_string(s.clockTenths) +
                kSeparator + s.out + kSeparator + s.in + "\n";
    }
    return text;
}

bool parse(std::string_view text, LineupRecord& record, std::string& error) {
    LineupRecord parsed;
    std::size_t lineNumber = 0;
    bool sawClock = false;
    bool sawLengths = false;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNumber;
        const std::vector<std::string_view> f = fieldsOf(line);
        int version = 0;
        if (lineNumber == 1) {
            if (f.size() != 2 || f[0] != kMagic || !wholeNumberIn(f[1], 1, 0xFFFF, version)) {
                error = "not a lineup file";
                return false;
            }
            if (version > LineupRecord::kFormatVersion) {
                error = "a lineup file of a later version (" + std::string(f[1]) + ")";
                return false;
            }
            continue;
        }
        if (f[0] == kClockTag && !sawClock && parseClock(f, parsed.clock)) {
            sawClock = true;
            continue;
        }
        if (f[0] == kLengthsTag && !sawLengths && parseLengths(f, parsed)) {
            sawLengths = true;
            continue;
        }
        Substitution sub;
        if (f[0] == kSubTag && parseSubstitution(f, sub) &&
            parsed.substitutions.size() < LineupRecord::kMaxSubstitutions) {
            parsed.substitutions.push_back(std::move(sub));
            continue;
        }
        error = lineLabel(lineNumber) + " cannot be read";
        return false;
    }
    if (lineNumber == 0) {
        error = "the lineup file is empty";
        return false;
    }
    record = std::move(parsed);
    return true;
}

bool read(const std::string& gamePath, LineupRecord& record, std::string& error) {
    const std::string path = pathFor(gamePath);
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 && errno == ENOENT) {
        error.clear();
        return false;
    }
    std::vector<std::uint8_t> bytes;
    if (!file_io::readFile(path, bytes, error, {kMaxFileSize, "lineup file"})) {
        return false;
    }
    if (!parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), record,
               error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

bool write(const std::string& gamePath, const LineupRecord& record, std::string& error,
           bool ownFileOnly) {
    const std::string text = format(record);
    const file_io::WriteOutcome outcome = file_io::writeFileAtomically(
        pathFor(gamePath), std::vector<std::uint8_t>(text.begin(), text.end()),
        {.durability = ownFileOnly ? file_io::Durability::Started : file_io::Durability::Synced,
         .ownFileOnly = ownFileOnly});
    error = outcome.error;
    return outcome.stage == file_io::WriteStage::kDone;
}

bool keep(const std::string& gamePath, const LineupRecord& record, std::string& error,
          bool ownFileOnly) {
    struct stat st {};
    if (record.empty() && ::lstat(pathFor(gamePath).c_str(), &st) != 0) {
        return true;
    }
    if (!write(gamePath, record, error, ownFileOnly)) {
        error = "the lineup file beside it cannot be written: " + error;
        return false;
    }
    return true;
}

LineupRecord take(const std::string& gamePath) {
    LineupRecord record;
    std::string error;
    if (!read(gamePath, record, error)) {
        return {};
    }
    return record;
}

void discard(const std::string& gamePath) {
    const std::string path = pathFor(gamePath);
    if (file_io::isOwnRegularFile(path)) {
        std::remove(path.c_str());
    }
}

}  // namespace lineup_file
