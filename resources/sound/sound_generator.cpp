// Synthesises hoopsy.wav: every cue of the program is a stretch of this one file, placed at the
// cue's sample range, with silence between. The output is the same on every run.
//
// Usage: hoopsy_sound_generator OUTPUT.wav

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <numbers>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "desktop/sound/sound_cues.h"

namespace {

constexpr int kSampleRate = 22050;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kFullScale = 32767.0;
// Harmonics are kept below this so nothing folds back from above the Nyquist frequency.
constexpr double kHighestPartialHz = 9000.0;

// The file ends with the last sample of the last cue.
constexpr int kTotalSamples =
    std::max({ClickCue.lastSample, StartUpCue.lastSample, GameStartCue.lastSample,
              MissedShotCue.lastSample, InfractionCue.lastSample, StoppageCue.lastSample,
              RefusedCue.lastSample}) +
    1;

using Signal = std::span<double>;

double seconds(std::size_t sample) {
    return static_cast<double>(sample) / kSampleRate;
}

// A small fixed-seed noise source, so the output never depends on the library's generators.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    double next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t state_;
};

// Raised-cosine edges: the sound starts and ends at zero without a click of its own.
double edgeGain(double t, double length, double attack, double release) {
    auto ramp = [](double x) {
        return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(x, 0.0, 1.0));
    };
    const double in = attack > 0.0 ? ramp(t / attack) : 1.0;
    const double out = release > 0.0 ? ramp((length - t) / release) : 1.0;
    return in * out;
}

void applyEdges(Signal s, double attack, double release) {
    // Measured to the last sample, so that one comes out at zero.
    const double length = seconds(s.size() - 1);
    for (std::size_t i = 0; i < s.size(); ++i) {
        s[i] *= edgeGain(seconds(i), length, attack, release);
    }
}

// Scales the sound so its loudest sample sits at peak (a fraction of full scale).
void normalise(Signal s, double peak) {
    double loudest = 0.0;
    for (double v : s) {
        loudest = std::max(loudest, std::abs(v));
    }
    if (loudest > 0.0) {
        for (double& v : s) {
            v *= peak / loudest;
        }
    }
}

// A one-pole low-pass, to take the edge off noise.
void lowPass(Signal s, double cutoffHz) {
    const double a = std::exp(-kTwoPi * cutoffHz / kSampleRate);
    double y = 0.0;
    for (double& v : s) {
        y = (1.0 - a) * v + a * y;
        v = y;
    }
}

// A mouse-button tick: a few samples of noise and a quickly dying high ring.
void click(Signal s) {
    Noise noise(0x1a2b3c4du);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = seconds(i);
        const double ring = std::sin(kTwoPi * 2400.0 * t) * std::exp(-t / 0.0007);
        const double burst = noise.next() * std::exp(-t / 0.0003);
        s[i] = ring + 0.6 * burst;
    }
    applyEdges(s, 0.0001, 0.0008);
    normalise(s, 0.45);
}

struct WhistleShape {
    double pitchHz;      // the steady pitch
    double scoopHz;      // how far below it the blast starts
    double trillHz;      // the rattle of the pea inside the whistle
    double attack;       // seconds
    double release;      // seconds
    std::uint32_t seed;  // of the breath noise
};

// A pea whistle: a near-sine tone warbled by the pea, with some breath in it.
void whistle(Signal s, const WhistleShape& shape) {
    Noise noise(shape.seed);
    std::vector<double> breath(s.size());
    for (double& b : breath) {
        b = noise.next();
    }
    lowPass(breath, 3000.0);
    double phase = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = seconds(i);
        const double trill = std::sin(kTwoPi * shape.trillHz * t);
        const double scoop = shape.scoopHz * std::exp(-t / 0.02);
        const double freq = shape.pitchHz - scoop + 90.0 * trill;
        phase += kTwoPi * freq / kSampleRate;
        const double tone = std::sin(phase) + 0.12 * std::sin(2.0 * phase);
        s[i] = tone * (0.8 + 0.2 * trill) + 0.06 * breath[i];
    }
    applyEdges(s, shape.attack, shape.release);
    normalise(s, 0.26);
}

// Band-limited brass-like tone: harmonics falling off, brighter once the note has spoken, and
// rolled off above the bell's brilliance so the call is bright without buzzing.
double brass(double phase, double fundamentalHz, double brightness) {
    constexpr double kBrassCeilingHz = 6000.0;
    constexpr double kBrassRolloffHz = 2500.0;
    double v = 0.0;
    for (int k = 1; k * fundamentalHz < kBrassCeilingHz; ++k) {
        const double falloff =
            std::pow(k, -(1.8 - 0.6 * brightness)) * std::exp(-k * fundamentalHz / kBrassRolloffHz);
        v += falloff * std::sin(k * phase);
    }
    return v;
}

struct Note {
    double startSec;
    double lengthSec;
    double frequencyHz;
    double level;
};

