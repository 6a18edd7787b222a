#pragma once

#include <string>
#include <string_view>
#include <vector>

class QComboBox;
class QWidget;

// What the in-game player dialogs share: their drop-down lists and the refusal of a name the
// team already has.
void fillEntries(QComboBox& list, const std::vector<std::string>& entries, int selected);
void refuseTakenName(QWidget* owner, std::string_view name);
