#include "core/setup/progress_display.h"

#include <algorithm>
#include <cstdio>

double progressFraction(std::uint64_t copied, std::uint64_t total) {
    if (total == 0) {
        return 0.0;
    }
    return std::min(1.0, static_cast<double>(copied) / static_cast<double>(total));
}

std::string byteCountText(std::uint64_t copied, std::uint64_t total) {
    char text[64];
    std::snprintf(text, sizeof text, "%lu Bytes/%lu Bytes", static_cast<unsigned long>(copied),
                  static_cast<unsigned long>(total));
    return text;
}

std::string percentText(std::uint64_t copied, std::uint64_t total) {
    char text[32];
    std::snprintf(text, sizeof text, "%2.0f%% Complete", progressFraction(copied, total) * 100.0);
    return text;
}

ProgressBar progressBar(std::uint64_t copied, std::uint64_t total) {
    using namespace progress_layout;
    const int length = static_cast<int>(kBarLength * progressFraction(copied, total));
    return {kBarLeft, kBarTop, kBarLeft + length, kBarBottom};
}

ProgressBar progressTrack() {
    using namespace progress_layout;
    return {kBarLeft, kBarTop, kBarLeft + kBarLength, kBarBottom};
}
