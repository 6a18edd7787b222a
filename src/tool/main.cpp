#include <iostream>

#include "tool/tool_command.h"

namespace {
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"hoopsy-tool: reads, writes and analyses Hoopsheet team and game files"};
    app.require_subcommand(1);
    app.footer(
        "Wherever a file is named, - is the standard stream: --csv -, --pdf - and --png - print "
        "to standard output, team write - and game write - write the file there, and team "
        "import - OUT.tem reads the text from standard input. An existing file is replaced "
        "only with --overwrite. Every JSON document begins with \"formatVersion\": 1, with "
        "percentages from 0 to 100 to four decimals.");
    app.set_version_flag("--version", std::string("hoopsy-tool ") + HOOPSY_VERSION);
    for (const ToolCommand::Adder& add : ToolCommand::all()) {
        add(app);
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help exits with 0; every usage error with the one usage code.
        return app.exit(e) == 0 ? 0 : kExitUsage;
    } catch (const ToolError& e) {
        std::cerr << "hoopsy-tool: " << e.what() << '\n';
        return kExitFailure;
    }
    return 0;
}