// A trumpet call rising through a major triad to a held top note, over a soft chord.
void fanfare(Signal s) {
    const double total = seconds(s.size());
    const double step = 0.115;
    const double held = total - 3 * step - 0.01;
    const Note notes[] = {
        {0.0, step, 392.00, 0.8},        // G4
        {step, step, 523.25, 0.85},      // C5
        {2 * step, step, 659.26, 0.9},   // E5
        {3 * step, held, 783.99, 1.0},   // G5, held
        {3 * step, held, 523.25, 0.35},  // C5 under it
        {3 * step, held, 659.26, 0.3},   // E5 under it
    };
    std::fill(s.begin(), s.end(), 0.0);
    for (const Note& note : notes) {
        const auto first = static_cast<std::size_t>(note.startSec * kSampleRate);
        const auto count =
            std::min(static_cast<std::size_t>(note.lengthSec * kSampleRate), s.size() - first);
        const bool longNote = note.lengthSec > step;
        double phase = 0.0;
        for (std::size_t i = 0; i < count; ++i) {
            const double t = seconds(i);
            const double vibrato =
                longNote ? 1.0 + 0.004 * std::sin(kTwoPi * 5.5 * t) * std::min(1.0, t / 0.15) : 1.0;
            phase += kTwoPi * note.frequencyHz * vibrato / kSampleRate;
            const double brightness = std::min(1.0, t / 0.03);
            const double release = longNote ? 0.12 : 0.025;
            s[first + i] += note.level * brass(phase, note.frequencyHz, brightness) *
                            edgeGain(t, note.lengthSec, 0.012, release);
        }
    }
    applyEdges(s, 0.002, 0.01);
    normalise(s, 0.42);
}

struct Partial {
    double frequencyHz;
    double level;
    double decaySec;
};

// The ball hitting the iron: a dull knock and a short inharmonic metallic ring.
void rimClank(Signal s) {
    const Partial partials[] = {
        {180.0, 0.8, 0.006},  {512.0, 1.0, 0.030},   {1187.0, 0.7, 0.020},
        {1853.0, 0.5, 0.014}, {2741.0, 0.35, 0.010}, {3517.0, 0.2, 0.007},
    };
    Noise noise(0x5eed1234u);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = seconds(i);
        double v = 0.5 * noise.next() * std::exp(-t / 0.0015);
        for (const Partial& p : partials) {
            v += p.level * std::sin(kTwoPi * p.frequencyHz * t) * std::exp(-t / p.decaySec);
        }
        s[i] = v;
    }
    applyEdges(s, 0.0008, 0.006);
    normalise(s, 0.5);
}

// A compressed-air horn: two reedy tones a minor third apart, beating against each other.
void airHorn(Signal s) {
    const double pitches[] = {311.13, 369.99};
    std::fill(s.begin(), s.end(), 0.0);
    for (double pitch : pitches) {
        double phase = 0.0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const double t = seconds(i);
            // The horn catches a little flat and settles as the air pressure builds.
            const double freq = pitch * (1.0 - 0.04 * std::exp(-t / 0.025));
            phase += kTwoPi * freq / kSampleRate;
            double v = 0.0;
            for (int k = 1; k * pitch < kHighestPartialHz; ++k) {
                const double rolloff = std::exp(-k * pitch / 2500.0);
                v += (k % 2 == 1 ? 1.0 : 0.6) * rolloff * std::sin(k * phase) / k;
            }
            s[i] += v;
        }
    }
    applyEdges(s, 0.02, 0.05);
    normalise(s, 0.36);
}

// A refused click: a short, low, rasping buzz, unlike every cue of something recorded.
void buzz(Signal s) {
    constexpr double kPitchHz = 150.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = seconds(i);
        double v = 0.0;
        for (int k = 1; k * kPitchHz < kHighestPartialHz; k += 2) {
            v += std::sin(kTwoPi * k * kPitchHz * t) / k;  // odd harmonics: square-like
        }
        s[i] = v;
    }
    applyEdges(s, 0.005, 0.02);
    normalise(s, 0.3);
}

struct CuePart {
    SoundCue cue;
    std::function<void(Signal)> synthesise;
};

std::vector<double> synthesiseAll() {
    const CuePart parts[] = {
        {ClickCue, click},
        {GameStartCue,
         [](Signal s) {
             whistle(s, {2900.0, 450.0, 27.0, 0.03, 0.09, 0x0badf00du});
         }},
        {StartUpCue, fanfare},
        {MissedShotCue, rimClank},
        {StoppageCue, airHorn},
        {RefusedCue, buzz},
        {InfractionCue,
         [](Signal s) {
             whistle(s, {3150.0, 350.0, 40.0, 0.006, 0.016, 0x7e57ab1eu});
         }},
    };
    std::vector<double> track(kTotalSamples, 0.0);
    for (const CuePart& part : parts) {
        const auto first = static_cast<std::size_t>(part.cue.firstSample);
        const auto count = static_cast<std::size_t>(part.cue.lastSample - part.cue.firstSample + 1);
        part.synthesise(Signal(track).subspan(first, count));
    }
    return track;
}

std::vector<std::int16_t> toPcm(const std::vector<double>& track) {
    std::vector<std::int16_t> pcm;
    pcm.reserve(track.size());
    for (double v : track) {
        pcm.push_back(
            static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * kFullScale)));
    }
    return pcm;
}

bool writeWave(const std::string& path, const std::vector<std::int16_t>& pcm) {
    SF_INFO info{};
    info.samplerate = kSampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file == nullptr) {
        return false;
    }
    const auto count = static_cast<sf_count_t>(pcm.size());
    const bool written = sf_write_short(file, pcm.data(), count) == count;
    return sf_close(file) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.wav\n", argv[0]);
        return 2;
    }
    const std::filesystem::path target = argv[1];
    // Written beside the target and renamed over it, so a failed run leaves no half file that
    // the build would take for finished.
    std::filesystem::path temporary = target;
    temporary += ".part";
    if (!writeWave(temporary.string(), toPcm(synthesiseAll()))) {
        std::fprintf(stderr, "cannot write %s\n", temporary.string().c_str());
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return 1;
    }
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error) {
        std::fprintf(stderr, "cannot write %s: %s\n", target.string().c_str(),
                     error.message().c_str());
        return 1;
    }
    return 0;
}
