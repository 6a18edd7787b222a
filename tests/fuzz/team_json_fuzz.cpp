// The tool's JSON team reader: any text is refused with a reason or read into a team that a
// team file holds exactly, and whose JSON reads back as the same team.

#include "fuzz/fuzz_support.h"
#include "tool/json_input.h"
#include "tool/record_json.h"
#include "tool/tool_command.h"

using fuzz_support::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    nlohmann::ordered_json j;
    if (!json_input::parse(std::string_view(reinterpret_cast<const char*>(data), size), j)) {
        return 0;
    }
    Team team;
    try {
        team = record_json::toTeam(j);
    } catch (const ToolError& e) {
        check(std::string(e.what()).starts_with("invalid JSON: "), "a refusal says why");
        return 0;
    }
    std::string error;
    std::vector<std::uint8_t> bytes;
    check(team.toBytes(bytes, error), "an accepted team can be saved");
    Team stored;
    check(stored.fromBytes(bytes, error), "the saved team loads");
    Team expected = team;
    expected.fileName.clear();  // a team file's path field is never read back
    check(stored == expected, "a team file holds an accepted team exactly");
    check(record_json::toTeam(record_json::fromTeam(team, true)) == team,
          "the team's JSON reads back as the same team");
    return 0;
}
