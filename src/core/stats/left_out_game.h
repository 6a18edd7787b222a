#pragma once

#include <string>
#include <vector>

// A selected game that added nothing to an analysis, and why.
struct LeftOutGame {
    enum class Reason { Unreadable, WithoutTeam };

    std::string path;
    Reason reason = Reason::Unreadable;
    std::string error;  // why the file could not be read; empty for WithoutTeam

    bool operator==(const LeftOutGame&) const = default;
};

// One line naming the left-out games by file name, e.g. "2 of 14 games were left out:
// a.gam (cannot be read), b.gam (without Eagles)"; empty when none was left out.
std::string leftOutText(const std::vector<LeftOutGame>& games, int gameCount,
                        const std::string& team);
