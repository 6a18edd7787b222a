#include "shell/t_my_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QWindow>
#include <cstdlib>

#include "core/records/screen_placement.h"
#include "core/records/settings_file.h"
#include "core/records/settings_location.h"
#include "desktop/pictures/pictures.h"
#include "desktop/pictures/wallpaper_area.h"
#include "desktop/platform/app_state.h"
#include "desktop/platform/companion_file.h"
#include "desktop/platform/dialog_result.h"
#include "desktop/platform/help_request.h"
#include "desktop/platform/platform.h"
#include "desktop/sound/sound_cues.h"
#include "desktop/sound/sound_service.h"
#include "gui/scoring/scoring_screen_link.h"
#include "gui/scoring/team_window.h"
#include "shell/app_ids.h"
#include "shell/fit_to_screen.h"
#include "shell/game_commands.h"
#include "shell/game_layout.h"
#include "shell/league_options.h"
#include "shell/live_publisher.h"
#include "shell/play_by_play_commands.h"
#include "shell/player_commands.h"
#include "shell/pointer_memory.h"
#include "shell/print_commands.h"
#include "shell/stats_commands.h"
#include "shell/t_my_about_dialog.h"
#include "shell/team_commands.h"

namespace {

constexpr const char* kBitmapFilter = QT_TRANSLATE_NOOP("TMyWindow", "Bitmap Files (*.bmp)|*.bmp|");
// A move or a resize is written this long after the last step of a drag, not at every step.
constexpr int kPlacementWriteDelayMs = 500;
constexpr const char* kBitmapExtension = "bmp";

// A full-screen window is as large as a maximized one, so its rectangle is not taken either.
WindowShow windowShowOf(Qt::WindowStates state) {
    if (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        return WindowShow::kMaximized;
    }
    if (state & Qt::WindowMinimized) {
        return WindowShow::kMinimized;
    }
    return WindowShow::kNormal;
}

// A relative wallpaper name is a companion file: the start-up directory first, then beside
// the program. An empty name is the default picture.
QString wallpaperPath(const std::string& name) {
    return findCompanionFile(name.empty() ? QString::fromLatin1(TMyWindow::kDefaultWallpaper)
                                          : QString::fromStdString(name));
}

SettingsRecords settingsRecords(WindowSettings& window) {
    return SettingsRecords{window, leagueRules(), appSettings()};
}

}  // namespace

TMyWindow::TMyWindow(QWidget* parent) : QMainWindow(parent), safekeeping_(stateDirectory()) {
    setObjectName(QStringLiteral("TMyWindow"));
    setWindowTitle(tr(kCaption));
    settings_ = WindowSettings{};
    ApplyDefaults(startupDirectory(), leagueRules(), appSettings());
    soundService().open(QString::fromLatin1(kSoundFileName));
    settings_.wallpaperMode = WallpaperMode::kTile;
    settingsDir_ = settingsDirectory(startupDirectory().path(), std::getenv("XDG_CONFIG_HOME"),
                                     std::getenv("HOME"));
    ReadSettings(settingsDir_, settingsRecords(settings_));
    readClockSettings(settingsDir_, clockSettings());
    buildClientArea();
    placeWindow();
    PlayCue(StartUpCue);
    rememberedPointerPosition() = QPoint(width() / 2, height() / 2);
    menu_ = buildMainMenu(*this, [this](int id) { command(id); });
    for (QMenu* m : menu_.menus) {
        connect(m, &QMenu::aboutToShow, this, [this] { updateCommandEnabling(); });
        connect(m, &QMenu::aboutToHide, this, [this] {
            // Once the last menu has closed (a submenu closing leaves its parent open).
            QTimer::singleShot(0, this, [this] { menuClosed(); });
        });
    }
    // F10 reaches the menu bar as desktops have it, also from the scoring screen, which is a
    // window of its own where Alt and a letter pick its buttons.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    menuKey->setContext(Qt::ApplicationShortcut);
    connect(menuKey, &QShortcut::activated, this, [this] { openMenuBar(); });
    placementWriter_.setSingleShot(true);
    placementWriter_.setInterval(kPlacementWriteDelayMs);
    connect(&placementWriter_, &QTimer::timeout, this, [this] { saveSettings(); });
    setupWindow();
}

