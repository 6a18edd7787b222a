#include "core/records/settings_file.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <vector>

#include "core/records/file_io.h"
#include "core/records/stored_flag.h"

namespace {

constexpr std::size_t kLineCount = 14;
// Fourteen lines, one of them a path; anything much larger is no settings file.
// The settings as the file holds them: every number a 16-bit field, flags 0 or 1. The
// records are encoded into it before a write or a read (a read assigns only the fields it
// converts) and decoded from it after a read.
struct StoredSettings {
    WindowRect rect;
    std::int16_t soundEffects = 0;
    std::int16_t promptForShotLocation = 0;
    std::int16_t wallpaperMode = 0;
    std::string wallpaperFile;
    std::int16_t usesHalves = 0;
    std::int16_t threePointArc = 0;
    std::int16_t foulOutAfter = 0;
    std::int16_t foulTroubleAfter = 0;
    std::int16_t bonusAfter = 0;
    std::int16_t bonusPeriodIsQuarter = 0;
    std::int16_t timeOutsPerPeriod = 0;
    std::int16_t timeOutPeriodIsHalf = 0;
};

// Sound is on only at 1, the one value its service ever played at.
constexpr bool soundFlagOf(std::int16_t stored) {
    return stored == 1;
}

StoredSettings toStored(const WindowSettings& window, const LeagueRules& rules,
                        const AppSettings& app) {
    StoredSettings s;
    s.rect = window.windowRect;
    s.soundEffects = stored_flag::encode(app.soundEffects);
    s.promptForShotLocation = stored_flag::encode(app.promptForShotLocation);
    s.wallpaperMode = static_cast<std::int16_t>(window.wallpaperMode);
    s.wallpaperFile = window.wallpaperFile;
    s.usesHalves = stored_flag::encode(rules.usesHalves);
    s.threePointArc = static_cast<std::int16_t>(rules.threePointArc);
    s.foulOutAfter = rules.foulOutAfter;
    s.foulTroubleAfter = rules.foulTroubleAfter;
    s.bonusAfter = rules.bonusAfter;
    s.bonusPeriodIsQuarter = stored_flag::encode(rules.bonusPeriodIsQuarter);
    s.timeOutsPerPeriod = rules.timeOutsPerPeriod;
    s.timeOutPeriodIsHalf = stored_flag::encode(rules.timeOutPeriodIsHalf);
    return s;
}

void fromStored(const StoredSettings& s, SettingsRecords r) {
    r.window.windowRect = s.rect;
    r.app.soundEffects = soundFlagOf(s.soundEffects);
    r.app.promptForShotLocation = stored_flag::decode(s.promptForShotLocation);
    r.window.wallpaperMode = static_cast<WallpaperMode>(s.wallpaperMode);
    r.window.wallpaperFile = s.wallpaperFile;
    r.rules.usesHalves = stored_flag::decode(s.usesHalves);
    r.rules.threePointArc = static_cast<ThreePointArc>(s.threePointArc);
    r.rules.foulOutAfter = s.foulOutAfter;
    r.rules.foulTroubleAfter = s.foulTroubleAfter;
    r.rules.bonusAfter = s.bonusAfter;
    r.rules.bonusPeriodIsQuarter = stored_flag::decode(s.bonusPeriodIsQuarter);
    r.rules.timeOutsPerPeriod = s.timeOutsPerPeriod;
    r.rules.timeOutPeriodIsHalf = stored_flag::decode(s.timeOutPeriodIsHalf);
}

// Where one conversion of a line's format stores its value.
struct Target {
    std::int16_t* number = nullptr;
    std::string* text = nullptr;
};

struct LineFormat {
    const char* format;  // printf/scanf style, without the newline
    std::vector<Target> targets;
};

std::vector<LineFormat> lineFormats(StoredSettings& s) {
    auto num = [](std::int16_t& v) { return Target{&v, nullptr}; };
    return {
        {"Top, Left       : %d,%d", {num(s.rect.top), num(s.rect.left)}},
        {"Bottom, Right   : %d,%d", {num(s.rect.bottom), num(s.rect.right)}},
        {"Sound is        : %d", {num(s.soundEffects)}},
        {"Prompt for Shot : %d", {num(s.promptForShotLocation)}},
        {"Wallpaper Orient: %d", {num(s.wallpaperMode)}},
        {"Wallpaper BMP   : %s", {Target{nullptr, &s.wallpaperFile}}},
        {"Uses Halves     : %d", {num(s.usesHalves)}},
        {"3-Point Arc Type: %d", {num(s.threePointArc)}},
        {"Foul Out After  : %d", {num(s.foulOutAfter)}},
        {"Foul Trouble    : %d", {num(s.foulTroubleAfter)}},
        {"Bonus After     : %d", {num(s.bonusAfter)}},
        {"Bonus Period Qtr: %d", {num(s.bonusPeriodIsQuarter)}},
        {"Time Outs/Period: %d", {num(s.timeOutsPerPeriod)}},
        {"TO Period Half  : %d", {num(s.timeOutPeriodIsHalf)}},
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
    StoredSettings stored = toStored(records.window, records.rules, records.app);
    std::vector<LineFormat> formats = lineFormats(stored);
    std::vector<std::string_view> lines = splitLines(text, kLineCount);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        scanLine(lines[i], formats[i]);
    }
    fromStored(stored, records);
}

void ReadSettings(const std::string& dir, SettingsRecords records) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!file_io::readFile(settingsPath(dir), bytes, error,
                           {kMaxSettingsFileSize, "settings file"})) {
        return;
    }
    parseSettings(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                  records);
}

