#include "core/teams/lineup_check.h"

#include <algorithm>

namespace lineup_check {

Fault checkLineup(const Roster& roster) {
    for (int slot = 1; slot <= kFloorSlots; ++slot) {
        auto holders = std::count_if(roster.players.begin(), roster.players.end(),
                                     [slot](const Player& p) { return p.floorSlot == slot; });
        if (holders == 0) {
            return Fault::Incomplete;
        }
        if (holders > 1) {
            return Fault::Duplicates;
        }
    }
    return Fault::None;
}

std::string faultMessage(Fault fault, Side side) {
    const std::string team = side == Side::Home ? "Home" : "Visiting";
    switch (fault) {
        case Fault::Incomplete:
            return "Incomplete " + team + " Team Starting Lineup!";
        case Fault::Duplicates:
            return "Duplicates in " + team + " Team Starting Lineup";
        case Fault::None:
            break;
    }
    return {};
}

}  // namespace lineup_check
