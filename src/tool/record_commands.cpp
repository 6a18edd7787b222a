// hoopsy-tool team|game show|write: team and game files as JSON and back.

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "core/records/game.h"
#include "core/records/team.h"
#include "tool/file_kind.h"
#include "tool/json_document.h"
#include "tool/json_input.h"
#include "tool/output_target.h"
#include "tool/record_json.h"
#include "tool/team_import_command.h"
#include "tool/tool_command.h"

// Keys keep the records' field order, which reads better than sorted keys.
using json = nlohmann::ordered_json;

namespace {

// The JSON document to read a record from, from standard input.
json readJsonInput() {
    json j;
    if (!json_input::parse(output_target::readStandardInput(), j)) {
        throw ToolError("standard input: not valid JSON");
    }
    return j;
}

void printJson(const json& j) {
    std::cout << json_document::text(j);
}

[[noreturn]] void failOn(const std::string& path, const std::string& error) {
    throw ToolError(path + ": " + error);
}

// Where a record is written and whether an existing file may be replaced.
struct WriteOptions {
    std::string path;
    bool overwrite = false;
};

void showTeam(const std::string& path) {
    file_kind::requireTeamFile(path);
    Team team;
    std::string error;
    if (!team.load(path, &error)) {
        throw ToolError(error);
    }
    printJson(record_json::fromTeam(team, false));
}

void writeTeam(const WriteOptions& o) {
    output_target::refuseExisting(o.path, o.overwrite);
    Team team;
    try {
        team = record_json::toTeam(readJsonInput());
    } catch (const ToolError& e) {
        failOn(o.path, e.what());
    }
    // A team file names itself in its path field, as a save by the program does.
    if (!output_target::isStandardStream(o.path)) {
        team.fileName = o.path;
    }
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!team.toBytes(bytes, error)) {
        failOn(o.path, error);
    }
    output_target::write(o.path, bytes);
}

void showGame(const std::string& path) {
    file_kind::requireGameFile(path);
    Game game(false);
    GameStoredPaths stored;
    std::string error;
    if (!game.load(path, &error, &stored)) {
        throw ToolError(error);
    }
    printJson(record_json::fromGame(game, stored));
}

void writeGame(const WriteOptions& o) {
    output_target::refuseExisting(o.path, o.overwrite);
    GameStoredPaths stored;
    Game game(false);
    try {
        game = record_json::toGame(readJsonInput(), stored);
    } catch (const ToolError& e) {
        failOn(o.path, e.what());
    }
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!game.toBytes(bytes, error, &stored)) {
        failOn(o.path, error);
    }
    output_target::write(o.path, bytes);
}

CLI::App& addRecordCommand(CLI::App& app, const char* name, const char* what, const char* ext,
                           void (*show)(const std::string&), void (*write)(const WriteOptions&)) {
    CLI::App* record = app.add_subcommand(name, std::string("Show or write a ") + what + " file");
    record->require_subcommand(1);
    auto path = std::make_shared<std::string>();
    CLI::App* showCmd =
        record->add_subcommand("show", std::string("Print a ") + what + " file as JSON");
    showCmd->add_option("file", *path, std::string("the ") + what + " file (" + ext + ")")
        ->required();
    showCmd->callback([path, show] { show(*path); });
    auto target = std::make_shared<WriteOptions>();
    CLI::App* writeCmd = record->add_subcommand(
        "write", std::string("Write a ") + what + " file from JSON on standard input");
    writeCmd
        ->add_option("file", target->path,
                     std::string("the ") + what + " file to write (" + ext +
                         "; - writes it to standard output)")
        ->required();
    writeCmd->add_flag("--overwrite", target->overwrite,
                       std::string("replace the ") + what + " file when it exists");
    writeCmd->callback([target, write] { write(*target); });
    return *record;
}

const ToolCommand teamCommand([](CLI::App& app) {
    addTeamImportCommand(addRecordCommand(app, "team", "team", "*.tem", showTeam, writeTeam));
});
const ToolCommand gameCommand([](CLI::App& app) {
    addRecordCommand(app, "game", "game", "*.gam", showGame, writeGame);
});

}  // namespace
