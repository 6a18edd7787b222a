#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/records/player_name.h"
#include "core/stats/game_shot_list.h"
#include "core/stats/left_out_game.h"
#include "core/stats/shot_point.h"
#include "core/stats/text_hash.h"

// The shot chart of one team over a selection of game files: the made and missed field
// goals of the whole team, one of its players or its opponents, over all periods (the
// period range only filters what is drawn). Each game is read once, the first time shots
// or names are asked for; choosing another player only filters what was read.
class ScatterInfo {
public:
    static constexpr std::string_view kWholeTeam = "Whole Team";
    static constexpr std::string_view kOpponents = "Opposing Team(s)";

    // The team to analyse, matched exactly against the teams of each game.
    std::string teamName;
    // The current text of the player list: a player's name, kWholeTeam or kOpponents.
    std::string playerSelection;

    // Paths are kept whole and there is no limit on their number.
    void addFile(const std::string& path);
    int fileCount() const { return static_cast<int>(files_.size()); }
    const std::vector<std::string>& files() const { return files_; }

    // The players the player list offers, before kWholeTeam and kOpponents: the team's
    // roster in each game, game after game in roster order, each name once.
    const std::vector<std::string>& playerNames();

    // Empties made and missed and refills them from the selected games: every field goal
    // of the team (wholeTeam) or of the player called name, or of the team's opponents in
    // each game (opponents, with wholeTeam). Free throws are never collected.
    void collectShots(const std::string& name, bool wholeTeam, bool opponents);
    // For one chart of a long season: the games are read for that selection only, straight
    // into made and missed, without keeping every game's shots. Any other selection asked
    // for later reads the games again.
    void collectOnly(const std::string& name, bool wholeTeam, bool opponents);
    // The player list: playerNames(), then kWholeTeam and kOpponents.
    std::vector<std::string> playerListEntries();
    // collectShots for an entry of the player list, which becomes the playerSelection. By
    // index, so that a player who happens to be called "Whole Team" is still one player.
    void collectForEntry(int index);

    void addMade(std::int16_t x, std::int16_t y, std::int16_t period);
    void addMissed(std::int16_t x, std::int16_t y, std::int16_t period);
    const std::vector<ShotPoint>& made() const { return made_; }
    const std::vector<ShotPoint>& missed() const { return missed_; }
    int madeCount() const { return static_cast<int>(made_.size()); }
    int missedCount() const { return static_cast<int>(missed_.size()); }

    // The games that gave names and shots, once read.
    int analysedGameCount() const { return analysedGames_; }
    // The games that gave neither names nor shots, once read; and the line naming them.
    const std::vector<LeftOutGame>& leftOut();
    std::string leftOutText();

private:
    // A field goal as read, with the player who took it as an index into shooters_: a
    // season's shots are many, and a name each would be most of their memory.
    using Shot = GameShotList::Shot;
    static constexpr std::int32_t kNoShooter = GameShotList::kNoShooter;
    struct GameShots {
        std::vector<Shot> own;
        std::vector<Shot> opponents;
    };
    struct Selection {
        std::string name;
        bool wholeTeam = false;
        bool opponents = false;
        bool operator==(const Selection&) const = default;
    };

    // The index of name in shooters_, added when it is not there.
    std::int32_t shooterIndex(std::string_view name);
    void readGames();
    void keepGame(GameShotList& game);
    void keepNames(const GameShotList& game);
    // Adds the shots of game that selection takes to made_ and missed_.
    void collectFrom(const GameShots& game, const Selection& selection);

    std::vector<std::string> files_;
    std::vector<ShotPoint> made_;
    std::vector<ShotPoint> missed_;
    bool read_ = false;
    // Every game's shots; empty when collectOnly kept only its chart's.
    std::vector<GameShots> games_;
    int analysedGames_ = 0;
    std::vector<std::string> playerNames_;
    std::vector<LeftOutGame> leftOut_;
    std::vector<std::string> shooters_;
    std::unordered_map<std::string, std::int32_t, TextHash, std::equal_to<>> shooterIndexes_;
    std::unordered_set<std::string, TextHash, std::equal_to<>> playerNameSet_;
    // Set by collectOnly: the games were read for this selection only.
    std::optional<Selection> only_;
};
