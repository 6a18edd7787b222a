#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/stats/floor_column.h"
#include "core/stats/stat.h"
#include "core/stats/stat_export.h"
#include "core/stats/stat_format.h"
#include "support/substituted_game.h"
#include "support/temp_dir.h"

namespace {

constexpr const char* kHome = "Harbor Hawks";
constexpr std::size_t kExportFields = 32;

// The team's statistics over games saved into the test's directory under the names given.
class FloorFigures : public ::testing::Test {
protected:
    std::string save(Game game, const std::string& name) {
        const std::string path = dir.file(name);
        std::string error;
        EXPECT_TRUE(game.save(path, &error)) << error;
        return path;
    }
    Stat statOf(const std::vector<std::string>& paths) {
        Stat stat;
        stat.teamName = kHome;
        for (const std::string& path : paths) {
            stat.addFile(path);
        }
        stat.accumulate();
        return stat;
    }
    static const PlayerStat& line(const Stat& stat, const std::string& name) {
        return stat.players()[static_cast<std::size_t>(stat.indexOf(name))];
    }
    static std::string cell(const PlayerStat& record, int column) {
        return stat_format::cellText(record, floorColumns()[static_cast<std::size_t>(column)]);
    }

    TempDir dir;
};

constexpr int kMinutes = 0;
constexpr int kPlusMinus = 1;

}  // namespace

TEST_F(FloorFigures, PerGameOverTheGamesThatKeptThemAndNotKnownWithout) {
    const std::string played = save(substituted_game::played(), "played.gam");
    const std::string old = save(substituted_game::old(), "old.gam");
    const Stat stat = statOf({played, old, played});
    EXPECT_EQ(stat.lineups().gamesKnown(), 2);
    EXPECT_EQ(stat.lineups().gamesNotKnown(), 1);
    const struct {
        const char* name;
        const char* minutes;
        const char* plusMinus;
    } cases[] = {
        {"H1", "4.0", "-1.0"},           {"H5", "0.2", "2.0"},  // 0:10 a game
        {"H6", "3.8", "-3.0"},           {"H7", "-", "-"},      // never on the floor
        {"TEAM TOTALS", "20.0", "-1.0"},
    };
    for (const auto& c : cases) {
        const PlayerStat& record = line(stat, c.name);
        EXPECT_EQ(cell(record, kMinutes), c.minutes) << c.name;
        EXPECT_EQ(cell(record, kPlusMinus), c.plusMinus) << c.name;
    }
    EXPECT_EQ(line(stat, "H1").floorGames, 2);
    EXPECT_EQ(line(stat, "H1").gamesPlayed, 3);
}

TEST_F(FloorFigures, AnOldGameAloneKnowsNeither) {
    const Stat stat = statOf({save(substituted_game::old(), "old.gam")});
    for (const PlayerStat& record : stat.players()) {
        for (const FloorColumn& column : floorColumns()) {
            EXPECT_FALSE(column.known(record)) << record.name;
            EXPECT_EQ(stat_format::cellText(record, column), stat_format::kNotKnownCell);
        }
    }
}

TEST_F(FloorFigures, TheExportKeepsItsFieldsByteForByte) {
    const std::string known =
        stat_export::text(statOf({save(substituted_game::played(), "a.gam")}));
    const std::string unknown = stat_export::text(statOf({save(substituted_game::old(), "b.gam")}));
    EXPECT_EQ(known, unknown);
    const std::string header = known.substr(0, known.find("\r\n"));
    EXPECT_EQ(static_cast<std::size_t>(std::count(header.begin(), header.end(), ',')) + 1,
              kExportFields);
    EXPECT_EQ(header.find("MIN"), std::string::npos);
}
