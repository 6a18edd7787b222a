#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/sound/pcm_clip.h"

struct sf_private_tag;

// A wave file, read into memory once, for reading stretches of it by frame number.
class WaveFile {
public:
    WaveFile();
    ~WaveFile();
    WaveFile(const WaveFile&) = delete;
    WaveFile& operator=(const WaveFile&) = delete;

    // Opens the file at path (a native, locally encoded path); false when it is not a regular
    // file or cannot be read as audio. Any file open before is closed.
    bool open(const std::string& path);
    bool isOpen() const { return file_ != nullptr; }

    PcmFormat format() const { return format_; }
    std::int64_t frameCount() const { return frameCount_; }

    // Frames first to last inclusive, cut at the end of the file (so a range that starts past
    // the end, or an empty one, gives an empty clip); nothing when reading fails.
    std::optional<PcmClip> readFrames(std::int64_t first, std::int64_t last);

private:
    struct Closer {
        void operator()(sf_private_tag* file) const;
    };
    struct Memory;

    // The bytes outlive the library's handle that reads them.
    std::vector<std::uint8_t> bytes_;
    std::int64_t at_ = 0;
    std::unique_ptr<sf_private_tag, Closer> file_;
    PcmFormat format_;
    std::int64_t frameCount_ = 0;
};
