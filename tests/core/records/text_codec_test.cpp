#include <gtest/gtest.h>

#include <string>

#include "core/records/text_codec.h"

TEST(TextCodec, WindowsBytesToUtf8AndBack) {
    struct Case {
        std::string cp1252;
        std::string utf8;
    };
    const std::vector<Case> cases = {
        {"plain", "plain"},
        {"Jos\xE9 N\xFA\xF1"
         "ez",
         "José Núñez"},
        {"\x80 \x8A\x9F", "€ ŠŸ"},
        {"\x93quoted\x94 \x96 \xA9", "“quoted” – ©"},
        {"\x81\x8D", "\xC2\x81\xC2\x8D"},  // undefined bytes keep their value
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text_codec::cp1252ToUtf8(c.cp1252), c.utf8);
        EXPECT_EQ(text_codec::utf8ToCp1252(c.utf8), c.cp1252);
        EXPECT_TRUE(text_codec::fitsCp1252(c.utf8));
    }
}

TEST(TextCodec, CharactersOutsideTheCodePage) {
    EXPECT_FALSE(text_codec::fitsCp1252("Łukasz"));
    EXPECT_EQ(text_codec::utf8ToCp1252("Łukasz"), "?ukasz");
    EXPECT_EQ(text_codec::utf8ToCp1252("a\xFF"
                                       "b"),
              "a?b");  // invalid UTF-8
    EXPECT_FALSE(text_codec::fitsCp1252("a\xFF"));
}

TEST(TextCodec, CountsAndCutsByCharacters) {
    EXPECT_EQ(text_codec::characterCount("Núñez"), 5);
    EXPECT_EQ(text_codec::cutToCharacters("Núñez", 3), "Núñ");
    EXPECT_EQ(text_codec::cutToCharacters("ab", 5), "ab");
}

TEST(TextCodec, OnlyWellFormedUtf8IsUtf8) {
    const std::pair<const char*, bool> cases[] = {
        {"plain", true},
        {"Renée Núñez", true},
        {"\xE2\x82\xAC", true},      // the euro sign
        {"\xF0\x9F\x8F\x80", true},  // a basketball, beyond the code page but UTF-8
        {"\xC1\x92", false},         // an overlong "R": would be stored as a different text
        {"\xC0\x80", false},         // an overlong NUL
        {"\xE0\x80\xAF", false},
        {"\xED\xA0\x80", false},  // a surrogate
        {"\xF4\x90\x80\x80", false},
        {"Caf\xE9", false},  // Windows-1252
        {"\xC3", false},
    };
    for (const auto& [bytes, utf8] : cases) {
        EXPECT_EQ(text_codec::isUtf8(bytes), utf8) << bytes;
    }
    EXPECT_FALSE(text_codec::fitsCp1252("\xC1\x92"));
    EXPECT_EQ(text_codec::utf8ToCp1252("a\xC1\x92z"), "a?z");
}

TEST(TextCodec, AFieldKeepsTextWholeOnlyWithinItsCodePageAndWidth) {
    struct Case {
        std::string text;
        bool kept;
    };
    const Case cases[] = {
        {"", true},
        {"ABCD", true},
        {"ABCDE", false},                    // one character over the width
        {"\xC3\xA9t\xC3\xA9", true},         // letters of the code page count once each
        {"\xE2\x82\xAC\xE2\x82\xAC", true},  // the euro sign is in the code page
        {"\xD0\x96", false},                 // a Cyrillic letter is not
        {std::string("A\0b", 3), false},     // a zero would end the field
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text_codec::fitsTextField(c.text, 4), c.kept) << c.text;
    }
}
