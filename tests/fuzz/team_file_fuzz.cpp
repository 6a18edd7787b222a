// The team file reader: any bytes are refused with a reason or read into a team that saves
// and reads back as the same team, the second save giving the same bytes as the first.

#include "core/records/team.h"
#include "fuzz/fuzz_support.h"

using fuzz_support::check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz_support::scratch().write("input.tem", data, size);
    Team team;
    std::string error;
    if (!team.load(path, &error)) {
        check(error.find(path) != std::string::npos, "a refusal names the file");
        return 0;
    }
    check(team.fileName == path, "a loaded team keeps the path it was read from");

    std::vector<std::uint8_t> saved;
    check(team.toBytes(saved, error), "a loaded team saves");
    check(saved.size() == Team::kHeaderSize + Player::kRecordSize * team.roster.players.size(),
          "a saved team has the length its player count gives");
    Team again;
    again.fileName = team.fileName;
    check(again.fromBytes(saved, error), "a saved team loads");
    check(again == team, "load, save, load gives the same team");
    std::vector<std::uint8_t> resaved;
    check(again.toBytes(resaved, error), "a reloaded team saves");
    check(resaved == saved, "saving is stable");
    return 0;
}
