#include "desktop/platform/local_text.h"

#include <gtest/gtest.h>

#include "support/held_locale.h"

namespace {

struct DateCase {
    QLocale::Language language;
    QLocale::Territory territory;
    int year, month, day;
    const char* shown;
};

// Dates follow the user's short date; the C locale and fields that make no date keep the
// stored month/day/year.
TEST(LocalText, DatesAsTheLocaleWritesThem) {
    const DateCase cases[] = {
        {QLocale::English, QLocale::UnitedStates, 2026, 1, 17, "1/17/26"},
        {QLocale::German, QLocale::Germany, 2026, 1, 17, "17.01.26"},
        {QLocale::English, QLocale::UnitedKingdom, 2026, 1, 17, "17/01/2026"},
        {QLocale::German, QLocale::Germany, 97, 3, 14, "14.03.97"},
        {QLocale::C, QLocale::AnyTerritory, 2026, 1, 17, "1/17/2026"},
        {QLocale::German, QLocale::Germany, 2026, 13, 40, "13/40/2026"},
        {QLocale::German, QLocale::Germany, 2026, 0, 0, "0/0/2026"},
    };
    for (const DateCase& c : cases) {
        const HeldLocale held{QLocale(c.language, c.territory)};
        EXPECT_EQ(localDate(c.year, c.month, c.day).toStdString(), c.shown)
            << QLocale().name().toStdString();
    }
}

TEST(LocalText, NumbersTakeTheLocalesDecimalPointOnly) {
    {
        const HeldLocale german{QLocale(QLocale::German, QLocale::Germany)};
        for (const auto& [core, shown] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"63.64", "63,64"},
                 {".000", ",000"},
                 {"-1.5", "-1,5"},
                 {"17", "17"},
                 {"1.2a", "1.2a"},
                 {"", ""},
                 {"TEAM TOTALS", "TEAM TOTALS"}}) {
            EXPECT_EQ(localNumber(QString::fromLatin1(core)).toStdString(), shown) << core;
        }
    }
    const HeldLocale english{QLocale(QLocale::English, QLocale::UnitedStates)};
    EXPECT_EQ(localNumber(QStringLiteral("63.64")), QStringLiteral("63.64"));
}

}  // namespace
