// hoopsy-tool stats: one team's statistics over game files, as a table, CSV or JSON.

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>
#include <vector>

#include "core/records/text_codec.h"
#include "core/stats/floor_column.h"
#include "core/stats/shooting_rates.h"
#include "core/stats/stat.h"
#include "core/stats/stat_column.h"
#include "core/stats/stat_export.h"
#include "core/stats/stat_format.h"
#include "tool/file_kind.h"
#include "tool/json_document.h"
#include "tool/left_out_check.h"
#include "tool/output_target.h"
#include "tool/stats_options.h"
#include "tool/tool_command.h"

// Keys keep PlayerStat's field order, which reads better than sorted keys.
using json = nlohmann::ordered_json;

namespace {

// Fills a Stat from the game files, accumulates and sorts it, then hands the same sorted players
// to an optional CSV export and to either a table or JSON. The column list ties the parts
// together: a column's position is its sort key, its label heads the table, and its member pointer
// yields the JSON value. The order of the run matters: the export mode is settled first, all files
// are added before accumulating, and sorting comes before any output. Failures leave as ToolError.
struct StatsOptions {
    std::string team;
    // The default key number is kept as text so that it passes through parseSortKey like a typed
    // one.
    std::string sort = std::to_string(sort_key::kDefault);
    std::string csv;
    bool append = false;
    bool overwrite = false;
    bool asJson = false;
    std::vector<std::string> files;
};

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    // The four-iterator form of std::equal is false for different lengths, so a mere prefix does
    // not match.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // std::tolower is undefined for negative values other than EOF, which a plain char can
        // hold for non-ASCII bytes, hence the casts.
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// The guard keeps the unsigned subtraction from wrapping; text that is too long gets no blanks.
std::string blanksFor(std::string_view text, std::size_t width) {
    return std::string(width > text.size() ? width - text.size() : 0, ' ');
}

}  // namespace

// A key by its number, its column label ("PPG", "2M", "FG%") or its sort name, labels and
// names in any letter case; -1 when it is none of them.
SortKey parseSortKey(const std::string& text) {
    int number = -1;
    // The number must use up the whole text. "2M" parses as 2 but stops at the M, so it goes on to
    // the label search instead of being taken as key 2.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (ec == std::errc() && end == text.data() + text.size()) {
        // A whole number outside the valid range is refused at once, without trying the labels.
        return sort_key::valid(number) ? number : -1;
    }
    const auto& columns = statColumns();
    auto it = std::find_if(columns.begin(), columns.end(), [&](const StatColumn& c) {
        return sameIgnoringCase(c.label, text) || sameIgnoringCase(c.sortName, text);
    });
    // The column's position is returned as the key, so the order of statColumns() must stay in
    // step with the sort keys. The first column that matches wins.
    return it == columns.end() ? -1 : static_cast<SortKey>(it - columns.begin());
}

std::string checkSortKey(const std::string& text) {
    if (parseSortKey(text) >= 0) {
        return {};
    }
    // The examples come from the default column, so the message follows the column list when
    // labels or names change.
    const StatColumn& example = statColumn(sort_key::kDefault);
    return "unknown sort key \"" + text + "\"; give 0 to " + std::to_string(sort_key::kCount - 1) +
           ", a column label such as \"" + std::string(example.label) +
           "\" or a sort name such as \"" + std::string(example.sortName) + "\" (see --help)";
}

// The keys --sort takes, one a line, for the command's help.
std::string sortKeyList() {
    constexpr std::size_t kNumberWidth = 3;
    constexpr std::size_t kLabelWidth = 6;
    std::string text =
        "Sort keys (--sort takes the number, the column label or the sort name, in any letter "
        "case):\n";
    for (SortKey key = 0; key < sort_key::kCount; ++key) {
        const StatColumn& c = statColumn(key);
        const std::string number = std::to_string(key);
        // The number is right-aligned and the label left-aligned: 7 gets two blanks in front, PPG
        // three behind it.
        text += blanksFor(number, kNumberWidth) + number + "  " + std::string(c.label) +
                blanksFor(c.label, kLabelWidth) + std::string(c.sortName) + "\n";
    }
    return text;
}

Stat accumulatedStat(const std::string& team, const std::vector<std::string>& files, SortKey key) {
    file_kind::requireGameFiles(files);
    Stat stat;
    stat.teamName = team;
    for (const std::string& path : files) {
        stat.addFile(path);
    }
    stat.accumulate();
    left_out_check::refuseUnreadable(stat.leftOut(), stat.fileCount(), stat.teamName);
    stat.sortBy(key);
    return stat;
}

