#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/clock_state.h"
#include "core/records/side.h"

// One substitution: who left which floor slot, who came in, and when. afterOrder is the
// recording order of the latest event before it (0: before the game's first event), so the
// substitution has its place among the events of both teams.
struct Substitution {
    Side side = Side::Home;
    int slot = 1;     // 1..5
    std::string out;  // empty when the slot was empty
    std::string in;
    std::uint16_t afterOrder = 0;
    int period = 0;        // period index
    int clockTenths = -1;  // time left in the period; -1 when the clock was off

    bool operator==(const Substitution&) const = default;
};

// What a game keeps beside its file: the game clock and every substitution in the order they
// were made. A game without one loads and scores as ever; figures that need it are not known.
struct LineupRecord {
    static constexpr int kFormatVersion = 1;
    // More than any game holds; a file announcing more is refused.
    static constexpr std::size_t kMaxSubstitutions = 20000;

    ClockState clock;
    // The lengths the clock ran for this game, in tenths (0: not kept, the settings' then).
    int regulationTenths = 0;
    int overtimeTenths = 0;
    std::vector<Substitution> substitutions;

    // Nothing to keep: the clock was never started and nobody was substituted.
    bool empty() const { return !clock.known && substitutions.empty(); }

    bool operator==(const LineupRecord&) const = default;
};

namespace lineup_file {

// The companion file of a game file: beside it, its name with ".lineups" added.
std::string pathFor(const std::string& gamePath);

// The file's text: a version line, the clock line, the period lengths, then one line per
// substitution with
// tab-separated fields (names last, UTF-8), LF line ends.
std::string format(const LineupRecord& record);
// The record a text holds; false with a reason for anything that is not such a file,
// leaving record as it was.
bool parse(std::string_view text, LineupRecord& record, std::string& error);

// Reads the companion file of a game. A missing file is no error: false with error empty.
bool read(const std::string& gamePath, LineupRecord& record, std::string& error);
// Writes it atomically beside the game file. ownFileOnly: the name itself is replaced, never
// through a link, and another user's file there is refused (for the recovery copy's companion).
bool write(const std::string& gamePath, const LineupRecord& record, std::string& error,
           bool ownFileOnly = false);

// What a save does with the companion: written when the record holds something or a
// companion is already there (so an emptied record does not leave an old one standing).
bool keep(const std::string& gamePath, const LineupRecord& record, std::string& error,
          bool ownFileOnly = false);
// What a load does: the companion's record, or an empty one when there is none or it cannot
// be read (the game then loads as one without it; its figures are not known).
LineupRecord take(const std::string& gamePath);
// Removes the companion when it is the user's own regular file.
void discard(const std::string& gamePath);

}  // namespace lineup_file
