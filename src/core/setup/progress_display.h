#pragma once

#include <cstdint>
#include <string>

// The installer's progress as the dialog shows it: a byte count, a percentage and a bar in
// the dialog's client area, all from the bytes written so far and the total.
struct ProgressBar {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

namespace progress_layout {
constexpr int kBarLeft = 10;
constexpr int kBarTop = 120;
constexpr int kBarBottom = 140;
constexpr int kBarLength = 400;
}  // namespace progress_layout

// copied / total, 0 while there is no total and never past 1.
double progressFraction(std::uint64_t copied, std::uint64_t total);
// "%lu Bytes/%lu Bytes"
std::string byteCountText(std::uint64_t copied, std::uint64_t total);
// "%2.0f% Complete"
std::string percentText(std::uint64_t copied, std::uint64_t total);
// The filled bar, from x 10 to 10 + 400 f (truncated), y 120 to 140.
ProgressBar progressBar(std::uint64_t copied, std::uint64_t total);
// The track the bar moves along, cleared to white while nothing is written.
ProgressBar progressTrack();
