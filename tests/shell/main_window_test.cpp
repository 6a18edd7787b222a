#include <sys/stat.h>

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "desktop/platform/app_state.h"
#include "desktop/platform/control_id.h"
#include "shell/app_ids.h"
#include "shell/t_my_window.h"
#include "support/default_settings_text.h"
#include "support/fifo_unblocker.h"
#include "support/shell_fixture.h"

namespace {

constexpr QRgb kWallpaperColour = 0xff336699;

// The menu as lines "path|text|id", separators as "path|-", in order.
void describeMenu(const QMenu* menu, const QString& path, QStringList& lines) {
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) {
            lines << path + "|-";
        } else if (a->menu()) {
            lines << path + "|" + a->text();
            describeMenu(a->menu(), path + "/" + a->text(), lines);
        } else {
            lines << path + "|" + a->text() + "|" + a->objectName();
        }
    }
}

QStringList describeMenuBar(const QMenuBar* bar) {
    QStringList lines;
    for (QAction* a : bar->actions()) {
        lines << a->text();
        describeMenu(a->menu(), a->text(), lines);
    }
    return lines;
}

QString settingsWith(const char* label, const QString& value) {
    QString text = QString::fromLatin1(kDefaultSettingsText);
    const QString prefix = QString::fromLatin1(label);
    const qsizetype at = text.indexOf(prefix);
    const qsizetype end = text.indexOf(QStringLiteral("\r\n"), at);
    text.replace(at, end - at, prefix + value);
    return text;
}

}  // namespace

class MainWindowTest : public ShellTest {
protected:
    std::unique_ptr<TMyWindow> start() { return std::make_unique<TMyWindow>(); }
    static QAction* action(const TMyWindow& w, int id) { return w.mainMenu().action(id); }
    static QStringList checkedItems(const TMyWindow& w) {
        QStringList ids;
        for (int id : {130, 131, 132, 114, 115, 116}) {
            if (action(w, id)->isChecked()) {
                ids << QString::number(id);
            }
        }
        return ids;
    }
};

TEST_F(MainWindowTest, MenuHasEveryCommandInItsPlace) {
    auto w = start();
    EXPECT_EQ(w->windowTitle(), "Basketball Hoopsheet");
    EXPECT_EQ(w->menuBar()->objectName(), "Main_Menu");
    const QStringList expected = {
        "&File",
        "&File|&Team",
        "&File/&Team|&New...|101",
        "&File/&Team|&Edit...|102",
        "&File/&Team|-",
        "&File/&Team|&Import...|105",
        "&File|&Game",
        "&File/&Game|&New...|103",
        "&File/&Game|&Edit...|104",
        "&File/&Game|-",
        "&File/&Game|&Save...|106",
        "&File/&Game|Save &As...|109",
        "&File|-",
        "&File|&Print",
        "&File/&Print|&Game...|108",
        "&File/&Print|&Play-by-Play...|118",
        "&File|&Export",
        "&File/&Export|&Live Folder...|151",
        "&File|Printer &Setup...|110",
        "&File|E&xit|24310",
        "&Roster",
        "&Roster|&Add Player...|120",
        "&Roster|&Modify Player...|121",
        "&Statistics",
        "&Statistics|&Player and Team Statistics...|140",
        "&Statistics|&Shot Analysis...|141",
        "&Statistics|Play-&by-Play...|142",
        "&Options",
        "&Options|&Use Sound Effects|130",
        "&Options|&Prompt for Shot Location|131",
        "&Options|&League Options|132",
        "&Options|&Game Layout|133",
        "&Options|Li&ve Page...|150",
        "&Options|&Wallpaper",
        "&Options/&Wallpaper|&Change ...|117",
        "&Options/&Wallpaper|-",
        "&Options/&Wallpaper|&Fit to Window|114",
        "&Options/&Wallpaper|&Tile in Window|115",
        "&Options/&Wallpaper|C&enter in Window|116",
    };
    EXPECT_EQ(describeMenuBar(w->menuBar()), expected);
    // Help stands alone at the right end of the bar.
    auto* help = qobject_cast<QMenuBar*>(w->menuBar()->cornerWidget(Qt::TopRightCorner));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(describeMenuBar(help),
              QStringList({"&Help", "&Help|&Contents|111", "&Help|&About...|112"}));
}