TMyWindow::~TMyWindow() {
    cleanupWindow();
}

void TMyWindow::buildClientArea() {
    client_ = new WallpaperArea(
        wallpaper_, [this] { return settings_.wallpaperMode; }, this);
    connect(client_, &WallpaperArea::resized, this, [this] { layoutScoresheets(); });
    setCentralWidget(client_);
}

void TMyWindow::placeWindow() {
    const WindowRect& r = settings_.windowRect;
    const WindowRect fallback;
    // Never placed (no settings file, or the one a new installation writes): the whole of
    // the screen, so the scoring screen and both scoresheets have room from the first game.
    const bool firstStart = r == fallback;
    const bool usable = r.right > r.left && r.bottom > r.top;
    const WindowRect& use = usable ? r : fallback;
    const QRect wanted(use.left, use.top, use.right - use.left, use.bottom - use.top);
    const QScreen* screen = QGuiApplication::screenAt(wanted.center());
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    const QRect available = screen ? screen->availableGeometry() : wanted;
    const QRect placed = firstStart ? available : fitToScreen(wanted, available);
    move(placed.topLeft());
    resize(placed.size());
}

void TMyWindow::setupWindow() {
    if (!loadWallpaper() && settings_.wallpaperFile != kDefaultWallpaper &&
        !settings_.wallpaperFile.empty()) {
        settings_.wallpaperFile = kDefaultWallpaper;
        loadWallpaper();
    }
    updateCheckMarks();
    updateCommandEnabling();
}

bool TMyWindow::loadWallpaper() {
    QImage dib;
    if (!LoadDibFile(wallpaperPath(settings_.wallpaperFile), dib, this)) {
        return false;
    }
    wallpaper_.setDib(this, dib);
    return true;
}

void TMyWindow::cleanupWindow() {
    if (cleanedUp_) {
        return;
    }
    cleanedUp_ = true;
    placementWriter_.stop();
    saveSettings();
}

bool TMyWindow::saveSettings() {
    std::string error;
    return makeSettingsDirectory(settingsDir_) &&
           WriteSettings(settingsDir_, settingsRecords(settings_), outerRect()) &&
           writeClockSettings(settingsDir_, clockSettings(), error);
}

WindowRect TMyWindow::outerRect() const {
    // A closed window may no longer report its frame; the last one seen stands for it.
    const QRect outer = isVisible() || lastOuterRect_.isNull() ? frameGeometry() : lastOuterRect_;
    auto s16 = [](int v) { return static_cast<std::int16_t>(v); };
    return WindowRect{s16(outer.left()), s16(outer.top()), s16(outer.left() + outer.width()),
                      s16(outer.top() + outer.height())};
}

QWidget* TMyWindow::clientArea() const {
    return client_;
}

// --- Game ---------------------------------------------------------------------------------

void TMyWindow::setCurrentGame(std::unique_ptr<Game> game) {
    currentGame_ = std::move(game);
}

void TMyWindow::discardCurrentGame() {
    currentGame_.reset();
}

void TMyWindow::setGameInProgress(bool inProgress) {
    gameInProgress_ = inProgress ? 1 : 0;
    if (!inProgress) {
        setLeagueOptionsChecked(false);
    }
    updateCommandEnabling();
}

QRect TMyWindow::homeSheetRect(const QSize& client) {
    return QRect(0, 0, client.width() / 2, client.height());
}

QRect TMyWindow::visitorSheetRect(const QSize& client) {
    return QRect(client.width() / 2, 0, client.width() / 2, client.height());
}

void TMyWindow::createScoresheets(const SheetFactory& make) {
    destroyScoresheets();
    homeSheet_ = make(client_, Side::Home);
    visitorSheet_ = make(client_, Side::Visitor);
    for (QWidget* sheet : {homeSheet_.data(), visitorSheet_.data()}) {
        // A sheet that grows (the Floor block's columns come) is fitted again.
        if (auto* team = qobject_cast<TeamWindow*>(sheet)) {
            connect(team, &TeamWindow::sheetResized, this, [this] { zoomSheets(); });
        }
    }
    layoutScoresheets();
    for (QWidget* sheet : {visitorSheet_.data(), homeSheet_.data()}) {
        if (sheet) {
            sheet->show();
        }
    }
}

