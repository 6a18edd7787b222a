#include <gtest/gtest.h>

#include "core/setup/progress_display.h"

namespace {

struct ProgressCase {
    std::uint64_t copied;
    std::uint64_t total;
    int barRight;
    const char* bytes;
    const char* percent;
};

class Progress : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(Progress, TextsAndBar) {
    const ProgressCase& c = GetParam();
    EXPECT_EQ(byteCountText(c.copied, c.total), c.bytes);
    EXPECT_EQ(percentText(c.copied, c.total), c.percent);
    ProgressBar bar = progressBar(c.copied, c.total);
    EXPECT_EQ(bar.left, 10);
    EXPECT_EQ(bar.top, 120);
    EXPECT_EQ(bar.bottom, 140);
    EXPECT_EQ(bar.right, c.barRight);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Progress,
    ::testing::Values(ProgressCase{0, 1893866, 10, "0 Bytes/1893866 Bytes", " 0% Complete"},
                      ProgressCase{250, 1000, 110, "250 Bytes/1000 Bytes", "25% Complete"},
                      ProgressCase{45, 100, 190, "45 Bytes/100 Bytes", "45% Complete"},
                      ProgressCase{5, 100, 30, "5 Bytes/100 Bytes", " 5% Complete"},
                      // 400/3 = 133.3 is cut to 133; 33.3 per cent rounds to 33.
                      ProgressCase{1, 3, 143, "1 Bytes/3 Bytes", "33% Complete"},
                      ProgressCase{1000, 1000, 410, "1000 Bytes/1000 Bytes", "100% Complete"},
                      // A total from a wrong setup.ini: the bar stops at its end.
                      ProgressCase{1500, 1000, 410, "1500 Bytes/1000 Bytes", "100% Complete"},
                      // No total at all: nothing to divide by.
                      ProgressCase{20, 0, 10, "20 Bytes/0 Bytes", " 0% Complete"},
                      ProgressCase{36801102, 36801102, 410, "36801102 Bytes/36801102 Bytes",
                                   "100% Complete"}));

TEST(Progress, TrackSpansTheWholeBar) {
    ProgressBar track = progressTrack();
    EXPECT_EQ(track.left, 10);
    EXPECT_EQ(track.right, 410);
    EXPECT_EQ(track.top, 120);
    EXPECT_EQ(track.bottom, 140);
}

}  // namespace
