#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QMediaDevices>

#include "desktop/platform/app_state.h"
#include "desktop/sound/qt_audio_output.h"
#include "desktop/sound/sound_service.h"
#include "support/scripted_platform.h"

namespace {

bool hasAudioOutput() {
    return !QMediaDevices::defaultAudioOutput().isNull();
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

}  // namespace
