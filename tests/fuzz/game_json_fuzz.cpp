// The tool's JSON game reader: any text is refused with a reason or read into a game that a
// game file holds exactly, and whose JSON reads back as the same game.

#include "fuzz/fuzz_support.h"
#include "tool/json_input.h"
#include "tool/record_json.h"
#include "tool/tool_command.h"

using fuzz_support::check;

namespace {

bool sameGame(const Game& a, const Game& b) {
    return a.header == b.header && a.homeTeam == b.homeTeam && a.visitorTeam == b.visitorTeam &&
           a.homeEvents == b.homeEvents && a.visitorEvents == b.visitorEvents &&
           a.usesHalves == b.usesHalves && a.currentPeriod == b.currentPeriod;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    nlohmann::ordered_json j;
    if (!json_input::parse(std::string_view(reinterpret_cast<const char*>(data), size), j)) {
        return 0;
    }
    GameStoredPaths stored;
    Game game;
    try {
        game = record_json::toGame(j, stored);
    } catch (const ToolError& e) {
        check(std::string(e.what()).starts_with("invalid JSON: "), "a refusal says why");
        return 0;
    }
    std::string error;
    std::vector<std::uint8_t> bytes;
    check(game.toBytes(bytes, error, &stored), "an accepted game can be saved");
    Game fromFile;
    GameStoredPaths storedInFile;
    check(fromFile.fromBytes(bytes, error, &storedInFile), "the saved game loads");
    Game expected = game;
    expected.homeTeam.fileName.clear();  // a game keeps its teams' paths apart, in stored
    expected.visitorTeam.fileName.clear();
    check(sameGame(fromFile, expected), "a game file holds an accepted game exactly");
    check(storedInFile.home == stored.home && storedInFile.visitor == stored.visitor,
          "the team paths are stored");

    GameStoredPaths storedAgain;
    Game again = record_json::toGame(record_json::fromGame(game, stored), storedAgain);
    check(sameGame(again, game) && storedAgain.home == stored.home &&
              storedAgain.visitor == stored.visitor,
          "the game's JSON reads back as the same game");
    return 0;
}
