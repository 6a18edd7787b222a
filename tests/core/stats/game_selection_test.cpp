#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "core/stats/game_selection.h"
#include "core/stats/scatter_info.h"
#include "core/stats/stat.h"
#include "support/stats_games.h"

using namespace stats_games;

namespace {

using Names = std::vector<std::string>;

// The games a case can pick from: file name to home and visiting team.
const std::map<std::string, std::pair<std::string, std::string>> kGames = {
    {"ab1.gam", {"Eagles", "Hawks"}}, {"ab2.gam", {"Eagles", "Hawks"}},
    {"ba.gam", {"Hawks", "Eagles"}},  {"ac.gam", {"Eagles", "Owls"}},
    {"cd.gam", {"Owls", "Bears"}},    {"aa.gam", {"Eagles", "Eagles"}},
    {"noname.gam", {"", "Hawks"}},
};

struct Step {
    enum Op { Add, Remove, Delete } op;  // Delete removes the file from the disk
    std::string arg;                     // a file name, or the index to remove
    Names games;                         // the file names selected afterwards
    Names teams;
};

struct SelectionCase {
    const char* what;
    std::vector<Step> steps;
};

class Selection : public ::testing::TestWithParam<SelectionCase> {
protected:
    void SetUp() override {
        for (const auto& [file, teams] : kGames) {
            GameBuilder(teams.first, teams.second).save(dir, file);
        }
        writeText(dir.file("short.gam"), "too short for a header");
        std::filesystem::create_directory(dir.file("folder.gam"));
    }

    Names selectedFiles() const {
        Names out;
        for (const std::string& path : selection.games()) {
            out.push_back(std::filesystem::path(path).filename().string());
        }
        return out;
    }

    TempDir dir;
    GameSelection selection;
};

Step add(std::string file, Names games, Names teams) {
    return {Step::Add, std::move(file), std::move(games), std::move(teams)};
}
Step removeAt(int index, Names games, Names teams) {
    return {Step::Remove, std::to_string(index), std::move(games), std::move(teams)};
}
Step deleteFile(std::string file, Names games, Names teams) {
    return {Step::Delete, std::move(file), std::move(games), std::move(teams)};
}

}  // namespace

