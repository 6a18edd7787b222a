#include "core/teams/roster_fields.h"

#include "core/records/text_codec.h"

namespace roster_fields {

bool slotTakenByOther(const Roster& roster, int slot, std::string_view name, int replacing) {
    if (slot < 1 || slot > kFloorSlots) {
        return false;
    }
    for (int i = 0; i < roster.playerCount(); ++i) {
        const Player& p = roster.players[i];
        if (i != replacing && p.floorSlot == slot && p.name != name) {
            return true;
        }
    }
    return false;
}

ReadResult readPlayer(const Fields& fields, const Roster& roster, int replacing) {
    ReadResult result;
    Player& p = result.player;
    p.name = text_codec::cutToCharacters(fields.name, kNameChars);
    p.position = static_cast<std::int16_t>(fields.positionIndex < 0 ? position::kBench
                                                                    : fields.positionIndex);
    p.number = static_cast<std::int16_t>(fields.numberIndex < 0 ? 0 : fields.numberIndex - 1);
    p.floorSlot = static_cast<std::int16_t>(fields.floorSlot);
    if (slotTakenByOther(roster, p.floorSlot, p.name, replacing)) {
        result.slotConflict = true;
        p.floorSlot = 0;
    }
    p.position = slotPosition(p.floorSlot, p.position);
    return result;
}

std::string lineupEntryText(const Player& player) {
    return player.name + ", " + positionLetter(player.position);
}

std::string rosterEntryText(const Player& player) {
    return lineupEntryText(player) + (player.floorSlot == 0 ? "*" : "");
}

int numberEntryIndex(int number) {
    if (number == kNumberDoubleZero) {
        return 0;
    }
    return number >= 0 && number <= kHighestNumber ? number + 1 : -1;
}

}  // namespace roster_fields