namespace {

stat_export::Mode exportMode(const StatsOptions& o) {
    std::error_code ec;
    if (output_target::isStandardStream(o.csv) || !std::filesystem::exists(o.csv, ec)) {
        return stat_export::Mode::Create;
    }
    if (o.append) {
        return stat_export::Mode::Append;
    }
    if (o.overwrite) {
        return stat_export::Mode::Overwrite;
    }
    throw ToolError(o.csv + " already exists; give --append or --overwrite");
}

void writeCsv(const Stat& stat, const std::string& path, stat_export::Mode mode) {
    if (output_target::isStandardStream(path)) {
        const std::string text = stat_export::text(stat);
        output_target::write(path, std::vector<std::uint8_t>(text.begin(), text.end()));
        return;
    }
    std::string error;
    if (!stat_export::write(stat, path, mode, error)) {
        throw ToolError(error);
    }
}

// Shooting efficiency on the table's scale of percentages, 0 to 100.
constexpr double kPercent = 100.0;

json recordJson(const PlayerStat& record) {
    json j = {{"name", record.name}};
    for (SortKey key : fieldOrder()) {
        const StatColumn& c = statColumn(key);
        if (c.isCounter()) {
            j[std::string(c.fieldName)] = record.*c.counter;
        } else {
            j[std::string(c.fieldName)] = json_document::rounded(record.*c.derived);
        }
    }
    j["efgPct"] = json_document::rounded(kPercent * shooting_rates::effectiveFieldGoal(record));
    j["tsPct"] = json_document::rounded(kPercent * shooting_rates::trueShooting(record));
    // Per game over the games that kept them; null where no game did.
    for (const FloorColumn& c : floorColumns()) {
        j[std::string(c.fieldName)] =
            c.known(record) ? json(json_document::rounded(record.*c.value)) : json(nullptr);
    }
    return j;
}

void printJson(const Stat& stat, SortKey key) {
    json players = json::array();
    for (const PlayerStat& record : stat.players()) {
        players.push_back(recordJson(record));
    }
    json j = {{"teamName", stat.teamName},
              {"fileCount", stat.fileCount()},
              {"files", stat.files()},
              {"sortKey", key},
              {"sortName", statColumn(key).sortName},
              {"players", std::move(players)}};
    std::cout << json_document::text(j);
}

// Cells of one row: the name first, then the values in column order.
using Row = std::vector<std::string>;

std::vector<Row> tableRows(const Stat& stat) {
    // The header is row 0 and has one cell for the name plus one a column. The player rows below
    // have the same shape, which the width calculation relies on.
    Row header{std::string(kPlayerLabel)};
    for (const StatColumn& c : statColumns()) {
        header.emplace_back(c.label);
    }
    std::vector<Row> rows{header};
    for (const PlayerStat& record : stat.players()) {
        Row row{record.name};
        for (const StatColumn& c : statColumns()) {
            row.push_back(stat_format::cellText(record, c));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<int> columnWidths(const std::vector<Row>& rows) {
    // Needs at least one row; tableRows supplies the header even when there are no players.
    std::vector<int> widths(rows.front().size(), 0);
    for (const Row& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            // Widths count characters, not bytes, so a name with multi-byte letters does not widen
            // its column.
            widths[i] = std::max(widths[i], text_codec::characterCount(row[i]));
        }
    }
    return widths;
}

// The name left-aligned, the values right-aligned, one space apart.
void printRow(const Row& row, const std::vector<int>& widths) {
    // The widths must come from the same set of rows: a cell wider than its column would make the
    // blank count negative before the cast.
    std::string line =
        row[0] +
        std::string(static_cast<std::size_t>(widths[0] - text_codec::characterCount(row[0])), ' ');
    for (std::size_t i = 1; i < row.size(); ++i) {
        // The extra 1 is the gap between columns: in a column 5 wide, "12" is preceded by four
        // blanks.
        line += std::string(static_cast<std::size_t>(widths[i] + 1) - row[i].size(), ' ');
        line += row[i];
    }
    std::cout << line << '\n';
}

void printTable(const Stat& stat) {
    std::vector<Row> rows = tableRows(stat);
    std::vector<int> widths = columnWidths(rows);
    // Starts with the gaps, one fewer than the columns. Widths of 10, 3 and 5 give 2 + 18, a rule
    // of 20 dashes.
    int total = static_cast<int>(widths.size()) - 1;
    for (int w : widths) {
        total += w;
    }
    const std::string rule(static_cast<std::size_t>(total), '-');
    // With the header alone, the r > 1 test prevents a rule above it. With two rows the same
    // position meets both conditions, and one rule is drawn.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Rules under the labels and above the totals line, the last row.
        if (r == 1 || (r + 1 == rows.size() && r > 1)) {
            std::cout << rule << '\n';
        }
        printRow(rows[r], widths);
    }
}

void runStats(const StatsOptions& o) {
    if (o.asJson && output_target::isStandardStream(o.csv)) {
        throw CLI::ValidationError("--json",
                                   "--json and --csv - would both print to standard output");
    }
    // An existing export is refused before any game is read.
    const stat_export::Mode mode = o.csv.empty() ? stat_export::Mode::Create : exportMode(o);
    const SortKey key = parseSortKey(o.sort);
    const Stat stat = accumulatedStat(o.team, o.files, key);
    if (!o.csv.empty()) {
        writeCsv(stat, o.csv, mode);
    }
    // An export to standard output is all that is printed there.
    if (o.asJson) {
        printJson(stat, key);
    } else if (!output_target::isStandardStream(o.csv)) {
        printTable(stat);
    }
    left_out_check::noteLeftOut(stat.leftOutText(), "they add nothing to the totals");
}

const ToolCommand statsCommand([](CLI::App& app) {
    auto o = std::make_shared<StatsOptions>();
    CLI::App* cmd =
        app.add_subcommand("stats", "Print one team's statistics over game files, totals last");
    cmd->add_option("--team", o->team, "the team to analyse, its name exactly")->required();
    cmd->footer(sortKeyList());
    cmd->add_option("--sort", o->sort,
                    "sort key: its number, column label or sort name (default Total Points; the "
                    "keys are listed below)")
        ->check(CLI::Validator(checkSortKey, "KEY", "sort key"));
    CLI::Option* csv =
        cmd->add_option("--csv", o->csv,
                        "also write the comma-separated export to FILE (- writes it to standard "
                        "output instead of the table)");
    CLI::Option* append =
        cmd->add_flag("--append", o->append, "append the export when FILE exists")->needs(csv);
    cmd->add_flag("--overwrite", o->overwrite, "replace FILE when it exists")
        ->needs(csv)
        ->excludes(append);
    cmd->add_flag("--json", o->asJson, "print the records as JSON instead of the table");
    cmd->add_option("files", o->files, "the game files (*.gam)")->required();
    cmd->callback([o] { runStats(*o); });
});

}  // namespace
