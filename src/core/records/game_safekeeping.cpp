#include "core/records/game_safekeeping.h"

#include "core/records/game.h"

GameSafekeeping::GameSafekeeping(std::string stateDirectory)
    : stateDirectory_(std::move(stateDirectory)), note_(stateDirectory_) {}

GameFileLock::Outcome GameSafekeeping::begin(const Game& game, std::string& error) {
    end();
    const GameFileLock::Outcome outcome = lock_.lock(game.fileName);
    if (outcome == GameFileLock::Outcome::HeldElsewhere || game.fileName.empty()) {
        return outcome;
    }
    copy_.emplace(game.fileName, stateDirectory_);
    note_.add(game.fileName);
    changed(game, error);
    return outcome;
}

void GameSafekeeping::follow(const Game& game) {
    if (!copy_ || copy_->gamePath() == game.fileName || game.fileName.empty()) {
        return;
    }
    copy_->remove();
    note_.remove(copy_->gamePath());
    copy_.emplace(game.fileName, stateDirectory_);
    note_.add(game.fileName);
}

bool GameSafekeeping::changed(const Game& game, std::string& error) {
    if (!copy_) {
        return true;
    }
    follow(game);
    return copy_->write(game, error);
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
        copy_->remove();
        note_.remove(copy_->gamePath());
    }
    copy_.reset();
    lock_.release();
}
