#include "app/sound/wave_file.h"

#include <sndfile.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

WaveFile::WaveFile() = default;
WaveFile::~WaveFile() = default;

void WaveFile::Closer::operator()(sf_private_tag* file) const {
    sf_close(file);
}

bool WaveFile::open(const std::string& path) {
    file_.reset();
    format_ = {};
    frameCount_ = 0;

    // Only a regular file: opening a FIFO would hold the program up at start-up until
    // something wrote to it.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        return false;
    }
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (file == nullptr) {
        return false;
    }
    file_.reset(file);
    if (info.channels <= 0 || info.samplerate <= 0 || info.frames < 0 || !info.seekable) {
        file_.reset();
        return false;
    }
    format_ = {info.samplerate, info.channels};
    frameCount_ = info.frames;
    return true;
}

std::optional<PcmClip> WaveFile::readFrames(std::int64_t first, std::int64_t last) {
    if (!isOpen()) {
        return std::nullopt;
    }
    PcmClip clip{format_, {}};
    const std::int64_t end = std::min(last + 1, frameCount_);
    if (first < 0 || first >= end) {
        return clip;
    }
    if (sf_seek(file_.get(), first, SEEK_SET) != first) {
        return std::nullopt;
    }
    const std::int64_t wanted = end - first;
    clip.samples.resize(static_cast<std::size_t>(wanted * format_.channels));
    const sf_count_t read = sf_readf_short(file_.get(), clip.samples.data(), wanted);
    if (read <= 0) {
        return std::nullopt;
    }
    clip.samples.resize(static_cast<std::size_t>(read * format_.channels));
    return clip;
}
