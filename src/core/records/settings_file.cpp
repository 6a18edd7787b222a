#include "core/records/settings_file.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <vector>

#include "core/records/file_io.h"

namespace {

constexpr std::size_t kLineCount = 14;
// Fourteen lines, one of them a path; anything much larger is no settings file.
constexpr std::size_t kMaxFileSize = 64 * 1024;
constexpr unsigned kSystemCommandMask = 0xFFF0;

// Where one conversion of a line's format stores its value.
struct Target {
    std::int16_t* number = nullptr;
    std::string* text = nullptr;
};

struct LineFormat {
    const char* format;  // printf/scanf style, without the newline
    std::vector<Target> targets;
};

std::vector<LineFormat> lineFormats(SettingsRecords r) {
    WindowRect& rect = r.window.windowRect;
    auto num = [](std::int16_t& v) { return Target{&v, nullptr}; };
    return {
        {"Top, Left       : %d,%d", {num(rect.top), num(rect.left)}},
        {"Bottom, Right   : %d,%d", {num(rect.bottom), num(rect.right)}},
        {"Sound is        : %d", {num(r.app.soundEffects)}},
        {"Prompt for Shot : %d", {num(r.app.promptForShotLocation)}},
        {"Wallpaper Orient: %d", {num(r.window.wallpaperMode)}},
        {"Wallpaper BMP   : %s", {Target{nullptr, &r.window.wallpaperFile}}},
        {"Uses Halves     : %d", {num(r.rules.usesHalves)}},
        {"3-Point Arc Type: %d", {num(r.rules.threePointArc)}},
        {"Foul Out After  : %d", {num(r.rules.foulOutAfter)}},
        {"Foul Trouble    : %d", {num(r.rules.foulTroubleAfter)}},
        {"Bonus After     : %d", {num(r.rules.bonusAfter)}},
        {"Bonus Period Qtr: %d", {num(r.rules.bonusPeriodIsQuarter)}},
        {"Time Outs/Period: %d", {num(r.rules.timeOutsPerPeriod)}},
        {"TO Period Half  : %d", {num(r.rules.timeOutPeriodIsHalf)}},
    };
}

bool isBlank(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

void skipBlanks(std::string_view line, std::size_t& pos) {
    while (pos < line.size() && isBlank(line[pos])) {
        ++pos;
    }
}

bool scanNumber(std::string_view line, std::size_t& pos, std::int16_t& value) {
    skipBlanks(line, pos);
    std::size_t p = pos;
    bool negative = false;
    if (p < line.size() && (line[p] == '+' || line[p] == '-')) {
        negative = line[p] == '-';
        ++p;
    }
    std::size_t digitsStart = p;
    long long magnitude = 0;
    constexpr long long kClamp = std::numeric_limits<int>::max();
    while (p < line.size() && std::isdigit(static_cast<unsigned char>(line[p]))) {
        magnitude = std::min(kClamp, magnitude * 10 + (line[p] - '0'));
        ++p;
    }
    if (p == digitsStart) {
        return false;
    }
    pos = p;
    // Stored as it stands, in the field's 16 bits.
    value = static_cast<std::int16_t>(static_cast<int>(negative ? -magnitude : magnitude));
    return true;
}

// The text field runs to the end of the line, so a path with blanks survives.
bool scanText(std::string_view line, std::size_t& pos, std::string& value) {
    skipBlanks(line, pos);
    std::size_t end = line.size();
    while (end > pos && isBlank(line[end - 1])) {
        --end;
    }
    if (end == pos) {
        return false;
    }
    value = std::string(line.substr(pos, end - pos));
    pos = line.size();
    return true;
}

// Matches one line against its format, assigning each field whose conversion succeeds and
// stopping at the first mismatch.
void scanLine(std::string_view line, const LineFormat& fmt) {
    std::size_t pos = 0;
    std::size_t next = 0;
    for (const char* f = fmt.format; *f != '\0'; ++f) {
        if (isBlank(*f)) {
            skipBlanks(line, pos);
        } else if (*f == '%' && (f[1] == 'd' || f[1] == 's')) {
            const Target& t = fmt.targets.at(next++);
            bool ok = t.number ? scanNumber(line, pos, *t.number) : scanText(line, pos, *t.text);
            if (!ok) {
                return;
            }
            ++f;
        } else if (pos < line.size() && line[pos] == *f) {
            ++pos;
        } else {
            return;
        }
    }
}

// Splits the text into whole lines, whatever their length, so a long path never pushes the
// lines after it out of place; a CR before the LF belongs to the line end.
std::vector<std::string_view> splitLines(std::string_view text, std::size_t maxLines) {
    std::vector<std::string_view> lines;
    std::size_t pos = 0;
    while (pos < text.size() && lines.size() < maxLines) {
        std::size_t newline = text.find('\n', pos);
        std::size_t end = newline == std::string_view::npos ? text.size() : newline;
        std::string_view line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        pos = end + 1;
    }
    return lines;
}

std::string settingsPath(const std::string& dir) {
    return dir.empty() ? kSettingsFileName
                       : (std::filesystem::path(dir) / kSettingsFileName).string();
}

}  // namespace

void ApplyDefaults(StartupDirectory& startup, LeagueRules& rules, AppSettings& app) {
    startup.capture();
    rules = LeagueRules{};
    app = AppSettings{};
}

void parseSettings(std::string_view text, SettingsRecords records) {
    std::vector<LineFormat> formats = lineFormats(records);
    std::vector<std::string_view> lines = splitLines(text, kLineCount);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        scanLine(lines[i], formats[i]);
    }
}

