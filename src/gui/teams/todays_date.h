#pragma once

#include <optional>

#include "core/teams/game_setup_fields.h"

// The calendar date a new game starts with. Tests fix it; the program asks the system.
game_setup::CivilDate todaysDate();
void setTodaysDate(std::optional<game_setup::CivilDate> fixed);