void TMyWindow::destroyScoresheets() {
    delete homeSheet_.data();
    delete visitorSheet_.data();
}

void TMyWindow::layoutScoresheets() {
    const QSize size = client_->size();
    if (visitorSheet_) {
        visitorSheet_->setGeometry(visitorSheetRect(size));
    }
    if (homeSheet_) {
        homeSheet_->setGeometry(homeSheetRect(size));
    }
    zoomSheets();
}

void TMyWindow::zoomSheets() {
    for (QWidget* sheet : {homeSheet_.data(), visitorSheet_.data()}) {
        if (auto* team = qobject_cast<TeamWindow*>(sheet)) {
            team->setZoom(
                sheetsFitted_ ? game_layout::sheetZoom(client_->size(), team->naturalSize()) : 1.0);
        }
    }
}

// --- Scoring screen placement ------------------------------------------------------------

void TMyWindow::setScoringScreen(ScoringScreenLink* screen) {
    if (!screen) {
        rememberScoringScreen();
    }
    scoringScreen_ = screen;
    if (screen) {
        placeScoringScreen();
    }
}

QMargins TMyWindow::frameOf(const QWidget* window, const QMargins& unknown) {
    const QWindow* handle = window->windowHandle();
    const QMargins frame = handle && window->isVisible() ? handle->frameMargins() : QMargins();
    return frame.isNull() ? unknown : frame;
}

QWidget* TMyWindow::scoringScreenWidget() const {
    return dynamic_cast<QWidget*>(scoringScreen_);
}

void TMyWindow::placeScoringScreen() {
    QWidget* court = scoringScreenWidget();
    const QScreen* screen = this->screen();
    if (!court || !screen) {
        return;
    }
    const ScreenPlacement placed = readScreenPlacement(settingsDir_);
    if (game_layout::fits(screen->size()) && (!placed.isSet() || placed.gameLayout != 0)) {
        arrangeForGame();
        return;
    }
    if (placed.isSet()) {
        const QRect wanted(placed.left, placed.top, placed.width, placed.height);
        court->setGeometry(fitToScreen(wanted, screen->availableGeometry()));
    }
}

void TMyWindow::rememberScoringScreen() {
    sheetsFitted_ = false;
    const QWidget* court = scoringScreenWidget();
    if (!court) {
        return;
    }
    const QRect at = court->geometry();
    const ScreenPlacement placement{at.left(), at.top(), at.width(), at.height(),
                                    at == arrangedScreen_ ? 1 : 0};
    arrangedScreen_ = QRect();
    std::string error;
    // Nothing to tell when it cannot be written: the next game opens at the usual place.
    if (makeSettingsDirectory(settingsDir_)) {
        writeScreenPlacement(settingsDir_, placement, error);
    }
}

void TMyWindow::arrangeForGame() {
    QWidget* court = scoringScreenWidget();
    const QScreen* screen = this->screen();
    if (!court || !screen) {
        return;
    }
    QSize sheet;
    if (const auto* team = qobject_cast<TeamWindow*>(homeSheet_.data())) {
        sheet = team->naturalSize();
    }
    // A window not yet framed gets the main window's frame, as the same window manager
    // gives it, and before that a title bar the style's height.
    const QMargins titleOnly(0, style()->pixelMetric(QStyle::PM_TitleBarHeight), 0, 0);
    const QMargins mainFrame = frameOf(this, titleOnly);
    const QMargins courtFrame = frameOf(court, mainFrame);
    const game_layout::Arrangement arranged =
        game_layout::arrange({screen->availableGeometry(), mainFrame, courtFrame, sheet,
                              court->minimumSize(), court->maximumSize()});
    if (isMaximized() || isFullScreen()) {
        showNormal();
    }
    sheetsFitted_ = true;
    setGeometry(arranged.main);
    court->setGeometry(arranged.screen);
    arrangedScreen_ = court->geometry();
    layoutScoresheets();
}

// --- Menu ---------------------------------------------------------------------------------

