#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QTimer>
#include <cstdint>
#include <vector>

#include "desktop/platform/app_state.h"
#include "desktop/sound/qt_audio_output.h"
#include "desktop/sound/sound_service.h"
#include "support/scripted_platform.h"

namespace {

bool hasAudioOutput() {
    return !QMediaDevices::defaultAudioOutput().isNull();
}

// Longer than the output keeps its stream running after a cue, so that the next cue finds it
// paused.
constexpr int kLongerThanTheStreamsRestMs = 1'300;
constexpr std::int16_t kLoud = 8'000;

void idleFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Against the machine's real audio. Without a device the service must give up at once and say
// nothing; with one, a cue must play through.
class RealAudioTest : public testing::Test {
protected:
    void SetUp() override { setPlatform(&platform_); }
    void TearDown() override { setPlatform(nullptr); }

    ScriptedPlatform platform_;
    const PcmFormat format_{22050, 1};
};

TEST_F(RealAudioTest, WithoutADeviceTheOutputRefuses) {
    if (hasAudioOutput()) {
        GTEST_SKIP() << "this machine has an audio output";
    }
    QtAudioOutput output;
    EXPECT_FALSE(output.open(format_));
    EXPECT_FALSE(output.play(PcmClip{format_, std::vector<std::int16_t>(441, 1000)}));
}

TEST_F(RealAudioTest, WithoutADeviceTheProgramsServiceSwitchesSoundOffSilently) {
    if (hasAudioOutput()) {
        GTEST_SKIP() << "this machine has an audio output";
    }
    appSettings().soundEffects = 1;
    soundService().open(HOOPSY_SOUND_FILE);
    EXPECT_EQ(appSettings().soundEffects, 0);
    EXPECT_FALSE(soundService().isOpen());

    appSettings().soundEffects = 1;
    PlayCue(StartUpCue);
    EXPECT_EQ(appSettings().soundEffects, 0);
    EXPECT_TRUE(platform_.messages.empty());
}

TEST_F(RealAudioTest, WithADeviceACuePlaysThrough) {
    if (!hasAudioOutput()) {
        GTEST_SKIP() << "this machine has no audio output";
    }
    AppSettings settings;
    SoundService service(settings, std::make_unique<QtAudioOutput>());
    service.open(HOOPSY_SOUND_FILE);
    ASSERT_TRUE(service.isOpen());
    service.PlayCue(MissedShotCue);
    EXPECT_EQ(settings.soundEffects, 1);
    EXPECT_TRUE(platform_.messages.empty());
}

// Every clip, however short, is started at once and blocks for at least its own length: one
// far shorter than the server's start threshold (a click), one longer, the next cue after the
// stream has rested, and a clip of another format than the output was opened for.
TEST_F(RealAudioTest, WithADeviceEveryClipBlocksForItsLengthAndPlaysThrough) {
    if (!hasAudioOutput()) {
        GTEST_SKIP() << "this machine has no audio output";
    }
    struct Case {
        const char* what;
        PcmFormat format;
        int frames;
        int idleBeforeMs;
    };
    const PcmFormat stereo{format_.sampleRate, 2};
    const Case cases[] = {
        {"a click", format_, 51, 0},
        {"a click right after it", format_, 51, 0},
        {"a longer clip", format_, 882, 0},
        {"a click after the stream rested", format_, 51, kLongerThanTheStreamsRestMs},
        {"a stereo clip", stereo, 441, 0},
    };
    QtAudioOutput output;
    ASSERT_TRUE(output.open(format_));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        idleFor(c.idleBeforeMs);
        const PcmClip clip{
            c.format, std::vector<std::int16_t>(static_cast<std::size_t>(c.frames) *
                                                    static_cast<std::size_t>(c.format.channels),
                                                kLoud)};
        QElapsedTimer clock;
        clock.start();
        EXPECT_TRUE(output.play(clip));
        EXPECT_GE(clock.nsecsElapsed(), clip.frameCount() * 1'000'000'000LL / c.format.sampleRate);
    }
}

}  // namespace