void ReadSettings(const std::string& dir, SettingsRecords records) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!file_io::readFile(settingsPath(dir), bytes, error, {kMaxFileSize, "settings file"})) {
        return;
    }
    parseSettings(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                  records);
}

std::string formatSettings(const WindowSettings& window, const LeagueRules& rules,
                           const AppSettings& app) {
    const WindowRect& r = window.windowRect;
    std::array<char, 64> buf{};
    std::string out;
    auto line = [&](const char* label, int a) {
        std::snprintf(buf.data(), buf.size(), "%s: %d\r\n", label, a);
        out += buf.data();
    };
    std::snprintf(buf.data(), buf.size(), "Top, Left       : %d,%d\r\n", r.top, r.left);
    out += buf.data();
    std::snprintf(buf.data(), buf.size(), "Bottom, Right   : %d,%d\r\n", r.bottom, r.right);
    out += buf.data();
    line("Sound is        ", app.soundEffects);
    line("Prompt for Shot ", app.promptForShotLocation);
    line("Wallpaper Orient", window.wallpaperMode);
    out += "Wallpaper BMP   : " + window.wallpaperFile + "\r\n";
    line("Uses Halves     ", rules.usesHalves);
    line("3-Point Arc Type", rules.threePointArc);
    line("Foul Out After  ", rules.foulOutAfter);
    line("Foul Trouble    ", rules.foulTroubleAfter);
    line("Bonus After     ", rules.bonusAfter);
    line("Bonus Period Qtr", rules.bonusPeriodIsQuarter);
    line("Time Outs/Period", rules.timeOutsPerPeriod);
    line("TO Period Half  ", rules.timeOutPeriodIsHalf);
    return out;
}

bool WriteSettings(const std::string& dir, SettingsRecords records, const WindowRect& currentRect) {
    // A maximized window keeps the rectangle read at start, which nothing else refreshes.
    if (records.window.isMaximized == 0) {
        records.window.windowRect = currentRect;
    }
    std::string text = formatSettings(records.window, records.rules, records.app);
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    std::string error;
    return file_io::writeFileAtomically(settingsPath(dir), bytes, error);
}

void NoteSystemCommand(WindowSettings& window, unsigned command) {
    switch (command & kSystemCommandMask) {
        case system_command::kMaximize:
            window.isMaximized = 1;
            break;
        case system_command::kRestore:
            window.isMaximized = 0;
            break;
        default:
            break;
    }
}