// The desktop's usual shortcuts, the game's commands and the play-by-play's F6, shown in the
// menus, and working from the scoring screen's window too; no other command has one.
TEST_F(MainWindowTest, CommandsCarryTheDesktopShortcuts) {
    auto w = start();
    const QHash<int, QString> expected = {
        {menu_id::kGameNew, "Ctrl+N"},
        {menu_id::kGameEdit, "Ctrl+O"},
        {menu_id::kGameSave, "Ctrl+S"},
        {menu_id::kGameSaveAs, "Ctrl+Shift+S"},
        {menu_id::kExit, "Ctrl+Q"},
        {menu_id::kHelpContents, "F1"},
        {menu_id::kPrintGame, "Ctrl+P"},
        {menu_id::kAddPlayer, "Ctrl+Shift+A"},
        {menu_id::kModifyPlayer, "Ctrl+Shift+M"},
        {menu_id::kStatistics, "Ctrl+Shift+T"},
        {menu_id::kShotAnalysis, "Ctrl+Shift+H"},
        {menu_id::kPlayByPlay, "F6"},
        {menu_id::kGameLayout, "Ctrl+L"},
    };
    const MainMenu& menu = w->mainMenu();
    for (auto it = menu.actions.cbegin(); it != menu.actions.cend(); ++it) {
        EXPECT_EQ(it.value()->shortcut().toString(), expected.value(it.key())) << it.key();
        if (expected.contains(it.key())) {
            EXPECT_EQ(it.value()->shortcutContext(), Qt::ApplicationShortcut) << it.key();
        }
    }
}

TEST_F(MainWindowTest, CommandsFollowWhetherAGameIsInProgress) {
    auto w = start();
    const int duringGameOnly[] = {106, 109, 120, 121, 133};
    const int outsideGameOnly[] = {103, 104, 24310};
    const int always[] = {101, 102, 105, 108, 110, 140, 141, 130,
                          131, 132, 117, 114, 115, 116, 111, 112};
    for (bool inGame : {false, true, false}) {
        w->setGameInProgress(inGame);
        for (int id : duringGameOnly) {
            EXPECT_EQ(action(*w, id)->isEnabled(), inGame) << id;
        }
        for (int id : outsideGameOnly) {
            EXPECT_EQ(action(*w, id)->isEnabled(), !inGame) << id;
        }
        for (int id : always) {
            EXPECT_TRUE(action(*w, id)->isEnabled()) << id;
        }
    }
}

TEST_F(MainWindowTest, ClosingIsRefusedWhileAGameIsScored) {
    auto w = start();
    w->show();
    w->setGameInProgress(true);
    EXPECT_FALSE(w->close());
    w->setGameInProgress(false);
    EXPECT_TRUE(w->close());
}

TEST_F(MainWindowTest, CheckMarksFollowTheSettings) {
    struct Case {
        const char* label;
        const char* value;
        QStringList checked;
    };
    // The start-up directory holds no hoopsy.wav, so sound switches itself off at start-up
    // whatever the file says, and its check mark shows that.
    const Case cases[] = {
        {"Sound is        : ", "1", {"131", "115"}}, {"Sound is        : ", "0", {"131", "115"}},
        {"Prompt for Shot : ", "0", {"115"}},        {"Wallpaper Orient: ", "0", {"131", "114"}},
        {"Wallpaper Orient: ", "2", {"131", "116"}}, {"Wallpaper Orient: ", "7", {"131"}},
    };
    for (const Case& c : cases) {
        writeSettings(settingsWith(c.label, QString::fromLatin1(c.value)));
        auto w = start();
        EXPECT_EQ(checkedItems(*w), c.checked) << c.label << c.value;
    }
}

