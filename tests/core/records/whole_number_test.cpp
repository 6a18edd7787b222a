#include "core/records/whole_number.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

struct WholeNumberCase {
    std::string_view text;
    int low;
    int high;
    bool taken;
    int value;
};

// The figures of the small record files: written by us without sign or padding, so anything
// else is a damaged or hand-edited line and must not pass as a number.
constexpr WholeNumberCase kCases[] = {
    {"0", 0, 9, true, 0},     {"9", 0, 9, true, 9},
    {"10", 0, 9, false, 0},   {"-1", -1, 5, true, -1},
    {"-2", -1, 5, false, 0},  {"-0", 0, 5, false, 0},
    {"-5", 0, 99, false, 0},  {"+5", 0, 99, false, 0},
    {" 5", 0, 99, false, 0},  {"5 ", 0, 99, false, 0},
    {"", 0, 99, false, 0},    {"4.5", 0, 99, false, 0},
    {"12x", 0, 99, false, 0}, {"99999999999", 0, 2147483647, false, 0},
    {"007", 0, 99, true, 7},
};

TEST(WholeNumberIn, TakesOnlyAPlainNumberInRange) {
    for (const WholeNumberCase& c : kCases) {
        int value = -99;
        EXPECT_EQ(wholeNumberIn(c.text, c.low, c.high, value), c.taken) << c.text;
        EXPECT_EQ(value, c.taken ? c.value : -99) << c.text << ": a refused text leaves value";
    }
}

}  // namespace
