#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QPrinter>
#include <QTimer>
#include <memory>

#include "core/records/game.h"
#include "core/records/game_safekeeping.h"
#include "core/records/window_settings.h"
#include "desktop/pictures/image_set.h"
#include "shell/game_window.h"
#include "shell/main_menu.h"

class WallpaperArea;

// The main frame window "Basketball Hoopsheet": menu, wallpaper, placement between runs,
// and the game being scored while a game is in progress. Each command group's workflow
// lives in its own file (team_commands, game_commands, player_commands, stats_commands,
// print_commands); the handlers here only dispatch.
class TMyWindow : public QMainWindow, public GameWindow {
    Q_OBJECT
public:
    static constexpr const char* kCaption = QT_TRANSLATE_NOOP("TMyWindow", "Basketball Hoopsheet");
    static constexpr const char* kDefaultWallpaper = "logo.bmp";

    // Sets the defaults, opens the sound, reads the settings, places the window, plays the
    // start-up cue and loads the wallpaper.
    explicit TMyWindow(QWidget* parent = nullptr);
    // Writes the settings file, where it was read from (see settingsDirectory).
    ~TMyWindow() override;

    // Writes the settings file now, as the end of the run does: after every change of an
    // option, and when the program is told to end. False when it cannot be written.
    bool saveSettings();

    // --- GameWindow: what the commands use --------------------------------------------
    QWidget* dialogOwner() override { return this; }
    Game* currentGame() const override { return currentGame_.get(); }
    void setCurrentGame(std::unique_ptr<Game> game) override;
    void discardCurrentGame() override;
    bool gameInProgress() const override { return gameInProgress_ != 0; }
    void setGameInProgress(bool inProgress) override;
    void createScoresheets(const SheetFactory& make) override;
    void destroyScoresheets() override;
    QWidget* homeSheet() const override { return homeSheet_; }
    QWidget* visitorSheet() const override { return visitorSheet_; }
    // Places the scoring screen as it opens (the game layout, or where it was left) and
    // remembers its place and size as it closes.
    void setScoringScreen(ScoringScreenLink* screen) override;
    ScoringScreenLink* scoringScreen() const override { return scoringScreen_; }
    void setLeagueOptionsChecked(bool checked) override;
    QPrinter& printer() override { return printer_; }
    GameSafekeeping& safekeeping() override { return safekeeping_; }

    // Home and visitor rectangles in a client area of the given size.
    static QRect homeSheetRect(const QSize& client);
    static QRect visitorSheetRect(const QSize& client);

    // Options > Game Layout: the main window with both sheets whole on the left, the scoring
    // screen at the top right.
    void arrangeForGame();

    // --- Window state, for the tests ----------------------------------------------------
    const WindowSettings& windowSettings() const { return settings_; }
    const ImageSet& wallpaper() const { return wallpaper_; }
    const MainMenu& mainMenu() const { return menu_; }
    QWidget* clientArea() const;

    // Runs the menu command with this id, as choosing it from the menu does.
    void command(int id);
    // The enablers: what may be chosen now.
    bool isCommandEnabled(int id) const;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildClientArea();
    void placeWindow();
    void setupWindow();
    bool loadWallpaper();
    void cleanupWindow();
    void layoutScoresheets();
    void updateCommandEnabling();
    void updateCheckMarks();
    void fitFrameToStoredRect();
    // After a move or resize: the settings are written once the window rests.
    void notePlacement();
    // F10: the first menu of the menu bar opens, the keyboard in it.
    void openMenuBar();
    // After any menu closed: see openMenuBar.
    void menuClosed();
    WindowRect outerRect() const;

    void dispatch(int id);
    // Command handlers of this window's own commands.
    void toggleSound();
    void togglePromptForShot();
    void leagueOptions();
    void setWallpaperMode(WallpaperMode mode);
    void changeWallpaper();
    void printerSetup();
    void about();

    QPointer<QWidget> visitorSheet_;
    QPointer<QWidget> homeSheet_;
    ScoringScreenLink* scoringScreen_ = nullptr;
    std::int16_t gameInProgress_ = 0;
    std::unique_ptr<Game> currentGame_;
    GameSafekeeping safekeeping_;
    WindowSettings settings_;
    std::string settingsDir_;  // where the settings file is read and written
    QPrinter printer_;
    ImageSet wallpaper_;
    MainMenu menu_;
    WallpaperArea* client_ = nullptr;
    bool leagueOptionsChecked_ = false;
    bool frameFitted_ = false;
    bool cleanedUp_ = false;
    QRect lastOuterRect_;
    QTimer placementWriter_;
    bool menuFromScoring_ = false;  // F10 opened the menu from the scoring screen

    QWidget* scoringScreenWidget() const;
    // The window manager's frame around a window, or unknown while it has none yet.
    static QMargins frameOf(const QWidget* window, const QMargins& unknown);
    void placeScoringScreen();
    void rememberScoringScreen();
    void zoomSheets();
    bool sheetsFitted_ = false;  // the game layout draws the sheets whole
    QRect arrangedScreen_;       // where it put the scoring screen
};