TEST_F(MainWindowTest, TogglesAndWallpaperModesMoveTheirCheckMarks) {
    writeSettings(settingsWith("Sound is        : ", QStringLiteral("0")));
    auto w = start();
    w->command(menu_id::kPromptForShot);
    EXPECT_EQ(appSettings().promptForShotLocation, 0);
    EXPECT_EQ(checkedItems(*w), QStringList({"115"}));
    w->command(menu_id::kPromptForShot);
    EXPECT_EQ(checkedItems(*w), QStringList({"131", "115"}));
    // Switching sound on plays the click at once; with no sound file that fails and sound
    // is off again, which the check mark shows.
    w->command(menu_id::kSoundEffects);
    EXPECT_EQ(appSettings().soundEffects, 0);
    EXPECT_FALSE(action(*w, menu_id::kSoundEffects)->isChecked());
    w->command(menu_id::kPromptForShot);
    for (int mode : {2, 0, 1}) {
        action(*w, menu_id::kWallpaperFit + mode)->trigger();
        EXPECT_EQ(w->windowSettings().wallpaperMode, static_cast<WallpaperMode>(mode));
        EXPECT_EQ(checkedItems(*w), QStringList({QString::number(114 + mode)}));
    }
    // League Options carries no check mark of its own.
    action(*w, menu_id::kLeagueOptions)->trigger();
    EXPECT_FALSE(action(*w, menu_id::kLeagueOptions)->isChecked());
}

TEST_F(MainWindowTest, StartAndCloseWriteTheSettingsIntoTheStartupDirectory) {
    writeSettings(settingsWith("Top, Left       : ", QStringLiteral("20,10")));
    {
        QString text = readSettings();
        text.replace(QStringLiteral("480,640"), QStringLiteral("320,410"));
        writeSettings(text);
    }
    {
        auto w = start();
        EXPECT_EQ(w->pos(), QPoint(10, 20));
        EXPECT_EQ(w->size(), QSize(400, 300));
        w->command(menu_id::kPromptForShot);
        w->command(menu_id::kWallpaperCenter);
        w->show();
        w->command(menu_id::kExit);
    }
    const QString written = readSettings();
    QString expected = QString::fromLatin1(kDefaultSettingsText);
    expected.replace(QStringLiteral("0,0"), QStringLiteral("20,10"))
        .replace(QStringLiteral("480,640"), QStringLiteral("320,410"))
        .replace(QStringLiteral("Sound is        : 1"), QStringLiteral("Sound is        : 0"))
        .replace(QStringLiteral("Prompt for Shot : 1"), QStringLiteral("Prompt for Shot : 0"))
        .replace(QStringLiteral("Wallpaper Orient: 1"), QStringLiteral("Wallpaper Orient: 2"));
    EXPECT_EQ(written, expected);
}

// A change made in the Options menu or confirmed in its dialogs is in the settings file at
// once, so a run that ends by a kill or a power cut keeps it; a cancelled dialog writes
// nothing.
TEST_F(MainWindowTest, OptionChangesReachTheSettingsFileAtOnce) {
    namespace lo = league_options_id;
    const auto leagueOptions = [](int foulOutIndex, int button) {
        return [foulOutIndex, button](QDialog& d) {
            findControl<QComboBox>(&d, lo::kFoulOut)->setCurrentIndex(foulOutIndex);
            findControl<QPushButton>(&d, button)->click();
            return -1;
        };
    };
    struct Case {
        const char* what;
        int command;
        ScriptedPlatform::DialogHandler dialog;
        const char* chosenFile;
        QString line;  // the line the file holds afterwards
        bool written;
    };
    const Case cases[] = {
        {"shot prompt", menu_id::kPromptForShot, {}, nullptr, "Prompt for Shot : 0", true},
        {"centred wallpaper", menu_id::kWallpaperCenter, {}, nullptr, "Wallpaper Orient: 2", true},
        {"fitted wallpaper", menu_id::kWallpaperFit, {}, nullptr, "Wallpaper Orient: 0", true},
        {"wallpaper chosen",
         menu_id::kWallpaperChange,
         {},
         "other.bmp",
         "Wallpaper BMP   : ",
         true},
        {"wallpaper chooser cancelled",
         menu_id::kWallpaperChange,
         {},
         nullptr,
         "Wallpaper BMP   : ",
         false},
        {"league options OK", menu_id::kLeagueOptions, leagueOptions(5, 1), nullptr,
         "Foul Out After  : 6", true},
        {"league options cancelled", menu_id::kLeagueOptions, leagueOptions(5, 2), nullptr,
         "Foul Out After  : 5", false},
    };
    for (const Case& c : cases) {
        leagueRules() = LeagueRules{};
        // A hand-edited file with bare LF line ends: any write by the program makes them CR LF.
        QString handEdited = QString::fromLatin1(kDefaultSettingsText);
        handEdited.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        writeSettings(handEdited);
        auto w = start();
        if (c.dialog) {
            scripted.dialogHandlers.push_back(c.dialog);
        }
        QString line = c.line;
        if (c.chosenFile) {
            const QString file =
                writeBitmap(QString::fromLatin1(c.chosenFile), 4, 4, kWallpaperColour);
            scripted.fileAnswers.push_back(file);
            line += file;
        }
        w->command(c.command);
        const QString now = readSettings();
        EXPECT_EQ(now != handEdited, c.written) << c.what;
        EXPECT_TRUE(now.contains(line + (c.written ? "\r\n" : "\n"))) << c.what;
    }
}

