// hoopsy-tool shots: the field goals of a team, one of its players or its opponents over
// game files, as counts per period choice or as the points of the shot chart in JSON.

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>

#include "core/stats/period_range.h"
#include "core/stats/scatter_info.h"
#include "core/stats/zone_tally.h"
#include "desktop/pictures/bitmap_ids.h"
#include "gui/analysis/shot_chart.h"
#include "tool/file_kind.h"
#include "tool/json_document.h"
#include "tool/left_out_check.h"
#include "tool/output_target.h"
#include "tool/print_output.h"
#include "tool/shots_options.h"
#include "tool/tool_command.h"

using json = nlohmann::ordered_json;

namespace {

// The --arc keywords by three-point arc setting.
constexpr std::array<const char*, 3> kArcNames = {"none", "college", "pro"};

}  // namespace

ThreePointArc arcSetting(const std::string& name) {
    auto it = std::find(kArcNames.begin(), kArcNames.end(), name);
    return static_cast<ThreePointArc>(it - kArcNames.begin());
}

std::string checkArc(const std::string& name) {
    return static_cast<std::size_t>(arcSetting(name)) < kArcNames.size()
               ? std::string()
               : "unknown arc \"" + name + "\"; give none, college or pro";
}

std::string periodKeywords() {
    std::string text;
    for (const PeriodChoice& c : periodChoices()) {
        // The bar goes in front of each keyword but the first, so none is left over at the end.
        text += (text.empty() ? "" : "|") + std::string(c.keyword);
    }
    return text;
}

// A keyword that passes here has an index of 0 or more, which the cast to std::size_t in runShots
// depends on.
std::string checkPeriod(const std::string& keyword) {
    return periodChoiceNamed(keyword) >= 0
               ? std::string()
               : "unknown period \"" + keyword + "\"; give one of " + periodKeywords();
}

namespace {

// Reads the games for the chosen shots only, so that a long season's every field goal is
// never kept; a player must be one the shot chart would offer.
void collect(ScatterInfo& scatter, const ShotsOptions& o) {
    const bool wholeTeam = o.player.empty();
    if (wholeTeam) {
        scatter.playerSelection =
            std::string(o.opponents ? ScatterInfo::kOpponents : ScatterInfo::kWholeTeam);
    } else {
        scatter.playerSelection = o.player;
    }
    scatter.collectOnly(scatter.playerSelection, wholeTeam, wholeTeam && o.opponents);
    left_out_check::refuseUnreadable(scatter.leftOut(), scatter.fileCount(), o.team);
    const auto& names = scatter.playerNames();
    if (!wholeTeam && std::find(names.begin(), names.end(), o.player) == names.end()) {
        throw ToolError("no player \"" + o.player + "\" on a roster of \"" + o.team +
                        "\" in these games");
    }
}

}  // namespace

void readShots(ScatterInfo& scatter, const ShotsOptions& o) {
    file_kind::requireGameFiles(o.files);
    scatter.teamName = o.team;
    for (const std::string& path : o.files) {
        scatter.addFile(path);
    }
    collect(scatter, o);
}

const PeriodChoice& periodChoice(const ShotsOptions& o) {
    return periodChoices()[static_cast<std::size_t>(periodChoiceNamed(o.period))];
}

CLI::Option* addSelectionOptions(CLI::App& cmd, ShotsOptions& o) {
    cmd.add_option("--team", o.team, "the team to analyse, its name exactly")->required();
    CLI::Option* player =
        cmd.add_option("--player", o.player, "only this player's shots, his name exactly");
    cmd.add_flag("--opponents", o.opponents, "the shots of the team's opponents")->excludes(player);
    return cmd
        .add_option("--period", o.period,
                    "the period choice: " + periodKeywords() + " (default whole)")
        ->check(CLI::Validator(checkPeriod, "PERIOD", "period choice"));
}

