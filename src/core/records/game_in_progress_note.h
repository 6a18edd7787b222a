#pragma once

#include <string>
#include <string_view>
#include <vector>

// The note, in the state folder, of the games being scored: one game file path a line. A
// path is added when scoring starts and taken out when the game ends, so at the next start
// the program finds the recovery copies of games a crash interrupted, wherever their files
// live. Several copies of the program may each score a game, hence a list.
class GameInProgressNote {
public:
    static constexpr const char* kFileName = "games-in-progress";
    // Bounds on what is believed of the file.
    static constexpr std::size_t kMaxPaths = 64;
    static constexpr std::size_t kMaxPathLength = 4096;

    explicit GameInProgressNote(std::string stateDirectory);

    const std::string& file() const { return file_; }
    // The paths noted now; none when there is no note.
    std::vector<std::string> paths() const;
    // Notes path, or drops it; each rewrites the note atomically. False when it cannot be
    // written (the state folder unusable): recovery then works through Game Edit only.
    bool add(const std::string& gamePath);
    bool remove(const std::string& gamePath);

    // The note's text read as paths: absolute paths only, each once, within the bounds.
    static std::vector<std::string> parse(std::string_view text);
    static std::string format(const std::vector<std::string>& paths);

private:
    bool store(const std::vector<std::string>& paths) const;

    std::string directory_;
    std::string file_;
};
