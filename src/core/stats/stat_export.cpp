#include "core/stats/stat_export.h"

#include <cstdint>
#include <filesystem>
#include <system_error>
#include <vector>

#include "core/records/file_io.h"
#include "core/records/text_codec.h"
#include "core/stats/stat.h"
#include "core/stats/stat_column.h"
#include "core/stats/stat_format.h"

namespace stat_export {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr char kSeparator = ',';
constexpr char kQuote = '"';
constexpr int kDecimals = 6;
constexpr std::string_view kTextExtension = ".txt";
// An export grows by a few kilobytes with every append; this is thousands of seasons.
constexpr std::size_t kMaxOldExport = 256 * 1024 * 1024;

std::string headerLine() {
    std::string line(kPlayerLabel);
    for (const StatColumn& column : statColumns()) {
        line += kSeparator;
        line += column.exportHeader;
    }
    return line;
}

// A name with a separator, a quote or a line break is quoted as CSV does, so that it stays
// one field; every other name is written as it is.
std::string nameField(const std::string& name) {
    std::string bytes = text_codec::utf8ToCp1252(name);
    if (bytes.find_first_of(",\"\r\n") == std::string::npos) {
        return bytes;
    }
    std::string quoted(1, kQuote);
    for (char c : bytes) {
        if (c == kQuote) {
            quoted += kQuote;
        }
        quoted += c;
    }
    quoted += kQuote;
    return quoted;
}

// Counters as "%d", derived values widened to double as "%f", with a full stop in every locale.
std::string valueField(const PlayerStat& record, const StatColumn& column) {
    return column.isCounter()
               ? std::to_string(record.*column.counter)
               : stat_format::fixed(static_cast<double>(record.*column.derived), kDecimals);
}

std::string recordLine(const PlayerStat& record) {
    std::string line = nameField(record.name);
    for (const StatColumn& column : statColumns()) {
        line += kSeparator;
        line += valueField(record, column);
    }
    return line;
}

bool readOld(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        return true;
    }
    return file_io::readFile(path, bytes, error, {kMaxOldExport, "statistics export"});
}

}  // namespace

std::string withTextExtension(const std::string& path) {
    // Only the file name counts: a dot in a folder name is no extension.
    std::string name = std::filesystem::path(path).filename().string();
    return name.find('.') == std::string::npos ? path + std::string(kTextExtension) : path;
}

std::string text(const Stat& stat) {
    std::string out = headerLine();
    for (const PlayerStat& record : stat.players()) {
        out += kLineEnd;
        out += recordLine(record);
    }
    return out;
}

bool write(const Stat& stat, const std::string& path, Mode mode, std::string& error) {
    std::vector<std::uint8_t> bytes;
    std::error_code ec;
    if (mode == Mode::Create && std::filesystem::exists(path, ec)) {
        error = path + " already exists";
        return false;
    }
    if (mode == Mode::Append) {
        if (!readOld(path, bytes, error)) {
            return false;
        }
        if (!bytes.empty()) {
            bytes.insert(bytes.end(), kLineEnd.begin(), kLineEnd.end());
        }
    }
    std::string content = text(stat);
    bytes.insert(bytes.end(), content.begin(), content.end());
    return file_io::writeFileAtomically(path, bytes, error);
}

std::string failureText(const std::string& error) {
    return "The statistics were not exported: " + error + ".";
}

}  // namespace stat_export
