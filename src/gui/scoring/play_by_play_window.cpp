#include "gui/scoring/play_by_play_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/records/event_order.h"
#include "core/scoring/event_edit_fields.h"
#include "core/scoring/game_flow.h"
#include "core/scoring/shot_kind.h"
#include "desktop/platform/dialog_result.h"
#include "desktop/platform/help_request.h"
#include "desktop/platform/platform.h"
#include "desktop/platform/record_text.h"
#include "gui/scoring/edit_event.h"
#include "gui/scoring/insert_event_dialog.h"

namespace {

using shot_kind::isFreeThrow;
using shot_kind::isMadeFieldGoal;
using shot_kind::isMiss;
using shot_kind::isMissedFieldGoal;

enum Column { kPeriod, kTeam, kPlayer, kPlay, kScore, kColumns };
const char* const kHeadings[kColumns] = {"Period", "Team", "Player", "Play", "Score"};
constexpr int kAll = 0;  // the first entry of every filter list
constexpr int kMinimumWidth = 720;
constexpr int kMinimumHeight = 560;
constexpr int kStartWidth = 1000;
constexpr int kStartHeight = 720;

QComboBox* filterList(QHBoxLayout* row, const char* label, const char* name) {
    auto* list = new QComboBox;
    list->setObjectName(QString::fromLatin1(name));
    auto* caption = new QLabel(QString::fromLatin1(label));
    caption->setBuddy(list);
    list->setAccessibleName(caption->text().remove(QLatin1Char('&')).remove(QLatin1Char(':')));
    row->addWidget(caption);
    row->addWidget(list, 1);
    return list;
}

QTableWidget* table(const char* name, const QString& accessibleName) {
    auto* t = new QTableWidget;
    t->setObjectName(QString::fromLatin1(name));
    t->setAccessibleName(accessibleName);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    return t;
}

void setCell(QTableWidget* t, int row, int column, const std::string& text, bool centred) {
    auto* item = new QTableWidgetItem(toQt(text));
    item->setTextAlignment(centred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    t->setItem(row, column, item);
}

// Tall enough for every row, so the summary reads without scrolling.
void fitHeight(QTableWidget* t) {
    t->resizeRowsToContents();
    int height = t->horizontalHeader()->height() + 2 * t->frameWidth();
    for (int r = 0; r < t->rowCount(); ++r) {
        height += t->rowHeight(r);
    }
    t->setFixedHeight(height);
}

// Rows of cells, the first row the heading.
void fillTable(QTableWidget* t, const std::vector<std::vector<std::string>>& rows) {
    t->clear();
    t->setRowCount(rows.empty() ? 0 : static_cast<int>(rows.size()) - 1);
    t->setColumnCount(rows.empty() ? 0 : static_cast<int>(rows.front().size()));
    QStringList headings;
    for (const std::string& h : rows.empty() ? std::vector<std::string>{} : rows.front()) {
        headings << toQt(h);
    }
    t->setHorizontalHeaderLabels(headings);
    for (std::size_t r = 1; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            setCell(t, static_cast<int>(r) - 1, static_cast<int>(c), rows[r][c], c > 0);
        }
    }
    t->resizeColumnsToContents();
    fitHeight(t);
}

}  // namespace

