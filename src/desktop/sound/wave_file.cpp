#include "desktop/sound/wave_file.h"

#include <sndfile.h>

#include <algorithm>

#include "core/records/file_io.h"

namespace {

// The largest sound file read: the cues' file is well under a megabyte.
constexpr std::size_t kMaxSoundFileSize = 256 * 1024 * 1024;

}  // namespace

// The callbacks through which the library reads the file's bytes held in memory.
struct WaveFile::Memory {
    static WaveFile& of(void* user) { return *static_cast<WaveFile*>(user); }
    static sf_count_t length(void* user) { return static_cast<sf_count_t>(of(user).bytes_.size()); }
    static sf_count_t tell(void* user) { return of(user).at_; }
    static sf_count_t seek(sf_count_t offset, int whence, void* user) {
        WaveFile& w = of(user);
        const sf_count_t base = whence == SEEK_CUR ? w.at_ : whence == SEEK_END ? length(user) : 0;
        w.at_ = std::clamp<sf_count_t>(base + offset, 0, length(user));
        return w.at_;
    }
    static sf_count_t read(void* out, sf_count_t count, void* user) {
        WaveFile& w = of(user);
        const sf_count_t got = std::clamp<sf_count_t>(count, 0, length(user) - w.at_);
        std::copy_n(w.bytes_.data() + w.at_, got, static_cast<std::uint8_t*>(out));
        w.at_ += got;
        return got;
    }
    static sf_count_t write(const void*, sf_count_t, void*) { return 0; }
};

WaveFile::WaveFile() = default;
WaveFile::~WaveFile() = default;

void WaveFile::Closer::operator()(sf_private_tag* file) const {
    sf_close(file);
}

bool WaveFile::open(const std::string& path) {
    file_.reset();
    format_ = {};
    frameCount_ = 0;

    // Read whole through the same checks as every record file, so a folder or a FIFO is never
    // opened (a FIFO would hold the program up at start-up until something wrote to it).
    std::string error;
    at_ = 0;
    if (!file_io::readFile(path, bytes_, error, {kMaxSoundFileSize, "sound file"})) {
        bytes_.clear();
        return false;
    }
    SF_VIRTUAL_IO io{&Memory::length, &Memory::seek, &Memory::read, &Memory::write, &Memory::tell};
    SF_INFO info{};
    file_.reset(sf_open_virtual(&io, SFM_READ, &info, this));
    if (!file_ || info.channels <= 0 || info.samplerate <= 0 || info.frames < 0 || !info.seekable) {
        file_.reset();
        bytes_.clear();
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
