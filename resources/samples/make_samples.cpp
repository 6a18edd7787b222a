// Writes the sample teams and the sample game into the folder named on the command line.
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/records/league_rules.h"
#include "sample_game.h"
#include "sample_teams.h"

namespace {

bool report(bool ok, const std::string& path, const std::string& error) {
    if (!ok) {
        std::fprintf(stderr, "make_samples: %s: %s\n", path.c_str(), error.c_str());
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_samples OUTPUT_DIR\n");
        return 2;
    }
    // Written from inside the folder, so every stored path is the bare file name, as for a
    // team chosen beside the program, and the files are the same whatever the build folder.
    std::error_code failed;
    std::filesystem::create_directories(argv[1], failed);
    std::filesystem::current_path(argv[1], failed);
    if (failed) {
        std::fprintf(stderr, "make_samples: %s: %s\n", argv[1], failed.message().c_str());
        return 1;
    }
    std::string error;
    Team home = sample_teams::corvane();
    Team visitor = sample_teams::sampleTeam();
    const std::string homePath = sample_teams::kHomeFile;
    const std::string visitorPath = sample_teams::kVisitorFile;
    const std::string gamePath = sample_game::kFile;
    bool ok = report(home.save(homePath, &error), homePath, error) &&
              report(visitor.save(visitorPath, &error), visitorPath, error);
    Game game = sample_game::play(LeagueRules{});
    ok = ok && report(game.save(gamePath, &error), gamePath, error);
    if (ok) {
        std::printf("sample game: %s %d, %s %d, %zu events\n", game.homeTeam.teamName.c_str(),
                    game.homeScore, game.visitorTeam.teamName.c_str(), game.visitorScore,
                    game.homeEvents.size() + game.visitorEvents.size());
    }
    return ok ? 0 : 1;
}
