#include "gui/teams/todays_date.h"

#include <QDate>

namespace {
std::optional<game_setup::CivilDate>& fixedDate() {
    static std::optional<game_setup::CivilDate> date;
    return date;
}
}  // namespace

game_setup::CivilDate todaysDate() {
    if (fixedDate()) {
        return *fixedDate();
    }
    QDate today = QDate::currentDate();
    return {today.year(), today.month(), today.day()};
}

void setTodaysDate(std::optional<game_setup::CivilDate> fixed) {
    fixedDate() = fixed;
}
