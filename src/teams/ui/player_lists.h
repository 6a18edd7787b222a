#pragma once

#include <string>
#include <vector>

class QComboBox;
class QWidget;

// What the in-game player dialogs share: their drop-down lists and the refusal of a name the
// team already has.
void fillEntries(QComboBox& list, const std::vector<std::string>& entries, int selected);
void refuseTakenName(QWidget* owner, const std::string& name);