PlayByPlayWindow::PlayByPlayWindow(QWidget* parent, Game& game, const LeagueRules& rules,
                                   std::optional<Editing> editing)
    : QDialog(parent), game_(game), rules_(rules), editing_(std::move(editing)) {
    setObjectName(QStringLiteral("PlayByPlay"));
    setWindowTitle(QString::fromLatin1(kCaption));
    setWindowFlags(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    resize(kStartWidth, kStartHeight);
    buildControls();
    refresh();
}

PlayByPlayWindow::~PlayByPlayWindow() = default;

void PlayByPlayWindow::buildControls() {
    auto* layout = new QVBoxLayout(this);
    auto* filters = new QHBoxLayout;
    team_ = filterList(filters, "&Team:", "FilterTeam");
    player_ = filterList(filters, "&Player:", "FilterPlayer");
    period_ = filterList(filters, "P&eriod:", "FilterPeriod");
    type_ = filterList(filters, "T&ype:", "FilterType");
    layout->addLayout(filters);
    estimated_ = new QLabel(QString::fromLatin1(kEstimated));
    estimated_->setObjectName(QStringLiteral("OrderEstimated"));
    layout->addWidget(estimated_);

    list_ = table("PlayList", QString::fromLatin1(kCaption));
    list_->setColumnCount(kColumns);
    QStringList headings;
    for (const char* h : kHeadings) {
        headings << QString::fromLatin1(h);
    }
    list_->setHorizontalHeaderLabels(headings);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setWordWrap(false);  // one line an entry; a long one shows in full as its tip
    list_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list_->horizontalHeader()->setSectionResizeMode(kPlay, QHeaderView::Stretch);
    layout->addWidget(list_, 3);

    auto* buttons = new QHBoxLayout;
    const auto button = [&](const char* text, const char* name) {
        auto* b = new QPushButton(QString::fromLatin1(text));
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    edit_ = button("&Edit...", "EditLine");
    delete_ = button("&Delete", "DeleteLine");
    insertBefore_ = button("Insert &Before...", "InsertBefore");
    insertAfter_ = button("Insert &After...", "InsertAfter");
    buttons->addStretch(1);
    QPushButton* close = button("&Close", "CloseWindow");
    layout->addLayout(buttons);

    auto* summary = new QHBoxLayout;
    lineScore_ = table("LineScore", QStringLiteral("Line score"));
    auto* flow = new QVBoxLayout;
    leadLine_ = new QLabel;
    leadLine_->setObjectName(QStringLiteral("LeadLine"));
    figures_ = table("GameFlow", QStringLiteral("Game flow"));
    flow->addWidget(leadLine_);
    flow->addWidget(figures_);
    flow->addStretch(1);
    auto* lines = new QVBoxLayout;
    lines->addWidget(lineScore_);
    lines->addStretch(1);
    summary->addLayout(lines, 1);
    summary->addLayout(flow, 1);
    layout->addLayout(summary);

    for (QComboBox* list : {team_, player_, period_, type_}) {
        connect(list, &QComboBox::currentIndexChanged, this, [this] { fillList(selectedOrder()); });
    }
    connect(list_, &QTableWidget::itemSelectionChanged, this, &PlayByPlayWindow::updateButtons);
    connect(list_, &QTableWidget::cellDoubleClicked, this, [this] { editSelected(); });
    connect(edit_, &QPushButton::clicked, this, &PlayByPlayWindow::editSelected);
    connect(delete_, &QPushButton::clicked, this, &PlayByPlayWindow::deleteSelected);
    connect(insertBefore_, &QPushButton::clicked, this, [this] { insertBeside(false); });
    connect(insertAfter_, &QPushButton::clicked, this, [this] { insertBeside(true); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
}

void PlayByPlayWindow::refresh() {
    // Taken before the lines it points into go with the old play-by-play.
    const int kept = selectedOrder();
    shown_.clear();
    pbp_ = std::make_unique<PlayByPlay>(game_);
    const GameFlow flow = game_flow::of(*pbp_, rules_.threePointArc);
    fillFilters(flow);
    fillList(kept);
    fillSummary(flow);
}

int PlayByPlayWindow::selectedOrder() const {
    const PlayLine* line = selectedLine();
    return line ? pbp_->orderOf(*line) : -1;
}

// The filter lists keep their choice across a refresh where it still exists.
void PlayByPlayWindow::fillFilters(const GameFlow& flow) {
    const auto refill = [](QComboBox* list, const QString& all,
                           const std::vector<std::pair<QString, QVariant>>& entries) {
        const QVariant kept = list->currentData();
        QSignalBlocker block(list);
        list->clear();
        list->addItem(all);
        for (const auto& [text, value] : entries) {
            list->addItem(text, value);
        }
        const int at = kept.isValid() ? list->findData(kept) : -1;
        list->setCurrentIndex(at >= 0 ? at : kAll);
    };
    std::vector<std::pair<QString, QVariant>> teams, players, periods, types;
    for (const Side side : {Side::Home, Side::Visitor}) {
        const int s = side == Side::Home ? 0 : 1;
        const QString team = toQt(game_.team(side).teamName);
        teams.emplace_back(team, s);
        for (const Player& p : game_.team(side).roster.players) {
            players.emplace_back(
                team + QStringLiteral(": ") + toQt(numberText(p.number) + "-" + p.name.str()),
                QVariantList{s, toQt(p.name.str())});
        }
    }
    const bool halves = game_.usesHalves != 0;
    for (std::size_t c = 0; c < flow.columns.size(); ++c) {
        const int first = flow.columns[c];
        const int last = c + 1 < flow.columns.size() ? flow.columns[c + 1] - 1 : first;
        periods.emplace_back(toQt(play_text::periodLabel(first, halves)),
                             QVariantList{first, c + 1 < flow.columns.size() ? last : 1 << 15});
    }
    for (int t = event_type::kShot; t < event_type::kCount; ++t) {
        types.emplace_back(toQt(eventTypeName(t)), t);
    }
    refill(team_, QStringLiteral("All teams"), teams);
    refill(player_, QStringLiteral("All players"), players);
    refill(period_, QStringLiteral("All periods"), periods);
    refill(type_, QStringLiteral("All types"), types);
}

PlayFilter PlayByPlayWindow::filter() const {
    PlayFilter f;
    if (team_->currentIndex() > kAll) {
        f.team = team_->currentData().toInt() == 0 ? Side::Home : Side::Visitor;
    }
    if (player_->currentIndex() > kAll) {
        const QVariantList who = player_->currentData().toList();
        f.playerSide = who.value(0).toInt() == 0 ? Side::Home : Side::Visitor;
        f.playerName = who.value(1).toString().toStdString();
    }
    if (period_->currentIndex() > kAll) {
        const QVariantList range = period_->currentData().toList();
        f.firstPeriod = range.value(0).toInt();
        f.lastPeriod = range.value(1).toInt();
    }
    if (type_->currentIndex() > kAll) {
        f.type = type_->currentData().toInt();
    }
    return f;
}

void PlayByPlayWindow::fillList(int selectedOrder) {
    const bool atEnd = list_->rowCount() == 0 || list_->currentRow() < 0 ||
                       list_->currentRow() == list_->rowCount() - 1;
    shown_.clear();
    const PlayFilter f = filter();
    for (const PlayLine& line : pbp_->lines()) {
        if (f.shows(*pbp_, line)) {
            shown_.push_back(&line);
        }
    }
    QSignalBlocker block(list_);
    list_->clearContents();
    list_->setRowCount(static_cast<int>(shown_.size()));
    const bool halves = game_.usesHalves != 0;
    int reselect = -1;
    for (std::size_t r = 0; r < shown_.size(); ++r) {
        const PlayLine& line = *shown_[r];
        const GameEvent& e = pbp_->event(line.event);
        const int row = static_cast<int>(r);
        setCell(list_, row, kPeriod, play_text::periodLabel(e.period, halves), true);
        setCell(list_, row, kTeam, game_.team(line.event.side).teamName, false);
        setCell(list_, row, kPlayer, play_text::playerLabel(e), false);
        setCell(list_, row, kPlay, play_text::lineText(*pbp_, line), false);
        list_->item(row, kPlay)->setToolTip(list_->item(row, kPlay)->text());
        setCell(list_, row, kScore, line.points > 0 ? play_text::scoreText(line) : "", true);
        if (pbp_->orderOf(line) == selectedOrder) {
            reselect = row;
        }
    }
    list_->resizeColumnToContents(kTeam);
    list_->resizeColumnToContents(kPlayer);
    estimated_->setVisible(pbp_->estimated());
    // Following the live game: a list looked at from its end stays at its end.
    if (reselect >= 0 && !atEnd) {
        list_->selectRow(reselect);
    } else if (!shown_.empty()) {
        list_->scrollToBottom();
        list_->clearSelection();
        list_->setCurrentCell(-1, -1);
    }
    updateButtons();
}

void PlayByPlayWindow::fillSummary(const GameFlow& flow) {
    std::vector<std::vector<std::string>> lineScore = game_flow::lineScoreRows(flow, game_);
    lineScore.front().front() = "Line score";
    fillTable(lineScore_, lineScore);
    leadLine_->setText(toQt(game_flow::leadLine(flow)));
    std::vector<std::vector<std::string>> figures{
        {"", game_.homeTeam.teamName, game_.visitorTeam.teamName}};
    for (const game_flow::FigureRow& row : game_flow::figureRows(flow, game_.usesHalves != 0)) {
        figures.push_back({row.label, row.home, row.visitor});
    }
    fillTable(figures_, figures);
}

const PlayLine* PlayByPlayWindow::selectedLine() const {
    const QList<QTableWidgetSelectionRange> ranges = list_->selectedRanges();
    if (ranges.isEmpty()) {
        return nullptr;
    }
    const int row = ranges.front().topRow();
    return row >= 0 && row < static_cast<int>(shown_.size()) ? shown_[static_cast<std::size_t>(row)]
                                                             : nullptr;
}

void PlayByPlayWindow::updateButtons() {
    const bool canEdit = editing_.has_value();
    const bool selected = selectedLine() != nullptr;
    for (QPushButton* b : {edit_, delete_, insertBefore_}) {
        b->setEnabled(canEdit && selected);
    }
    // With nothing selected, Insert After puts the event at the end of the game.
    insertAfter_->setEnabled(canEdit);
}

void PlayByPlayWindow::changed() {
    game_.recomputeScores();
    if (editing_ && editing_->changed) {
        editing_->changed();
    }
    refresh();
}

void PlayByPlayWindow::editSelected() {
    const PlayLine* line = selectedLine();
    if (!editing_ || !line) {
        return;
    }
    EditEvent dialog(this, game_, line->event.side, rules_, *editing_->shotDialogPosition,
                     [this] { changed(); });
    dialog.startAt(static_cast<int>(line->event.index));
    dialog.execute();
    changed();
}

void PlayByPlayWindow::deleteSelected() {
    const PlayLine* line = selectedLine();
    if (!editing_ || !line) {
        return;
    }
    std::vector<EventRef> gone{line->event};
    if (isMadeFieldGoal(pbp_->event(line->event))) {
        for (const EventRef& ref : line->followUps) {
            if (pbp_->event(ref).type != event_type::kAssist) {
                continue;
            }
            const int answer = platform().messageBox(
                this, QString::fromLatin1(kAssistQuestion), QString::fromLatin1(kCaption),
                MessageButtons::YesNoCancel, MessageIcon::Question);
            if (answer == dialog_result::kCancel) {
                return;
            }
            if (answer == dialog_result::kYes) {
                gone.push_back(ref);
            }
        }
    }
    // Marked first, purged once, so the indexes stay good while marking.
    for (const EventRef& ref : gone) {
        game_.events(ref.side)[ref.index].type = event_type::kNoEvent;
    }
    game_.purgeDeleted(Side::Home);
    game_.purgeDeleted(Side::Visitor);
    changed();
}

void PlayByPlayWindow::insertBeside(bool after) {
    if (!editing_) {
        return;
    }
    const PlayLine* line = selectedLine();
    const Side side = line ? line->event.side : Side::Home;
    const int period = line ? pbp_->event(line->event).period : game_.currentPeriod;
    InsertEventDialog dialog(this, game_, side, period, rules_.threePointArc,
                             *editing_->shotDialogPosition);
    if (dialog.execute() != dialog_result::kOk) {
        return;
    }
    const std::size_t place = !line   ? pbp_->events().size()
                              : after ? line->placeAfter()
                                      : line->placeBefore();
    event_order::insert(game_, dialog.side(), dialog.event(), place);
    changed();
}

int PlayByPlayWindow::rowCount() const {
    return list_->rowCount();
}

QString PlayByPlayWindow::rowText(int row) const {
    QStringList cells;
    for (int c = 0; c < kColumns; ++c) {
        const QTableWidgetItem* item = list_->item(row, c);
        if (item && !item->text().isEmpty()) {
            cells << item->text();
        }
    }
    return cells.join(QStringLiteral("  "));
}

void PlayByPlayWindow::selectRow(int row) {
    list_->selectRow(row);
}

// Escape hands the keyboard back to the window the scorer came from instead of closing; F1
// is the help, as in every dialog.
void PlayByPlayWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (QWidget* owner = parentWidget()) {
            owner->activateWindow();
        }
        return;
    }
    if (event->key() == Qt::Key_F1) {
        showHelpContents(this);
        return;
    }
    QDialog::keyPressEvent(event);
}