namespace {

json pointsJson(const std::vector<ShotPoint>& points) {
    // Starting from an explicit array makes an empty list of shots print as [] and not as null.
    json out = json::array();
    for (const ShotPoint& p : points) {
        // The library reads a list of pairs that each begin with a string as an object, so every
        // shot becomes {"x": ..., "y": ..., "period": ...}.
        out.push_back({{"x", p.x}, {"y", p.y}, {"period", p.period}});
    }
    return out;
}

// A percentage from 0 to 100, to four decimals.
double percentJson(double percent) {
    constexpr double kDecimals = 10000.0;
    return std::round(percent * kDecimals) / kDecimals;
}

json countJson(const ZoneCount& c) {
    return {{"made", c.made}, {"attempted", c.attempted}, {"percent", percentJson(c.percent())}};
}

// All the field goals of the period choice, then each court zone's.
json zonesJson(const ZoneTally& tally) {
    json out = {{"all", countJson(tally.total())}};
    for (CourtZone z : court_zone::all()) {
        out[std::string(court_zone::key(z))] = countJson(tally.zone(z));
    }
    return out;
}

void printJson(const ScatterInfo& scatter, const PeriodChoice& choice, ThreePointArc arc) {
    json j = {{"team", scatter.teamName},
              {"selection", scatter.playerSelection},
              {"period", choice.text},
              {"made", pointsJson(shotsIn(scatter.made(), choice.range))},
              {"missed", pointsJson(shotsIn(scatter.missed(), choice.range))},
              {"zones", zonesJson(ZoneTally(scatter.made(), scatter.missed(), choice.range, arc))}};
    std::cout << json_document::text(j);
}

std::string padded(const std::string& text, std::size_t width, bool right) {
    // The comparison comes before the subtraction because the sizes are unsigned and would wrap.
    // Text of the full width or more is kept whole without blanks; "12" in a width of 7 gets five.
    std::string blanks(width > text.size() ? width - text.size() : 0, ' ');
    return right ? blanks + text : text + blanks;
}

// One line a period choice: its name, then the made and missed field goals it shows.
void printSummary(const ScatterInfo& scatter, const std::vector<PeriodChoice>& choices) {
    constexpr std::size_t kNameWidth = 16;
    constexpr std::size_t kCountWidth = 7;
    std::cout << scatter.teamName << ", " << scatter.playerSelection << ", " << scatter.fileCount()
              << (scatter.fileCount() == 1 ? " game" : " games") << '\n';
    std::cout << padded("Period", kNameWidth, false) << padded("Made", kCountWidth, true)
              << padded("Missed", kCountWidth, true) << '\n';
    for (const PeriodChoice& c : choices) {
        // The counts use the same shotsIn filter as the JSON points. Ranges can overlap, as the
        // whole game and the first half do, so the rows are not parts of one sum.
        std::cout << padded(std::string(c.text), kNameWidth, false)
                  << padded(std::to_string(shotsIn(scatter.made(), c.range).size()), kCountWidth,
                            true)
                  << padded(std::to_string(shotsIn(scatter.missed(), c.range).size()), kCountWidth,
                            true)
                  << '\n';
    }
}

// The chart the shot analysis shows, at the court picture's own size.
void writePng(const ScatterInfo& scatter, const PeriodChoice& choice, const ShotsOptions& o) {
    const GuiSession session;  // the labels of the spots holding several shots need fonts
    const QImage court = shotChartCourt(arcSetting(o.arc), false);
    if (court.isNull()) {
        throw ToolError("the court picture is missing from this build");
    }
    QImage chart(court_picture::kWidth, court_picture::kHeight, QImage::Format_RGB32);
    {
        QPainter painter(&chart);
        renderShotChart(painter, chart.rect(),
                        {court, scatter.made(), scatter.missed(), choice.range});
    }
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !chart.save(&buffer, "PNG")) {
        throw ToolError("cannot write " + o.png);
    }
    output_target::write(o.png, std::vector<std::uint8_t>(png.begin(), png.end()));
}

void runShots(const ShotsOptions& o) {
    const bool pngToOutput = output_target::isStandardStream(o.png);
    if (o.asJson && pngToOutput) {
        throw CLI::ValidationError("--json",
                                   "--json and --png - would both print to standard output");
    }
    if (!o.png.empty()) {
        output_target::refuseExisting(o.png, o.overwrite);
    }
    ScatterInfo scatter;
    readShots(scatter, o);
    const PeriodChoice& choice = periodChoice(o);
    if (!o.png.empty()) {
        writePng(scatter, choice, o);
    }
    // A chart on standard output is all that is printed there.
    if (o.asJson) {
        printJson(scatter, choice, arcSetting(o.arc));
    } else if (!pngToOutput) {
        printSummary(scatter, o.periodGiven ? std::vector<PeriodChoice>{choice}
                                            : std::vector<PeriodChoice>(periodChoices().begin(),
                                                                        periodChoices().end()));
    }
    left_out_check::noteLeftOut(scatter.leftOutText(), "they give no shots");
}

const ToolCommand shotsCommand([](CLI::App& app) {
    auto o = std::make_shared<ShotsOptions>();
    CLI::App* cmd = app.add_subcommand(
        "shots", "Count or list the made and missed field goals of a team over game files");
    CLI::Option* period = addSelectionOptions(*cmd, *o);
    cmd->add_flag("--json", o->asJson,
                  "print the team, the selection, the made and missed points of the period "
                  "choice and their zones as JSON");
    cmd->add_option("--arc", o->arc,
                    "the three-point line of the zones and the court of the --png chart: none, "
                    "college or pro (default college)")
        ->check(CLI::Validator(checkArc, "ARC", "three-point arc"));
    cmd->add_option("--png", o->png,
                    "also write the shot chart of the period choice as a PNG picture, as the "
                    "program shows it (- writes it to standard output instead of the counts)");
    cmd->add_flag("--overwrite", o->overwrite, "replace the PNG file when it exists");
    cmd->add_option("files", o->files, "the game files (*.gam)")->required();
    cmd->callback([o, period] {
        o->periodGiven = period->count() > 0;
        runShots(*o);
    });
});

}  // namespace
