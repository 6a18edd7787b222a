#include "core/setup/install_table.h"

#include <array>

#include "core/records/game.h"
#include "core/records/settings_file.h"
#include "core/records/team.h"
#include "core/setup/szdd_expander.h"
#include "core/setup/szdd_packer.h"

namespace {

struct KindLimit {
    const char* extension;
    std::size_t maxBytes;
};

// Pages, pictures and sounds are far smaller than this; the programs get the expander's limit.
constexpr std::size_t kMaxDocumentBytes = 64 * 1024 * 1024;

constexpr std::array kKindLimits = {
    KindLimit{".tem", Team::kMaxFileSize},
    KindLimit{".gam", Game::kMaxFileSize},
    KindLimit{".ini", kMaxSettingsFileSize},
};

}  // namespace

std::string InstallEntry::sourceName() const {
    return compressed ? compressedName(name) : name;
}

std::size_t InstallEntry::maxExpandedBytes() const {
    if (executable) {
        return kMaxSzddLength;
    }
    for (const KindLimit& kind : kKindLimits) {
        if (name.ends_with(kind.extension)) {
            return kind.maxBytes;
        }
    }
    return kMaxDocumentBytes;
}

const std::vector<InstallEntry>& installTable() {
    static const std::vector<InstallEntry> table = {
        {"hoopsy.wav"},
        {kManualName, false},
        {kProgramName, true, true},
        {"hoopsy-tool", true, true},
        {kHelpContentsName},
        {"hshelp_game.html"},
        {"hshelp_live.html"},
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