bool TMyWindow::isCommandEnabled(int id) const {
    switch (id) {
        case menu_id::kGameNew:
        case menu_id::kGameEdit:
        case menu_id::kExit:
            return !gameInProgress();
        case menu_id::kGameSave:
        case menu_id::kGameSaveAs:
        case menu_id::kAddPlayer:
        case menu_id::kModifyPlayer:
        case menu_id::kGameLayout:
            return gameInProgress();
        default:
            return true;
    }
}

void TMyWindow::updateCommandEnabling() {
    for (auto it = menu_.actions.cbegin(); it != menu_.actions.cend(); ++it) {
        it.value()->setEnabled(isCommandEnabled(it.key()));
    }
}

void TMyWindow::updateCheckMarks() {
    auto mark = [this](int id, bool on) {
        if (QAction* a = menu_.action(id)) {
            a->setChecked(on);
        }
    };
    mark(menu_id::kSoundEffects, appSettings().soundEffects);
    mark(menu_id::kPromptForShot, appSettings().promptForShotLocation);
    mark(menu_id::kLeagueOptions, leagueOptionsChecked_);
    for (WallpaperMode mode : {WallpaperMode::kFit, WallpaperMode::kTile, WallpaperMode::kCenter}) {
        mark(menu_id::kWallpaperFit + static_cast<int>(mode), settings_.wallpaperMode == mode);
    }
}

void TMyWindow::setLeagueOptionsChecked(bool checked) {
    leagueOptionsChecked_ = checked;
    updateCheckMarks();
}

void TMyWindow::command(int id) {
    // While a game is on the scoring screen, every command but Help hands the keyboard back
    // to it when done, whether typed there (Save, Save As) or chosen on this window's menu
    // (Add Player, Print Game, Statistics, League Options ...): the dialogs they open are
    // modal and closed by then, and the players' keys act only on the scoring screen. Help
    // keeps the focus it takes.
    const QPointer<QWidget> scoring = dynamic_cast<QWidget*>(scoringScreen_);
    menuFromScoring_ = false;
    dispatch(id);
    if (scoring && scoringScreen_) {
        scoringScreen_->showStateCaption();
    }
    if (id != menu_id::kHelpContents && scoring && scoring->isVisible()) {
        scoring->activateWindow();
    }
}

void TMyWindow::dispatch(int id) {
    switch (id) {
        case menu_id::kTeamNew:
            team_commands::teamNew(*this);
            break;
        case menu_id::kTeamEdit:
            team_commands::teamEdit(*this);
            break;
        case menu_id::kTeamImport:
            team_commands::teamImport(*this);
            break;
        case menu_id::kGameNew:
            game_commands::gameNew(*this);
            break;
        case menu_id::kGameEdit:
            game_commands::gameEdit(*this);
            break;
        case menu_id::kGameSave:
            game_commands::save(*this);
            break;
        case menu_id::kGameSaveAs:
            game_commands::saveAs(*this);
            break;
        case menu_id::kPrintGame:
            print_commands::printGame(*this);
            break;
        case menu_id::kPrintPlayByPlay:
            print_commands::printPlayByPlay(*this);
            break;
        case menu_id::kPrinterSetup:
            printerSetup();
            break;
        case menu_id::kExit:
            close();
            break;
        case menu_id::kAddPlayer:
            player_commands::addPlayer(*this);
            break;
        case menu_id::kModifyPlayer:
            player_commands::modifyPlayer(*this);
            break;
        case menu_id::kStatistics:
            stats_commands::statistics(*this);
            break;
        case menu_id::kShotAnalysis:
            stats_commands::shotAnalysis(*this);
            break;
        case menu_id::kPlayByPlay:
            play_by_play_commands::open(*this);
            break;
        case menu_id::kSoundEffects:
            toggleSound();
            break;
        case menu_id::kPromptForShot:
            togglePromptForShot();
            break;
        case menu_id::kLeagueOptions:
            leagueOptions();
            break;
        case menu_id::kGameLayout:
            arrangeForGame();
            break;
        case menu_id::kLivePage:
            livePublisher().showDialog(this);
            break;
        case menu_id::kExportLiveFolder:
            livePublisher().chooseFolder(this);
            break;
        case menu_id::kWallpaperFit:
        case menu_id::kWallpaperTile:
        case menu_id::kWallpaperCenter:
            setWallpaperMode(static_cast<WallpaperMode>(id - menu_id::kWallpaperFit));
            break;
        case menu_id::kWallpaperChange:
            changeWallpaper();
            break;
        case menu_id::kHelpContents:
            showHelpContents(this);
            break;
        case menu_id::kAbout:
            about();
            break;
        default:
            break;
    }
    // A checkable menu action flips itself when chosen; the settings decide the marks.
    updateCheckMarks();
}

