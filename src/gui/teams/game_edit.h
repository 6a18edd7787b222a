#pragma once

#include <array>
#include <cstdint>

#include "core/records/game.h"
#include "desktop/platform/modal_dialog.h"

class QLabel;
class QLineEdit;

// The game setup dialog: date, time, season, court and referees of a game, and its two
// teams from team files. Results: 1 OK, 1001 Start Game (both lineups passed), 2 Cancel.
// A team chosen or edited here replaces the game's team at once, whatever the result.
class GameEdit : public ModalDialog {
    Q_OBJECT
public:
    static constexpr int kReferees = 4;

    GameEdit(QWidget* parent, Game& game);

    bool isSelected(Side side) const;

    void accept() override;
    void reject() override;

protected:
    void setupWindow() override;

private:
    void buildControls();
    void showTeamBoxes();
    void stepSeason(bool up);
    void selectTeam(Side side);
    void editTeam(Side side);
    void readFields();
    bool lineupPasses(Side side);
    void startGame();
    void exclaim(const char* text, const char* caption);

    Game& game_;
    std::int16_t homeSelected_ = 0;
    std::int16_t visitorSelected_ = 0;
    GameHeader workingHeader_;
    QLineEdit* date_ = nullptr;
    QLineEdit* time_ = nullptr;
    QLineEdit* season_ = nullptr;
    QLineEdit* court_ = nullptr;
    std::array<QLineEdit*, kReferees> referees_{};
    QLabel* homeBox_ = nullptr;
    QLabel* visitorBox_ = nullptr;
};
