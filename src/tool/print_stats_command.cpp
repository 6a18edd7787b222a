// hoopsy-tool print stats: one team's statistics table over game files as PDF.

#include <memory>

#include "gui/print/page_header.h"
#include "gui/print/t_stat_out.h"
#include "tool/left_out_check.h"
#include "tool/print_output.h"
#include "tool/stats_options.h"
#include "tool/tool_command.h"

namespace {

struct PrintStatsOptions {
    std::string team;
    // Kept as text because parseSortKey reads it when the command runs; the default key is written
    // out in the same form a user would type.
    std::string sort = std::to_string(sort_key::kDefault);
    std::vector<std::string> files;
    PrintOptions output;
};

// Adds up the team's figures over the files in the order of the sort key, then prints the table.
// The note follows the writing, so it appears only when the PDF was made.
void runPrintStats(const PrintStatsOptions& o) {
    checkPdfTarget(o.output);
    const GuiSession gui;
    const Stat stat = accumulatedStat(o.team, o.files, parseSortKey(o.sort));
    TStatOut printout(stat, page_header::today());
    writePdf(printout, o.output);
    left_out_check::noteLeftOut(stat.leftOutText(),
                                "they still count toward the team's games played");
}

// The callback shares ownership of the options, which keeps them alive until parsing has filled
// them in.
const ToolCommand printStatsCommand([](CLI::App& app) {
    auto o = std::make_shared<PrintStatsOptions>();
    CLI::App* cmd = printCommand(app).add_subcommand(
        "stats", "The statistics table of one team, in the order of a sort key");
    cmd->add_option("--team", o->team, "the team to analyse, its name exactly")->required();
    cmd->footer(sortKeyList());
    // A key that checkSortKey refuses stops the parse as a usage error, before any game is read.
    cmd->add_option("--sort", o->sort, "the sort key (default Total Points)")
        ->check(CLI::Validator(checkSortKey, "KEY", "sort key"));
    addPrintOptions(*cmd, o->output);
    cmd->add_option("files", o->files, "the game files (*.gam)")->required();
    cmd->callback([o] { runPrintStats(*o); });
});

}  // namespace
