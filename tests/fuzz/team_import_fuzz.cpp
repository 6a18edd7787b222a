// Feeds arbitrary bytes to the team import as the text of an import file. A team it builds
// must be one a team file can hold and read back unchanged; a refusal must name a line.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/records/byte_reader.h"
#include "core/records/byte_writer.h"
#include "core/records/text_codec.h"
#include "core/teams/team_import.h"

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool storable(std::string_view text) {
    return text_codec::characterCount(text) <= 24 && text_codec::fitsCp1252(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    team_import::Result result = team_import::parseText(text);
    if (!result.ok) {
        check(result.error.rfind("line ", 0) == 0);
        return 0;
    }
    const Team& team = result.team;
    check(storable(team.teamName) && storable(team.coach) && storable(team.assistant));
    for (const Player& p : team.roster.players) {
        check(storable(p.name));
        check(p.position >= 0 && p.position <= 3);
        check(p.floorSlot >= 0 && p.floorSlot <= 5);
        check(p.number >= -1 && p.number <= 99);
    }
    ByteWriter out;
    std::string error;
    check(team.writeBlock(out, "", error));
    ByteReader in(out.bytes());
    Team back;
    check(back.readBlock(in, nullptr, error));
    back.fileName = team.fileName;
    check(back == team);
    return 0;
}
