// hoopsy-tool print pbp: the play-by-play of a saved game as PDF.

#include <QString>
#include <memory>

#include "gui/print/page_header.h"
#include "gui/print/t_pbp_out.h"
#include "tool/game_input.h"
#include "tool/print_output.h"
#include "tool/tool_command.h"

namespace {

struct PrintPbpOptions {
    std::string file;
    std::string team;
    PrintOptions output;
};

void runPrintPbp(const PrintPbpOptions& o) {
    checkPdfTarget(o.output);
    const GuiSession gui;
    const Game game = game_input::load(o.file);
    PlayFilter filter;
    filter.team = game_input::side(o.team);
    TPbpOut printout(game, filter, QString::fromStdString(o.file), page_header::today());
    writePdf(printout, o.output);
}

const ToolCommand printPbpCommand([](CLI::App& app) {
    auto o = std::make_shared<PrintPbpOptions>();
    CLI::App* cmd = printCommand(app).add_subcommand(
        "pbp", "The play-by-play: every event of both teams in the order it was recorded");
    cmd->add_option("file", o->file, "the game file (*.gam)")->required();
    cmd->add_option("--team", o->team, "only the lines with an event of home or visitor")
        ->check(CLI::IsMember({"home", "visitor"}));
    addPrintOptions(*cmd, o->output);
    cmd->callback([o] { runPrintPbp(*o); });
});

}  // namespace
