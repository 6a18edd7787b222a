// hoopsy-tool team import: a team file built from a text file, by the program's own rules.

#include "tool/team_import_command.h"

#include <filesystem>
#include <memory>
#include <string>

#include "core/teams/team_import.h"
#include "tool/tool_command.h"

namespace {

// Reads a team from a text file and saves it as a team file. The command's callback passes the
// parsed options to importTeam, which turns failed results into ToolError and saves only after the
// reading and the overwrite check have passed.
struct ImportOptions {
    std::string text;
    std::string team;
    bool overwrite = false;
};

void importTeam(const ImportOptions& options) {
    team_import::Result imported = team_import::readFile(options.text);
    if (!imported.ok) {
        throw ToolError(imported.error);
    }
    // The check and the save below both use this completed path. With "hawks" typed, testing the
    // bare name would miss an existing hawks.tem.
    const std::string out = team_import::teamFilePath(options.team);
    // Given to exists so that a path it cannot examine counts as absent instead of throwing.
    std::error_code ec;
    if (!options.overwrite && std::filesystem::exists(out, ec)) {
        throw ToolError(out + ": exists already; give --overwrite to replace it");
    }
    std::string error;
    if (!imported.team.save(out, &error)) {
        throw ToolError(error);
    }
}

}  // namespace

void addTeamImportCommand(CLI::App& team) {
    // Shared with the callback, which runs after this function has returned.
    auto options = std::make_shared<ImportOptions>();
    CLI::App* import = team.add_subcommand(
        "import",
        "Build a team file from a text file: team name, coach and assistant coach on lines 1 "
        "to 3, then one player a line as name,position,floor slot,number");
    import->add_option("text", options->text, "the text file (*.txt)")->required();
    import
        ->add_option("team", options->team,
                     "the team file to write (*.tem; added when the name has no extension)")
        ->required();
    import->add_flag("--overwrite", options->overwrite, "replace an existing team file");
    import->callback([options] { importTeam(*options);
});
}
