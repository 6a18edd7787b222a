#include "gui/analysis/game_files_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>
#include <system_error>

#include "core/records/game_folder.h"
#include "core/records/game_header_file.h"
#include "desktop/platform/help_pages.h"
#include "desktop/platform/help_request.h"
#include "desktop/platform/platform.h"
#include "desktop/platform/record_text.h"
#include "desktop/sound/sound_cues.h"
#include "desktop/widgets/dialog_frame.h"
#include "desktop/widgets/dialog_units.h"
#include "desktop/widgets/fitted_text.h"
#include "desktop/widgets/folder_list.h"
#include "gui/analysis/analysis_ids.h"

namespace {

namespace id = game_files_id;

constexpr int kWidth = 302;
constexpr int kHeight = 168;
constexpr const char* kNoGameText =
    QT_TRANSLATE_NOOP("GameFilesDialog", "Must Select at least one Game to Analyze");
constexpr const char* kNoGameCaption = QT_TRANSLATE_NOOP("GameFilesDialog", "No Game Selected");
constexpr const char* kNoTeamText =
    QT_TRANSLATE_NOOP("GameFilesDialog", "Must Choose a Team to Analyze");
constexpr const char* kNoTeamCaption = QT_TRANSLATE_NOOP("GameFilesDialog", "No Team Selected");

void warn(QWidget* owner, const char* text, const char* caption) {
    platform().messageBox(owner, QCoreApplication::translate("GameFilesDialog", text),
                          QCoreApplication::translate("GameFilesDialog", caption),
                          MessageButtons::Ok, MessageIcon::Exclamation);
}

}  // namespace

GameFilesDialog::GameFilesDialog(QWidget* parent) : ModalDialog(parent) {
    setObjectName(QStringLiteral("GameFilesDialog"));
    setHelpPage(*this, help_page::kChoosingGames);
    setWindowTitle(tr(kCaption));
    buildControls();
}

void GameFilesDialog::buildControls() {
    DialogUnits du(*this);
    du.resizeDialog(kWidth, kHeight);
    useFixedDialogFrame(*this);

    QLabel* filesLabel = du.label(tr("&Files:"), 8, 6, 96);
    files_ = du.list(id::kFiles, 8, 16, 96, 112);
    filesLabel->setBuddy(files_);
    QLabel* folderText = du.staticText(id::kFolder, 8, 131, 96, DialogUnits::kLabelHeight);
    folderList_.attach(*files_, *folderText);

    QPushButton* selectGame = du.button(id::kSelectGame, tr("&Select Game"), 112, 16, 66);
    QPushButton* selectAll = du.button(id::kSelectAll, tr("Select &All"), 112, 34, 66);
    QPushButton* removeGame = du.button(id::kRemoveGame, tr("&Remove Game"), 112, 52, 66);
    du.emblem(dialog_id::kEmblem, 131, 74);
    preview_ = du.staticText(id::kPreview, 108, 104, 74, 30);
    preview_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    QLabel* gamesLabel = du.label(tr("&Games To Analyze:"), 186, 6, 108);
    games_ = du.list(id::kGames, 186, 16, 108, 84);
    // A whole path seldom fits: the list keeps its end, which names the game.
    games_->setTextElideMode(Qt::ElideLeft);
    games_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gamesLabel->setBuddy(games_);
    QLabel* teamsLabel = du.label(tr("&Team To Analyze:"), 186, 106, 108);
    teams_ = du.dropDown(id::kTeams, 186, 116, 108);
    teamsLabel->setBuddy(teams_);

    QPushButton* ok = du.button(dialog_id::kOk, tr("&OK"), 186, 146, 52);
    QPushButton* cancel = du.button(dialog_id::kCancel, tr("&Cancel"), 242, 146, 52);
    ok->setDefault(true);

    files_->installEventFilter(this);
    games_->installEventFilter(this);
    connect(files_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { entryActivated(files_->row(item)); });
    connect(files_, &QListWidget::itemSelectionChanged, this,
            [this] { previewEntry(selectedRowOf(*files_)); });
    connect(selectGame, &QPushButton::clicked, this, &GameFilesDialog::selectGame);
    connect(selectAll, &QPushButton::clicked, this, &GameFilesDialog::selectAll);
    connect(removeGame, &QPushButton::clicked, this, &GameFilesDialog::removeGame);
    connect(ok, &QPushButton::clicked, this, &GameFilesDialog::finish);
    connect(cancel, &QPushButton::clicked, this, [this] {
        PlayCue(ClickCue);
        done(dialog_result::kCancel);
    });
}

