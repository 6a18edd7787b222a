#include "shell/main_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "desktop/platform/control_id.h"
#include "shell/app_ids.h"

namespace {

// The translation context of the menu's texts.
constexpr const char* kContext = "MainMenu";

// One line of the menu: a submenu opening, a command, a separator or a submenu end. A
// command may have a shortcut, shown in the menu: the desktop's usual ones, and one for each
// command a scorer uses during a game, where the scoring screen has the keyboard and Alt
// with a letter picks one of its buttons.
struct MenuLine {
    enum Kind { Popup, Item, CheckItem, Separator, End } kind;
    const char* text = "";
    int id = 0;
    QKeyCombination shortcut{};
};

// The menu bar as a resource script would list it.
const MenuLine kMenuBar[] = {
    {MenuLine::Popup, QT_TRANSLATE_NOOP("MainMenu", "&File")},
    {MenuLine::Popup, QT_TRANSLATE_NOOP("MainMenu", "&Team")},
    {MenuLine::Item, QT_TRANSLATE_NOOP("MainMenu", "&New..."), menu_id::kTeamNew},
    {MenuLine::Item, QT_TRANSLATE_NOOP("MainMenu", "&Edit..."), menu_id::kTeamEdit},
    {MenuLine::Separator},
    {MenuLine::Item, QT_TRANSLATE_NOOP("MainMenu", "&Import..."), menu_id::kTeamImport},
    {MenuLine::End},
    {MenuLine::Popup, QT_TRANSLATE_NOOP("MainMenu", "&Game")},
    {MenuLine::Item, QT_TRANSLATE_NOOP("MainMenu", "&New..."), menu_id::kGameNew,
     Qt::CTRL | Qt::Key_N},
    {MenuLine::Item, QT_TRANSLATE_NOOP("MainMenu", "&Edit..."), menu_id::kGameEdit,
     Qt::CTRL | Qt::Key_O},
    {MenuLine::Separator},
    {MenuLine::Item, QT_TRANSLATE_NOOP("MainMenu", "&Save..."), menu_id::kGameSave,
     Qt::CTRL | Qt::Key_S},
    {MenuLine::Item, QT_TRANSLATE_NOOP("MainMenu", "Save &As..."), menu_id::kGameSaveAs,
     Qt::CTRL | Qt::SHIFT | Qt::Key_S},
    {MenuLine::End},
    {MenuLine::Separator},
    {MenuLine::Popup, QT_TRANSLATE_NOOP("MainMenu", "&Print")},
    {MenuLine::Item, QT_TRANSLATE_NOOP("MainMenu", "&Game..."), menu_id::kPrintGame,
     Qt::CTRL | Qt::Key_P},
    {MenuLine::Item, QT_TRANSLATE_NOOP("MainMenu", "&Play-by-Play..."), menu_id::kPrintPlayByPlay},
    {MenuLine::End},
    {MenuLine::Popup, QT_TRANSLATE_NOOP("MainMenu", "&Export")},
    {MenuLine::Item, QT_TRANSLATE_NOOP("MainMenu", "&Live Folder..."), menu_id::kExportLiveFolder},
    {MenuLine::End},
    {MenuLine::Item, QT_TRANSLATE_NOOP("MainMenu", "Printer &Setup..."), menu_id::kPrinterSetup},
    {MenuLine::Item, QT_TRANSLATE_NOOP("MainMenu", "E&xit"), menu_id::kExit, Qt::CTRL | Qt::Key_Q},
    {MenuLine::End},
    {MenuLine::Popup, QT_TRANSLATE_NOOP("MainMenu", "&Roster")},
    {MenuLine::Item, QT_TRANSLATE_NOOP("MainMenu", "&Add Player..."), menu_id::kAddPlayer,
     Qt::CTRL | Qt::SHIFT | Qt::Key_A},
    {MenuLine::Item, QT_TRANSLATE_NOOP("MainMenu", "&Modify Player..."), menu_id::kModifyPlayer,
     Qt::CTRL | Qt::SHIFT | Qt::Key_M},
    {MenuLine::End},
    {MenuLine::Popup, QT_TRANSLATE_NOOP("MainMenu", "&Statistics")},
    {MenuLine::Item, QT_TRANSLATE_NOOP("MainMenu", "&Player and Team Statistics..."),
     menu_id::kStatistics, Qt::CTRL | Qt::SHIFT | Qt::Key_T},
    {MenuLine::Item, QT_TRANSLATE_NOOP("MainMenu", "&Shot Analysis..."), menu_id::kShotAnalysis,
     Qt::CTRL | Qt::SHIFT | Qt::Key_H},
    {MenuLine::Item, QT_TRANSLATE_NOOP("MainMenu", "Play-&by-Play..."), menu_id::kPlayByPlay,
     QKeyCombination(Qt::Key_F6)},
    {MenuLine::End},
    {MenuLine::Popup, QT_TRANSLATE_NOOP("MainMenu", "&Options")},
    {MenuLine::CheckItem, QT_TRANSLATE_NOOP("MainMenu", "&Use Sound Effects"),
     menu_id::kSoundEffects},
    {MenuLine::CheckItem, QT_TRANSLATE_NOOP("MainMenu", "&Prompt for Shot Location"),
     menu_id::kPromptForShot},
    {MenuLine::CheckItem, QT_TRANSLATE_NOOP("MainMenu", "&League Options"),
     menu_id::kLeagueOptions},
    {MenuLine::Item, QT_TRANSLATE_NOOP("MainMenu", "&Game Layout"), menu_id::kGameLayout,
     Qt::CTRL | Qt::Key_L},
    {MenuLine::Item, QT_TRANSLATE_NOOP("MainMenu", "Li&ve Page..."), menu_id::kLivePage},
    {MenuLine::Popup, QT_TRANSLATE_NOOP("MainMenu", "&Wallpaper")},
    {MenuLine::Item, QT_TRANSLATE_NOOP("MainMenu", "&Change ..."), menu_id::kWallpaperChange},
    {MenuLine::Separator},
    {MenuLine::CheckItem, QT_TRANSLATE_NOOP("MainMenu", "&Fit to Window"), menu_id::kWallpaperFit},
    {MenuLine::CheckItem, QT_TRANSLATE_NOOP("MainMenu", "&Tile in Window"),
     menu_id::kWallpaperTile},
    {MenuLine::CheckItem, QT_TRANSLATE_NOOP("MainMenu", "C&enter in Window"),
     menu_id::kWallpaperCenter},
    {MenuLine::End},
    {MenuLine::End},
};

const MenuLine kHelpMenu[] = {
    {MenuLine::Popup, QT_TRANSLATE_NOOP("MainMenu", "&Help")},
    {MenuLine::Item, QT_TRANSLATE_NOOP("MainMenu", "&Contents"), menu_id::kHelpContents,
     QKeyCombination(Qt::Key_F1)},
    {MenuLine::Item, QT_TRANSLATE_NOOP("MainMenu", "&About..."), menu_id::kAbout},
    {MenuLine::End},
};

// Items grayed in the resource; the enablers take over once a menu opens.
bool grayedInResource(int id) {
    return id == menu_id::kAddPlayer || id == menu_id::kModifyPlayer;
}

template <std::size_t N>
void addLines(QMenuBar* bar, const MenuLine (&lines)[N], MainMenu& menu,
              const std::function<void(int)>& onCommand) {
    QList<QMenu*> open;
    for (const MenuLine& line : lines) {
        const QString text = QCoreApplication::translate(kContext, line.text);
        switch (line.kind) {
            case MenuLine::Popup: {
                QMenu* popup = open.isEmpty() ? bar->addMenu(text) : open.last()->addMenu(text);
                popup->setObjectName(QString::fromLatin1(line.text).remove('&'));
                menu.menus << popup;
                open << popup;
                break;
            }
            case MenuLine::Item:
            case MenuLine::CheckItem: {
                QAction* action = open.last()->addAction(text);
                action->setObjectName(controlName(line.id));
                action->setCheckable(line.kind == MenuLine::CheckItem);
                action->setEnabled(!grayedInResource(line.id));
                if (line.shortcut.key() != Qt::Key_unknown) {
                    action->setShortcut(QKeySequence(line.shortcut));
                    // Also from the scoring screen, which is a window of its own.
                    action->setShortcutContext(Qt::ApplicationShortcut);
                }
                const int id = line.id;
                QObject::connect(action, &QAction::triggered, bar,
                                 [onCommand, id] { onCommand(id); });
                menu.actions.insert(id, action);
                break;
            }
            case MenuLine::Separator:
                open.last()->addSeparator();
                break;
            case MenuLine::End:
                open.removeLast();
                break;
        }
    }
}

}  // namespace

MainMenu buildMainMenu(QMainWindow& window, const std::function<void(int)>& onCommand) {
    MainMenu menu;
    QMenuBar* bar = window.menuBar();
    bar->setObjectName(QStringLiteral("Main_Menu"));
    addLines(bar, kMenuBar, menu, onCommand);
    // A menu bar of its own in the right corner keeps Help at the right end on every style.
    auto* helpBar = new QMenuBar(bar);
    helpBar->setObjectName(QStringLiteral("Main_Menu_Help"));
    addLines(helpBar, kHelpMenu, menu, onCommand);
    bar->setCornerWidget(helpBar, Qt::TopRightCorner);
    return menu;
}
