#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "core/records/league_rules.h"
#include "core/stats/period_range.h"

class ScatterInfo;

// What the commands that read shot charts share: the selection and the period choice.
struct ShotsOptions {
    std::string team;
    std::string player;
    bool opponents = false;
    std::string period = std::string(periodChoices()[period_choice::kWholeGame].keyword);
    bool periodGiven = false;
    bool asJson = false;
    std::string arc = "college";
    std::string png;
    bool overwrite = false;
    std::vector<std::string> files;
};

// The three-point arc setting of an --arc keyword (none, college, pro); 3 for any other.
ThreePointArc arcSetting(const std::string& name);
// The validator of --arc: empty for a keyword, else the message.
std::string checkArc(const std::string& name);

// The period keywords, "whole|first-half|...".
std::string periodKeywords();
// The validator of --period: empty for a keyword, else the message.
std::string checkPeriod(const std::string& keyword);
// Reads the games and collects the shots of the selection; an unreadable file, a team in
// none of the games or a player on none of its rosters is an error.
void readShots(ScatterInfo& scatter, const ShotsOptions& options);
const PeriodChoice& periodChoice(const ShotsOptions& options);
// Adds --team, --player, --opponents and --period; returns --period, to tell whether it
// was given.
CLI::Option* addSelectionOptions(CLI::App& command, ShotsOptions& options);
