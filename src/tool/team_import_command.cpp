// hoopsy-tool team import: a team file built from a text file, by the program's own rules.

#include "tool/team_import_command.h"

#include <memory>
#include <string>
#include <vector>

#include "core/teams/team_import.h"
#include "tool/output_target.h"
#include "tool/tool_command.h"

namespace {

struct ImportOptions {
    std::string text;
    std::string team;
    bool overwrite = false;
};

// The text from its file, or from standard input for "-".
team_import::Result readText(const std::string& path) {
    if (!output_target::isStandardStream(path)) {
        return team_import::readFile(path);
    }
    team_import::Result result = team_import::parseText(output_target::readStandardInput());
    if (!result.ok) {
        result.error = "standard input: " + result.error;
    }
    return result;
}

void importTeam(const ImportOptions& options) {
    const std::string out = output_target::isStandardStream(options.team)
                                ? options.team
                                : team_import::teamFilePath(options.team);
    output_target::refuseExisting(out, options.overwrite);
    team_import::Result imported = readText(options.text);
    if (!imported.ok) {
        throw ToolError(imported.error);
    }
    if (!output_target::isStandardStream(out)) {
        imported.team.fileName = out;
    }
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!imported.team.toBytes(bytes, error)) {
        throw ToolError(error);
    }
    output_target::write(out, bytes);
}

}  // namespace

void addTeamImportCommand(CLI::App& team) {
    auto options = std::make_shared<ImportOptions>();
    CLI::App* import = team.add_subcommand(
        "import",
        "Build a team file from a text file: team name, coach and assistant coach on lines 1 "
        "to 3, then one player a line as name,position,floor slot,number");
    import->add_option("text", options->text, "the text file (*.txt; - reads standard input)")
        ->required();
    import
        ->add_option("team", options->team,
                     "the team file to write (*.tem; added when the name has no extension; - "
                     "writes it to standard output)")
        ->required();
    import->add_flag("--overwrite", options->overwrite, "replace an existing team file");
    import->callback([options] { importTeam(*options);
});
}
