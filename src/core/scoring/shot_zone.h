#pragma once

#include <optional>

#include "core/records/league_rules.h"
#include "core/scoring/event_choice.h"

// The nine zones the keys 1..9 stand for in "Shot From ?", laid out on the upright court as a
// numeric keypad looks: 7, 8, 9 along the baseline with 8 under the basket; 4, 5, 6 the wings
// and the free-throw line; 1, 2, 3 farthest out. A three-pointer's zones lie beyond the line of
// the league's arc setting and a two-pointer's inside it; there the middle column runs
// straight out from the arc's top. The setting "none" draws no arc; its zones follow the
// college line.
namespace shot_zone {

constexpr int kFirstKey = 1;
constexpr int kLastKey = 9;

// The spot at the centre of the zone of key, in picture pixels; none for a key outside 1..9.
std::optional<ShotSpot> spotFor(int key, bool threePointer, ThreePointArc threePointArc);

// Whether the spot lies beyond the three-point line of the arc setting (none as college).
bool isBeyondArc(ShotSpot spot, ThreePointArc threePointArc);

}  // namespace shot_zone
