/*
 * Puts a counting stream buffer under a std::istream to show that a whole stream is read in large
 * blocks, then parses number literals and inspects the JSON type each one became.
 */
#include "tool/json_input.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>

namespace {

// Hands out its text in whatever blocks are asked for, counting how it is asked: a call per
// character is what made reading standard input slow.
class CountingBuffer : public std::streambuf {
public:
    explicit CountingBuffer(std::string text) : text_(std::move(text)) {}
    int characterCalls = 0;
    int blockCalls = 0;

protected:
    int_type underflow() override {
        ++characterCalls;
        return pos_ < text_.size() ? traits_type::to_int_type(text_[pos_]) : traits_type::eof();
    }
    int_type uflow() override {
        ++characterCalls;
        // Unlike underflow this moves on by one; no get area is set, so single-character reads
        // keep coming back to these two overrides.
        return pos_ < text_.size() ? traits_type::to_int_type(text_[pos_++]) : traits_type::eof();
    }
    std::streamsize xsgetn(char* out, std::streamsize count) override {
        ++blockCalls;
        std::size_t n = std::min(static_cast<std::size_t>(count), text_.size() - pos_);
        text_.copy(out, n, pos_);
        pos_ += n;
        return static_cast<std::streamsize>(n);
    }

private:
    std::string text_;
    std::size_t pos_ = 0;
};

}  // namespace

TEST(JsonInput, StandardInputIsReadInBlocks) {
    std::string text(1 << 20, 'x');
    text[12345] = '\0';  // whatever the bytes are
    CountingBuffer buffer(text);
    std::istream in(&buffer);
    EXPECT_EQ(json_input::readAll(in), text);
    EXPECT_LE(buffer.characterCalls, 2);
    // At most 20 calls for 1,048,576 characters means blocks averaging over 52,000, so a small
    // read buffer fails here.
    EXPECT_LE(buffer.blockCalls, 20);
}

TEST(JsonInput, WholeNumbersBeyondSixtyFourBitsKeepTheirDigits) {
    nlohmann::ordered_json j;
    ASSERT_TRUE(json_input::parse(
        R"({"a": 123456789012345678901234567890, "b": -99999999999999999999, "c": 1.5,)"
        R"( "d": 18446744073709551615, "e": -3, "f": 2e3})",
        j));
    // The 30 digits exceed the unsigned 64-bit limit, so they arrive as a binary value holding the
    // text instead of a rounded double; the limit itself, in "d", stays a number.
    ASSERT_TRUE(j["a"].is_binary());
    EXPECT_EQ(std::string(j["a"].get_binary().begin(), j["a"].get_binary().end()),
              "123456789012345678901234567890");
    ASSERT_TRUE(j["b"].is_binary());
    EXPECT_TRUE(j["c"].is_number_float());
    EXPECT_EQ(j["d"].get<std::uint64_t>(), 18446744073709551615u);
    EXPECT_EQ(j["e"].get<int>(), -3);
    EXPECT_TRUE(j["f"].is_number_float());
    for (const char* bad : {"", "{", "[1,]", "{\"a\": 01}", "nul", "{} x"}) {
        EXPECT_FALSE(json_input::parse(bad, j)) << bad;
    }
}