void GameFilesDialog::setupWindow() {
    selection_ = GameSelection();
    std::error_code ec;
    const std::string here = std::filesystem::current_path(ec).string();
    if (!showFolder(here)) {
        folderList_.standIn(here);
    }
    showSelection();
    showPreview(QString());
}

bool GameFilesDialog::showFolder(const std::string& folder) {
    std::string error;
    if (!folderList_.show(folder, error)) {
        showPreview(toQt(error));
        return false;
    }
    showPreview(QString());
    return true;
}

void GameFilesDialog::entryActivated(int row) {
    const FolderEntry* entry = folderList_.entryAt(row);
    if (entry == nullptr) {
        return;
    }
    if (entry->isGame()) {
        addGame(*entry);
        showSelection();
        return;
    }
    const FolderEntry chosen = *entry;  // showFolder replaces the entries
    showFolder(game_folder::enter(folderList_.folder(), chosen));
}

// The teams of the game under the cursor, visitors first, as "Hawks\nvs\nEagles".
void GameFilesDialog::previewEntry(int row) {
    const FolderEntry* entry = folderList_.entryAt(row);
    GameHeader header;
    std::string error;
    if (entry == nullptr || !entry->isGame() ||
        readGameHeaderFile(game_folder::pathIn(folderList_.folder(), entry->name), header, error) !=
            HeaderRead::Read) {
        showPreview(QString());
        return;
    }
    showPreview(tr("%1\nvs\n%2").arg(toQt(header.visitorTeamName), toQt(header.homeTeamName)));
}

// The panel is narrow: a long team name or folder message is fitted to it, the whole text in
// its tool tip, rather than running off both edges.
void GameFilesDialog::showPreview(const QString& text) {
    showFittedText(*preview_, text);
}

bool GameFilesDialog::addGame(const FolderEntry& entry) {
    return entry.isGame() && selection_.add(game_folder::pathIn(
                                 folderList_.folder(), entry.name)) == GameSelection::Added::Added;
}

void GameFilesDialog::selectGame() {
    PlayCue(ClickCue);
    if (const FolderEntry* entry = folderList_.entryAt(selectedRowOf(*files_))) {
        addGame(*entry);
        showSelection();
    }
}

void GameFilesDialog::selectAll() {
    PlayCue(ClickCue);
    for (const FolderEntry& entry : folderList_.entries()) {
        addGame(entry);
    }
    showSelection();
}

void GameFilesDialog::removeGame() {
    PlayCue(ClickCue);
    const int row = selectedRowOf(*games_);
    if (row < 0) {
        return;
    }
    selection_.remove(row);
    showSelection();
}

// Refills both lists from the selection. No game is selected afterwards; the chosen team
// stays chosen while a game still has it.
void GameFilesDialog::showSelection() {
    games_->clear();
    for (const std::string& path : selection_.games()) {
        auto* item = new QListWidgetItem(toQt(path), games_);
        item->setToolTip(toQt(path));
    }
    games_->setCurrentRow(-1);
    games_->clearSelection();
    const QString team = teams_->currentText();
    teams_->clear();
    for (const std::string& name : selection_.teamNames()) {
        teams_->addItem(toQt(name));
    }
    teams_->setCurrentIndex(team.isEmpty() ? -1 : teams_->findText(team, Qt::MatchExactly));
}

void GameFilesDialog::finish() {
    PlayCue(ClickCue);
    switch (selection_.check(teams_->currentIndex())) {
        case GameSelection::Problem::NoGame:
            warn(this, kNoGameText, kNoGameCaption);
            return;
        case GameSelection::Problem::NoTeam:
            warn(this, kNoTeamText, kNoTeamCaption);
            return;
        case GameSelection::Problem::None:
            break;
    }
    const auto team = static_cast<std::size_t>(teams_->currentIndex());
    handOn(selection_, selection_.teamNames()[team]);
    done(dialog_result::kOk);
}

bool GameFilesDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return ModalDialog::eventFilter(watched, event);
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (watched == files_ && isEnterKey(key)) {
        entryActivated(files_->currentRow());
        return true;
    }
    if (watched == games_ && key.key() == Qt::Key_Delete) {
        removeGame();
        return true;
    }
    return ModalDialog::eventFilter(watched, event);
}
