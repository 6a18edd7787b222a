/*
 * Builds two fixed teams in memory from literal tables. Each public function passes its team's
 * texts, logo settings and twelve players to one shared builder, which copies them into a new Team
 * and returns it by value. No state is kept between calls, so a caller may change its copy freely.
 */
#include "sample_teams.h"

#include <initializer_list>

namespace sample_teams {
namespace {

// One row of a roster table. In both tables floorSlot runs from 1 to 5 for the players who start,
// in the order guard, guard, center, forward, forward, and is 0 for the seven on the bench.
struct Entry {
    const char* name;
    std::int16_t number;
    std::int16_t position;
    std::int16_t floorSlot;
};

constexpr std::int16_t G = position::kGuard;
constexpr std::int16_t C = position::kCenter;
constexpr std::int16_t F = position::kForward;

// Players are appended in table order, so the row order becomes the roster order. The first four
// parameters share one type, so swapped arguments would still compile.
Team makeTeam(const char* name, const char* coach, const char* assistant, const char* logo,
              std::int16_t mode, std::int16_t fade, std::initializer_list<Entry> players) {
    Team team;
    team.teamName = name;
    team.coach = coach;
    team.assistant = assistant;
    team.logoFile = logo;
    team.logoMode = mode;
    team.logoFade = fade;
    for (const Entry& e : players) {
        // A fresh Player on each pass keeps the defaults of whatever the table doesn't set.
        Player p;
        p.name = e.name;
        p.number = e.number;
        p.position = e.position;
        p.floorSlot = e.floorSlot;
        team.roster.append(p);
    }
    return team;
}

}  // namespace

// The sixth row takes its number from a named constant because 00 and 0 are the same integer; the
// other team has a player wearing plain 0.
Team corvane() {
    return makeTeam("Corvane Comets", "Dale Whitcombe", "Renee Ostrander", "logoone.bmp",
                    logo_mode::kFit, 70,
                    {
                        {"Marcus Delaney", 3, G, 1},
                        {"Tyrell Okafor", 11, G, 2},
                        {"Jonah Brandt", 44, C, 3},
                        {"Devon Castellano", 23, F, 4},
                        {"Eli Marchetti", 32, F, 5},
                        {"Andre Whitfield", kNumberDoubleZero, G, 0},
                        {"Sam Kowalczyk", 15, F, 0},
                        {"Luis Arriaga", 5, G, 0},
                        {"Grant Holloway", 50, C, 0},
                        {"Kofi Mensah", 21, F, 0},
                        {"Nate Pruitt", 10, G, 0},
                        {"Owen Lindqvist", 34, F, 0},
                    });
}

Team sampleTeam() {
    return makeTeam("Ridgeway Summit", "Hal Brezinski", "Tom Achterberg", "logotwo.bmp",
                    logo_mode::kTile, 80,
                    {
                        {"Jamal Rutherford", 1, G, 1},
                        {"Chris Vandermeer", 12, G, 2},
                        {"Darnell Fisk", 55, C, 3},
                        {"Pete Szymanski", 24, F, 4},
                        {"Malik Ashworth", 33, F, 5},
                        {"Ray Dominguez", 0, G, 0},
                        {"Kyle Brannigan", 14, F, 0},
                        {"Trevor Lund", 4, G, 0},
                        {"Isaiah Coleman", 42, C, 0},
                        {"Ben Haraldsen", 20, F, 0},
                        {"Miles Okonkwo", 2, G, 0},
                        {"Jordan Pike", 30, F, 0},
                    });
}

}  // namespace sample_teams
