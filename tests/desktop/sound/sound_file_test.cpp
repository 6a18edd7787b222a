#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "desktop/sound/sound_cues.h"

namespace {

constexpr int kMinimumLength = 64295;
// A cue is heard: its loudness (RMS) is at least this fraction of full scale.
constexpr double kAudibleRms = 0.03;
// Not harsh: no cue peaks above this fraction of full scale.
constexpr double kHighestPeak = 0.6;
// Silence between the cues, and at a cue's first and last sample (a cue fades in and out so
// it never starts or stops with a pop): at most this.
constexpr int kSilence = 8;

struct NamedCue {
    const char* name;
    SoundCue cue;
    // The pitch a listener hears, judged by the zero-crossing rate, in Hz.
    double lowestPitch;
    double highestPitch;
};

const NamedCue kCues[] = {
    {"click", ClickCue, 1000, 6000},
    {"start-up fanfare", StartUpCue, 300, 1200},
    {"game start whistle", GameStartCue, 2500, 3500},
    {"missed shot clank", MissedShotCue, 200, 2500},
    {"infraction whistle", InfractionCue, 2500, 3500},
    {"stoppage horn", StoppageCue, 250, 1200},
    {"refused buzz", RefusedCue, 100, 2000},
};

class GeneratedSoundFile : public testing::Test {
protected:
    static void SetUpTestSuite() {
        SNDFILE* file = sf_open(HOOPSY_SOUND_FILE, SFM_READ, &info_);
        ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
        samples_.resize(static_cast<std::size_t>(info_.frames * info_.channels));
        sf_readf_short(file, samples_.data(), info_.frames);
        sf_close(file);
    }

    static double rms(const SoundCue& cue) {
        double sum = 0.0;
        for (int i = cue.firstSample; i <= cue.lastSample; ++i) {
            sum += static_cast<double>(samples_[i]) * samples_[i];
        }
        return std::sqrt(sum / (cue.lastSample - cue.firstSample + 1)) / 32768.0;
    }
    static double peak(const SoundCue& cue) {
        int loudest = 0;
        for (int i = cue.firstSample; i <= cue.lastSample; ++i) {
            loudest = std::max(loudest, std::abs(static_cast<int>(samples_[i])));
        }
        return loudest / 32768.0;
    }
    static double pitch(const SoundCue& cue) {
        int crossings = 0;
        for (int i = cue.firstSample + 1; i <= cue.lastSample; ++i) {
            crossings += (samples_[i - 1] < 0) != (samples_[i] < 0) ? 1 : 0;
        }
        const double seconds = (cue.lastSample - cue.firstSample + 1) / 22050.0;
        return crossings / 2.0 / seconds;
    }

    static inline SF_INFO info_{};
    static inline std::vector<std::int16_t> samples_;
};

TEST_F(GeneratedSoundFile, IsSixteenBitMonoAt22050HzAndLongEnough) {
    EXPECT_EQ(info_.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    EXPECT_EQ(info_.channels, 1);
    EXPECT_EQ(info_.samplerate, 22050);
    EXPECT_GE(info_.frames, kMinimumLength);
}

TEST_F(GeneratedSoundFile, EveryCueIsHeardFadesAtItsEdgesAndIsNotHarsh) {
    ASSERT_GE(samples_.size(), static_cast<std::size_t>(kMinimumLength));
    for (const NamedCue& c : kCues) {
        SCOPED_TRACE(c.name);
        EXPECT_GE(rms(c.cue), kAudibleRms);
        EXPECT_LE(peak(c.cue), kHighestPeak);
        EXPECT_LE(std::abs(samples_[c.cue.firstSample]), kSilence);
        EXPECT_LE(std::abs(samples_[c.cue.lastSample]), kSilence);
        const double heard = pitch(c.cue);
        EXPECT_GE(heard, c.lowestPitch);
        EXPECT_LE(heard, c.highestPitch);
    }
}

TEST_F(GeneratedSoundFile, IsSilentBetweenTheCues) {
    std::vector<bool> inCue(samples_.size(), false);
    for (const NamedCue& c : kCues) {
        std::fill(inCue.begin() + c.cue.firstSample, inCue.begin() + c.cue.lastSample + 1, true);
    }
    int loudestGap = 0;
    int gapSamples = 0;
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        if (!inCue[i]) {
            loudestGap = std::max(loudestGap, std::abs(static_cast<int>(samples_[i])));
            ++gapSamples;
        }
    }
    EXPECT_GT(gapSamples, 20000);  // the long pause between the game start and start-up cues
    EXPECT_LE(loudestGap, kSilence);
}

}  // namespace
