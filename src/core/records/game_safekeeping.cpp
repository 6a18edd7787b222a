#include "core/records/game_safekeeping.h"

#include <string>

#include "core/records/game.h"
#include "core/records/lineup_record.h"
#include "core/records/state_directory.h"

namespace {

std::string noteFullNotice() {
    return "The note of games in progress is full: " +
           std::to_string(GameInProgressNote::kMaxPaths) +
           " games still have their recovery copies. This game is not noted, so after a crash "
           "its copy is offered only when Game Edit opens it.";
}

}  // namespace

GameSafekeeping::GameSafekeeping(std::string stateDirectory)
    : stateDirectory_(std::move(stateDirectory)), note_(stateDirectory_) {}

GameFileLock::Outcome GameSafekeeping::begin(const Game& game, std::string& error) {
    end();
    const GameFileLock::Outcome outcome = lock_.lock(game.fileName);
    if (outcome == GameFileLock::Outcome::HeldElsewhere || game.fileName.empty()) {
        return outcome;
    }
    copy_.emplace(game.fileName, stateDirectory_);
    checkStateDirectory();
    note(game.fileName);
    changed(game, error);
    return outcome;
}

void GameSafekeeping::checkStateDirectory() {
    std::string reason;
    if (!stateFolderTold_ && !prepareStateDirectory(stateDirectory_, reason)) {
        notices_.push_back(reason);
        stateFolderTold_ = true;
    }
}

void GameSafekeeping::note(const std::string& gamePath) {
    bool full = false;
    if (!note_.add(gamePath, &full) && full && !noteFullTold_) {
        notices_.push_back(noteFullNotice());
        noteFullTold_ = true;
    }
}

std::string GameSafekeeping::takeNotices() {
    std::string text;
    for (const std::string& notice : notices_) {
        text += (text.empty() ? "" : "\n") + notice;
    }
    notices_.clear();
    return text;
}

void GameSafekeeping::follow(const Game& game) {
    if (!copy_ || copy_->gamePath() == game.fileName || game.fileName.empty()) {
        return;
    }
    for (const std::string& path : {copy_->besidePath(), copy_->statePath()}) {
        if (!path.empty()) {
            lineup_file::discard(path);
        }
    }
    copy_->remove();
    note_.remove(copy_->gamePath());
    copy_.emplace(game.fileName, stateDirectory_);
    note(game.fileName);
}

bool GameSafekeeping::changed(const Game& game, std::string& error) {
    if (!copy_) {
        return true;
    }
    follow(game);
    // The clock and the substitutions are kept beside the copy, as beside the game file.
    return copy_->write(game, error) &&
           lineup_file::keep(copy_->writtenTo(), game.lineups, error, true);
}

bool GameSafekeeping::save(Game& game, const std::string& path, std::string& error) {
    if (!lock_.save(game, path, error)) {
        return false;
    }
    std::string copyError;
    changed(game, copyError);  // a copy that cannot be written does not fail the save
    return true;
}

void GameSafekeeping::end() {
    if (copy_) {
        for (const std::string& path : {copy_->besidePath(), copy_->statePath()}) {
            if (!path.empty()) {
                lineup_file::discard(path);
            }
        }
        copy_->remove();
        note_.remove(copy_->gamePath());
    }
    copy_.reset();
    lock_.release();
}
