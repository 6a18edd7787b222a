#pragma once

#include "core/records/team.h"

// The two sample teams: full rosters with complete starting lineups and the sample logos.
namespace sample_teams {

constexpr const char* kHomeFile = "corvane.tem";
constexpr const char* kVisitorFile = "sampteam.tem";

Team corvane();
Team sampleTeam();

}  // namespace sample_teams