// A window last closed on a second, larger monitor opens whole on the screen there is now,
// with its menu bar in reach.
TEST_F(MainWindowTest, WindowStoredOffTheScreenOpensOnIt) {
    QString text = settingsWith("Top, Left       : ", QStringLiteral("200,1300"));
    text.replace(QStringLiteral("480,640"), QStringLiteral("1300,2600"));
    writeSettings(text);
    auto w = start();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_LT(screen.width(), 1300);
    EXPECT_TRUE(screen.contains(QRect(w->pos(), w->size()))) << w->pos().x() << "," << w->pos().y();
    EXPECT_EQ(w->size(), screen.size());
}

// The first start (no settings file, or a new installation's) takes the screen's whole
// available area: room for the scoring screen beside both scoresheets.
TEST_F(MainWindowTest, NoSettingsFileOpensOverTheWholeScreen) {
    auto w = start();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(QRect(w->pos(), w->size()), screen);
    w.reset();
    // Without a settings file in the start-up directory the file goes to the config folder;
    // without a sound file there sound is off by the end of the run.
    EXPECT_EQ(readSettings(), QString());
    QString expected = settingsWith("Sound is        : ", QStringLiteral("0"));
    expected.replace(QStringLiteral("Bottom, Right   : 480,640"),
                     QStringLiteral("Bottom, Right   : %1,%2")
                         .arg(screen.y() + screen.height())
                         .arg(screen.x() + screen.width()));
    EXPECT_EQ(readConfigSettings(), expected);
}

TEST_F(MainWindowTest, ANewInstallationsSettingsOpenOverTheWholeScreen) {
    writeSettings(QString::fromLatin1(kDefaultSettingsText));
    auto w = start();
    EXPECT_EQ(QRect(w->pos(), w->size()), QGuiApplication::primaryScreen()->availableGeometry());
}

// A move or resize is written soon after the window rests, so a crash keeps it.
TEST_F(MainWindowTest, AMovedWindowIsWrittenWithoutWaitingForTheEnd) {
    writeSettings(QString::fromLatin1(kDefaultSettingsText));
    auto w = start();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    w->setGeometry(QRect(40, 30, 500, 400));
    const QRect outer = w->frameGeometry();  // what the file keeps: frame included
    const QString moved = QStringLiteral("Top, Left       : %1,%2\r\nBottom, Right   : %3,%4\r\n")
                              .arg(outer.top())
                              .arg(outer.left())
                              .arg(outer.top() + outer.height())
                              .arg(outer.left() + outer.width());
    EXPECT_TRUE(QTest::qWaitFor([&] { return readSettings().contains(moved); }, 3000))
        << readSettings().toStdString();
}

