// The wave file: any file is refused or opened with a sane format, and every cue, and the
// whole file, read from it as clips of that format no longer than asked for.

#include <algorithm>

#include "desktop/sound/sound_cues.h"
#include "desktop/sound/wave_file.h"
#include "fuzz/fuzz_support.h"

using fuzz_support::check;

namespace {

// A file may claim any length; reading the whole of it stops here.
constexpr std::int64_t kMaxWholeFrames = 1 << 17;

void checkClip(WaveFile& wave, std::int64_t first, std::int64_t last) {
    const auto clip = wave.readFrames(first, last);
    if (!clip) {
        return;  // a read that fails is reported, and the cue is not played
    }
    check(clip->format == wave.format(), "a clip has the file's format");
    check(clip->samples.size() % static_cast<std::size_t>(wave.format().channels) == 0,
          "a clip holds whole frames");
    const std::int64_t asked =
        std::max<std::int64_t>(0, std::min(last + 1, wave.frameCount()) - first);
    check(clip->frameCount() <= asked, "a clip is no longer than asked for");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz_support::scratch().write("input.wav", data, size);
    WaveFile wave;
    if (!wave.open(path)) {
        check(!wave.isOpen(), "a refused file is not open");
        return 0;
    }
    check(wave.format().channels > 0 && wave.format().sampleRate > 0 && wave.frameCount() >= 0,
          "an open file has a sane format");
    for (const SoundCue& cue :
         {ClickCue, StartUpCue, GameStartCue, MissedShotCue, InfractionCue, StoppageCue}) {
        checkClip(wave, cue.firstSample, cue.lastSample);
    }
    checkClip(wave, 0, std::min(wave.frameCount(), kMaxWholeFrames) - 1);
    checkClip(wave, wave.frameCount(), wave.frameCount() + 10);
    return 0;
}
