#pragma once

#include <QHash>
#include <functional>

class QAction;
class QMainWindow;
class QMenu;

// The menu bar "Main_Menu" of the main window: every command carries its id as its object
// name and reports it through onCommand. Help sits at the right end of the bar.
struct MainMenu {
    QHash<int, QAction*> actions;
    QList<QMenu*> menus;  // every menu and submenu, for the enablers run before one opens

    QAction* action(int id) const { return actions.value(id); }
};

MainMenu buildMainMenu(QMainWindow& window, const std::function<void(int)>& onCommand);
