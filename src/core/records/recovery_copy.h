#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Game;

// The copy of a game in progress that is written after every change, so that a crash, a
// kill or a power cut loses nothing recorded. It is a complete game file, named like the game
// file with ".recovery" appended, in the same folder; when that folder cannot be written, in
// the state folder under the game file's name and a tag of its whole path (two games of the
// same name in different folders keep apart).
class RecoveryCopy {
public:
    static constexpr const char* kSuffix = ".recovery";

    RecoveryCopy(std::string gamePath, std::string stateDirectory);

    const std::string& gamePath() const { return gamePath_; }
    std::string besidePath() const;
    std::string statePath() const;

    // Writes the game atomically, without waiting for the disk: beside the game file, or in
    // the state folder when the game's folder refuses it or the name there is a link, no
    // regular file or another user's file (never written through). Events marked deleted are left
    // out. After such a refusal the copy stays in the state folder for the rest of the game.
    bool write(const Game& game, std::string& error);
    // Where the last write went; empty before the first.
    const std::string& writtenTo() const { return writtenTo_; }

    // The copy on disk now: the newer one when both places hold one; empty when none does.
    // Only the user's own regular files count, and the state folder only when it is usable.
    std::string find() const;
    // Removes the copy from both places.
    void remove();

private:
    bool writeOwn(const std::string& path, const std::vector<std::uint8_t>& bytes,
                  std::string& error);

    std::string gamePath_;
    std::string stateDirectory_;
    std::string writtenTo_;
    bool besideRefused_ = false;
    // The bytes of the last write: after every event the game is encoded again into the
    // same storage, which then needs no allocation and no clearing.
    std::vector<std::uint8_t> bytes_;
};