TEST_F(MainWindowTest, SettingsInTheConfigFolderAreReadAndWrittenThere) {
    QDir(config.path()).mkpath(QStringLiteral("hoopsheet"));
    QFile file(QDir(config.path()).filePath(QStringLiteral("hoopsheet/hoopsy.ini")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(settingsWith("Prompt for Shot : ", QStringLiteral("0")).toUtf8());
    file.close();
    auto w = start();
    EXPECT_EQ(appSettings().promptForShotLocation, 0);
    w.reset();
    EXPECT_TRUE(readConfigSettings().contains(QStringLiteral("Prompt for Shot : 0")));
    EXPECT_EQ(readSettings(), QString());
}

TEST_F(MainWindowTest, SettingsFileInTheStartupFolderWinsOverTheConfigFolder) {
    writeSettings(settingsWith("Prompt for Shot : ", QStringLiteral("0")));
    auto w = start();
    EXPECT_EQ(appSettings().promptForShotLocation, 0);
    w.reset();
    EXPECT_TRUE(readSettings().contains(QStringLiteral("Prompt for Shot : 0")));
    EXPECT_EQ(readConfigSettings(), QString());
}

TEST_F(MainWindowTest, AMaximizedWindowKeepsTheRectangleReadAtStart) {
    auto w = start();
    w->show();
    w->move(50, 60);
    w->setWindowState(Qt::WindowMaximized);
    EXPECT_EQ(w->windowSettings().isMaximized, 1);
    w.reset();
    // No settings file in the start-up directory: it was written to the config folder.
    EXPECT_TRUE(readConfigSettings().startsWith(QStringLiteral("Top, Left       : 0,0\r\n")));
}

TEST_F(MainWindowTest, RestoringTracksTheWindowAgain) {
    auto w = start();
    w->show();
    w->setWindowState(Qt::WindowMaximized);
    w->setWindowState(Qt::WindowNoState);
    EXPECT_EQ(w->windowSettings().isMaximized, 0);
    w->setWindowState(Qt::WindowMinimized);
    EXPECT_EQ(w->windowSettings().isMaximized, 0);
}

TEST_F(MainWindowTest, WallpaperAtStartUp) {
    struct Case {
        const char* file;  // the settings' wallpaper name
        bool logoPresent;
        QStringList messages;
        const char* keptName;
        bool loaded;
    };
    const QString custom = startupFile(QStringLiteral("court.bmp"));
    const Case cases[] = {
        // An empty name is the default picture, found without a message.
        {"", true, {}, "", true},
        {"court.bmp", true, {}, "court.bmp", true},
        {"missing.bmp",
         true,
         {"Cannot open bitmap file, " + startupFile("missing.bmp")},
         "logo.bmp",
         true},
    };
    writeBitmap(QStringLiteral("court.bmp"), 30, 20, kWallpaperColour);
    for (const Case& c : cases) {
        if (c.logoPresent) {
            writeBitmap(QStringLiteral("logo.bmp"), 40, 30, kWallpaperColour);
        }
        writeSettings(settingsWith("Wallpaper BMP   : ", QString::fromLatin1(c.file)));
        scripted.messages.clear();
        auto w = start();
        EXPECT_EQ(scripted.messageTexts(), c.messages) << c.file;
        EXPECT_EQ(w->windowSettings().wallpaperFile, c.keptName) << c.file;
        EXPECT_EQ(!w->wallpaper().isEmpty(), c.loaded) << c.file;
    }
}

// A wallpaper that names a FIFO is refused at once, like a missing one, and the default
// picture comes in its place; nothing waits for a writer.
TEST_F(MainWindowTest, WallpaperNamingAFifoIsRefusedWithoutWaiting) {
    writeBitmap(QStringLiteral("logo.bmp"), 40, 30, kWallpaperColour);
    const QString fifo = startupFile(QStringLiteral("fifo.bmp"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    writeSettings(settingsWith("Wallpaper BMP   : ", QStringLiteral("fifo.bmp")));
    FifoUnblocker unblocker(QFile::encodeName(fifo).toStdString());
    auto w = start();
    EXPECT_FALSE(unblocker.neededToUnblock());
    EXPECT_EQ(scripted.messageTexts(), QStringList{"Cannot open bitmap file, " + fifo});
    EXPECT_EQ(w->windowSettings().wallpaperFile, "logo.bmp");
    EXPECT_FALSE(w->wallpaper().isEmpty());
}

// A folder where the settings file belongs reads as no settings file: the defaults stand.
TEST_F(MainWindowTest, SettingsFileThatIsAFolderLeavesTheDefaults) {
    writeBitmap(QStringLiteral("logo.bmp"), 40, 30, kWallpaperColour);
    ASSERT_TRUE(QDir().mkdir(startupFile(QStringLiteral("hoopsy.ini"))));
    auto w = start();
    EXPECT_EQ(w->windowSettings().windowRect, WindowRect{});
    EXPECT_EQ(w->windowSettings().wallpaperMode, WallpaperMode::kTile);
    EXPECT_TRUE(scripted.messages.empty());
}

TEST_F(MainWindowTest, ChangingTheWallpaperKeepsAChosenNameThatFails) {
    writeBitmap(QStringLiteral("logo.bmp"), 40, 30, kWallpaperColour);
    const QString other = writeBitmap(QStringLiteral("other.bmp"), 12, 8, kWallpaperColour);
    auto w = start();
    scripted.fileAnswers = {other, startupFile(QStringLiteral("gone.bmp")), QString()};
    w->command(menu_id::kWallpaperChange);
    EXPECT_EQ(w->wallpaper().width, 12);
    w->command(menu_id::kWallpaperChange);
    EXPECT_EQ(scripted.messageTexts(),
              QStringList({"Cannot open bitmap file, " + startupFile("gone.bmp")}));
    EXPECT_EQ(scripted.messages.back().owner, w.get());  // not loose on the screen
    EXPECT_EQ(w->wallpaper().width, 12);
    EXPECT_EQ(QString::fromStdString(w->windowSettings().wallpaperFile), startupFile("gone.bmp"));
    // Cancelling the chooser changes nothing.
    w->command(menu_id::kWallpaperChange);
    EXPECT_EQ(QString::fromStdString(w->windowSettings().wallpaperFile), startupFile("gone.bmp"));
    EXPECT_EQ(scripted.fileRequests.size(), 3);
}

TEST_F(MainWindowTest, HelpAndAbout) {
    auto w = start();
    w->command(menu_id::kHelpContents);
    EXPECT_EQ(scripted.helpRequests, QStringList({"hshelp.hlp"}));

    QStringList texts;
    QString caption;
    scripted.dialogHandlers.push_back([&](QDialog& d) {
        caption = d.windowTitle();
        for (int id : {about_id::kTitle, about_id::kVersion, about_id::kSupport}) {
            texts << findControl<QLabel>(&d, id)->text();
        }
        EXPECT_NE(findControl<QWidget>(&d, dialog_id::kEmblem), nullptr);
        EXPECT_NE(findControl<QWidget>(&d, dialog_id::kSecondEmblem), nullptr);
        return 1;
    });
    w->command(menu_id::kAbout);
    EXPECT_EQ(scripted.dialogsRun, QStringList({"13"}));
    EXPECT_EQ(caption, "Hoopsheet 1.2a");
    ASSERT_EQ(texts.size(), 3);
    EXPECT_EQ(texts[0], "Corvane Software's Basketball Hoopsheet");
    EXPECT_TRUE(texts[1].startsWith("Version 1.2a,\n"));
    EXPECT_EQ(texts[2], "Additional information and customer support available via the WWW at:");
}

TEST_F(MainWindowTest, ScoresheetsCoverTheHalvesOfTheClientArea) {
    auto w = start();
    w->show();
    std::vector<Side> order;
    w->createScoresheets([&](QWidget* parent, Side side) {
        order.push_back(side);
        return new QWidget(parent);
    });
    EXPECT_EQ(order, (std::vector<Side>{Side::Home, Side::Visitor}));
    const QSize client = w->clientArea()->size();
    EXPECT_EQ(w->homeSheet()->geometry(), QRect(0, 0, client.width() / 2, client.height()));
    EXPECT_EQ(w->visitorSheet()->geometry(),
              QRect(client.width() / 2, 0, client.width() / 2, client.height()));
    EXPECT_EQ(TMyWindow::visitorSheetRect(QSize(641, 400)), QRect(320, 0, 320, 400));
    w->destroyScoresheets();
    EXPECT_EQ(w->homeSheet(), nullptr);
    EXPECT_EQ(w->visitorSheet(), nullptr);
}

TEST_F(MainWindowTest, ClientAreaPaintsTheWallpaperInItsMode) {
    writeBitmap(QStringLiteral("logo.bmp"), 40, 30, kWallpaperColour);
    writeSettings(settingsWith("Wallpaper Orient: ", QStringLiteral("2")));
    auto w = start();
    w->show();
    const QImage shot = w->clientArea()->grab().toImage();
    const QPoint centre(shot.width() / 2, shot.height() / 2);
    EXPECT_EQ(shot.pixel(centre), kWallpaperColour);
    EXPECT_NE(shot.pixel(1, 1), kWallpaperColour);
    w->command(menu_id::kWallpaperTile);
    EXPECT_EQ(w->clientArea()->grab().toImage().pixel(1, 1), kWallpaperColour);
}