void TMyWindow::toggleSound() {
    AppSettings& app = appSettings();
    app.soundEffects = !app.soundEffects;
    if (app.soundEffects) {
        PlayCue(ClickCue);
    }
    saveSettings();
}

void TMyWindow::togglePromptForShot() {
    AppSettings& app = appSettings();
    app.promptForShotLocation = !app.promptForShotLocation;
    saveSettings();
}

void TMyWindow::leagueOptions() {
    LeagueOptions dialog(this, gameInProgress() ? currentGame() : nullptr);
    if (dialog.execute() == dialog_result::kOk) {
        saveSettings();
    }
    if (gameInProgress() && scoringScreen_) {
        scoringScreen_->refreshPeriodDisplay();
    }
}

void TMyWindow::setWallpaperMode(WallpaperMode mode) {
    settings_.wallpaperMode = mode;
    client_->update();
    saveSettings();
}

void TMyWindow::changeWallpaper() {
    const QString file = platform().openFileName(this, tr("Choose Wallpaper"), tr(kBitmapFilter),
                                                 QString::fromLatin1(kBitmapExtension));
    if (file.isEmpty()) {
        return;
    }
    // Kept even when the picture cannot be read: it is what the user chose.
    settings_.wallpaperFile = file.toStdString();
    loadWallpaper();
    client_->update();
    saveSettings();
}

void TMyWindow::printerSetup() {
    platform().printerSetup(this, printer_);
}

void TMyWindow::about() {
    TMyAboutDialog dialog(this);
    dialog.execute();
}

// --- Window events ------------------------------------------------------------------------

void TMyWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        NoteWindowShow(settings_, windowShowOf(windowState()));
    }
    QMainWindow::changeEvent(event);
}

void TMyWindow::closeEvent(QCloseEvent* event) {
    // The game lives in this window; it ends through the scoring screen's Stop Game.
    if (gameInProgress()) {
        event->ignore();
        return;
    }
    lastOuterRect_ = frameGeometry();
    QMainWindow::closeEvent(event);
}

void TMyWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    fitFrameToStoredRect();
    notePlacement();
}

void TMyWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    fitFrameToStoredRect();
    notePlacement();
}

void TMyWindow::notePlacement() {
    // Written soon after it changes, so a crash keeps where the scorer put the window.
    if (!cleanedUp_ && isVisible() && !isMaximized() && !isFullScreen() &&
        !(outerRect() == settings_.windowRect)) {
        placementWriter_.start();
    }
}

void TMyWindow::menuClosed() {
    // A menu opened with F10 from the scoring screen and left with Escape hands the keyboard
    // back there, as a command chosen from it does.
    // Not while the next menu is open, nor while the dialog of a command chosen there runs.
    if (!menuFromScoring_ || QApplication::activePopupWidget() ||
        QApplication::activeModalWidget()) {
        return;
    }
    menuFromScoring_ = false;
    if (auto* scoring = dynamic_cast<QWidget*>(scoringScreen_); scoring && scoring->isVisible()) {
        scoring->activateWindow();
    }
}

void TMyWindow::openMenuBar() {
    menuFromScoring_ = scoringScreen_ != nullptr;
    activateWindow();
    const QList<QAction*> menus = menuBar()->actions();
    if (!menus.isEmpty()) {
        menuBar()->setActiveAction(menus.constFirst());
    }
}

void TMyWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    fitFrameToStoredRect();
}

// The stored rectangle is the outer one, frame included; the window manager adds its frame
// only once the window is shown, so the size is taken back by the frame once it is known.
void TMyWindow::fitFrameToStoredRect() {
    if (frameFitted_ || !isVisible() || !windowHandle()) {
        return;
    }
    const QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull()) {
        return;
    }
    frameFitted_ = true;
    if (!isMaximized() && !isFullScreen()) {
        resize(width() - frame.left() - frame.right(), height() - frame.top() - frame.bottom());
    }
}
