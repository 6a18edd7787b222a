/*
 * Turns the list of games that added nothing into an error or a note. refuseUnreadable looks for
 * unreadable files first and only then asks whether the team was missing from all the games.
 */
#include "tool/left_out_check.h"

#include <algorithm>
#include <iostream>

#include "tool/tool_command.h"

namespace left_out_check {

void refuseUnreadable(const std::vector<LeftOutGame>& leftOut, int fileCount,
                      const std::string& team) {
    auto unreadable = [](const LeftOutGame& g) {
        return g.reason == LeftOutGame::Reason::Unreadable;
    };
    auto first = std::find_if(leftOut.begin(), leftOut.end(), unreadable);
    if (first != leftOut.end()) {
        // With three unreadable files the message is the first one's error followed by "(and 2
        // more)".
        auto more = std::count_if(first + 1, leftOut.end(), unreadable);
        throw ToolError(first->error +
                        (more > 0 ? " (and " + std::to_string(more) + " more)" : std::string()));
    }
    // No entry is unreadable at this point, so a list as long as the file count means that no game
    // had the team.
    if (static_cast<int>(leftOut.size()) == fileCount) {
        throw ToolError("the team \"" + team + "\" plays in none of the games");
    }
}

void noteLeftOut(const std::string& leftOutText, const std::string& consequence) {
    if (!leftOutText.empty()) {
        std::cerr << "hoopsy-tool: note: " << leftOutText << "; " << consequence << '\n';
    }
}

}  // namespace left_out_check
