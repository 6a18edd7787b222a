// hoopsy-tool print shots: the shot chart of a team, a player or the opponents as PDF.

#include <memory>

#include "core/stats/scatter_info.h"
#include "gui/print/t_scatter_out.h"
#include "tool/left_out_check.h"
#include "tool/print_output.h"
#include "tool/shots_options.h"
#include "tool/tool_command.h"

namespace {

struct PrintShotsOptions {
    ShotsOptions shots;
    PrintOptions output;
};

// Reads the shots from the chosen games and prints the chart. The note on games left out comes
// last, so a failed read or write reports its error without it.
void runPrintShots(const PrintShotsOptions& o) {
    checkPdfTarget(o.output);
    const GuiSession gui;
    ScatterInfo scatter;
    readShots(scatter, o.shots);
    TScatterOut printout(scatter, periodChoice(o.shots).range, arcSetting(o.shots.arc));
    writePdf(printout, o.output);
    left_out_check::noteLeftOut(scatter.leftOutText(), "they give no shots");
}

// The callback holds the shared options, since CLI11 writes into them during parsing, after this
// function has returned.
const ToolCommand printShotsCommand([](CLI::App& app) {
    auto o = std::make_shared<PrintShotsOptions>();
    CLI::App* cmd = printCommand(app).add_subcommand(
        "shots", "The shot chart: made and missed field goals on the court, one period or all");
    addSelectionOptions(*cmd, o->shots);
    // The arc is checked during parsing, so a bad one is a usage error with exit code 2, and the
    // command does not start.
    cmd->add_option("--arc", o->shots.arc,
                    "the court's three-point arc: none, college or pro (default college)")
        ->check(CLI::Validator(checkArc, "ARC", "three-point arc"));
    addPrintOptions(*cmd, o->output);
    cmd->add_option("files", o->shots.files, "the game files (*.gam)")->required();
    cmd->callback([o] { runPrintShots(*o); });
});

}  // namespace
