#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/records/game.h"
#include "core/records/league_rules.h"
#include "core/scoring/game_flow.h"
#include "core/scoring/play_by_play.h"
#include "core/scoring/play_filter.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

// "Play-by-Play": the whole game in the order it was recorded, filtered by team, player,
// period and event type, with the line score and game flow under it. It stays open beside
// the scoring screen and follows the game (refresh after every change). With editing, a
// selected line can be edited (Edit Events opens on its event), deleted, or have a
// forgotten event inserted before or after it; every change goes through changed, as an
// edit on the scoring screen does.
class PlayByPlayWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* kCaption = "Play-by-Play";
    static constexpr const char* kAssistQuestion = "Delete the assist too?";
    static constexpr const char* kEstimated = "order estimated";

    struct Editing {
        QPoint* shotDialogPosition = nullptr;
        std::function<void()> changed;
    };

    PlayByPlayWindow(QWidget* parent, Game& game, const LeagueRules& rules,
                     std::optional<Editing> editing);
    ~PlayByPlayWindow() override;

    // Builds the list and the summary again from the game.
    void refresh();

    // --- For the tests and the keyboard ---------------------------------------------------
    int rowCount() const;
    QString rowText(int row) const;  // the row's cells, two spaces apart
    void selectRow(int row);
    void editSelected();
    void deleteSelected();
    void insertBeside(bool after);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void fillFilters(const GameFlow& flow);
    // selectedOrder: the order of the line to keep selected (-1: none).
    void fillList(int selectedOrder);
    int selectedOrder() const;
    void fillSummary(const GameFlow& flow);
    void updateButtons();
    PlayFilter filter() const;
    const PlayLine* selectedLine() const;
    void changed();

    Game& game_;
    const LeagueRules& rules_;
    std::optional<Editing> editing_;
    std::unique_ptr<PlayByPlay> pbp_;
    std::vector<const PlayLine*> shown_;
    QComboBox* team_ = nullptr;
    QComboBox* player_ = nullptr;
    QComboBox* period_ = nullptr;
    QComboBox* type_ = nullptr;
    QLabel* estimated_ = nullptr;
    QTableWidget* list_ = nullptr;
    QTableWidget* lineScore_ = nullptr;
    QLabel* leadLine_ = nullptr;
    QTableWidget* figures_ = nullptr;
    QPushButton* edit_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* insertBefore_ = nullptr;
    QPushButton* insertAfter_ = nullptr;
};
