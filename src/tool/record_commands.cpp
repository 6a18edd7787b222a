// hoopsy-tool team|game show|write: team and game files as JSON and back.

#include <iostream>
#include <memory>
#include <string>

#include "core/records/game.h"
#include "core/records/team.h"
#include "tool/json_input.h"
#include "tool/record_json.h"
#include "tool/team_import_command.h"
#include "tool/tool_command.h"

// Keys keep the records' field order, which reads better than sorted keys.
using json = nlohmann::ordered_json;

namespace {

// Takes all of standard input before parsing, so a command that calls it waits until the input
// ends.
json readJsonInput() {
    json j;
    if (!json_input::parse(json_input::readAll(std::cin), j)) {
        throw ToolError("standard input: not valid JSON");
    }
    return j;
}

void printJson(const json& j) {
    std::cout << j.dump(2) << '\n';
}

// Puts the file's path in front of JSON errors, which name standard input or a field but not the
// file being written.
[[noreturn]] void failOn(const std::string& path, const std::string& error) {
    throw ToolError(path + ": " + error);
}

void showTeam(const std::string& path) {
    Team team;
    std::string error;
    if (!team.load(path, &error)) {
        throw ToolError(error);
    }
    // false leaves out fileName. toTeam treats that key as optional, so the printed JSON can be
    // given back to write.
    printJson(record_json::fromTeam(team, false));
}

void writeTeam(const std::string& path) {
    Team team;
    try {
        // The input is read and converted in full before save is called, so invalid JSON leaves an
        // existing file untouched.
        team = record_json::toTeam(readJsonInput());
    } catch (const ToolError& e) {
        failOn(path, e.what());
    }
    std::string error;
    if (!team.save(path, &error)) {
        throw ToolError(error);
    }
}

void showGame(const std::string& path) {
    Game game(false);
    GameStoredPaths stored;
    std::string error;
    // stored receives the team file paths kept in the game file, and fromGame prints them as each
    // team's fileName.
    if (!game.load(path, &error, &stored)) {
        throw ToolError(error);
    }
    printJson(record_json::fromGame(game, stored));
}

void writeGame(const std::string& path) {
    GameStoredPaths stored;
    Game game(false);
    try {
        // toGame fills stored from the teams' fileName fields and save takes it from there, which
        // hands back the paths that show printed.
        game = record_json::toGame(readJsonInput(), stored);
    } catch (const ToolError& e) {
        failOn(path, e.what());
    }
    std::string error;
    if (!game.save(path, &error, &stored)) {
        throw ToolError(error);
    }
}

// Builds the show and write pair for one kind of record. It returns the parent command so that
// others can join it, as teamCommand does with the import command.
CLI::App& addRecordCommand(CLI::App& app, const char* name, const char* what, const char* ext,
                           void (*show)(const std::string&), void (*write)(const std::string&)) {
    CLI::App* record = app.add_subcommand(name, std::string("Show or write a ") + what + " file");
    record->require_subcommand(1);
    // Both subcommands write to the same string, which works because require_subcommand(1) lets
    // just one of them run. The callbacks keep it alive after this function returns.
    auto path = std::make_shared<std::string>();
    CLI::App* showCmd =
        record->add_subcommand("show", std::string("Print a ") + what + " file as JSON");
    showCmd->add_option("file", *path, std::string("the ") + what + " file (" + ext + ")")
        ->required();
    showCmd->callback([path, show] { show(*path); });
    CLI::App* writeCmd = record->add_subcommand(
        "write", std::string("Write a ") + what + " file from JSON on standard input");
    writeCmd->add_option("file", *path, std::string("the ") + what + " file to write (" + ext + ")")
        ->required();
    writeCmd->callback([path, write] { write(*path); });
    return *record;
}

const ToolCommand teamCommand([](CLI::App& app) {
    addTeamImportCommand(addRecordCommand(app, "team", "team", "*.tem", showTeam, writeTeam));
});
const ToolCommand gameCommand([](CLI::App& app) {
    addRecordCommand(app, "game", "game", "*.gam", showGame, writeGame);
});

}  // namespace
