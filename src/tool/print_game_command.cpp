// hoopsy-tool print game: the box score of a saved game as PDF.

#include <QString>
#include <map>
#include <memory>

#include "core/records/game.h"
#include "gui/print/page_header.h"
#include "gui/print/t_game_out.h"
#include "tool/file_kind.h"
#include "tool/game_input.h"
#include "tool/print_output.h"
#include "tool/tool_command.h"

namespace {

struct PrintGameOptions {
    std::string file;
    std::string team = "both";
    PrintOptions output;
};

// The keys must match the IsMember list of --team: a word accepted there but absent here would
// make kTeams.at throw std::out_of_range, which main does not catch.
const std::map<std::string, box_score::TeamChoice> kTeams{
    {"home", box_score::TeamChoice::Home},
    {"visitor", box_score::TeamChoice::Visitor},
    {"both", box_score::TeamChoice::Both},
};

void runPrintGame(const PrintGameOptions& o) {
    checkPdfTarget(o.output);
    file_kind::requireGameFile(o.file);
    const GuiSession gui;
    const Game game = game_input::load(o.file);
    TGameOut printout(game, kTeams.at(o.team), QString::fromStdString(o.file),
                      page_header::today());
    writePdf(printout, o.output);
}

// main reaches this function through ToolCommand::all(). The options live in a shared pointer that
// the callback keeps, because parsing fills them in after the function has returned; a local
// struct would be gone by then.
const ToolCommand printGameCommand([](CLI::App& app) {
    auto o = std::make_shared<PrintGameOptions>();
    CLI::App* cmd = printCommand(app).add_subcommand(
        "game", "The box score: each team's players, fouls and figures by period");
    cmd->add_option("file", o->file, "the game file (*.gam)")->required();
    cmd->add_option("--team", o->team, "home, visitor or both (default: home, then visitor)")
        ->check(CLI::IsMember({"home", "visitor", "both"}));
    addPrintOptions(*cmd, o->output);
    cmd->callback([o] { runPrintGame(*o); });
});

}  // namespace