TEST_P(Selection, GamesAndTeamNamesFollowEachStep) {
    int n = 0;
    for (const Step& step : GetParam().steps) {
        SCOPED_TRACE("step " + std::to_string(++n) + ": " + step.arg);
        switch (step.op) {
            case Step::Add:
                selection.add(dir.file(step.arg));
                break;
            case Step::Remove:
                selection.remove(std::stoi(step.arg));
                break;
            case Step::Delete:
                std::filesystem::remove(dir.file(step.arg));
                break;
        }
        EXPECT_EQ(selectedFiles(), step.games);
        EXPECT_EQ(selection.teamNames(), step.teams);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Selection,
    ::testing::Values(
        SelectionCase{"SameGameTwiceIsAddedOnce",
                      {add("ab1.gam", {"ab1.gam"}, {"Eagles", "Hawks"}),
                       add("ab1.gam", {"ab1.gam"}, {"Eagles", "Hawks"})}},
        SelectionCase{"SameTeamsTwiceThenRemovingOneKeepsTheNamesAndTheSecondDropsThem",
                      {add("ab1.gam", {"ab1.gam"}, {"Eagles", "Hawks"}),
                       add("ab2.gam", {"ab1.gam", "ab2.gam"}, {"Eagles", "Hawks"}),
                       removeAt(0, {"ab2.gam"}, {"Eagles", "Hawks"}), removeAt(0, {}, {})}},
        SelectionCase{"EqualHomeAndVisitorNamesAddOneName",
                      {add("aa.gam", {"aa.gam"}, {"Eagles"})}},
        SelectionCase{
            "NamesInTheOrderFoundHomeFirst",
            {add("cd.gam", {"cd.gam"}, {"Owls", "Bears"}),
             add("ba.gam", {"cd.gam", "ba.gam"}, {"Owls", "Bears", "Hawks", "Eagles"}),
             add("ac.gam", {"cd.gam", "ba.gam", "ac.gam"}, {"Owls", "Bears", "Hawks", "Eagles"})}},
        SelectionCase{
            "ANameStaysWhileAnyGameUsesItOnEitherSide",
            {add("ab1.gam", {"ab1.gam"}, {"Eagles", "Hawks"}),
             add("ac.gam", {"ab1.gam", "ac.gam"}, {"Eagles", "Hawks", "Owls"}),
             add("cd.gam", {"ab1.gam", "ac.gam", "cd.gam"}, {"Eagles", "Hawks", "Owls", "Bears"}),
             removeAt(1, {"ab1.gam", "cd.gam"}, {"Eagles", "Hawks", "Owls", "Bears"}),
             removeAt(0, {"cd.gam"}, {"Owls", "Bears"})}},
        SelectionCase{"RemovingNothingChangesNothing",
                      {add("ab1.gam", {"ab1.gam"}, {"Eagles", "Hawks"}),
                       removeAt(-1, {"ab1.gam"}, {"Eagles", "Hawks"}),
                       removeAt(1, {"ab1.gam"}, {"Eagles", "Hawks"})}},
        SelectionCase{"FoldersAndMissingFilesAreSkipped",
                      {add("folder.gam", {}, {}), add("missing.gam", {}, {})}},
        SelectionCase{"AGameCutShortIsAddedWithoutNames",
                      {add("short.gam", {"short.gam"}, {}),
                       add("ab1.gam", {"short.gam", "ab1.gam"}, {"Eagles", "Hawks"}),
                       removeAt(0, {"ab1.gam"}, {"Eagles", "Hawks"})}},
        SelectionCase{"ANamelessTeamIsNotListed", {add("noname.gam", {"noname.gam"}, {"Hawks"})}},
        SelectionCase{"AGameGoneFromTheDiskStillTakesItsNamesWhenRemoved",
                      {add("ac.gam", {"ac.gam"}, {"Eagles", "Owls"}),
                       add("ab1.gam", {"ac.gam", "ab1.gam"}, {"Eagles", "Owls", "Hawks"}),
                       deleteFile("ac.gam", {"ac.gam", "ab1.gam"}, {"Eagles", "Owls", "Hawks"}),
                       removeAt(0, {"ab1.gam"}, {"Eagles", "Hawks"})}},
        SelectionCase{"ARemainingGameGoneFromTheDiskUsesNoName",
                      {add("ab1.gam", {"ab1.gam"}, {"Eagles", "Hawks"}),
                       add("ab2.gam", {"ab1.gam", "ab2.gam"}, {"Eagles", "Hawks"}),
                       deleteFile("ab2.gam", {"ab1.gam", "ab2.gam"}, {"Eagles", "Hawks"}),
                       removeAt(0, {"ab2.gam"}, {})}}),
    CaseName());

TEST(SelectionResults, AddSaysWhatHappened) {
    TempDir dir;
    const std::string game = GameBuilder("Eagles", "Hawks").save(dir, "g.gam");
    GameSelection selection;
    EXPECT_EQ(selection.add(game), GameSelection::Added::Added);
    EXPECT_EQ(selection.add(game), GameSelection::Added::AlreadySelected);
    EXPECT_EQ(selection.add(dir.path()), GameSelection::Added::NotAFile);
    EXPECT_EQ(selection.gameCount(), 1);
}

TEST(SelectionResults, CheckAsksForAGameFirstThenATeam) {
    TempDir dir;
    GameSelection selection;
    EXPECT_EQ(selection.check(0), GameSelection::Problem::NoGame);
    selection.add(GameBuilder("Eagles", "Hawks").save(dir, "g.gam"));
    EXPECT_EQ(selection.check(-1), GameSelection::Problem::NoTeam);
    EXPECT_EQ(selection.check(2), GameSelection::Problem::NoTeam);
    EXPECT_EQ(selection.check(1), GameSelection::Problem::None);
}

TEST(SelectionResults, HandsTheGamesInOrderAndTheTeamToEitherAnalysis) {
    TempDir dir;
    GameSelection selection;
    const std::string second = GameBuilder("Owls", "Hawks").save(dir, "b.gam");
    const std::string first = GameBuilder("Eagles", "Hawks").save(dir, "a.gam");
    selection.add(second);
    selection.add(first);
    Stat stat;
    ScatterInfo scatter;
    selection.handTo(stat, "Hawks");
    selection.handTo(scatter, "Hawks");
    EXPECT_EQ(stat.files(), (Names{second, first}));
    EXPECT_EQ(scatter.files(), (Names{second, first}));
    EXPECT_EQ(stat.teamName, "Hawks");
    EXPECT_EQ(scatter.teamName, "Hawks");
}
