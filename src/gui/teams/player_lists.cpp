#include "gui/teams/player_lists.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "core/teams/in_game_players.h"
#include "desktop/platform/platform.h"
#include "desktop/platform/record_text.h"

void fillEntries(QComboBox& list, const std::vector<std::string>& entries, int selected) {
    QSignalBlocker block(&list);
    list.clear();
    for (const std::string& entry : entries) {
        list.addItem(toQt(entry));
    }
    list.setCurrentIndex(selected);
}

void refuseTakenName(QWidget* owner, std::string_view name) {
    platform().messageBox(owner, toQt(in_game_players::nameTakenMessage(name)),
                          QString::fromLatin1(in_game_players::kNameTakenCaption),
                          MessageButtons::Ok, MessageIcon::Exclamation);
}
