#pragma once

#include <cstdint>
#include <vector>

// The shape of 16-bit PCM audio.
struct PcmFormat {
    int sampleRate = 0;
    int channels = 0;

    bool operator==(const PcmFormat&) const = default;
};

// A stretch of 16-bit PCM audio, channels interleaved frame by frame.
struct PcmClip {
    PcmFormat format;
    std::vector<std::int16_t> samples;

    std::int64_t frameCount() const {
        return format.channels > 0 ? static_cast<std::int64_t>(samples.size()) / format.channels
                                   : 0;
    }
};
