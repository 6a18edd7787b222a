#include "core/records/player_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <type_traits>

#include "core/records/game.h"
#include "core/records/text_codec.h"
#include "file_bytes.h"
#include "support/temp_dir.h"

namespace {

const std::string kEuro = "\xE2\x82\xAC";  // U+20AC, three bytes in UTF-8, 0x80 in the files

std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) {
        all += text;
    }
    return all;
}

// A name field as a file holds it: kFieldWidth bytes, the rest after the text as given.
std::array<std::uint8_t, PlayerName::kFieldWidth> field(const std::string& bytes,
                                                        std::uint8_t fill = 0) {
    std::array<std::uint8_t, PlayerName::kFieldWidth> raw{};
    raw.fill(fill);
    for (std::size_t i = 0; i < bytes.size() && i < raw.size(); ++i) {
        raw[i] = static_cast<std::uint8_t>(bytes[i]);
    }
    return raw;
}

PlayerName decoded(const std::array<std::uint8_t, PlayerName::kFieldWidth>& raw) {
    PlayerName name;
    name.decodeField(raw.data());
    return name;
}

}  // namespace

TEST(PlayerName, HoldsTextUpToItsCapacityCutOnACharacterBoundary) {
    struct Case {
        const char* what;
        std::string text;
        std::string held;
    };
    const Case cases[] = {
        {"empty", "", ""},
        {"ASCII", "Devon Castellano", "Devon Castellano"},
        {"Windows-1252 range", "Zoë Müller-Ñúñez", "Zoë Müller-Ñúñez"},
        {"three-byte characters filling it", repeated(kEuro, 24), repeated(kEuro, 24)},
        {"ASCII past the capacity", std::string(80, 'x'), std::string(72, 'x')},
        {"a three-byte character across the end", "a" + repeated(kEuro, 24),
         "a" + repeated(kEuro, 23)},
        {"a two-byte character across the end", "a" + repeated("é", 36), "a" + repeated("é", 35)},
        {"two-byte characters ending on it", repeated("é", 40), repeated("é", 36)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerName name(c.text);
        EXPECT_EQ(name.view(), c.held);
        EXPECT_EQ(name.str(), c.held);
        EXPECT_EQ(name.size(), c.held.size());
        EXPECT_EQ(name.empty(), c.held.empty());
        EXPECT_EQ(std::string(name.c_str()), c.held);  // terminated right after the text
    }
}

TEST(PlayerName, DecodesAFileFieldAsUtf8) {
    struct Case {
        const char* what;
        std::string bytes;
        std::uint8_t fill;
        std::string name;
    };
    const Case cases[] = {
        {"ASCII", "Devon Castellano", 0, "Devon Castellano"},
        {"empty", "", 0, ""},
        {"Windows-1252 letters",
         "Jos\xE9 N\xFA\xF1"
         "ez",
         0, "José Núñez"},
        {"the code page's three-byte characters", "\x80\x99\x85", 0, kEuro + "™…"},
        {"no terminator: all but the last byte", std::string(25, 'Q'), 0, std::string(24, 'Q')},
        {"no terminator, every byte three in UTF-8", std::string(25, '\x80'), 0,
         repeated(kEuro, 24)},
        {"high bytes after the terminator are not the name's", std::string("Bo\0", 3), 0xE9, "Bo"},
        {"ASCII after the terminator", std::string("Bo\0", 3), 'z', "Bo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerName name = decoded(field(c.bytes, c.fill));
        EXPECT_EQ(name.view(), c.name);
        EXPECT_EQ(std::string(name.c_str()), c.name);
    }
}

// Every place the terminator can take, with a letter outside ASCII before it, after it or
// nowhere, and whatever follows it: the name is the text up to the terminator (all but the
// last byte without one), converted, whichever way the field's bytes were read.
TEST(PlayerName, DecodesEveryFieldLikeTheFileRuleSays) {
    constexpr std::size_t kWidth = PlayerName::kFieldWidth;
    constexpr std::uint8_t kHigh = 0xE9;  // é
    const std::size_t noHigh = kWidth;
    for (std::size_t nul = 0; nul <= kWidth; ++nul) {  // kWidth: no terminator at all
        for (std::size_t high = 0; high <= noHigh; ++high) {
            for (std::uint8_t fill : {std::uint8_t{0}, std::uint8_t{'z'}, std::uint8_t{0xFF}}) {
                std::array<std::uint8_t, kWidth> raw{};
                for (std::size_t i = 0; i < kWidth; ++i) {
                    raw[i] = i < nul ? static_cast<std::uint8_t>('a' + i) : fill;
                }
                if (high < kWidth) {
                    raw[high] = kHigh;
                }
                if (nul < kWidth) {
                    raw[nul] = 0;
                }
                const std::size_t length = std::min(nul, kWidth - 1);
                const std::string expected = text_codec::cp1252ToUtf8(
                    std::string_view(reinterpret_cast<const char*>(raw.data()), length));
                SCOPED_TRACE("terminator at " + std::to_string(nul) + ", high byte at " +
                             std::to_string(high) + ", fill " + std::to_string(fill));
                const PlayerName name = decoded(raw);
                ASSERT_EQ(name.view(), expected);
                ASSERT_EQ(name.size(), expected.size());
                ASSERT_EQ(std::string(name.c_str()), expected);
            }
        }
    }
}

TEST(PlayerName, ComparesOnlyTheHeldCharacters) {
    // A long name replaced by a short one leaves its bytes past the terminator; a decoded
    // field keeps whatever followed its terminator.
    PlayerName reused("Devon Castellano");
    reused = PlayerName("Ann");
    PlayerName fromField = decoded(field(std::string("Ann\0", 4), 'q'));
    const PlayerName fresh("Ann");
    for (const PlayerName* name : {&reused, &fromField}) {
        EXPECT_EQ(*name, fresh);
        EXPECT_EQ(*name <=> fresh, std::strong_ordering::equal);
        EXPECT_EQ(std::hash<PlayerName>{}(*name), std::hash<PlayerName>{}(fresh));
    }
    EXPECT_NE(PlayerName("Ann"), PlayerName("Anne"));
    EXPECT_LT(PlayerName("Ann"), PlayerName("Anne"));
    EXPECT_LT(PlayerName("Zed"), "zed");  // exact, case-sensitive
    EXPECT_EQ(PlayerName("Ann"), std::string("Ann"));
    EXPECT_EQ(PlayerName("Ann"), std::string_view("Ann"));
    EXPECT_EQ("Ann", PlayerName("Ann"));
    EXPECT_EQ(PlayerName("Ann") + " Lee", "Ann Lee");
    EXPECT_EQ("Coach " + PlayerName("Ann"), "Coach Ann");
    static_assert(std::is_trivially_copyable_v<PlayerName>);
    static_assert(std::is_trivially_copyable_v<GameEvent>);
}

TEST(PlayerName, A24CharacterNameOfTheCodePageSurvivesTeamAndGameFiles) {
    TempDir dir;
    const std::string name = "Zoë Ångström-Œuvre " + kEuro + "™…Ñé";  // 24 characters
    const std::string inFile =
        "Zo\xEB \xC5ngstr\xF6m-\x8Cuvre \x80\x99\x85\xD1\xE9";  // the same in Windows-1252
    Team team;
    team.roster.append(Player{.name = name, .number = 23});
    ASSERT_TRUE(team.save(dir.file("t.tem")));
    std::vector<std::uint8_t> bytes = readBytes(dir.file("t.tem"));
    ASSERT_GE(bytes.size(), 266u + PlayerName::kFieldWidth);
    EXPECT_EQ(std::string(bytes.begin() + 266, bytes.begin() + 266 + 25), inFile + '\0');
    Team teamBack;
    ASSERT_TRUE(teamBack.load(dir.file("t.tem")));
    ASSERT_EQ(teamBack.roster.playerCount(), 1);
    EXPECT_EQ(teamBack.roster.players[0].name, name);

    Game game(false);
    game.homeTeam = team;
    GameEvent event;
    event.player = team.roster.players[0];
    event.type = event_type::kSteal;
    game.homeEvents = {event, event};
    ASSERT_TRUE(game.save(dir.file("g.gam")));
    Game gameBack(false);
    ASSERT_TRUE(gameBack.load(dir.file("g.gam")));
    ASSERT_EQ(gameBack.homeEvents.size(), 2u);
    EXPECT_EQ(gameBack.homeEvents[1].player.name, name);
    EXPECT_EQ(gameBack.homeEvents[1], event);
    EXPECT_EQ(gameBack.homeTeam.roster.players[0].name, name);
}
