#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QMediaDevices>

#include "app/app_state.h"
#include "app/qt_audio_output.h"
#include "app/scripted_platform.h"
#include "app/sound_service.h"

namespace {

// These run against the machine's real audio: on one without a device the service must give
// up at once and say nothing.
class RealAudioTest : public testing::Test {
protected:
    void SetUp() override {
        if (!QMediaDevices::defaultAudioOutput().isNull()) {
            GTEST_SKIP() << "this machine has an audio output";
        }
        setPlatform(&platform_);
    }
    void TearDown() override { setPlatform(nullptr); }

    ScriptedPlatform platform_;
};

TEST_F(RealAudioTest, TheOutputRefusesWithoutADevice) {
    QtAudioOutput output;
    const PcmFormat format{22050, 1};
    EXPECT_FALSE(output.open(format));
    EXPECT_FALSE(output.play(PcmClip{format, std::vector<std::int16_t>(441, 1000)}));
}

TEST_F(RealAudioTest, TheProgramsServiceSwitchesSoundOffSilently) {
    appSettings().soundEffects = 1;
    soundService().open(HOOPSY_SOUND_FILE);
    EXPECT_EQ(appSettings().soundEffects, 0);
    EXPECT_FALSE(soundService().isOpen());

    appSettings().soundEffects = 1;
    PlayCue(StartUpCue);
    EXPECT_EQ(appSettings().soundEffects, 0);
    EXPECT_TRUE(platform_.messages.empty());
}

}  // namespace