std::string formatSettings(const WindowSettings& window, const LeagueRules& rules,
                           const AppSettings& app) {
    const StoredSettings s = toStored(window, rules, app);
    std::array<char, 64> buf{};
    std::string out;
    auto line = [&](const char* label, int a) {
        std::snprintf(buf.data(), buf.size(), "%s: %d\r\n", label, a);
        out += buf.data();
    };
    std::snprintf(buf.data(), buf.size(), "Top, Left       : %d,%d\r\n", s.rect.top, s.rect.left);
    out += buf.data();
    std::snprintf(buf.data(), buf.size(), "Bottom, Right   : %d,%d\r\n", s.rect.bottom,
                  s.rect.right);
    out += buf.data();
    line("Sound is        ", s.soundEffects);
    line("Prompt for Shot ", s.promptForShotLocation);
    line("Wallpaper Orient", s.wallpaperMode);
    out += "Wallpaper BMP   : " + s.wallpaperFile + "\r\n";
    line("Uses Halves     ", s.usesHalves);
    line("3-Point Arc Type", s.threePointArc);
    line("Foul Out After  ", s.foulOutAfter);
    line("Foul Trouble    ", s.foulTroubleAfter);
    line("Bonus After     ", s.bonusAfter);
    line("Bonus Period Qtr", s.bonusPeriodIsQuarter);
    line("Time Outs/Period", s.timeOutsPerPeriod);
    line("TO Period Half  ", s.timeOutPeriodIsHalf);
    return out;
}

bool WriteSettings(const std::string& dir, SettingsRecords records, const WindowRect& currentRect) {
    // A maximized window keeps the rectangle read at start, which nothing else refreshes.
    if (!records.window.isMaximized) {
        records.window.windowRect = currentRect;
    }
    std::string text = formatSettings(records.window, records.rules, records.app);
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    std::string error;
    return file_io::writeFileAtomically(settingsPath(dir), bytes, error);
}

void NoteWindowShow(WindowSettings& window, WindowShow show) {
    if (show != WindowShow::kMinimized) {
        window.isMaximized = show == WindowShow::kMaximized;
    }
}
