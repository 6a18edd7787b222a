#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/run_process.h"

namespace {

// The probe's lines under an environment that names the user's language, as a desktop
// session sets it.
std::string probeMenus(const std::string& environment) {
    const ProcessResult result = runProcess("env " + environment + " QT_QPA_PLATFORM=offscreen " +
                                            shellQuote(HOOPSY_MENU_PROBE) + " 2>/dev/null");
    EXPECT_EQ(result.exitCode, 0);
    return result.output;
}

struct LanguageCase {
    const char* name;
    const char* environment;
    bool german;
};

void PrintTo(const LanguageCase& c, std::ostream* os) {
    *os << c.environment;
}

class MenuLanguage : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(MenuLanguage, MenuBarSpeaksTheUsersLanguage) {
    const std::string out = probeMenus(GetParam().environment);
    // The menus keep their English object names whatever the language they show.
    const char* const german[] = {"File: &Datei", "Team: &Mannschaft", "Game: &Spiel",
                                  "Options: &Optionen", "Help: &Hilfe"};
    const char* const english[] = {"File: &File", "Team: &Team", "Game: &Game", "Options: &Options",
                                   "Help: &Help"};
    for (const char* line : GetParam().german ? german : english) {
        EXPECT_NE(out.find(std::string("\n") + line + "\n"), std::string::npos) << line << "\n"
                                                                                << out;
    }
    const bool loaded = out.find("hoopsheet_de.qm") != std::string::npos;
    EXPECT_EQ(loaded, GetParam().german) << out;
    if (out.find("qtbase_de: installed") != std::string::npos) {
        const bool qtGerman = out.find("\nqt: Abbrechen\n") != std::string::npos;
        EXPECT_EQ(qtGerman, GetParam().german) << out;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Environments, MenuLanguage,
    ::testing::Values(
        LanguageCase{"C", "LC_ALL= LC_MESSAGES= LANGUAGE= LANG=C", false},
        LanguageCase{"AllC", "LC_ALL=C LANGUAGE= LANG=de_DE.UTF-8", false},
        LanguageCase{"LanguageDe", "LC_ALL= LC_MESSAGES= LANGUAGE=de LANG=en_US.UTF-8", true},
        LanguageCase{"LangDe", "LC_ALL= LC_MESSAGES= LANGUAGE= LANG=de_DE.UTF-8", true},
        LanguageCase{"FrenchThenGerman", "LC_ALL= LC_MESSAGES= LANGUAGE=fr:de LANG=fr_FR.UTF-8",
                     true},
        LanguageCase{"FrenchOnly", "LC_ALL= LC_MESSAGES= LANGUAGE= LANG=fr_FR.UTF-8", false}),
    [](const ::testing::TestParamInfo<LanguageCase>& param) {
        return std::string(param.param.name);
    });

}  // namespace
