#include "core/setup/install_table.h"

#include "core/setup/szdd_packer.h"

std::string InstallEntry::sourceName() const {
    return compressed ? compressedName(name) : name;
}

const std::vector<InstallEntry>& installTable() {
    static const std::vector<InstallEntry> table = {
        {"hoopsy.wav"},
        {kManualName, false},
        {kProgramName, true, true},
        {"hoopsy-tool", true, true},
        {kHelpContentsName},
        {"hshelp_game.html"},
        {"hshelp_options.html"},
        {"hshelp_scoring.html"},
        {"hshelp_stats.html"},
        {"hshelp_teams.html"},
        {"hshelp.css"},
        {"corvane.tem"},
        {"sampteam.tem"},
        {"sample.gam"},
        {"logoone.bmp"},
        {"logotwo.bmp"},
        {"logo.bmp"},
        {"default.bmp"},
        {"hoopsy.ini"},
        {kIconName},
    };
    return table;
}
